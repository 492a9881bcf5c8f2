// MENUITEMINFO: reading and writing the members of an item that the mask names.
#include <cstddef>

#include "platform/menus/MenuTable.h"
#include "platform/menus/Menus.h"
#include "platform/system/CopyToBuffer.h"
#include "platform/window/AnsiText.h"

namespace win {
namespace menus {
namespace {

std::u16string ToWide(LPCSTR text) { return text ? wm::Widen(text) : std::u16string(); }
std::u16string ToWide(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }

// Accepts a structure that ends just before hbmpItem, the shorter layout, as well as the full one.
// Anything smaller is refused before a member other than cbSize is read.
template <typename Info>
bool SizeIsKnown(const Info& info) {
  return info.cbSize >= offsetof(Info, hbmpItem);
}

// For a caller with the shorter structure hbmpItem lies beyond its memory, so this must hold
// before that member is read or written.
template <typename Info>
bool HasBitmapMember(const Info& info) {
  return info.cbSize >= sizeof(Info);
}

// The checks come before the first write, so a refusal leaves `item` as it was. Members that the
// mask doesn't name keep their values.
template <typename Info>
bool Apply(MenuItem& item, HMENU owner, const Info& info) {
  if (!SizeIsKnown(info)) return false;
  const UINT mask = info.fMask;
  // A null submenu passes and clears the item's submenu. Any other handle must be a known menu and
  // not the one that holds the item.
  if ((mask & MIIM_SUBMENU) && info.hSubMenu && (info.hSubMenu == owner || !FindMenu(info.hSubMenu))) return false;
  if (mask & MIIM_TYPE) {
    // The old member: type and, for strings and bitmaps, what dwTypeData holds.
    item.type = info.fType;
    // For a bitmap dwTypeData carries a handle and must not be read as text. Separators and
    // owner-drawn items leave it alone and keep the text they had.
    if (info.fType & MFT_BITMAP)
      item.bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
    else if (!(info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW)))
      item.text = ToWide(info.dwTypeData);
  }
  if (mask & MIIM_FTYPE) item.type = info.fType;
  if (mask & MIIM_STRING) item.text = ToWide(info.dwTypeData);
  if (mask & MIIM_STATE) item.state = info.fState;
  if (mask & MIIM_ID) item.id = info.wID;
  if (mask & MIIM_SUBMENU) item.subMenu = info.hSubMenu;
  if (mask & MIIM_CHECKMARKS) {
    item.checkedBitmap = info.hbmpChecked;
    item.uncheckedBitmap = info.hbmpUnchecked;
  }
  if (mask & MIIM_DATA) item.data = info.dwItemData;
  // With the shorter structure this bit is passed over without failing the call.
  if ((mask & MIIM_BITMAP) && HasBitmapMember(info)) item.bitmap = info.hbmpItem;
  return true;
}

// Copies the text as dwTypeData/cch ask: no buffer or cch 0 asks for the length only.
void CopyText(const std::u16string& text, MENUITEMINFOW& info) {
  if (!info.dwTypeData || info.cch == 0) {
    info.cch = static_cast<UINT>(text.size());
    return;
  }
  // cch goes in as the size of the buffer and comes back as the result of the copy.
  info.cch = static_cast<UINT>(CopyToBuffer(text, info.dwTypeData, info.cch));
}

// Narrowed even when only the length is asked for, because the count in the caller's character set
// can differ from the UTF-16 count.
void CopyText(const std::u16string& text, MENUITEMINFOA& info) {
  const std::string narrow = wm::Narrow(text);
  if (!info.dwTypeData || info.cch == 0) {
    info.cch = static_cast<UINT>(narrow.size());
    return;
  }
  info.cch = static_cast<UINT>(CopyToBuffer(narrow, info.dwTypeData, info.cch));
}

// The reverse of Apply: it fills just the members that the mask names and leaves the rest of the
// caller's structure untouched.
template <typename Info>
bool Read(const MenuItem& item, Info& info) {
  if (!SizeIsKnown(info)) return false;
  const UINT mask = info.fMask;
  if (mask & (MIIM_TYPE | MIIM_FTYPE)) info.fType = item.type;
  if (mask & MIIM_TYPE) {
    if (item.type & MFT_BITMAP) {
      // The bitmap handle travels back in the text pointer; decltype makes the cast fit both the
      // narrow and the wide structure. There are no characters to count, hence cch 0.
      info.dwTypeData = reinterpret_cast<decltype(info.dwTypeData)>(item.bitmap);
      info.cch = 0;
    } else if (!(item.type & (MFT_SEPARATOR | MFT_OWNERDRAW))) {
      CopyText(item.text, info);
    } else {
      info.cch = 0;
    }
  }
  if (mask & MIIM_STRING) CopyText(item.text, info);
  if (mask & MIIM_STATE) info.fState = item.state;
  if (mask & MIIM_ID) info.wID = item.id;
  if (mask & MIIM_SUBMENU) info.hSubMenu = item.subMenu;
  if (mask & MIIM_CHECKMARKS) {
    info.hbmpChecked = item.checkedBitmap;
    info.hbmpUnchecked = item.uncheckedBitmap;
  }
  if (mask & MIIM_DATA) info.dwItemData = item.data;
  if ((mask & MIIM_BITMAP) && HasBitmapMember(info)) info.hbmpItem = item.bitmap;
  return true;
}

// The item starts from the defaults of MenuItem, so a mask with MIIM_ID alone makes an enabled
// string item with an empty text.
template <typename Info>
BOOL InsertWith(HMENU menu, UINT position, BOOL byPosition, const Info* info) {
  if (!info || !FindMenu(menu)) return FALSE;
  MenuItem item;
  if (!Apply(item, menu, *info)) return FALSE;
  return InsertItem(menu, position, byPosition != FALSE, std::move(item)) ? TRUE : FALSE;
}

template <typename Info>
BOOL GetWith(HMENU menu, UINT position, BOOL byPosition, Info* info) {
  const ItemRef ref = FindItem(menu, position, byPosition != FALSE);
  // The order of the tests matters: Read takes references, so both `info` and the found item must
  // be known to exist first.
  return info && ref && Read(*ref.item(), *info) ? TRUE : FALSE;
}

template <typename Info>
BOOL SetWith(HMENU menu, UINT position, BOOL byPosition, const Info* info) {
  const ItemRef ref = FindItem(menu, position, byPosition != FALSE);
  if (!info || !ref) return FALSE;
  // Changes go into a copy that replaces the item only after Apply succeeds, so a refused call
  // leaves the menu and its revision alone.
  MenuItem changed = *ref.item();
  // ref.handle, not `menu`, is the owner: a command may have been found in a submenu, and it is
  // that menu the item must not open.
  if (!Apply(changed, ref.handle, *info)) return FALSE;
  *ref.item() = std::move(changed);
  ++ref.menu->revision;
  return TRUE;
}

}  // namespace
}  // namespace menus

// The narrow and wide entry points share the templates; the structure type selects the matching
// ToWide and CopyText.
BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
  return menus::InsertWith(menu, item, byPosition, info);
}
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
  return menus::InsertWith(menu, item, byPosition, info);
}
BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info) {
  return menus::GetWith(menu, item, byPosition, info);
}
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
  return menus::GetWith(menu, item, byPosition, info);
}
BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
  return menus::SetWith(menu, item, byPosition, info);
}
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
  return menus::SetWith(menu, item, byPosition, info);
}

}  // namespace win
