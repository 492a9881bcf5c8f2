#pragma once
// Where the items of a popup menu go: one rectangle per item in the popup's client coordinates,
// items stacked in columns (a break starts a new column), every item as wide as its column.
// Owner-drawn items are measured by their owner (WM_MEASUREITEM); the rest by the menu font.
#include <vector>

#include "platform/Types.h"

namespace win::menus {

struct PopupLayout {
  std::vector<RECT> items;
  SIZE client;
};

PopupLayout LayoutPopup(HMENU menu, HWND owner);
// The height of a plain string item.
int StringItemHeight();

}  // namespace win::menus
