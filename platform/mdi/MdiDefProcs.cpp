/*
 * Gives MDI frames and children their default behaviour, turning the messages they pass on into
 * requests to the MDI client. FrameProc and ChildProc handle the messages that concern the client
 * and leave the others to the default window procedure given as `next`, which also takes over when
 * StateOf finds no client record. Menu commands, activation, closing and cycling reach the client
 * as messages, while size, move and title changes call the shared operations directly.
 * TranslateMDISysAccel joins the same path from the message loop: it sends the active child a
 * WM_SYSCOMMAND.
 */
#include "platform/mdi/Mdi.h"
#include "platform/mdi/MdiClient.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace win {
namespace mdi {
namespace {

HWND ActiveChild(HWND client) { return reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0)); }

// WM_MDIGETACTIVE returns the active child and writes through its LPARAM whether that child is
// maximized, so one call answers both questions.
HWND MaximizedChild(HWND client) {
  BOOL maximized = FALSE;
  const HWND child =
      reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
  return maximized ? child : nullptr;
}

// WM_COMMAND of the frame: a child chosen from the Window menu's list, or a maximized child's
// button or system-menu command on the frame's menu bar.
LRESULT OnFrameCommand(HWND client, WPARAM wp) {
  const auto st = StateOf(client);
  if (!st) return 0;
  const UINT id = LOWORD(wp);
  // The id's offset is the index in creation order: with firstChildId 100 and three children, 100
  // to 102 match and 101 picks children[1].
  if (id >= st->firstChildId && id < st->firstChildId + st->children.size()) {
    const HWND child = st->children[id - st->firstChildId];
    // Activation alone would leave a minimized child as an icon, so it is restored first.
    if (IsIconic(child)) ShowWindow(child, SW_RESTORE);
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    return 0;
  }
  // System command ids start at 0xF000; the bar's minimize, restore and close buttons post theirs
  // as WM_COMMAND, and here they become the WM_SYSCOMMAND the child understands.
  if (id >= 0xF000)
    if (const HWND child = MaximizedChild(client)) SendMessageW(child, WM_SYSCOMMAND, id, 0);
  return 0;
}

// `next` is the default window procedure of the caller's character set.
LRESULT FrameProc(WNDPROC next, HWND frame, HWND client, UINT msg, WPARAM wp, LPARAM lp) {
  if (!client || !StateOf(client)) return next(frame, msg, wp, lp);
  switch (msg) {
    case WM_COMMAND: return OnFrameCommand(client, wp);
    case WM_SIZE: {
      RECT r{0, 0, 0, 0};
      GetClientRect(frame, &r);
      MoveWindow(client, 0, 0, r.right, r.bottom, TRUE);
      return 0;
    }
    case WM_SETFOCUS: SetFocus(client); return 0;
    case WM_NCACTIVATE:
      // The active child's caption follows the frame's, lit or grey, as the child gets no such
      // message of its own when the frame is activated.
      if (const HWND child = ActiveChild(client)) SendMessageW(child, WM_NCACTIVATE, wp, 0);
      return next(frame, msg, wp, lp);
    case WM_SYSCOMMAND:
      // The low four bits of a WM_SYSCOMMAND's wParam are used by the system and have to be masked
      // off before comparing.
      if ((wp & 0xFFF0) == SC_NEXTWINDOW || (wp & 0xFFF0) == SC_PREVWINDOW) {
        SendMessageW(client, WM_MDINEXT, 0, (wp & 0xFFF0) == SC_PREVWINDOW);
        return 0;
      }
      return next(frame, msg, wp, lp);
    default: return next(frame, msg, wp, lp);
  }
}

LRESULT ChildProc(WNDPROC next, HWND child, UINT msg, WPARAM wp, LPARAM lp) {
  const HWND client = GetParent(child);
  if (!StateOf(client)) return next(child, msg, wp, lp);
  switch (msg) {
    // The default procedure would destroy the window itself; going through WM_MDIDESTROY lets the
    // client take part in the removal.
    case WM_CLOSE: SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0); return 0;
    case WM_CHILDACTIVATE: ActivateChild(client, child); return 0;
    case WM_SETFOCUS: ActivateChild(client, child); return next(child, msg, wp, lp);
    case WM_MOUSEACTIVATE: {
      const LRESULT answer = next(child, msg, wp, lp);
      ActivateChild(client, child);
      return answer;
    }
    case WM_SYSCOMMAND:
      switch (wp & 0xFFF0) {
        case SC_NEXTWINDOW: SendMessageW(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 0); return 0;
        case SC_PREVWINDOW: SendMessageW(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 1); return 0;
        default: return next(child, msg, wp, lp);
      }
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lp);
      // A rectangle of -4, -23, 304, 204 gives position -4, -23 and size 308 by 227, which pushes
      // the frame outside the client window.
      const RECT r = MaximizedChildRect(client, child);
      info->ptMaxPosition = {r.left, r.top};
      info->ptMaxSize = {r.right - r.left, r.bottom - r.top};
      return 0;
    }
    case WM_SIZE: {
      const LRESULT answer = next(child, msg, wp, lp);
      ChildStateChanged(client, child, wp);
      return answer;
    }
    case WM_MOVE: PostScrollRecalc(client); return next(child, msg, wp, lp);
    case WM_SETTEXT: {
      // The new title must be stored first, because the list reads it back from the window.
      const LRESULT answer = next(child, msg, wp, lp);
      RefreshWindowList(client);
      return answer;
    }
    default: return next(child, msg, wp, lp);
  }
}

}  // namespace
}  // namespace mdi

LRESULT DefFrameProcW(HWND frame, HWND client, UINT msg, WPARAM wp, LPARAM lp) {
  return mdi::FrameProc(DefWindowProcW, frame, client, msg, wp, lp);
}

LRESULT DefFrameProcA(HWND frame, HWND client, UINT msg, WPARAM wp, LPARAM lp) {
  return mdi::FrameProc(DefWindowProcA, frame, client, msg, wp, lp);
}

LRESULT DefMDIChildProcW(HWND child, UINT msg, WPARAM wp, LPARAM lp) {
  return mdi::ChildProc(DefWindowProcW, child, msg, wp, lp);
}

// Sharing ChildProc with the wide version works because it never reads `lp` as text; only `next`
// interprets the string of a WM_SETTEXT.
LRESULT DefMDIChildProcA(HWND child, UINT msg, WPARAM wp, LPARAM lp) {
  return mdi::ChildProc(DefWindowProcA, child, msg, wp, lp);
}

BOOL TranslateMDISysAccel(HWND client, const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  // The high bit of GetKeyState means the key is down: Ctrl is required, and Alt rules the
  // shortcut out.
  if (!(GetKeyState(static_cast<int>(VK_CONTROL)) & 0x8000) || (GetKeyState(static_cast<int>(VK_MENU)) & 0x8000))
    return FALSE;
  const HWND child = mdi::StateOf(client) ? mdi::ActiveChild(client) : nullptr;
  if (!child || !IsWindowEnabled(child)) return FALSE;
  WPARAM command = 0;
  if (msg->wParam == VK_F4)
    command = SC_CLOSE;
  else if (msg->wParam == VK_F6)
    command = (GetKeyState(static_cast<int>(VK_SHIFT)) & 0x8000) ? SC_PREVWINDOW : SC_NEXTWINDOW;
  if (!command) return FALSE;
  // Ctrl+F4 closes the child, Ctrl+F6 goes to the next one and Shift reverses that. TRUE tells the
  // message loop that the key is used up and must not be dispatched.
  SendMessageW(child, WM_SYSCOMMAND, command, 0);
  return TRUE;
}

}  // namespace win
