#pragma once
// TMonitor: one monitor of the screen, as a form finds the one it is on.
#include "classlib/Types.h"

namespace cl {

class TCustomForm;

class TMonitor {
 public:
  explicit TMonitor(win::HMONITOR handle) : m_handle(handle) {}
  win::HMONITOR Handle() const { return m_handle; }
  bool Primary() const;
  TRect BoundsRect() const;
  // The part of the monitor that windows are placed and snapped in.
  TRect WorkareaRect() const;

 private:
  win::HMONITOR m_handle;
};

// The monitor that holds most of the form (the nearest one when none does).
TMonitor MonitorOf(TCustomForm& Form);

}  // namespace cl
