/*
 * Finds the monitor for a rectangle, point or window and reports its bounds. Points and windows
 * are turned into rectangles and go through MonitorFromRect, which picks the largest overlap and
 * falls back on the flags. Handles are list positions, so the list is read afresh and checked on
 * each query.
 */
#include "platform/window/Monitors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/display/DisplayBackend.h"
#include "platform/system/LastError.h"
#include "platform/window/WindowPos.h"

namespace win {

namespace {

// A monitor is known by its place in the display's list, counted from 1.
HMONITOR HandleOf(std::size_t index) { return reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(index + 1)); }

// Both sides are tested before multiplying, as two negative ones would give a positive area.
std::int64_t OverlapArea(const RECT& a, const RECT& b) {
  const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// How far a rectangle lies from a monitor: 0 when they touch or overlap.
std::int64_t Distance(const RECT& a, const RECT& m) {
  // The gap on each axis; the squared sum is enough for comparing. A rectangle starting at 900
  // beside a monitor ending at 800 has dx = 100.
  const std::int64_t dx = std::max<std::int64_t>({0, m.left - a.right, a.left - m.right});
  const std::int64_t dy = std::max<std::int64_t>({0, m.top - a.bottom, a.top - m.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
  if (!rect) return nullptr;
  const std::vector<RECT> monitors = CurrentDisplay().Monitors();
  std::size_t best = 0;
  std::int64_t bestArea = 0;
  for (std::size_t i = 0; i < monitors.size(); ++i)
    if (const std::int64_t area = OverlapArea(*rect, monitors[i]); area > bestArea) best = i, bestArea = area;
  if (bestArea > 0) return HandleOf(best);
  if (flags == MONITOR_DEFAULTTOPRIMARY) return HandleOf(0);
  if (flags != MONITOR_DEFAULTTONEAREST) return nullptr;
  // Nothing overlapped, so best is still 0 and the search starts at 1; on a tie the earlier
  // monitor wins.
  for (std::size_t i = 1; i < monitors.size(); ++i)
    if (Distance(*rect, monitors[i]) < Distance(*rect, monitors[best])) best = i;
  return HandleOf(best);
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  // One pixel in size, since an empty rectangle overlaps nothing.
  const RECT r{point.x, point.y, point.x + 1, point.y + 1};
  return MonitorFromRect(&r, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  RECT r{};
  if (!GetWindowRect(hwnd, &r)) return flags == MONITOR_DEFAULTTONULL ? nullptr : HandleOf(0);
  // An empty window still has a place.
  if (r.right <= r.left) r.right = r.left + 1;
  if (r.bottom <= r.top) r.bottom = r.top + 1;
  return MonitorFromRect(&r, flags);
}

BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info) {
  const std::vector<RECT> monitors = CurrentDisplay().Monitors();
  const auto index = reinterpret_cast<std::uintptr_t>(monitor);
  if (!info || info->cbSize < sizeof(MONITORINFO) || index < 1 || index > monitors.size()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const RECT& m = monitors[index - 1];
  // The desktop names one work area for the whole screen; each monitor has its part of it.
  const RECT work = CurrentDisplay().WorkArea();
  // The common part of both rectangles. A monitor the work area does not touch reports its full
  // bounds instead.
  RECT part{std::max(m.left, work.left), std::max(m.top, work.top), std::min(m.right, work.right),
            std::min(m.bottom, work.bottom)};
  if (part.right <= part.left || part.bottom <= part.top) part = m;
  info->rcMonitor = m;
  info->rcWork = part;
  info->dwFlags = index == 1 ? MONITORINFOF_PRIMARY : 0;
  return TRUE;
}

}  // namespace win
