#pragma once
// The menu records behind HMENU handles (not part of the API).
#include <string>
#include <string_view>
#include <vector>

#include "platform/menus/MenuTypes.h"

namespace win::menus {

struct MenuItem {
  UINT type = MFT_STRING;  // MFT_* bits
  UINT state = 0;          // MFS_* bits
  UINT id = 0;
  HMENU subMenu = nullptr;
  HBITMAP checkedBitmap = nullptr;
  HBITMAP uncheckedBitmap = nullptr;
  ULONG_PTR data = 0;
  std::u16string text;
  HBITMAP bitmap = nullptr;  // hbmpItem, or the picture of an MFT_BITMAP item

  bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
  bool IsOwnerDraw() const { return (type & MFT_OWNERDRAW) != 0; }
  bool IsEnabled() const { return (state & MFS_GRAYED) == 0; }
  bool StartsColumn() const { return (type & (MFT_MENUBREAK | MFT_MENUBARBREAK)) != 0; }
};

struct Menu {
  std::vector<MenuItem> items;
  // Counts the changes of the items, for a popup that shows them while they change.
  unsigned revision = 0;
  bool popup = false;          // made by CreatePopupMenu
  HWND systemOwner = nullptr;  // the window whose system menu this is
};

Menu* FindMenu(HMENU menu);

// An item found by command or by position, and the menu that holds it.
struct ItemRef {
  Menu* menu = nullptr;
  HMENU handle = nullptr;
  std::size_t index = 0;
  MenuItem* item() const { return menu ? &menu->items[index] : nullptr; }
  explicit operator bool() const { return menu != nullptr; }
};
// By position when `byPosition`, else the first item with that command, depth first into submenus.
ItemRef FindItem(HMENU menu, UINT item, bool byPosition);

// The MF_* flags that describe an item, as GetMenuState and WM_MENUSELECT give them.
UINT ItemFlags(const MenuItem& item);
// The ODS_* bits of an owner-drawn item's state, as WM_DRAWITEM gives them (selection aside).
UINT OwnerDrawState(const MenuItem& item);
// The label without the accelerator text after a tab.
std::u16string_view LabelOf(const MenuItem& item);
std::u16string_view AcceleratorOf(const MenuItem& item);
// The character after the item's "&" (not "&&"), folded to upper case, or 0.
char16_t MnemonicOf(const MenuItem& item);

}  // namespace win::menus
