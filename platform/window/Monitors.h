#pragma once
// The monitors of the screen: which one a window, point or rectangle is on, and each one's bounds and
// work area (the desktop's work area within it).
#include "platform/Types.h"

namespace win {

inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
inline constexpr DWORD MONITORINFOF_PRIMARY = 1;

struct MONITORINFO {
  DWORD cbSize;
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags;
};

// The monitor that holds most of the rectangle; without any, the one the flags name (nil for
// MONITOR_DEFAULTTONULL).
HMONITOR MonitorFromRect(const RECT* rect, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
// FALSE for a monitor that is no longer there or a record too small.
BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info);

}  // namespace win
