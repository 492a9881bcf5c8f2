/*
 * Finds items behind menu handles and translates their records into what callers need. A lookup
 * yields the holding menu, its handle and an index, and stays valid only until that menu's items
 * change or it is destroyed. The label and accelerator are views into the item's own text, split
 * at the first tab, and are bound to its lifetime in the same way.
 */
#include "platform/menus/MenuObject.h"

#include "platform/controls/OwnerDraw.h"
#include "platform/menus/MenuTable.h"
#include "platform/system/CaseFold.h"

namespace win::menus {
namespace {

// Submenus are searched before their own item answers to the id: an item inside wins.
ItemRef ByCommand(HMENU handle, UINT id, int depth) {
  Menu* menu = FindMenu(handle);
  // Menus may be linked into a loop by a careless caller; the depth bounds the search.
  if (!menu || depth > 32) return {};
  // Holds the first submenu item with this id while the search goes on. If item 0 opens a submenu
  // and has id 5, and item 3 is a plain item with id 5, item 3 is returned.
  ItemRef fallback;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.subMenu) {
      if (ItemRef found = ByCommand(item.subMenu, id, depth + 1)) return found;
      if (item.id == id && !fallback) fallback = {menu, handle, i};
    } else if (item.id == id && !item.IsSeparator()) {
      return {menu, handle, i};
    }
  }
  return fallback;
}

}  // namespace

Menu* FindMenu(HMENU menu) { return MenuTable().Find(menu); }

ItemRef FindItem(HMENU handle, UINT item, bool byPosition) {
  Menu* menu = FindMenu(handle);
  if (!menu) return {};
  // A position counts in this menu alone, and one past the end gives an empty reference.
  if (byPosition) return item < menu->items.size() ? ItemRef{menu, handle, item} : ItemRef{};
  return ByCommand(handle, item, 0);
}

UINT OwnerDrawState(const MenuItem& item) {
  UINT state = 0;
  if (item.state & MF_GRAYED) state |= ODS_GRAYED;
  if (item.state & MF_DISABLED) state |= ODS_DISABLED;
  if (item.state & MFS_CHECKED) state |= ODS_CHECKED;
  if (item.state & MFS_DEFAULT) state |= ODS_DEFAULT;
  return state;
}

UINT ItemFlags(const MenuItem& item) {
  UINT flags = (item.type & (MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW | MFT_SEPARATOR |
                             MFT_RIGHTJUSTIFY | MFT_RADIOCHECK)) |
               (item.state & (MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT));
  if (item.subMenu) flags |= MF_POPUP;
  return flags;
}

std::u16string_view LabelOf(const MenuItem& item) {
  const std::u16string_view text = item.text;
  return text.substr(0, text.find(u'\t'));
}

std::u16string_view AcceleratorOf(const MenuItem& item) {
  const std::u16string_view text = item.text;
  const auto tab = text.find(u'\t');
  return tab == std::u16string_view::npos ? std::u16string_view() : text.substr(tab + 1);
}

char16_t MnemonicOf(const MenuItem& item) {
  const std::u16string_view label = LabelOf(item);
  // Stops one short of the end, so a trailing "&" marks nothing. A doubled "&&" is skipped as a
  // pair: "A&&B&C" gives C.
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != u'&') continue;
    if (label[i + 1] != u'&') return FoldChar(label[i + 1]);
    ++i;
  }
  return 0;
}

}  // namespace win::menus
