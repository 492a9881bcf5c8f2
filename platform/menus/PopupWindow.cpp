/*
 * Handles the messages of a popup menu window, which holds no state of its own: each paint looks
 * up the ShownPopup attached to the window at WM_NCCREATE and passes it to the painter. Frame,
 * background and items are painted by separate messages, and WM_PRINT runs the same three steps
 * into the caller's DC. Messages not handled here go to DefWindowProcW.
 */
#include "platform/menus/PopupWindow.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/menus/MenuLook.h"
#include "platform/menus/MenuTypes.h"
#include "platform/menus/PopupPainter.h"
#include "platform/menus/ShownPopup.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/WindowPos.h"

namespace win::menus {
namespace {

RECT ClientArea(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return r;
}

// PaintPopupItems relies on this fill for whatever an owner leaves unpainted.
LRESULT OnEraseBackground(HWND hwnd, WPARAM wp) {
  const RECT r = ClientArea(hwnd);
  if (wp) FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_MENU));
  return 1;
}

// A window DC has its origin at the window's corner, so only the size of the screen rectangle is
// used.
LRESULT OnNcPaint(HWND hwnd) {
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return 0;
  const HDC dc = GetWindowDC(hwnd);
  PaintPopupFrame(dc, SIZE{r.right - r.left, r.bottom - r.top});
  ReleaseDC(hwnd, dc);
  return 0;
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  // BeginPaint and EndPaint run even when no popup is found; otherwise the area would stay invalid
  // and WM_PAINT would keep coming.
  if (const ShownPopup* popup = FindShownPopup(hwnd)) PaintPopupItems(ps.hdc, *popup, ps.rcPaint);
  EndPaint(hwnd, &ps);
  return 0;
}

// The whole window into a DC given by the caller: the frame, then the client area beside it.
LRESULT OnPrint(HWND hwnd, WPARAM wp, LPARAM flags) {
  const HDC dc = reinterpret_cast<HDC>(wp);
  RECT window;
  GetWindowRect(hwnd, &window);
  if (flags & PRF_NONCLIENT) PaintPopupFrame(dc, SIZE{window.right - window.left, window.bottom - window.top});
  POINT old;
  // The frame is drawn before this shift. After it, client coordinate 0,0 falls just inside the
  // frame, and the old origin is put back for the caller at the end.
  OffsetViewportOrgEx(dc, kPopupFrame, kPopupFrame, &old);
  if (flags & PRF_ERASEBKGND) SendMessageW(hwnd, WM_ERASEBKGND, wp, 0);
  if (flags & PRF_CLIENT) SendMessageW(hwnd, WM_PRINTCLIENT, wp, flags);
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
  return 0;
}

LRESULT OnPrintClient(HWND hwnd, WPARAM wp) {
  // Printing has no update rectangle, so the whole client area is asked for.
  if (const ShownPopup* popup = FindShownPopup(hwnd))
    PaintPopupItems(reinterpret_cast<HDC>(wp), *popup, ClientArea(hwnd));
  return 0;
}

}  // namespace

LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCCREATE:
      // Attached this early so that the first paint already finds the popup.
      if (const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp)) AttachPopupWindow(cs->lpCreateParams, hwnd);
      return DefWindowProcW(hwnd, msg, wp, lp);
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_NCPAINT: return OnNcPaint(hwnd);
    case WM_ERASEBKGND: return OnEraseBackground(hwnd, wp);
    case WM_PAINT: return OnPaint(hwnd);
    case WM_PRINT: return OnPrint(hwnd, wp, lp);
    case WM_PRINTCLIENT: return OnPrintClient(hwnd, wp);
    case MN_GETHMENU: {
      const ShownPopup* popup = FindShownPopup(hwnd);
      return popup ? reinterpret_cast<LRESULT>(popup->menu) : 0;
    }
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace win::menus
