/*
 * Holds the program's message queue and the loop calls on top of it. Posted messages and timer
 * ticks share one list, translated input has another, and the quit request is a flag. Peek looks
 * through these sources in a fixed order and makes up WM_QUIT and WM_PAINT on the spot, while
 * GetMessageW and WaitMessage repeat Peek and block in WaitForWork between tries. Sending goes
 * round the queue straight to the window. All state sits in one static Queue without a lock.
 */
#include "platform/window/MessageQueue.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/display/DisplayBackend.h"
#include "platform/system/CaseFold.h"
#include "platform/system/SessionEnd.h"
#include "platform/window/AnsiText.h"
#include "platform/window/Hooks.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

// The tick flag tells entries made by QueueTimerTick from a WM_TIMER that a program posted itself;
// HasQueuedTick and DropTimerTick look at flagged entries only.
struct Queued {
  MSG msg;
  bool tick = false;
};

// Posted messages and input are kept apart so that a posted message is taken before older input.
// The field last is the message Peek handed out most recently, which GetMessagePos and
// GetMessageTime report.
struct Queue {
  std::deque<Queued> posted;
  std::deque<MSG> input;
  bool quit = false;
  int quitCode = 0;
  MSG last;
  std::vector<std::pair<std::u16string, UINT>> registered;
};

Queue& State() {
  static Queue queue;
  return queue;
}

// Both bounds are inclusive, and 0 with 0 means no filter.
bool InRange(UINT msg, UINT first, UINT last) { return (first == 0 && last == 0) || (msg >= first && msg <= last); }

// A filter of -1 picks messages that belong to no window; a real window also takes the messages of
// its children.
bool ForWindow(HWND target, HWND filter) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(-1)) return target == nullptr;
  return target == filter || IsChild(filter, target);
}

// Time and cursor position are fixed when the message is made, not when the loop takes it. The
// clock is cut to 32 bits and so wraps.
MSG Stamp(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  MSG m{hwnd, message, wp, lp, static_cast<DWORD>(CurrentClock().NowMs()), CursorPosition()};
  return m;
}

// Takes the oldest match. Erasing invalidates the iterator, so the function returns straight after
// it.
bool TakePosted(MSG* out, HWND hwnd, UINT first, UINT last, bool remove) {
  auto& q = State().posted;
  for (auto it = q.begin(); it != q.end(); ++it) {
    if (!ForWindow(it->msg.hwnd, hwnd) || !InRange(it->msg.message, first, last)) continue;
    *out = it->msg;
    if (remove) q.erase(it);
    return true;
  }
  return false;
}

bool FindInput(MSG* out, HWND hwnd, UINT first, UINT last, bool remove) {
  auto& input = State().input;
  for (auto it = input.begin(); it != input.end(); ++it) {
    if (!ForWindow(it->hwnd, hwnd) || !InRange(it->message, first, last)) continue;
    *out = *it;
    if (remove) input.erase(it);
    return true;
  }
  return false;
}

// Events are translated one at a time as the loop asks, so each is routed by the state that the
// messages before it left. A filter that matches nothing queued reads on: what it waits for may
// still be in the back end, and the back end would wake the wait for it again and again.
bool TakeInput(MSG* out, HWND hwnd, UINT first, UINT last, bool remove) {
  if (FindInput(out, hwnd, first, last, remove)) return true;
  InputEvent event;
  // One event may yield no message or several, so the queue is searched again after each.
  while (CurrentDisplay().PollInput(event)) {
    TranslateInput(event);
    if (FindInput(out, hwnd, first, last, remove)) return true;
  }
  return false;
}

bool Post(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// A source is asked only when the ones before it gave nothing that passes the filter, so WM_QUIT
// waits until matching posted messages and input are used up.
bool Peek(MSG* out, HWND hwnd, UINT first, UINT last, UINT flags) {
  auto& s = State();
  // A session-end signal reaches the windows as the system's shutdown would.
  if (TakeSessionEndSignal()) Post(HWND_BROADCAST, WM_ENDSESSION, TRUE, 0);
  const bool remove = (flags & PM_REMOVE) != 0;
  bool found = TakePosted(out, hwnd, first, last, remove) || TakeInput(out, hwnd, first, last, remove);
  if (!found && s.quit && InRange(WM_QUIT, first, last)) {
    *out = Stamp(nullptr, WM_QUIT, static_cast<WPARAM>(s.quitCode), 0);
    // With PM_NOREMOVE the flag stays set, and the next call finds WM_QUIT again.
    if (remove) s.quit = false;
    found = true;
  }
  // WM_PAINT is never stored here: it comes up again for as long as NextWindowToPaint names a
  // window, even with PM_REMOVE.
  if (!found && InRange(WM_PAINT, first, last)) {
    if (const HWND paint = NextWindowToPaint(hwnd)) {
      *out = Stamp(paint, WM_PAINT, 0, 0);
      found = true;
    }
  }
  if (!found && InRange(WM_TIMER, first, last)) {
    // Due ticks go through the posted list, so the second search is narrowed to WM_TIMER.
    QueueDueTimers();
    found = TakePosted(out, hwnd, WM_TIMER, WM_TIMER, remove);
  }
  if (!found) return false;
  // Recorded before the hooks run, so a change they make to the message does not reach
  // GetMessagePos or GetMessageTime.
  s.last = *out;
  if (HasHooks(WH_GETMESSAGE))
    CallHooks(WH_GETMESSAGE, HC_ACTION, remove ? PM_REMOVE : PM_NOREMOVE, reinterpret_cast<LPARAM>(out));
  return true;
}

// A loop that cannot take WM_TIMER waits for input alone: a due timer would end every wait at once.
void WaitForWork(UINT first, UINT last) {
  const bool woken = InRange(WM_TIMER, first, last) ? WaitForInputOrTimer() : CurrentDisplay().WaitForInput(-1);
  if (!woken) throw std::logic_error("the message loop would wait forever: no input, no timer, no message");
}

bool Post(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (hwnd == HWND_BROADCAST) {
    // Queuing runs no window procedure, so the live list of children can be walked without a copy.
    for (HWND top : Desktop().children) {
      const Window* w = Find(top);
      if (w && !w->messageOnly) State().posted.push_back({Stamp(top, msg, wp, lp)});
    }
    return true;
  }
  if (hwnd && !Find(hwnd)) return CurrentDisplay().PostForeign(hwnd, msg, wp, lp);
  State().posted.push_back({Stamp(hwnd, msg, wp, lp)});
  return true;
}

LRESULT SendTo(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool unicode) {
  if (hwnd == HWND_BROADCAST) {
    // A copy, because each Send may run code that creates or destroys windows; Find then skips
    // those that have gone.
    const auto tops = Desktop().children;
    for (HWND top : tops) {
      const Window* w = Find(top);
      if (w && !w->messageOnly) Send(top, msg, wp, lp, unicode);
    }
    return 0;
  }
  // A window of another process answers within a bound, or counts as having answered 0.
  if (hwnd && !Find(hwnd)) return CurrentDisplay().SendForeign(hwnd, msg, wp, lp).value_or(0);
  return Send(hwnd, msg, wp, lp, unicode);
}

LRESULT Dispatch(const MSG* msg, bool unicode) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // The timer may have been killed after its message was taken, and its callback must not run
    // then.
    if (!IsTimerAlive(msg->hwnd, msg->wParam)) return 0;
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  if (!msg->hwnd) return 0;
  return Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam, unicode);
}

// Names that differ only in case share one number, and an empty name gets 0.
UINT Register(const std::u16string& name) {
  if (name.empty()) return 0;
  auto& list = State().registered;
  for (const auto& [n, id] : list)
    if (EqualsNoCase(n, name)) return id;
  // The number comes from the name, so that other processes find the same one.
  std::uint32_t hash = 2166136261u;
  for (char16_t c : name) hash = (hash ^ static_cast<std::uint32_t>(c >= u'a' && c <= u'z' ? c - 32 : c)) * 16777619u;
  // The result lies in 0xC000 to 0xFFFF. For the name "a" or "A" the hash is 0xC40BF6CC, its
  // remainder 0x36CC, and the number 0xF6CC, unless another name holds it; then the next free one
  // is used, wrapping at the end.
  UINT id = 0xC000 + hash % 0x4000;
  auto taken = [&](UINT v) {
    for (const auto& e : list)
      if (e.second == v) return true;
    return false;
  };
  while (taken(id)) id = id == 0xFFFF ? 0xC000 : id + 1;
  list.emplace_back(name, id);
  return id;
}

}  // namespace

bool WaitForInputOrTimer() {
  const auto due = NextTimerDue();
  const std::uint64_t now = CurrentClock().NowMs();
  // A timer already due ends the wait before the back end is asked, which also keeps the
  // subtraction below from going under zero.
  if (due && *due <= now) return true;
  const int timeout = due ? static_cast<int>(CurrentClock().RealDelay(*due - now)) : -1;
  if (CurrentDisplay().WaitForInput(timeout)) return true;
  if (!due) return false;
  // The back end's wait ended without input, so the clock itself is brought to the due time; the
  // caller then finds the timer due.
  CurrentClock().SleepUntil(*due);
  return true;
}

// Matches the exact handle only; messages for child windows stay queued.
void DropMessagesFor(HWND hwnd) {
  std::erase_if(State().posted, [hwnd](const Queued& q) { return q.msg.hwnd == hwnd; });
  std::erase_if(State().input, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

// The callback travels in lParam, where Dispatch looks for it; a null one leaves an ordinary
// WM_TIMER for the window procedure.
void QueueTimerTick(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  State().posted.push_back({Stamp(hwnd, WM_TIMER, id, reinterpret_cast<LPARAM>(proc)), true});
}

bool HasQueuedTick(HWND hwnd, UINT_PTR id) {
  for (const Queued& q : State().posted)
    if (q.tick && q.msg.hwnd == hwnd && q.msg.wParam == id) return true;
  return false;
}

void DropTimerTick(HWND hwnd, UINT_PTR id) {
  std::erase_if(State().posted, [&](const Queued& q) { return q.tick && q.msg.hwnd == hwnd && q.msg.wParam == id; });
}

// Putting a message first lets TranslateMessage place a character ahead of input that is already
// waiting.
void PostInput(const MSG& msg, bool first) {
  if (first)
    State().input.push_front(msg);
  else
    State().input.push_back(msg);
}

}  // namespace wm

// The last argument records whether the caller's text is ANSI or UTF-16.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::SendTo(hwnd, msg, wp, lp, false); }
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::SendTo(hwnd, msg, wp, lp, true); }

// Posted text would outlive its caller, so posted messages carry no conversions.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::Post(hwnd, msg, wp, lp) ? TRUE : FALSE; }
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::Post(hwnd, msg, wp, lp) ? TRUE : FALSE; }
// The thread id is ignored: the message joins the one queue with no window, so Dispatch drops it
// unless it is a timer callback.
BOOL PostThreadMessageA(DWORD, UINT msg, WPARAM wp, LPARAM lp) { return wm::Post(nullptr, msg, wp, lp) ? TRUE : FALSE; }

// Only sets the flag, so messages already queued are still handled first. A second call replaces
// the exit code.
void PostQuitMessage(int exitCode) {
  wm::State().quit = true;
  wm::State().quitCode = exitCode;
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  return msg && wm::Peek(msg, hwnd, first, last, remove) ? TRUE : FALSE;
}
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  return msg && wm::Peek(msg, hwnd, first, last, remove) ? TRUE : FALSE;
}

// A null pointer gives -1, which a plain truth test takes for success.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT first, UINT last) {
  if (!msg) return -1;
  while (!wm::Peek(msg, hwnd, first, last, PM_REMOVE)) wm::WaitForWork(first, last);
  return msg->message == WM_QUIT ? FALSE : TRUE;
}
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last) { return GetMessageW(msg, hwnd, first, last); }

LRESULT DispatchMessageA(const MSG* msg) { return wm::Dispatch(msg, false); }
LRESULT DispatchMessageW(const MSG* msg) { return wm::Dispatch(msg, true); }

// The character takes over the key's lParam, time and position, and is the next input message the
// loop finds, before a later key.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  const char16_t ch = wm::CharacterOfKey(*msg);
  if (!ch) return FALSE;
  wm::PostInput(MSG{msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, ch, msg->lParam, msg->time, msg->pt},
                true);
  return TRUE;
}

// Peeks without removing, so the message that ended the wait is still there for the next call.
BOOL WaitMessage() {
  MSG msg;
  while (!wm::Peek(&msg, nullptr, 0, 0, PM_NOREMOVE)) wm::WaitForWork(0, 0);
  return TRUE;
}

UINT RegisterWindowMessageW(LPCWSTR name) { return name ? wm::Register(name) : 0; }
// Widened first, so that both forms of a name find the same number.
UINT RegisterWindowMessageA(LPCSTR name) { return name ? wm::Register(wm::Widen(name)) : 0; }

// Each coordinate is cut to 16 bits: x = -1 becomes 0xFFFF, so callers must read the halves as
// signed.
DWORD GetMessagePos() {
  const POINT p = wm::State().last.pt;
  return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

LONG GetMessageTime() { return static_cast<LONG>(wm::State().last.time); }

}  // namespace win
