// Where an item of a shown popup or of a menu bar is on the screen.
#include "platform/menus/MenuBar.h"
#include "platform/menus/ShownPopup.h"
#include "platform/window/WindowPos.h"

namespace win {

// A shown popup is tried first and its layout moved by the window's client origin. A bar's items
// are in window coordinates and are moved by the window's corner: left 10 in a window at 200 gives
// 210.
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, RECT* rect) {
  if (!rect) return FALSE;
  if (const menus::ShownPopup* popup = menus::FindShownMenu(menu)) {
    if (item >= popup->layout.items.size()) return FALSE;
    const RECT r = popup->layout.items[item];
    POINT origin{0, 0};
    if (!ClientToScreen(popup->window, &origin)) return FALSE;
    *rect = {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
    return TRUE;
  }
  // The menu must be the one that this window has as its bar.
  if (!hwnd || !menu || GetMenu(hwnd) != menu) return FALSE;
  const auto bar = menus::LayoutMenuBar(hwnd);
  RECT window;
  if (item >= bar.size() || !GetWindowRect(hwnd, &window)) return FALSE;
  const RECT r = bar[item];
  *rect = {r.left + window.left, r.top + window.top, r.right + window.left, r.bottom + window.top};
  return TRUE;
}

}  // namespace win
