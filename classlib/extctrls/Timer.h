#pragma once
// TTimer: a window-message timer on a hidden window of its own. A system timer runs only while the
// timer is enabled, has a non-zero interval and an OnTimer handler; setting a property to the value
// it already has leaves a running countdown alone, any real change starts it again.
#include "classlib/Component.h"
#include "platform/window/WindowTypes.h"

namespace cl {

class TTimer : public TComponent {
  CL_CLASS(TTimer, TComponent)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  // Milliseconds between ticks (1000 unless set).
  unsigned Interval() const { return m_interval; }
  void SetInterval(unsigned value);
  const TNotifyEvent& OnTimer() const { return m_onTimer; }
  void SetOnTimer(TNotifyEvent handler);

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();

  win::HWND m_window = nullptr;
  bool m_enabled = true;
  unsigned m_interval = 1000;
  TNotifyEvent m_onTimer;
};

}  // namespace cl
