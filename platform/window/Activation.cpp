/*
 * Keeps one shared record of the active window, the focus and the capture, and sends the messages
 * that go with each change. Activate and SetFocus lean on each other: SetFocus first activates the
 * target's top-level window, and the default handling of WM_ACTIVATE may set the focus in turn.
 * The record is changed before the messages go out, so handlers see the new state and may change
 * it again. For that reason the code looks at the record and at window handles afresh after
 * sending.
 */
#include "platform/window/Activation.h"

#include "platform/display/DisplayBackend.h"
#include "platform/window/Hooks.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

struct Focus {
  HWND active = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
  bool elsewhere = false;  // another program has the desktop's keyboard
};

Focus& State() {
  static Focus state;
  return state;
}

// Null lies in no subtree, so an unset focus or capture needs no test of its own.
bool InSubtree(HWND root, HWND hwnd) { return hwnd && (hwnd == root || IsChild(root, hwnd)); }

// Used for choosing a successor in ActivateNext. Activate applies its own, looser conditions to a
// window named by the caller.
bool CanActivate(const Window& w) {
  return !w.messageOnly && !w.destroying && (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED) &&
         !(w.exStyle & WS_EX_NOACTIVATE);
}

// Walks the desktop's children from the front. Hidden windows and windows of the other topmost
// band do not count, so an ordinary window just behind a topmost one is already at the top of its
// band and is not raised again.
bool IsTopOfBand(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (!w) return true;
  for (HWND h : Desktop().children) {
    if (h == hwnd) return true;
    const Window* above = Find(h);
    if (above && (above->style & WS_VISIBLE) && ((above->exStyle & WS_EX_TOPMOST) == (w->exStyle & WS_EX_TOPMOST)))
      return false;
  }
  return true;
}

// The low word is the activation state and the high word says whether the window is minimised:
// WA_ACTIVE (1) for a minimised window gives 0x10001.
WPARAM ActivateParam(WORD state, HWND hwnd) { return MAKEWPARAM(state, IsIconic(hwnd) ? 1 : 0); }

void TellTopLevels(BOOL active) { SendMessageW(HWND_BROADCAST, WM_ACTIVATEAPP, active, 0); }

// The flag is set first, so a repeated report from the desktop does nothing. The focus is dropped
// last, and only if no handler has activated a window in the meantime.
void LeaveProgram() {
  auto& s = State();
  if (s.elsewhere) return;
  s.elsewhere = true;
  const HWND old = s.active;
  s.active = nullptr;
  if (IsWindow(old)) {
    Send(old, WM_NCACTIVATE, FALSE, 0);
    Send(old, WM_ACTIVATE, ActivateParam(WA_INACTIVE, old), 0);
  }
  TellTopLevels(FALSE);
  if (s.focus && !s.active) SetFocus(nullptr);
}

}  // namespace

// Null leaves no window active. The result is null both when activation is refused and when there
// was no earlier window, so callers that need to know the outcome compare the active window
// instead.
HWND Activate(HWND hwnd, bool byMouse) {
  auto& s = State();
  const HWND old = s.active;
  if (hwnd == old) return old;
  if (hwnd) {
    const Window* w = Find(hwnd);
    if (!w || (w->style & WS_CHILD) || w->messageOnly) return nullptr;
    if (HasHooks(WH_CBT)) {
      CBTACTIVATESTRUCT info{byMouse ? TRUE : FALSE, old};
      if (CallHooks(WH_CBT, HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&info)) != 0)
        return nullptr;
    }
    // The hook may have destroyed the window.
    if (!IsWindow(hwnd)) return nullptr;
    // SWP_NOACTIVATE keeps the raise from starting another activation.
    if (!IsTopOfBand(hwnd)) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  s.active = hwnd;
  if (const Window* w = Find(hwnd); w && w->hasSurface) CurrentDisplay().SetActive(hwnd);
  if (IsWindow(old)) {
    Send(old, WM_NCACTIVATE, FALSE, 0);
    Send(old, WM_ACTIVATE, ActivateParam(WA_INACTIVE, old), reinterpret_cast<LPARAM>(hwnd));
  }
  if (hwnd && s.elsewhere && s.active == hwnd) {
    s.elsewhere = false;
    TellTopLevels(TRUE);
  }
  // The old window's handlers, or those of WM_ACTIVATEAPP, may have activated something else; then
  // this window must not be told that it is active.
  if (hwnd && s.active == hwnd) {
    Send(hwnd, WM_NCACTIVATE, TRUE, 0);
    Send(hwnd, WM_ACTIVATE, ActivateParam(byMouse ? WA_CLICKACTIVE : WA_ACTIVE, hwnd), reinterpret_cast<LPARAM>(old));
  }
  // Focus never stays in a window that is no longer active.
  if (s.focus && s.active == hwnd && !InSubtree(hwnd, s.focus) && old && InSubtree(old, s.focus)) SetFocus(nullptr);
  return IsWindow(old) ? old : nullptr;
}

// The owner comes first, so closing a dialog returns to the window behind it, even a minimised
// one. Otherwise the frontmost window that qualifies and is not minimised is taken; if there is
// none, null goes to Activate.
void ActivateNext(HWND leaving) {
  const Window* w = Find(leaving);
  HWND next = nullptr;
  if (w && w->owner) {
    const Window* owner = Find(w->owner);
    if (owner && CanActivate(*owner)) next = w->owner;
  }
  if (!next) {
    for (HWND h : Desktop().children) {
      const Window* c = Find(h);
      if (h != leaving && c && CanActivate(*c) && !(c->style & WS_MINIMIZE)) {
        next = h;
        break;
      }
    }
  }
  Activate(next, false);
}

void DesktopFocus(HWND hwnd) {
  if (!hwnd) {
    LeaveProgram();
    return;
  }
  const HWND top = TopLevelOf(hwnd);
  if (IsWindow(top) && State().active != top) Activate(top, false);
}

// Activation moves first, which may already carry the focus away. If the focus is still inside, a
// hidden child hands it to its parent and a top-level window drops it.
void WindowHidden(HWND hwnd) {
  auto& s = State();
  if (s.active && InSubtree(hwnd, s.active)) ActivateNext(hwnd);
  if (s.focus && InSubtree(hwnd, s.focus)) {
    const Window* w = Find(hwnd);
    SetFocus(w && (w->style & WS_CHILD) ? w->parent : nullptr);
  }
}

// Must run while the windows still exist, because the losers of focus and capture are told by
// message. ForgetWindow is the silent counterpart.
void BeforeDestroy(HWND hwnd) {
  auto& s = State();
  if (s.focus && InSubtree(hwnd, s.focus)) {
    const Window* w = Find(hwnd);
    SetFocus(w && (w->style & WS_CHILD) ? w->parent : nullptr);
  }
  if (s.capture && InSubtree(hwnd, s.capture)) ReleaseCapture();
}

void ForgetWindow(HWND hwnd) {
  auto& s = State();
  if (s.active == hwnd) s.active = nullptr;
  if (s.focus == hwnd) s.focus = nullptr;
  if (s.capture == hwnd) s.capture = nullptr;
  ForgetTracking(hwnd);
}

}  // namespace wm

HWND SetActiveWindow(HWND hwnd) {
  const wm::Window* w = wm::Find(hwnd);
  if (!w) return nullptr;
  return wm::Activate(wm::TopLevelOf(hwnd), false);
}

HWND GetActiveWindow() { return wm::State().active; }

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  wm::Activate(wm::TopLevelOf(hwnd), false);
  // Compares the state because the value returned by Activate does not tell success from refusal.
  return GetActiveWindow() == wm::TopLevelOf(hwnd) ? TRUE : FALSE;
}

HWND GetForegroundWindow() { return wm::State().active; }

HWND SetFocus(HWND hwnd) {
  auto& s = wm::State();
  const HWND old = s.focus;
  if (!hwnd) {
    s.focus = nullptr;
    if (IsWindow(old)) wm::Send(old, WM_KILLFOCUS, 0, 0);
    return old;
  }
  const wm::Window* w = wm::Find(hwnd);
  if (!w || w->isDesktop) return nullptr;
  if (hwnd == old) return old;
  if (wm::HasHooks(WH_CBT) &&
      wm::CallHooks(WH_CBT, HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(old)) != 0)
    return nullptr;
  const HWND top = wm::TopLevelOf(hwnd);
  if (top != s.active) {
    wm::Activate(top, false);
    if (s.active != top || !IsWindow(hwnd)) return nullptr;
  }
  // Activation may have moved the focus already. With the focus in A's edit and a call for B's
  // edit, B itself may hold it by now: B then gets WM_KILLFOCUS, while the caller still gets A's
  // edit back.
  const HWND previous = s.focus;
  if (previous == hwnd) return old;
  s.focus = hwnd;
  if (IsWindow(previous)) wm::Send(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // A WM_KILLFOCUS handler may have moved the focus on, in which case this window no longer has
  // it.
  if (s.focus == hwnd) wm::Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return IsWindow(old) ? old : nullptr;
}

HWND GetFocus() { return wm::State().focus; }

// Returns whether the window was disabled before, not whether the call worked. Asking for the
// state it already has sends nothing.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  wm::Window* w = wm::Find(hwnd);
  if (!w) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    wm::Send(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    wm::Send(hwnd, WM_CANCELMODE, 0, 0);
    // The WM_CANCELMODE handler may have destroyed the window, so the pointer is looked up again
    // before use.
    if (!(w = wm::Find(hwnd))) return wasDisabled;
    w->style |= WS_DISABLED;
    if (wm::InSubtree(hwnd, GetFocus())) SetFocus(nullptr);
    // A disabled window cannot hold the mouse, nor can its children: a modal box that disables its
    // owner ends a press that a child of the owner had under way.
    if (wm::InSubtree(hwnd, GetCapture())) ReleaseCapture();
    wm::Send(hwnd, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const wm::Window* w = wm::Find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

// Null or a dead handle changes nothing; ReleaseCapture is the way to let go.
HWND SetCapture(HWND hwnd) {
  auto& s = wm::State();
  const HWND old = s.capture;
  if (!IsWindow(hwnd) || old == hwnd) return old;
  s.capture = hwnd;
  if (IsWindow(old)) wm::Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  auto& s = wm::State();
  const HWND old = s.capture;
  // Cleared before the message, so the loser's handler already sees the capture gone.
  s.capture = nullptr;
  if (IsWindow(old)) wm::Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return wm::State().capture; }

}  // namespace win
