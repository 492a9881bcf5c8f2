/*
 * Answers questions about a monitor by asking the system afresh on each call, so a TMonitor holds
 * a handle and no rectangles that could go stale.
 */
#include "classlib/forms/Monitor.h"

#include "classlib/forms/Form.h"
#include "platform/window/Monitors.h"

namespace cl {

namespace {

win::MONITORINFO InfoOf(win::HMONITOR monitor) {
  win::MONITORINFO info{};
  // GetMonitorInfoA reads cbSize to learn which structure it was given, and fails without it.
  info.cbSize = sizeof info;
  win::GetMonitorInfoA(monitor, &info);
  return info;
}

}  // namespace

bool TMonitor::Primary() const { return (InfoOf(m_handle).dwFlags & win::MONITORINFOF_PRIMARY) != 0; }
TRect TMonitor::BoundsRect() const { return InfoOf(m_handle).rcMonitor; }
TRect TMonitor::WorkareaRect() const { return InfoOf(m_handle).rcWork; }

TMonitor MonitorOf(TCustomForm& Form) {
  return TMonitor(
      win::MonitorFromWindow(Form.HandleAllocated() ? Form.Handle() : nullptr, win::MONITOR_DEFAULTTONEAREST));
}

}  // namespace cl
