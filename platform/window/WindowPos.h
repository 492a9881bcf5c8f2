#pragma once
// Window geometry: rectangles and coordinate mapping, SetWindowPos with its message sequence
// (WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, the move, WM_WINDOWPOSCHANGED, then WM_MOVE/WM_SIZE from
// the default procedure), showing, minimizing and maximizing, z-order with a topmost band.
#include "platform/window/WindowTypes.h"

namespace win {

BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL GetClientRect(HWND hwnd, RECT* rect);  // client coordinates: left and top are 0
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL BringWindowToTop(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL OpenIcon(HWND hwnd);
BOOL CloseWindow(HWND hwnd);  // minimizes
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND parent, POINT point);

namespace wm {
struct Window;
MINMAXINFO DefaultMinMaxInfo();
void SendSizeAndMove(HWND hwnd);
void HideForDestroy(HWND hwnd);
void RestackSurfaces();
void CreateSurfaceFor(Window& w);
// The deepest visible, enabled-or-not window under a screen point, honouring window regions;
// `skip` windows (and their subtrees) are passed over, for HTTRANSPARENT answers, and so are layered
// windows with WS_EX_TRANSPARENT.
HWND WindowAt(POINT screen, HWND skip = nullptr);
}  // namespace wm

}  // namespace win
