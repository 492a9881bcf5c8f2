#pragma once
// Painting a popup menu: the raised 3-pixel frame and the items in the plain look (text with "&"
// prefixes, accelerators right-aligned after a tab, check marks and submenu arrows from the menu
// symbols), or WM_DRAWITEM to the owner for owner-drawn items.
#include "platform/Types.h"

namespace win::menus {

struct ShownPopup;

void PaintPopupFrame(HDC dc, SIZE windowSize);
// Items that meet `area` (client coordinates); the background under them is the caller's.
void PaintPopupItems(HDC dc, const ShownPopup& popup, const RECT& area);

}  // namespace win::menus
