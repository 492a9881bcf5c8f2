// Creating and destroying menus and adding, changing and taking away their items.
#include <memory>
#include <optional>
#include <unordered_set>

#include "platform/menus/MenuTable.h"
#include "platform/menus/Menus.h"
#include "platform/window/AnsiText.h"

namespace win {
namespace menus {
namespace {

// Takes the record out of the table first and then walks its items, so `menu` owns the items for
// as long as the loop reads them. `seen` ends the recursion when a handle turns up twice, through
// a shared submenu or a loop of menus, and a handle that is no longer in the table ends it at the
// null check.
void DestroyTree(HMENU handle, std::unordered_set<HMENU>& seen) {
  if (!seen.insert(handle).second) return;
  std::unique_ptr<Menu> menu = MenuTable().Remove(handle);
  if (!menu) return;
  for (const MenuItem& item : menu->items)
    if (item.subMenu) DestroyTree(item.subMenu, seen);
}

// The item that the flags of AppendMenu, InsertMenu and ModifyMenu describe; `text` is still in
// the caller's character set, `wide` its UTF-16 form for string items.
std::optional<MenuItem> ItemFromFlags(UINT flags, UINT_PTR item, const void* text, const std::u16string& wide) {
  MenuItem made;
  // State and type bits arrive mixed in one flags word and are split here; what kind of item it is
  // gets decided by the branches below.
  made.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
  made.type = flags & (MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY);
  if (flags & MF_POPUP) {
    const HMENU sub = reinterpret_cast<HMENU>(item);
    // With MF_POPUP the item value is a menu handle, and one that the table doesn't know fails the
    // whole call before anything is inserted or replaced.
    if (!FindMenu(sub)) return std::nullopt;
    made.subMenu = sub;
  }
  // An item with a submenu gets its id from the same value, the handle cut down to a UINT.
  made.id = static_cast<UINT>(item);
  if (flags & MF_SEPARATOR) {
    made.type |= MFT_SEPARATOR;
  } else if (flags & MF_OWNERDRAW) {
    made.type |= MFT_OWNERDRAW;
    // The pointer is the owner's own value here, stored as it is and not read as a string.
    made.data = reinterpret_cast<ULONG_PTR>(text);
  } else if (flags & MF_BITMAP) {
    made.type |= MFT_BITMAP;
    made.bitmap = static_cast<HBITMAP>(const_cast<void*>(text));
  } else if (!text) {
    made.type |= MFT_SEPARATOR;  // a string item without a string
  } else {
    made.text = wide;
  }
  return made;
}

// By command, the item found may sit in a submenu. The new item then goes in front of it in the
// menu that holds it, and that menu's revision is the one that counts up.
bool Insert(HMENU handle, UINT position, bool byPosition, MenuItem item) {
  Menu* menu = FindMenu(handle);
  if (!menu) return false;
  if (item.subMenu == handle) return false;
  if (!byPosition) {
    const ItemRef before = FindItem(handle, position, false);
    if (!before) {
      // 0xFFFFFFFF that matches no command means the end of the menu; another unknown command is a
      // failure.
      if (position != 0xFFFFFFFF) return false;
      menu->items.push_back(std::move(item));
      ++menu->revision;
      return true;
    }
    before.menu->items.insert(before.menu->items.begin() + static_cast<std::ptrdiff_t>(before.index), std::move(item));
    ++before.menu->revision;
    return true;
  }
  // A position past the end is cut to the end: in a menu of 3 items, position 1 goes before the
  // second item and 0xFFFFFFFF becomes 3, which appends.
  const std::size_t at = position < menu->items.size() ? position : menu->items.size();
  menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  ++menu->revision;
  return true;
}

bool Modify(HMENU handle, UINT position, UINT flags, MenuItem item) {
  const ItemRef ref = FindItem(handle, position, (flags & MF_BYPOSITION) != 0);
  if (!ref || item.subMenu == ref.handle) return false;
  // Read before the assignment, which overwrites the whole item including its submenu handle.
  const HMENU old = ref.item()->subMenu;
  *ref.item() = std::move(item);
  ++ref.menu->revision;
  // A submenu that the item no longer opens has no other owner.
  if (old && old != ref.item()->subMenu) DestroyMenu(old);
  return true;
}

bool Take(HMENU handle, UINT position, UINT flags, bool destroySubMenu) {
  const ItemRef ref = FindItem(handle, position, (flags & MF_BYPOSITION) != 0);
  if (!ref) return false;
  // Copied before the erase, since afterwards the index names the following item or the end of the
  // list.
  const HMENU sub = ref.item()->subMenu;
  ref.menu->items.erase(ref.menu->items.begin() + static_cast<std::ptrdiff_t>(ref.index));
  ++ref.menu->revision;
  // Comes last because the destroyed tree may lead back to the menu in `ref`, which must not be
  // touched after this.
  if (destroySubMenu && sub) DestroyMenu(sub);
  return true;
}

// Owner-drawn and bitmap items pass something other than a string in `text`, so it may be read
// only when none of these flags is set.
std::u16string WideOf(UINT flags, LPCSTR text) {
  const bool isString = !(flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP)) && text;
  return isString ? wm::Widen(text) : std::u16string();
}

std::u16string WideOf(UINT flags, LPCWSTR text) {
  const bool isString = !(flags & (MF_SEPARATOR | MF_OWNERDRAW | MF_BITMAP)) && text;
  return isString ? std::u16string(text) : std::u16string();
}

// The character type picks the WideOf overload. `made` is tested first, so a refused item is never
// dereferenced.
template <typename Char>
BOOL InsertWith(HMENU menu, UINT position, UINT flags, UINT_PTR item, const Char* text) {
  auto made = ItemFromFlags(flags, item, text, WideOf(flags, text));
  return made && Insert(menu, position, (flags & MF_BYPOSITION) != 0, std::move(*made)) ? TRUE : FALSE;
}

template <typename Char>
BOOL ModifyWith(HMENU menu, UINT position, UINT flags, UINT_PTR item, const Char* text) {
  auto made = ItemFromFlags(flags, item, text, WideOf(flags, text));
  return made && Modify(menu, position, flags, std::move(*made)) ? TRUE : FALSE;
}

}  // namespace

// A local static is built on the first call, so the table exists however early another file asks
// for it.
HandleTable<HMENU, Menu>& MenuTable() {
  static HandleTable<HMENU, Menu> table;
  return table;
}

// Opens the file's own Insert to the MENUITEMINFO calls, which build their item in another way.
bool InsertItem(HMENU menu, UINT position, bool byPosition, MenuItem item) {
  return Insert(menu, position, byPosition, std::move(item));
}

}  // namespace menus

HMENU CreateMenu() { return menus::MenuTable().Add(std::make_unique<menus::Menu>()); }

HMENU CreatePopupMenu() {
  auto menu = std::make_unique<menus::Menu>();
  menu->popup = true;
  return menus::MenuTable().Add(std::move(menu));
}

BOOL DestroyMenu(HMENU menu) {
  if (!menus::FindMenu(menu)) return FALSE;
  std::unordered_set<HMENU> seen;
  menus::DestroyTree(menu, seen);
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return menus::FindMenu(menu) ? TRUE : FALSE; }

// MF_BYPOSITION is forced so that 0xFFFFFFFF is taken as a position past the end and not looked up
// as a command.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text) {
  return menus::InsertWith(menu, 0xFFFFFFFF, flags | MF_BYPOSITION, item, text);
}
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text) {
  return menus::InsertWith(menu, 0xFFFFFFFF, flags | MF_BYPOSITION, item, text);
}
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text) {
  return menus::InsertWith(menu, position, flags, item, text);
}
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text) {
  return menus::InsertWith(menu, position, flags, item, text);
}
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text) {
  return menus::ModifyWith(menu, position, flags, item, text);
}
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text) {
  return menus::ModifyWith(menu, position, flags, item, text);
}
// The submenu of the removed item stays alive and its handle usable, while DeleteMenu destroys it
// with the item.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  return menus::Take(menu, position, flags, false) ? TRUE : FALSE;
}
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  return menus::Take(menu, position, flags, true) ? TRUE : FALSE;
}

}  // namespace win
