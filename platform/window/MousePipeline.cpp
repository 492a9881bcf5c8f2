/*
 * Turns raw input events into window messages and keeps the cursor, key and tracking state they
 * depend on. TranslateInput sends each event to the mouse or key path, which picks a target window
 * and queues the result through PostInput. On the way the mouse path sends messages directly, so
 * window code can run and destroy the target in the middle of it. TranslateMessage later fetches
 * the characters stored with key presses.
 */
#include "platform/window/MousePipeline.h"

#include <cstdlib>
#include <deque>

#include "platform/clock/Clock.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

// The press that a following one is measured against to make a double click.
struct LastPress {
  HWND hwnd = nullptr;
  InputEvent::Button button = InputEvent::Button::None;
  bool client = false;
  POINT point;
  std::uint64_t time = 0;
};

// The keys array is indexed by virtual key code and holds the mouse buttons too. keyChars pairs
// each pressed key with its character until CharacterOfKey collects it.
struct Mouse {
  POINT cursor;
  bool keys[256] = {};
  HWND tracked = nullptr;
  DWORD trackFlags = 0;
  LastPress last;
  std::deque<std::pair<UINT, char16_t>> keyChars;
};

Mouse& State() {
  static Mouse mouse;
  return mouse;
}

UINT ButtonKey(InputEvent::Button b) {
  switch (b) {
    case InputEvent::Button::Left: return VK_LBUTTON;
    case InputEvent::Button::Right: return VK_RBUTTON;
    case InputEvent::Button::Middle: return VK_MBUTTON;
    default: return 0;
  }
}

WPARAM KeyState() {
  const auto& k = State().keys;
  return (k[VK_LBUTTON] ? MK_LBUTTON : 0) | (k[VK_RBUTTON] ? MK_RBUTTON : 0) | (k[VK_MBUTTON] ? MK_MBUTTON : 0) |
         (k[VK_SHIFT] ? MK_SHIFT : 0) | (k[VK_CONTROL] ? MK_CONTROL : 0);
}

// The client message for a button event; the non-client one is WM_NC* = client - 0x160.
UINT ButtonMessage(InputEvent::Kind kind, InputEvent::Button b, bool doubleClick) {
  // Up and double click follow the down message in order: 0x201, 0x202 and 0x203 for the left
  // button.
  const UINT base = b == InputEvent::Button::Left    ? WM_LBUTTONDOWN
                    : b == InputEvent::Button::Right ? WM_RBUTTONDOWN
                                                     : WM_MBUTTONDOWN;
  if (kind == InputEvent::Kind::ButtonUp) return base + 1;
  return doubleClick ? base + 2 : base;
}

void Post(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  PostInput(MSG{hwnd, msg, wp, lp, static_cast<DWORD>(CurrentClock().NowMs()), State().cursor});
}

LPARAM Packed(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// Tracking ends with its one leave message. Moving between the client area and the frame of the
// same window counts as leaving.
void CheckLeave(HWND target, bool client) {
  auto& s = State();
  if (!s.tracked) return;
  const bool trackingClient = !(s.trackFlags & TME_NONCLIENT);
  if (target == s.tracked && client == trackingClient) return;
  Post(s.tracked, trackingClient ? WM_MOUSELEAVE : WM_NCMOUSELEAVE, 0, 0);
  s.tracked = nullptr;
  s.trackFlags = 0;
}

bool IsDoubleClick(HWND hwnd, InputEvent::Button b, bool client, POINT p) {
  auto& s = State();
  const std::uint64_t now = CurrentClock().NowMs();
  // The limits are 500 ms and 4 / 2 = 2 pixels each way, on the same window, button and area.
  const bool same = s.last.hwnd == hwnd && s.last.button == b && s.last.client == client &&
                    now - s.last.time <= GetDoubleClickTime() &&
                    std::abs(p.x - s.last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(p.y - s.last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  const Window* w = Find(hwnd);
  // Client presses need CS_DBLCLKS on the window class; presses on the frame do not.
  const bool allowed = !client || (w && (w->cls->style & CS_DBLCLKS));
  if (same && allowed) {
    // Forgetting the press makes a third quick click a single one again.
    s.last = LastPress{};
    return true;
  }
  s.last = {hwnd, b, client, p, now};
  return false;
}

// Returns false when the press is eaten.
bool ActivateOnPress(HWND target, LRESULT hit, UINT msg) {
  const HWND top = TopLevelOf(target);
  if (!top || top == GetActiveWindow()) return true;
  // The window under the cursor decides: its answer says separately whether to activate the
  // top-level window and whether to drop the press.
  const LRESULT answer = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                              MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg)));
  if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT) Activate(top, true);
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

void MouseEvent(const InputEvent& e) {
  auto& s = State();
  // Stored first, because Post stamps its messages with this position.
  s.cursor = e.point;
  const UINT key = ButtonKey(e.button);
  // Updated before the message is built, so a button-down message carries its own MK_ flag and a
  // button-up message does not.
  if (e.kind == InputEvent::Kind::ButtonDown && key) s.keys[key] = true;
  if (e.kind == InputEvent::Kind::ButtonUp && key) s.keys[key] = false;

  if (e.kind == InputEvent::Kind::Wheel) {
    // The wheel goes to the focus window, wherever the cursor is, with screen coordinates.
    const HWND focus = GetFocus() ? GetFocus() : GetActiveWindow();
    if (focus)
      Post(focus, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(KeyState()), static_cast<WORD>(e.wheelDelta)),
           Packed(e.point));
    return;
  }
  // A window with capture gets the event as a client message, without a hit test.
  HWND target = GetCapture();
  LRESULT hit = HTCLIENT;
  if (!target) {
    HWND skip = nullptr;
    // A window that answers HTTRANSPARENT is skipped and the search asks for another; 8 tries
    // bound it.
    for (int tries = 0; tries < 8; ++tries) {
      target = WindowAt(e.point, skip);
      if (!target) break;
      hit = Send(target, WM_NCHITTEST, 0, Packed(e.point));
      if (hit != HTTRANSPARENT) break;
      skip = target;
    }
  }
  // The window may have been destroyed while it answered the hit test.
  if (!target || !IsWindow(target)) {
    CheckLeave(nullptr, false);
    return;
  }
  const bool client = hit == HTCLIENT;
  CheckLeave(target, client);

  UINT msg = WM_MOUSEMOVE;
  if (e.kind != InputEvent::Kind::MouseMove) {
    const bool dbl = e.kind == InputEvent::Kind::ButtonDown && IsDoubleClick(target, e.button, client, e.point);
    msg = ButtonMessage(e.kind, e.button, dbl);
  }
  Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
       MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(msg)));
  if (e.kind == InputEvent::Kind::ButtonDown && !ActivateOnPress(target, hit, msg)) return;
  // WM_SETCURSOR and the activation also ran window code, so the target is checked once more.
  if (!IsWindow(target)) return;
  if (client) {
    POINT p = e.point;
    ScreenToClient(target, &p);
    Post(target, msg, KeyState(), Packed(p));
  } else {
    // The difference is 0x200 - 0xA0 = 0x160, so 0x201 becomes 0xA1. Frame messages carry the hit
    // code and keep screen coordinates.
    Post(target, msg - (WM_MOUSEMOVE - WM_NCMOUSEMOVE), static_cast<WPARAM>(hit), Packed(e.point));
  }
}

void KeyEvent(const InputEvent& e) {
  auto& s = State();
  const bool down = e.kind == InputEvent::Kind::KeyDown;
  const UINT vk = e.virtualKey & 0xFF;
  // Read before the update: a press of a key already down is a repeat.
  const bool wasDown = s.keys[vk];
  s.keys[vk] = down;
  const HWND focus = GetFocus();
  const HWND target = focus ? focus : GetActiveWindow();
  if (!target) return;
  // A key counts as a system key when no window has the focus, while Alt is down, or when it is
  // F10.
  const bool sys = !focus || s.keys[VK_MENU] || vk == VK_F10;
  if (down && e.character) {
    // Kept aside until TranslateMessage asks; programs that never do would let the list grow, so
    // the oldest goes beyond 64.
    s.keyChars.emplace_back(vk, e.character);
    if (s.keyChars.size() > 64) s.keyChars.pop_front();
  }
  // The low part is a repeat count of 1. A first press gives 1, a repeat 0x40000001 and a release
  // 0xC0000001; Alt adds 0x20000000.
  const LPARAM lp =
      static_cast<LPARAM>(1 | (down ? (wasDown ? 0x40000000 : 0) : 0xC0000000) | (s.keys[VK_MENU] ? 0x20000000 : 0));
  const UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  Post(target, msg, vk, lp);
}

}  // namespace

POINT CursorPosition() { return State().cursor; }

void TranslateInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: KeyEvent(event); return;
    // A ready character needs no key message and becomes WM_CHAR directly.
    case InputEvent::Kind::Char:
      if (const HWND target = GetFocus() ? GetFocus() : GetActiveWindow()) Post(target, WM_CHAR, event.character, 1);
      return;
    case InputEvent::Kind::DesktopFocus: DesktopFocus(event.window); return;
    default: MouseEvent(event);
  }
}

// Pairs lie in key order, so those before the match belong to presses nobody translated and are
// dropped. With A and B stored, asking for B discards A. Without a match the list ends up empty
// and the result is 0.
char16_t CharacterOfKey(const MSG& keyDown) {
  auto& chars = State().keyChars;
  while (!chars.empty()) {
    const auto [vk, ch] = chars.front();
    chars.pop_front();
    if (vk == keyDown.wParam) return ch;
  }
  return 0;
}

// Keeps a leave message from going to this handle, and a new window that gets the same handle from
// completing an old double click.
void ForgetTracking(HWND hwnd) {
  auto& s = State();
  if (s.tracked == hwnd) s.tracked = nullptr;
  if (s.last.hwnd == hwnd) s.last = LastPress{};
}

}  // namespace wm

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) {
  if (!tme) return FALSE;
  auto& s = wm::State();
  if (tme->dwFlags & TME_QUERY) {
    tme->hwndTrack = s.tracked;
    tme->dwFlags = s.tracked ? s.trackFlags : 0;
    return TRUE;
  }
  if (tme->dwFlags & TME_CANCEL) {
    // Cancelling for a window that is not the tracked one changes nothing, yet still succeeds.
    if (s.tracked == tme->hwndTrack) s.tracked = nullptr;
    return TRUE;
  }
  const wm::Window* w = wm::Find(tme->hwndTrack);
  if (!w) return FALSE;
  if (!(tme->dwFlags & TME_LEAVE)) return TRUE;
  const bool nonClient = (tme->dwFlags & TME_NONCLIENT) != 0;
  const POINT p = s.cursor;
  const RECT c = wm::ScreenClientRect(*w);
  const bool inClient = p.x >= c.left && p.x < c.right && p.y >= c.top && p.y < c.bottom;
  // The cursor must be over this very window and in the area asked for: the client area, or with
  // TME_NONCLIENT outside it.
  const bool over = WindowFromPoint(p) == tme->hwndTrack && inClient != nonClient;
  if (!over) {
    // The cursor is already elsewhere, so the leave message is queued at once and no tracking
    // starts.
    wm::Post(tme->hwndTrack, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    return TRUE;
  }
  // One window is tracked at a time; a new request replaces the earlier one.
  s.tracked = tme->hwndTrack;
  s.trackFlags = tme->dwFlags & (TME_LEAVE | TME_NONCLIENT);
  return TRUE;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = wm::State().cursor;
  return TRUE;
}

// Only the stored position changes; no mouse message is made.
BOOL SetCursorPos(int x, int y) {
  wm::State().cursor = {x, y};
  return TRUE;
}

// Only the high bit is reported, with no toggle state. The keys change when an event is
// translated, not when it happens.
SHORT GetKeyState(int virtualKey) { return wm::State().keys[virtualKey & 0xFF] ? static_cast<SHORT>(0x8000) : 0; }

SHORT GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

}  // namespace win
