/*
 * Serves many light timers from one hidden window. A timer takes a number in its constructor;
 * Start hands that number to the system as the timer's id, and WM_TIMER brings it back in WParam,
 * where the handler's table turns it into the object whose Tick runs the event. The first timer
 * makes the window and the last one to go frees it, so a destructor kills its system timer while
 * the window still exists and gives the number back afterwards.
 */
#include "tray/SimpleTimer.h"

#include <map>
#include <memory>

#include "classlib/controls/ObjectInstance.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/Timers.h"

using namespace cl;

namespace tray {

// The shared window and the timers it serves, by number. Numbers are never given twice, so a tick
// that was on its way when its timer went finds nobody.
class TSimpleTimerHandler {
 public:
  TSimpleTimerHandler() : m_window(AllocateHWnd([this](TMessage& message) { TimerWindowProc(message); })) {}
  ~TSimpleTimerHandler() { DeallocateHWnd(m_window); }
  TSimpleTimerHandler(const TSimpleTimerHandler&) = delete;
  TSimpleTimerHandler& operator=(const TSimpleTimerHandler&) = delete;

  win::HWND Window() const { return m_window; }
  win::UINT_PTR Add(TSimpleTimer* timer) {
    const win::UINT_PTR identifier = ++s_lastIdentifier;
    m_timers[identifier] = timer;
    return identifier;
  }
  // True when no timer is left.
  bool Remove(win::UINT_PTR identifier) {
    m_timers.erase(identifier);
    return m_timers.empty();
  }

 private:
  void TimerWindowProc(TMessage& message) {
    if (message.Msg != win::WM_TIMER) {
      message.Result = win::DefWindowProcA(m_window, message.Msg, message.WParam, message.LParam);
      return;
    }
    const auto found = m_timers.find(message.WParam);
    // Nothing may use this object after Tick: the event can free the timer, and with the last
    // timer the handler goes too.
    if (found != m_timers.end()) found->second->Tick();
  }

  // Static, so the count goes on when the handler is freed and made anew; the first number is 1.
  static inline win::UINT_PTR s_lastIdentifier = 0;
  win::HWND m_window;
  std::map<win::UINT_PTR, TSimpleTimer*> m_timers;
};

namespace {

std::unique_ptr<TSimpleTimerHandler>& TimerHandler() {
  static std::unique_ptr<TSimpleTimerHandler> handler;
  return handler;
}

win::UINT_PTR AcquireTimerWindow(TSimpleTimer* timer) {
  auto& handler = TimerHandler();
  if (!handler) handler = std::make_unique<TSimpleTimerHandler>();
  return handler->Add(timer);
}

void ReleaseTimerWindow(win::UINT_PTR identifier) {
  auto& handler = TimerHandler();
  if (handler && handler->Remove(identifier)) handler.reset();
}

}  // namespace

win::HWND SimpleTimerWindow() { return TimerHandler() ? TimerHandler()->Window() : nullptr; }

TSimpleTimer::TSimpleTimer() : m_identifier(AcquireTimerWindow(this)) {}

TSimpleTimer::TSimpleTimer(Cardinal interval, TNotifyEvent onTimer)
    : m_identifier(AcquireTimerWindow(this)), m_interval(interval), m_onTimer(std::move(onTimer)) {}

TSimpleTimer::~TSimpleTimer() {
  if (m_active) Stop(true);
  ReleaseTimerWindow(m_identifier);
}

void TSimpleTimer::SetActive(bool value) {
  if (value)
    Start();
  else
    Stop(true);
}

void TSimpleTimer::SetInterval(Cardinal value) {
  if (value == m_interval) return;
  m_interval = value;
  if (!m_active) return;
  // On an active timer a change from 1000 to 0 kills the system timer but keeps Active set, so a
  // later change to 500 gets here again and starts it.
  if (value != 0)
    Start();
  else
    Stop(false);
}

void TSimpleTimer::SetOnTimer(TNotifyEvent handler) {
  m_onTimer = std::move(handler);
  if (!m_onTimer && m_active) Stop(false);
}

bool TSimpleTimer::Start() {
  if (m_interval == 0) return false;
  // Clearing Active first means that a refused SetTimer leaves the timer marked stopped.
  if (m_active) Stop(true);
  if (!win::SetTimer(SimpleTimerWindow(), m_identifier, m_interval, nullptr)) return false;
  m_active = true;
  return true;
}

bool TSimpleTimer::Stop(bool clearActive) {
  if (clearActive) m_active = false;
  return win::KillTimer(SimpleTimerWindow(), m_identifier) != 0;
}

void TSimpleTimer::Tick() {
  // Stopped before the event, so that a Start made inside the handler stays in force.
  if (m_autoDisable) Stop(true);
  // A copy: the handler may free this timer, and with it the handler itself.
  const TNotifyEvent handler = m_onTimer;
  CallEvent(handler, this);
}

}  // namespace tray
