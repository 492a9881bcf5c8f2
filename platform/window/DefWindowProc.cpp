/*
 * Gives window messages their default behaviour; those without a case answer 0. Much of it works
 * by sending further messages: a click on the frame becomes WM_SYSCOMMAND, and that in turn
 * WM_CLOSE or a change of show state, so a window procedure can step in at each stage. The mouse
 * handlers share one piece of state, the caption button press attached to the window. A message
 * sent from here may destroy the window, which is why some handlers look the handle up again
 * before going on.
 */
#include "platform/window/DefWindowProc.h"

#include <memory>

#include "platform/controls/ScrollTracker.h"
#include "platform/controls/WindowScrollBars.h"
#include "platform/display/DisplayBackend.h"
#include "platform/gdi/Gdi.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuTracking.h"
#include "platform/menus/SystemMenu.h"
#include "platform/system/CopyToBuffer.h"
#include "platform/window/Activation.h"
#include "platform/window/ClassicFrame.h"
#include "platform/window/Cursors.h"
#include "platform/window/Hooks.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/MoveSize.h"
#include "platform/window/NonClient.h"
#include "platform/window/Painting.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOwned.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

// The halves are read as signed numbers: a low word of 0xFFFF is x = -1, as occurs left of the
// origin.
POINT PointOf(LPARAM lp) { return {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}; }

// The caption button pressed with WM_NCLBUTTONDOWN, owned by the window until its release; it looks
// pushed while the mouse is over it. The window holds the mouse meanwhile, so the release ends the
// press wherever it happens and only a release over the same button acts.
struct CaptionPress {
  LRESULT button;
  bool shownDown;
};

// Answers 0 as well while the mouse has been dragged off the pressed button, so the frame is then
// drawn with all buttons up.
LRESULT ShownPressed(HWND hwnd) {
  const auto press = FindWindowOwned<CaptionPress>(hwnd);
  return press && press->shownDown ? press->button : 0;
}

// WM_NCPAINT: the update region in wParam is in screen coordinates; 1 means the whole window.
LRESULT OnNcPaint(HWND hwnd, WPARAM wp) {
  const Window* w = Find(hwnd);
  // When window and client rectangles are equal there is no frame, and no device context is
  // fetched.
  const bool noFrame = w && w->window.left == w->client.left && w->window.top == w->client.top &&
                       w->window.right == w->client.right && w->window.bottom == w->client.bottom;
  if (!w || noFrame) return 0;
  const HRGN update = wp > 1 ? reinterpret_cast<HRGN>(wp) : nullptr;
  const HDC dc = GetDCEx(hwnd, update, DCX_WINDOW | (update ? DCX_INTERSECTRGN : 0));
  PaintClassicFrame(hwnd, dc, ShownPressed(hwnd));
  ReleaseDC(hwnd, dc);
  return 0;
}

// Changes of the caption show at once, outside the paint cycle.
void RepaintFrameNow(HWND hwnd) {
  const Window* w = Find(hwnd);
  // Without a caption or a sizing border there is no frame part here that needs showing at once.
  if (!w || !IsVisibleChain(*w) || !(HasCaption(w->style) || (w->style & WS_THICKFRAME))) return;
  OnNcPaint(hwnd, 1);
}

// A mouse message's point made a screen point, as the non-client messages carry it.
LPARAM ScreenPointOf(HWND hwnd, LPARAM clientPoint) {
  POINT p = PointOf(clientPoint);
  ClientToScreen(hwnd, &p);
  // Cutting to 16 bits keeps negative coordinates intact for PointOf: -5 travels as 0xFFFB and is
  // read back as -5.
  return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// What lies under a point the window was sent in client coordinates (it holds the mouse).
LRESULT HitAtClientPoint(HWND hwnd, LPARAM clientPoint) {
  const Window* w = Find(hwnd);
  return w ? DefaultHitTest(*w, PointOf(ScreenPointOf(hwnd, clientPoint))) : HTNOWHERE;
}

void ShowPress(HWND hwnd, LRESULT hit) {
  const auto press = FindWindowOwned<CaptionPress>(hwnd);
  // Goes on only when the mouse crosses the button's edge. With the close button shown down and a
  // hit on the caption, true differs from false, so the state flips; further moves over the
  // caption return here without repainting.
  if (!press || press->shownDown == (hit == press->button)) return;
  // Must change before the repaint, which reads it through ShownPressed.
  press->shownDown = !press->shownDown;
  RepaintFrameNow(hwnd);
}

LRESULT OnNcActivate(Window& w, WPARAM wp, LPARAM lp) {
  w.captionActive = wp != 0;
  // An lParam of -1 asks for no repaint; the new state is stored all the same and shows with the
  // next one.
  if (lp != -1) RepaintFrameNow(w.handle);
  return TRUE;
}

LRESULT OnNcCreate(Window& w, LPARAM lp) {
  const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
  if (cs && cs->lpszName) w.text = cs->lpszName;
  if (w.hasSurface) CurrentDisplay().SetTitle(w.handle, w.text);
  // FALSE would make the creation of the window fail.
  return TRUE;
}

LRESULT OnNcCalcSize(Window& w, WPARAM wp, LPARAM lp) {
  if (!lp) return 0;
  // With wParam set, lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the proposed
  // window; otherwise it is a lone RECT. Either way the window rectangle goes in and the client
  // rectangle comes out in the same place.
  RECT& rect = wp ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : *reinterpret_cast<RECT*>(lp);
  rect = DefaultClientRect(w, rect, &w.framedScrollBars);
  return 0;
}

LRESULT OnWindowPosChanged(HWND hwnd, LPARAM lp) {
  const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
  Window* w = Find(hwnd);
  if (!pos || !w) return 0;
  // Set before anything is sent, so code running inside WM_MOVE or WM_SIZE already sees it.
  w->sizeSent = true;
  if (!(pos->flags & SWP_NOCLIENTMOVE))
    Send(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
  // The WM_MOVE handler may have destroyed the window, so the old pointer must not be used any
  // more.
  if (!(w = Find(hwnd))) return 0;
  // A change of state sends WM_SIZE even if the client size stayed the same, so the window learns
  // that it was maximized or restored. A window with both style bits reports as minimized, because
  // that bit is tested first.
  if (!(pos->flags & SWP_NOCLIENTSIZE) || (pos->flags & SWP_STATECHANGED)) {
    const WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                        : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                   : SIZE_RESTORED;
    Send(hwnd, WM_SIZE, kind,
         MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                    static_cast<WORD>(w->client.bottom - w->client.top)));
  }
  return 0;
}

LRESULT OnSetText(Window& w, LPARAM lp) {
  w.text = lp ? std::u16string(reinterpret_cast<const char16_t*>(lp)) : std::u16string();
  if (w.hasSurface) CurrentDisplay().SetTitle(w.handle, w.text);
  RepaintFrameNow(w.handle);
  return TRUE;
}

// The big icon is the one the desktop shows for the window (the taskbar, the window switcher).
LRESULT OnSetIcon(Window& w, WPARAM kind, LPARAM lp) {
  // Any kind other than ICON_BIG lands in the small slot. The previous handle is returned and not
  // destroyed here.
  HICON& slot = kind == ICON_BIG ? w.iconBig : w.iconSmall;
  const HICON old = slot;
  slot = reinterpret_cast<HICON>(lp);
  if (kind == ICON_BIG && w.hasSurface) CurrentDisplay().SetIcon(w.handle, slot);
  if (slot != old) RepaintFrameNow(w.handle);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT OnGetText(const Window& w, WPARAM wp, LPARAM lp) {
  // wParam counts characters including the terminator, so at 0 nothing at all may be written.
  if (!lp || wp == 0) return 0;
  return static_cast<LRESULT>(CopyToBuffer(w.text, reinterpret_cast<char16_t*>(lp), wp));
}

// The system menu drops inside the frame below the caption; what is chosen comes back as a system command.
void DropSystemMenu(HWND hwnd) {
  const Window* w = Find(hwnd);
  const HMENU menu = w && (w->style & WS_SYSMENU) ? GetSystemMenu(hwnd, FALSE) : nullptr;
  if (!menu) return;
  const RECT r = ScreenWindowRect(*w);
  const int frame = FrameWidth(w->style, w->exStyle);
  // With the window's top at 100, a frame of 4 and a caption of 18, the menu drops at 122.
  const int below = r.top + frame + (HasCaption(w->style) ? GetSystemMetrics(SM_CYCAPTION) : 0);
  // TPM_RETURNCMD makes the result the chosen command, or 0 when the menu is dismissed, in which
  // case nothing is sent.
  const BOOL command = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTBUTTON, r.left + frame, below, 0, hwnd, nullptr);
  if (command) Send(hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
}

LRESULT OnSysCommand(HWND hwnd, WPARAM wp, LPARAM lp) {
  // A nonzero answer from a CBT hook cancels the command before anything happens.
  if (HasHooks(WH_CBT) && CallHooks(WH_CBT, HCBT_SYSCOMMAND, wp, lp) != 0) return 0;
  // The low four bits carry a hit code or an edge and are masked off to find the command: SC_MOVE
  // + HTCAPTION is 0xF012 and matches SC_MOVE, 0xF010. The move and scroll calls get the whole
  // value because they need those bits.
  switch (wp & 0xFFF0) {
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    case SC_CLOSE:
      // WM_CLOSE is sent instead of destroying the window directly, so its procedure can ask the
      // user or refuse.
      if (const Window* w = Find(hwnd); w && !(w->cls->style & CS_NOCLOSE)) Send(hwnd, WM_CLOSE, 0, 0);
      break;
    case SC_MOVE:
    case SC_SIZE: RunMoveSizeLoop(hwnd, wp); break;
    case SC_HSCROLL:
    case SC_VSCROLL: controls::StartWindowScrollBarPress(hwnd, wp, lp); break;
    case SC_KEYMENU:
      // A space opens the system menu and another character goes to the menu bar; with 0 nothing
      // happens here.
      if (lp == u' ')
        DropSystemMenu(hwnd);
      else if (lp != 0)
        menus::KeyMenuBar(hwnd, static_cast<char16_t>(lp));
      break;
  }
  return 0;
}

// Numbers the eight edges and corners from 1: HTLEFT (10) gives SC_SIZE + 1 and HTBOTTOMRIGHT (17)
// gives SC_SIZE + 8. This holds only for hit codes in that range, which the caller checks first.
WPARAM SizeCommand(LRESULT hit) { return SC_SIZE + static_cast<WPARAM>(hit - HTLEFT + 1); }

LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lp) {
  const auto code = static_cast<LRESULT>(hit);
  if (code == HTCAPTION) return Send(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lp);
  if (code >= HTLEFT && code <= HTBOTTOMRIGHT) return Send(hwnd, WM_SYSCOMMAND, SizeCommand(code), lp);
  if (code == HTHSCROLL) return Send(hwnd, WM_SYSCOMMAND, SC_HSCROLL + HTHSCROLL, lp);
  if (code == HTVSCROLL) return Send(hwnd, WM_SYSCOMMAND, SC_VSCROLL + HTVSCROLL, lp);
  if (code == HTMENU) {
    menus::PressMenuBar(hwnd, PointOf(lp));
    return 0;
  }
  if (code != HTCLOSE && code != HTMINBUTTON && code != HTMAXBUTTON) return 0;
  const Window* w = Find(hwnd);
  if (!w || !CaptionButtonEnabled(*w, code)) return 0;
  // Attached before the repaint, which finds the pressed button through it. With the mouse
  // captured, moves and the release arrive as WM_MOUSEMOVE and WM_LBUTTONUP in client coordinates,
  // so Default handles those two for a press as well.
  AttachToWindow(hwnd, std::make_shared<CaptionPress>(CaptionPress{code, true}));
  SetCapture(hwnd);
  RepaintFrameNow(hwnd);
  return 0;
}

// The caption button held down, if any, is let go and looks up again; answers which it was, or 0.
LRESULT EndCaptionPress(HWND hwnd) {
  const auto press = FindWindowOwned<CaptionPress>(hwnd);
  if (!press) return 0;
  // Detached before the capture is let go: if that brings WM_CAPTURECHANGED back here, the inner
  // call finds no press and returns 0. The repaint also needs it gone to draw the button up.
  DetachFromWindow<CaptionPress>(hwnd);
  if (GetCapture() == hwnd) ReleaseCapture();
  if (press->shownDown) RepaintFrameNow(hwnd);
  return press->button;
}

LRESULT OnButtonUp(HWND hwnd, LRESULT hit, LPARAM lp) {
  // The press ends before any command is sent, as the command may destroy the window. A release
  // away from the button ends it too, but sends nothing.
  const LRESULT code = EndCaptionPress(hwnd);
  if (!code || hit != code) return 0;
  if (code == HTCLOSE) return Send(hwnd, WM_SYSCOMMAND, SC_CLOSE, lp);
  if (code == HTMINBUTTON) return Send(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lp);
  return Send(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lp);
}

LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM hit, LPARAM lp) {
  const Window* w = Find(hwnd);
  if (!w) return 0;
  // A double click on the caption restores a maximized or minimized window and maximizes any
  // other, provided the window has a maximize box.
  if (static_cast<LRESULT>(hit) == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
    return Send(hwnd, WM_SYSCOMMAND, (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, lp);
  if (static_cast<LRESULT>(hit) == HTSYSMENU) return Send(hwnd, WM_SYSCOMMAND, SC_CLOSE, lp);
  // A double click on a scroll bar is a second press.
  if (static_cast<LRESULT>(hit) == HTHSCROLL || static_cast<LRESULT>(hit) == HTVSCROLL)
    return OnNcLButtonDown(hwnd, hit, lp);
  return 0;
}

// Passes the question up from child windows; for others 0 stands for no answer.
LRESULT AskParent(const Window& w, UINT msg, WPARAM wp, LPARAM lp) {
  return (w.style & WS_CHILD) ? Send(w.parent, msg, wp, lp) : 0;
}

// The cursor a frame part shows; the client area shows the class's cursor (none: leave it be).
LRESULT OnSetCursor(const Window& w, WPARAM wp, LPARAM lp) {
  // The parent is asked first, and its nonzero answer ends the matter. If it answers 0 after
  // setting a cursor of its own, the choice made below replaces that one.
  if (AskParent(w, WM_SETCURSOR, wp, lp)) return TRUE;
  LPCSTR standard = IDC_ARROW;
  // The low word is the hit code, read as signed because some hit codes are negative.
  switch (static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lp)))) {
    case HTCLIENT:
      if (w.cls && w.cls->cursor) SetCursor(w.cls->cursor);
      return FALSE;
    case HTLEFT:
    case HTRIGHT: standard = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: standard = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: standard = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: standard = IDC_SIZENESW; break;
    default: break;
  }
  SetCursor(LoadCursorA(nullptr, standard));
  return FALSE;
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  // The empty pair marks the update region as painted; otherwise WM_PAINT would keep coming back.
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT OnEraseBackground(const Window& w, WPARAM wp) {
  const auto& provider = GetPaintDcProvider();
  // Answering 0 tells the sender that the background has not been erased.
  if (!wp || !w.cls->background || !provider.eraseBackground) return 0;
  return provider.eraseBackground(w.handle, reinterpret_cast<HDC>(wp), w.cls->background) ? 1 : 0;
}

// Drawing turned off takes WS_VISIBLE away but leaves the window on the screen. Turned on, it gives
// the bit back, and so shows a window that was hidden: a surface that comes onto the screen that way
// holds nothing yet and is painted whole.
LRESULT OnSetRedraw(Window& w, WPARAM wp) {
  const bool visible = (w.style & WS_VISIBLE) != 0;
  if (!wp) {
    // Remembers that the window was visible, even if drawing is turned off twice in a row. A
    // visible window turned off and on again finds `frozen` set and just gets its bit back; a
    // hidden one finds it clear and is shown.
    w.frozen = w.frozen || visible;
    w.style &= ~WS_VISIBLE;
    return 0;
  }
  const bool shows = !visible && !w.frozen;
  w.frozen = false;
  w.style |= WS_VISIBLE;
  if (shows && w.hasSurface) {
    CurrentDisplay().ShowSurface(w.handle, true);
    InvalidateWindow(w.handle, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  return 0;
}

void Shift(HDC dc, int dx, int dy) {
  const auto& provider = GetPaintDcProvider();
  if (provider.shiftOrigin && (dx || dy)) provider.shiftOrigin(dc, dx, dy);
}

LRESULT OnPrint(HWND hwnd, WPARAM wp, LPARAM flags) {
  const Window* w = Find(hwnd);
  if (!w || ((flags & PRF_CHECKVISIBLE) && !IsWindowVisible(hwnd))) return 0;
  HDC dc = reinterpret_cast<HDC>(wp);
  // The frame comes first, while the origin is still at the window's corner. Painting it may run
  // other code, hence the new lookup after it.
  if (flags & PRF_NONCLIENT) PaintClassicFrame(hwnd, dc, ShownPressed(hwnd));
  if (!(w = Find(hwnd))) return 0;
  const int cx = w->client.left - w->window.left, cy = w->client.top - w->window.top;
  // Moves the origin to the client corner, from which child positions are counted. With a frame of
  // 4 and a caption of 18 the shift is (4, 22); it is taken back at the end, so the caller gets
  // its origin back.
  Shift(dc, cx, cy);
  if (flags & PRF_ERASEBKGND) Send(hwnd, WM_ERASEBKGND, wp, 0);
  if (flags & PRF_CLIENT) Send(hwnd, WM_PRINTCLIENT, wp, flags);
  if ((flags & PRF_CHILDREN) && (w = Find(hwnd))) {
    // Works on a copy, since a child's WM_PRINT handler may change the list, and runs backwards so
    // the topmost child is painted last.
    const auto kids = w->children;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      const Window* c = Find(*it);
      if (!c || !(c->style & WS_VISIBLE)) continue;
      // Kept in locals because the child may be gone after the send, and the shift must be undone
      // by the same amount.
      const int dx = c->window.left, dy = c->window.top;
      Shift(dc, dx, dy);
      Send(*it, WM_PRINT, wp, flags);
      Shift(dc, -dx, -dy);
    }
  }
  Shift(dc, -cx, -cy);
  return 0;
}

LRESULT Default(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: return OnNcCreate(*w, lp);
    case WM_NCCALCSIZE: return OnNcCalcSize(*w, wp, lp);
    case WM_NCHITTEST: return DefaultHitTest(*w, PointOf(lp));
    case WM_NCACTIVATE: return OnNcActivate(*w, wp, lp);
    case WM_NCPAINT: return OnNcPaint(hwnd, wp);
    case WM_ACTIVATE:
      // A nonzero high word means the window is minimized, and it is then not given the focus.
      if (LOWORD(wp) != WA_INACTIVE && !HIWORD(wp)) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE: {
      const LRESULT parent = AskParent(*w, msg, wp, lp);
      // A nonzero answer from the parent wins, so a parent can keep a click in a child from
      // activating the window.
      return parent ? parent : MA_ACTIVATE;
    }
    case WM_SETCURSOR: return OnSetCursor(*w, wp, lp);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(hwnd, lp);
    case WM_SETTEXT: return OnSetText(*w, lp);
    case WM_GETTEXT: return OnGetText(*w, wp, lp);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETICON: return OnSetIcon(*w, wp, lp);
    case WM_GETICON:
      // A window without a small icon answers with its big one.
      return reinterpret_cast<LRESULT>(wp == ICON_BIG ? w->iconBig : w->iconSmall ? w->iconSmall : w->iconBig);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, wp, lp);
    case WM_SYSCHAR:
      // Alt+Space asks the top-level window for its system menu, Alt with a letter for the bar item
      // it underlines, wherever the focus is.
      if (wp != 0) Send(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wp));
      return 0;
    case WM_SYSKEYDOWN:
      // Bit 29 of lParam says that Alt was down when the key was pressed.
      if (wp == VK_F4 && (lp & 0x20000000)) Send(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
      if (wp == VK_MENU) menus::ShowMenuBarCues(GetAncestor(hwnd, GA_ROOT), true);
      return 0;
    // The release of Alt can arrive as either message, so both take the menu cues away.
    case WM_SYSKEYUP:
    case WM_KEYUP:
      if (wp == VK_MENU) menus::ShowMenuBarCues(GetAncestor(hwnd, GA_ROOT), false);
      return 0;
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(hwnd, wp, lp);
    case WM_NCLBUTTONUP: return OnButtonUp(hwnd, static_cast<LRESULT>(wp), lp);
    case WM_NCLBUTTONDBLCLK: return OnNcLButtonDblClk(hwnd, wp, lp);
    case WM_NCMOUSEMOVE:
      ShowPress(hwnd, static_cast<LRESULT>(wp));
      menus::TrackMenuBarHot(hwnd, static_cast<LRESULT>(wp), PointOf(lp));
      return 0;
    case WM_NCMOUSELEAVE: menus::EndMenuBarHot(hwnd); return 0;
    case WM_MOUSEMOVE:
      if (FindWindowOwned<CaptionPress>(hwnd)) ShowPress(hwnd, HitAtClientPoint(hwnd, lp));
      return 0;
    case WM_LBUTTONUP:
      if (!FindWindowOwned<CaptionPress>(hwnd)) return 0;
      return OnButtonUp(hwnd, HitAtClientPoint(hwnd, lp), ScreenPointOf(hwnd, lp));
    case WM_CAPTURECHANGED:
      // When the window captures the mouse again itself, the press goes on; when the capture goes
      // elsewhere, it ends without a command.
      if (reinterpret_cast<HWND>(lp) != hwnd) EndCaptionPress(hwnd);
      return 0;
    case WM_RBUTTONUP: {
      POINT p = PointOf(lp);
      ClientToScreen(hwnd, &p);
      // WM_CONTEXTMENU carries a screen point and, in wParam, the window that was clicked, which
      // stays the same as the message climbs from parent to parent.
      Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
           MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
      return 0;
    }
    case WM_CONTEXTMENU: return AskParent(*w, msg, wp, lp);
    case WM_PAINT: return OnPaint(hwnd);
    case WM_ERASEBKGND: return OnEraseBackground(*w, wp);
    case WM_SETREDRAW: return OnSetRedraw(*w, wp);
    case WM_PRINT: return OnPrint(hwnd, wp, lp);
    case WM_CANCELMODE:
      EndCaptionPress(hwnd);
      // Ending the press has already released its own capture; this covers one taken for another
      // reason.
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION: return TRUE;
    case WM_NOTIFYFORMAT: return w->unicode ? NFR_UNICODE : NFR_ANSI;
    case WM_NCDESTROY:
      // The window manager releases what the window owns; a scroll press and a menu live elsewhere.
      controls::CancelScrollTracking(hwnd, false);
      // TRUE drops the window's own copy of the system menu.
      GetSystemMenu(hwnd, TRUE);
      return 0;
  }
  return 0;
}

LRESULT DefaultW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return Default(hwnd, msg, wp, lp); }

}  // namespace
}  // namespace wm

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return wm::Default(hwnd, msg, wp, lp); }

// The handlers above read and write text as char16_t, so an ANSI call goes through CallProc, with
// DefaultW marked as a Unicode procedure, instead of straight to Default.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return wm::CallProc(wm::DefaultW, true, hwnd, msg, wp, lp, false);
}

}  // namespace win
