#pragma once
// Update regions and the paint cycle. Every window keeps an update region (window coordinates) and
// three flags: erase pending, frame pending, internal paint. The loop sends WM_PAINT to the first
// window in z-order (parents before children) that needs it; BeginPaint first sends WM_NCPAINT when
// the frame is pending, then clears the erase flag and sends WM_ERASEBKGND before it returns.
// WM_SETREDRAW(FALSE) clears WS_VISIBLE without a message, so invalidation is ignored until TRUE.
#include "platform/window/WindowTypes.h"

namespace win {

class Region;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN rgn);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);
BOOL UpdateWindow(HWND hwnd);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// The window takes the region handle over (it is freed when replaced or with the window).
int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw);
int GetWindowRgn(HWND hwnd, HRGN rgn);

// How the window manager reaches GDI without depending on it. GDI registers these at start-up;
// until then BeginPaint returns a null HDC and the default erase and print paint nothing.
struct PaintDcProvider {
  // A client-area DC of the window whose clip is `updateClient` (client coordinates).
  HDC (*beginPaint)(HWND hwnd, const Region& updateClient) = nullptr;
  void (*endPaint)(HWND hwnd, HDC dc) = nullptr;
  // Fills the DC's clip with the class background brush (which may be a system colour index + 1).
  bool (*eraseBackground)(HWND hwnd, HDC dc, HBRUSH brush) = nullptr;
  // Moves a DC's origin by (dx, dy), for WM_PRINT of the client area and of children.
  void (*shiftOrigin)(HDC dc, int dx, int dy) = nullptr;
};
void SetPaintDcProvider(const PaintDcProvider& provider);
const PaintDcProvider& GetPaintDcProvider();

namespace wm {
// `area` in window coordinates; nullptr means the client area, or the whole window with RDW_FRAME.
void InvalidateWindow(HWND hwnd, const Region* area, UINT flags);
// Repaints what was under a window that moved away or went (screen coordinates).
void ExposeScreen(const Region& area, HWND gone);
void MarkFrameChanged(HWND hwnd);
// The next window that needs WM_PAINT: `within` or one of its descendants, any when null. Pending
// frames of others are painted on the way.
HWND NextWindowToPaint(HWND within);
}  // namespace wm

}  // namespace win
