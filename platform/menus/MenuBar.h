#pragma once
// The menu bar of a top-level window: the menu handle lives in the window's menu slot and the bar
// takes rows of the non-client area under the caption, as many as its items need at the window's
// width. Owner-drawn items are measured and drawn by the window (WM_MEASUREITEM, WM_DRAWITEM), hot
// while the mouse is over them and selected while their popup is open.
#include <vector>

#include "platform/Types.h"

namespace win {

HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);  // 0 takes the bar away; the frame is recalculated
BOOL DrawMenuBar(HWND hwnd);

namespace menus {
// Bar items in window coordinates, in menu order (empty without a bar): left to right, an item that
// would pass the bar's right end starts a row below. With a width, for the window that wide.
std::vector<RECT> LayoutMenuBar(HWND hwnd);
std::vector<RECT> LayoutMenuBar(HWND hwnd, int windowWidth);
// Height of the bar of a window that wide: rows of SM_CYMENU - 1 and a line below them; 0 without one.
int MenuBarHeight(HWND hwnd, int windowWidth);
// The bar in the plain menu look, into a DC with its origin at the window's corner.
void PaintMenuBar(HWND hwnd, HDC windowDc);
// A press on the bar at a screen point: an item with a submenu drops it below itself, any other
// enabled item is posted to the window as WM_COMMAND.
void PressMenuBar(HWND hwnd, POINT screenPoint);
// The mouse over the window's frame (hit code and screen point): the bar item under it turns hot.
void TrackMenuBarHot(HWND hwnd, LRESULT hit, POINT screenPoint);
// The mouse left the window's frame: no bar item is hot.
void EndMenuBarHot(HWND hwnd);
// Alt with a bar item's accelerator: the item is taken as a press on it would take it.
void KeyMenuBar(HWND hwnd, char16_t key);
// The keyboard cues of the bar: owner-drawn items are drawn with their underlines while Alt is
// held and while a menu entered from the keyboard is open, else without (ODS_NOACCEL).
void ShowMenuBarCues(HWND hwnd, bool shown);
// Whether the bar's keyboard cues are shown now, for a window that draws its bar itself.
bool MenuBarCuesShown(HWND hwnd);
}  // namespace menus

}  // namespace win
