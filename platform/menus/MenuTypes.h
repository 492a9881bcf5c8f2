/*
 * Supplies the numeric flags and plain records that callers pass to the menu functions and that
 * the tracking loop tests and sends back to the owner. Most flags are single bits meant to be
 * combined, while the zero values only name a default. The MFT_ and MFS_ names largely reuse the
 * MF_ bits, so a stored item state can go into a notification without translation. The records
 * carry default values, including their own size.
 */
#pragma once
// Flags and records of the menu functions.
#include "platform/Types.h"

namespace win {

// Item flags of AppendMenu, InsertMenu, ModifyMenu and GetMenuState.
inline constexpr UINT MF_INSERT = 0x0000;
// Being zero, these names cannot be tested with &. An item is enabled, for example, when neither
// MF_GRAYED nor MF_DISABLED is set.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_UNHILITE = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_BITMAP = 0x0004;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_USECHECKBITMAPS = 0x0200;
// Without this bit a number is taken as a command id: 3 means command 3, but with the bit set it
// means the fourth item.
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT MF_SYSMENU = 0x2000;
inline constexpr UINT MF_RIGHTJUSTIFY = 0x4000;
// The highest MF_ bit, which still fits the 16-bit flags word of WM_MENUSELECT.
inline constexpr UINT MF_MOUSESELECT = 0x8000;

// Item types and states of MENUITEMINFO.
inline constexpr UINT MFT_STRING = MF_STRING;
inline constexpr UINT MFT_BITMAP = MF_BITMAP;
inline constexpr UINT MFT_MENUBARBREAK = MF_MENUBARBREAK;
inline constexpr UINT MFT_MENUBREAK = MF_MENUBREAK;
inline constexpr UINT MFT_OWNERDRAW = MF_OWNERDRAW;
// Shares its value with MF_USECHECKBITMAPS, so the bit's meaning depends on whether it is read as
// an item type or as a menu function flag.
inline constexpr UINT MFT_RADIOCHECK = 0x0200;
inline constexpr UINT MFT_SEPARATOR = MF_SEPARATOR;
// Has the same value as MF_SYSMENU, which the tracking loop adds to notifications; the two must
// not be mixed in one word.
inline constexpr UINT MFT_RIGHTORDER = 0x2000;
inline constexpr UINT MFT_RIGHTJUSTIFY = MF_RIGHTJUSTIFY;

// Pictures the menu bar draws itself for MF_BITMAP items: a maximized MDI child's system-menu icon
// (the item data is the child window) and its three caption buttons.
inline const HBITMAP HBMMENU_SYSTEM = reinterpret_cast<HBITMAP>(1);
// Small integers posing as handles: they are compared by value and are not real bitmaps to draw
// from or delete.
inline const HBITMAP HBMMENU_MBAR_RESTORE = reinterpret_cast<HBITMAP>(2);
inline const HBITMAP HBMMENU_MBAR_MINIMIZE = reinterpret_cast<HBITMAP>(3);
inline const HBITMAP HBMMENU_MBAR_CLOSE = reinterpret_cast<HBITMAP>(5);
// Combines MF_GRAYED and MF_DISABLED (1 | 2 = 3), so testing it with & is nonzero when either bit
// is set.
inline constexpr UINT MFS_GRAYED = 0x0003;
inline constexpr UINT MFS_DISABLED = MFS_GRAYED;
inline constexpr UINT MFS_CHECKED = MF_CHECKED;
inline constexpr UINT MFS_HILITE = MF_HILITE;
inline constexpr UINT MFS_ENABLED = MF_ENABLED;
inline constexpr UINT MFS_UNCHECKED = MF_UNCHECKED;
inline constexpr UINT MFS_UNHILITE = MF_UNHILITE;
inline constexpr UINT MFS_DEFAULT = MF_DEFAULT;

// Which members of MENUITEMINFO count.
inline constexpr UINT MIIM_STATE = 0x0001;
inline constexpr UINT MIIM_ID = 0x0002;
inline constexpr UINT MIIM_SUBMENU = 0x0004;
inline constexpr UINT MIIM_CHECKMARKS = 0x0008;
inline constexpr UINT MIIM_TYPE = 0x0010;
inline constexpr UINT MIIM_DATA = 0x0020;
inline constexpr UINT MIIM_STRING = 0x0040;
inline constexpr UINT MIIM_BITMAP = 0x0080;
inline constexpr UINT MIIM_FTYPE = 0x0100;

// GetMenuDefaultItem.
inline constexpr UINT GMDI_USEDISABLED = 0x0001;
inline constexpr UINT GMDI_GOINTOPOPUPS = 0x0002;

// TrackPopupMenu(Ex).
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_HORIZONTAL = 0x0000;
inline constexpr UINT TPM_VERTICAL = 0x0040;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;
inline constexpr UINT TPM_RECURSE = 0x0001;

// Messages of the menu loop that are not in Messages.h.
inline constexpr UINT MN_GETHMENU = 0x01E1;
inline constexpr WPARAM MSGF_MENU = 2;
// WM_MENUCHAR answers (high word).
inline constexpr WORD MNC_IGNORE = 0;
// These are whole values to compare, not bits: 3 is MNC_SELECT, not MNC_CLOSE with MNC_EXECUTE.
inline constexpr WORD MNC_CLOSE = 1;
inline constexpr WORD MNC_EXECUTE = 2;
inline constexpr WORD MNC_SELECT = 3;

struct MENUITEMINFOA {
  UINT cbSize = sizeof(MENUITEMINFOA);
  // Zero marks no member as valid, so set the matching MIIM_ bits for the members in use.
  UINT fMask = 0;
  UINT fType = 0;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = nullptr;
  HBITMAP hbmpChecked = nullptr;
  HBITMAP hbmpUnchecked = nullptr;
  ULONG_PTR dwItemData = 0;
  LPSTR dwTypeData = nullptr;
  UINT cch = 0;
  HBITMAP hbmpItem = nullptr;
};

// Differs from MENUITEMINFOA only in the character type of dwTypeData.
struct MENUITEMINFOW {
  UINT cbSize = sizeof(MENUITEMINFOW);
  UINT fMask = 0;
  UINT fType = 0;
  UINT fState = 0;
  UINT wID = 0;
  HMENU hSubMenu = nullptr;
  HBITMAP hbmpChecked = nullptr;
  HBITMAP hbmpUnchecked = nullptr;
  ULONG_PTR dwItemData = 0;
  LPWSTR dwTypeData = nullptr;
  UINT cch = 0;
  HBITMAP hbmpItem = nullptr;
};

struct TPMPARAMS {
  UINT cbSize = sizeof(TPMPARAMS);
  RECT rcExclude;  // screen area the popup must not cover
};

}  // namespace win
