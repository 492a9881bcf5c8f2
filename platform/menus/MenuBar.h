#pragma once
// The menu bar of a top-level window: the menu handle lives in the window's menu slot and the bar
// takes one SM_CYMENU row of the non-client area under the caption.
#include <vector>

#include "platform/Types.h"

namespace win {

HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);  // 0 takes the bar away; the frame is recalculated
BOOL DrawMenuBar(HWND hwnd);

namespace menus {
// Bar items left to right in window coordinates (empty without a bar).
std::vector<RECT> LayoutMenuBar(HWND hwnd);
// The bar row in the plain menu look, into a DC with its origin at the window's corner.
void PaintMenuBar(HWND hwnd, HDC windowDc);
// A press on the bar at a screen point: an item with a submenu drops it below itself, any other
// enabled item is posted to the window as WM_COMMAND.
void PressMenuBar(HWND hwnd, POINT screenPoint);
// Alt with a bar item's accelerator: the item is taken as a press on it would take it.
void KeyMenuBar(HWND hwnd, char16_t key);
}  // namespace menus

}  // namespace win
