// Reading items and switching their states: ids, submenus, texts, enabled, checked and default.
#include <algorithm>

#include "platform/menus/MenuObject.h"
#include "platform/menus/Menus.h"
#include "platform/system/CopyToBuffer.h"
#include "platform/window/AnsiText.h"

namespace win {
namespace menus {
namespace {

// The answer of the UINT queries when there is no such item.
constexpr UINT kNone = 0xFFFFFFFF;

bool ByPosition(UINT flags) { return (flags & MF_BYPOSITION) != 0; }

// No buffer asks for the length alone, while a buffer without room gets nothing and the result is
// 0.
template <typename Char>
int CopyString(const std::basic_string<Char>& text, Char* buffer, int size) {
  if (!buffer) return static_cast<int>(text.size());
  if (size <= 0) return 0;
  return static_cast<int>(CopyToBuffer<Char>(text, buffer, static_cast<std::size_t>(size)));
}

// Null for a missing item and for separators and bitmaps. The pointer leads into the item itself,
// so it must be used before the menu changes.
const std::u16string* TextOf(HMENU menu, UINT item, UINT flags) {
  const ItemRef ref = FindItem(menu, item, ByPosition(flags));
  if (!ref || (ref.item()->type & (MFT_SEPARATOR | MFT_BITMAP))) return nullptr;
  return &ref.item()->text;
}

}  // namespace
}  // namespace menus

using menus::FindItem;
using menus::FindMenu;

int GetMenuItemCount(HMENU menu) {
  const menus::Menu* m = FindMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  if (position < 0) return menus::kNone;
  const menus::ItemRef ref = FindItem(menu, static_cast<UINT>(position), true);
  // An item that opens a submenu answers as if it had no id, even though its record holds one.
  if (!ref || ref.item()->subMenu) return menus::kNone;
  return ref.item()->id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (position < 0) return nullptr;
  const menus::ItemRef ref = FindItem(menu, static_cast<UINT>(position), true);
  return ref ? ref.item()->subMenu : nullptr;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const menus::ItemRef ref = FindItem(menu, item, menus::ByPosition(flags));
  if (!ref) return menus::kNone;
  const UINT state = menus::ItemFlags(*ref.item());
  if (!ref.item()->subMenu) return state;
  // The handle of a submenu that has been destroyed counts as -1 items, and the max turns that
  // into 0 before the shift.
  const int count = std::max(GetMenuItemCount(ref.item()->subMenu), 0);
  // The count sits above the low byte: a plain submenu item (MF_POPUP, 0x10) with 5 items inside
  // gives 0x510. Flags above the low byte are dropped to make room for the count.
  return (static_cast<UINT>(count) << 8) | (state & 0xFF);
}

// Returns the earlier gray and disabled bits, so 0 means that the item was enabled and -1 that it
// wasn't found. Flags with neither bit enable the item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  const menus::ItemRef ref = FindItem(menu, item, menus::ByPosition(flags));
  if (!ref) return -1;
  menus::MenuItem& target = *ref.item();
  const UINT previous = target.state & MFS_GRAYED;
  target.state = (target.state & ~MFS_GRAYED) | (flags & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(previous);
}

// Returns the earlier check bit, so the caller can tell an unchecked item (0) from a missing one
// (0xFFFFFFFF).
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  const menus::ItemRef ref = FindItem(menu, item, menus::ByPosition(flags));
  if (!ref) return menus::kNone;
  menus::MenuItem& target = *ref.item();
  const UINT previous = target.state & MFS_CHECKED;
  target.state = (target.state & ~MFS_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  const bool byPosition = menus::ByPosition(flags);
  const menus::ItemRef a = FindItem(menu, first, byPosition), b = FindItem(menu, last, byPosition);
  const menus::ItemRef chosen = FindItem(menu, check, byPosition);
  // Both ends and the chosen item must lie in one menu, which a search by command doesn't ensure,
  // since it goes into submenus. All of this is tested before the first item changes.
  if (!a || !b || !chosen || a.menu != b.menu || chosen.menu != a.menu) return FALSE;
  // The ends may come in either order: positions 6 and 4 cover 4 to 6.
  const std::size_t from = std::min(a.index, b.index), to = std::max(a.index, b.index);
  if (chosen.index < from || chosen.index > to) return FALSE;
  for (std::size_t i = from; i <= to; ++i) {
    menus::MenuItem& item = a.menu->items[i];
    if (i == chosen.index) {
      item.state |= MFS_CHECKED;
      item.type |= MFT_RADIOCHECK;
    } else {
      // Just the check goes; an item that was given the radio mark earlier keeps that type bit.
      item.state &= ~MFS_CHECKED;
    }
  }
  return TRUE;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int size, UINT flags) {
  const std::u16string* text = menus::TextOf(menu, item, flags);
  if (!text) {
    // A failed call still leaves an empty string in the buffer, so the caller doesn't read old
    // contents.
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  return menus::CopyString(*text, buffer, size);
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  const std::u16string* text = menus::TextOf(menu, item, flags);
  if (!text) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  // The text is narrowed before it is measured or cut, so the length and `size` both count narrow
  // characters.
  return menus::CopyString(wm::Narrow(*text), buffer, size);
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition) {
  menus::Menu* m = FindMenu(menu);
  if (!m) return FALSE;
  // One past the last item stands for no item. With 0xFFFFFFFF it stays so, and the loop at the
  // end then takes the default state from every item.
  std::size_t index = m->items.size();
  if (item != menus::kNone) {
    if (byPosition) {
      index = item;
    } else {
      // Only this menu's own items, not those of its submenus.
      index = static_cast<std::size_t>(
          std::find_if(m->items.begin(), m->items.end(),
                       [&](const menus::MenuItem& i) { return i.id == item && !i.IsSeparator(); }) -
          m->items.begin());
    }
    // Catches a position past the end and also a command that wasn't found, for which find_if ends
    // at the size. The earlier default survives such a call.
    if (index >= m->items.size()) return FALSE;
  }
  // Setting one item clears the others in the same pass, so the menu has at most one default
  // afterwards.
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    if (i == index)
      m->items[i].state |= MFS_DEFAULT;
    else
      m->items[i].state &= ~MFS_DEFAULT;
  }
  return TRUE;
}

UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags) {
  const menus::Menu* m = FindMenu(menu);
  if (!m) return menus::kNone;
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const menus::MenuItem& item = m->items[i];
    if (!(item.state & MFS_DEFAULT)) continue;
    // A disabled default ends the search with no result, unless the flags admit it; later items
    // aren't tried.
    if (!item.IsEnabled() && !(flags & GMDI_USEDISABLED)) return menus::kNone;
    if (item.subMenu && (flags & GMDI_GOINTOPOPUPS)) {
      // A default inside the submenu wins, and by position the answer then counts within that
      // submenu. Without one the item that opens the submenu is itself the answer.
      const UINT inner = GetMenuDefaultItem(item.subMenu, byPosition, flags);
      if (inner != menus::kNone) return inner;
    }
    return byPosition ? static_cast<UINT>(i) : item.id;
  }
  return menus::kNone;
}

}  // namespace win
