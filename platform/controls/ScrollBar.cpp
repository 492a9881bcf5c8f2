/*
 * Makes a scroll bar control out of the shared scroll bar functions, by calling them with SB_CTL.
 * Mouse messages become screen points for the tracking functions, keys become scroll requests, and
 * the SBM_ messages go to the matching API calls. The control keeps no state of its own here;
 * painting looks up position, enabled state and pressed part each time.
 */
#include "platform/controls/ScrollBar.h"

#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlSupport.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/ScrollBarPainter.h"
#include "platform/controls/ScrollBarPlace.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/controls/ScrollTracker.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

// Mouse messages carry client coordinates, while the tracking functions are given screen points.
POINT ScreenPoint(HWND hwnd, LPARAM lp) {
  POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ClientToScreen(hwnd, &p);
  return p;
}

void Paint(HWND hwnd, HDC dc) {
  const auto place = PlaceScrollBar(hwnd, SB_CTL);
  const ScrollBarState* state = FindScrollBarState(hwnd, SB_CTL, true);
  // Paints nothing without a device context, a place for the bar or its state.
  if (!dc || !place || !state) return;
  PaintScrollBar(dc, LayoutPlacedBar(hwnd, SB_CTL, *place, false), state->disabledArrows, place->enabled,
                 PressedScrollPart(hwnd, SB_CTL));
}

LRESULT OnLButtonDown(HWND hwnd, LPARAM lp) {
  BeginScrollTracking(hwnd, SB_CTL, ScreenPoint(hwnd, lp));
  return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, LPARAM lp) {
  // Tracking goes on if the control itself is the new holder of the capture; any other change
  // abandons it.
  if (reinterpret_cast<HWND>(lp) != hwnd) CancelScrollTracking(hwnd);
  return 0;
}

// Horizontal and vertical keys share codes because SB_LINELEFT and SB_LINEUP have the same value,
// as do the other pairs. Other keys return before anything is sent.
LRESULT OnKeyDown(HWND hwnd, WPARAM key) {
  WORD code;
  switch (key) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return 0;
  }
  SendScrollRequest(hwnd, SB_CTL, code, 0);
  // Closes each key press with SB_ENDSCROLL, so the receiver sees a complete scroll action. A held
  // key repeats the pair.
  SendScrollRequest(hwnd, SB_CTL, SB_ENDSCROLL, 0);
  return 0;
}

LRESULT OnSetRange(HWND hwnd, WPARAM wp, LPARAM lp, BOOL redraw) {
  // Read before the range is set, because a narrower range can move the position and the message
  // answers the previous one.
  const int old = GetScrollPos(hwnd, SB_CTL);
  SetScrollRange(hwnd, SB_CTL, static_cast<int>(wp), static_cast<int>(lp), redraw);
  return old;
}

// Both parameters are pointers that receive the lower and upper limits.
LRESULT OnGetRange(HWND hwnd, WPARAM wp, LPARAM lp) {
  GetScrollRange(hwnd, SB_CTL, reinterpret_cast<int*>(wp), reinterpret_cast<int*>(lp));
  return 0;
}

}  // namespace

LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: return PaintGivenDcOrBeginPaint(hwnd, wp, [hwnd](HDC dc) { Paint(hwnd, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, reinterpret_cast<HDC>(wp)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    // A quick second press arrives as a double click and must scroll like the first, or every
    // other fast click would be lost.
    case WM_LBUTTONDBLCLK: return OnLButtonDown(hwnd, lp);
    case WM_MOUSEMOVE: TrackScrollMouse(hwnd, ScreenPoint(hwnd, lp)); return 0;
    case WM_LBUTTONUP: EndScrollTracking(hwnd, ScreenPoint(hwnd, lp)); return 0;
    case WM_CAPTURECHANGED: return OnCaptureChanged(hwnd, lp);
    case WM_KEYDOWN: return OnKeyDown(hwnd, wp);
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_ENABLE: Repaint(hwnd); return 0;
    case SBM_SETPOS: return SetScrollPos(hwnd, SB_CTL, static_cast<int>(wp), static_cast<BOOL>(lp));
    case SBM_GETPOS: return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE: return OnSetRange(hwnd, wp, lp, FALSE);
    case SBM_SETRANGEREDRAW: return OnSetRange(hwnd, wp, lp, TRUE);
    case SBM_GETRANGE: return OnGetRange(hwnd, wp, lp);
    case SBM_ENABLE_ARROWS: return EnableScrollBar(hwnd, SB_CTL, static_cast<UINT>(wp));
    case SBM_SETSCROLLINFO:
      return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lp), static_cast<BOOL>(wp));
    case SBM_GETSCROLLINFO: return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lp));
    // OBJID_CLIENT asks about the window as a scroll bar itself, not about a bar on its frame.
    case SBM_GETSCROLLBARINFO: return GetScrollBarInfo(hwnd, OBJID_CLIENT, reinterpret_cast<SCROLLBARINFO*>(lp));
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace win::controls
