#pragma once
// TSimpleTimer: a light timer object (not a component) for the tray icon. All timers of the process
// share one hidden window that lives while any timer does. Each timer has a number of its own on
// that window; a tick whose number belongs to no live timer is dropped.
#include "classlib/Object.h"
#include "platform/window/WindowTypes.h"

namespace tray {

class TSimpleTimer : public cl::TObject {
  CL_CLASS(TSimpleTimer, TObject)
 public:
  // Every 1000 ms, no handler; the timer does not start.
  TSimpleTimer();
  TSimpleTimer(cl::Cardinal interval, cl::TNotifyEvent onTimer);
  ~TSimpleTimer() override;

  // Active stays set while the interval is 0 or the handler is gone: the system timer is off then,
  // and the next Start (a new interval, Active := True) sets it again.
  bool Active() const { return m_active; }
  void SetActive(bool value);
  cl::Cardinal Interval() const { return m_interval; }
  void SetInterval(cl::Cardinal value);
  // Stops the timer before its handler runs, so that it ticks once per start.
  bool AutoDisable() const { return m_autoDisable; }
  void SetAutoDisable(bool value) { m_autoDisable = value; }
  const cl::TNotifyEvent& OnTimer() const { return m_onTimer; }
  void SetOnTimer(cl::TNotifyEvent handler);

  // (Re)sets the system timer; false with interval 0 or when the platform refuses.
  bool Start();
  // Kills the system timer; clearActive also marks the timer stopped.
  bool Stop(bool clearActive);

  // The number this timer's ticks carry on the shared window.
  win::UINT_PTR Identifier() const { return m_identifier; }

 private:
  friend class TSimpleTimerHandler;
  void Tick();

  win::UINT_PTR m_identifier = 0;
  bool m_active = false;
  cl::Cardinal m_interval = 1000;
  bool m_autoDisable = false;
  cl::TNotifyEvent m_onTimer;
};

// The shared window of the timers, or nullptr while no timer exists.
win::HWND SimpleTimerWindow();

}  // namespace tray
