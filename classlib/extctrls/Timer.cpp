/*
 * Turns WM_TIMER messages into OnTimer calls. Each property change ends in UpdateTimer, which
 * stops the system timer and starts it afresh only when all the conditions for running hold.
 */
#include "classlib/extctrls/Timer.h"

#include "classlib/Exceptions.h"
#include "classlib/controls/ObjectInstance.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/Timers.h"

namespace cl {
namespace {
constexpr win::UINT_PTR kTimerId = 1;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  m_window = AllocateHWnd([this](TMessage& message) {
    if (message.Msg == win::WM_TIMER) {
      Timer();  // an exception goes on to the application's handler
      return;
    }
    message.Result = win::DefWindowProcA(m_window, message.Msg, message.WParam, message.LParam);
  });
}

TTimer::~TTimer() {
  // With m_enabled cleared, UpdateTimer only stops the timer, which must happen while the window
  // still exists.
  m_enabled = false;
  UpdateTimer();
  DeallocateHWnd(m_window);
}

void TTimer::SetEnabled(bool value) {
  if (value == m_enabled) return;
  m_enabled = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  if (value == m_interval) return;
  m_interval = value;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  m_onTimer = std::move(handler);
  UpdateTimer();
}

void TTimer::Timer() {
  // Tested again because KillTimer does not remove a WM_TIMER already in the queue.
  if (m_enabled && m_onTimer) m_onTimer(this);
}

void TTimer::UpdateTimer() {
  win::KillTimer(m_window, kTimerId);
  if (!m_enabled || m_interval == 0 || !m_onTimer) return;
  if (!win::SetTimer(m_window, kTimerId, m_interval, nullptr)) throw EOutOfResources();
}

}  // namespace cl
