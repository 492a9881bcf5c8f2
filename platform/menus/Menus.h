#pragma once
// Menu objects. Handles are never reused; every call on a dead handle fails harmlessly. Items are
// found by position or by command; a search by command also looks into submenus, depth first.
// Destroying a menu destroys its submenus too; RemoveMenu detaches an item and keeps its submenu.
#include "platform/menus/MenuTypes.h"

namespace win {

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// `item` is a command id, or a submenu handle with MF_POPUP. Text is the label unless the flags
// say MF_BITMAP (an HBITMAP), MF_OWNERDRAW (item data) or MF_SEPARATOR (nothing).
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text);
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text);
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text);
BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text);
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text);
BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCWSTR text);
BOOL InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info);
BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);

int GetMenuItemCount(HMENU menu);              // -1 for a dead handle
UINT GetMenuItemID(HMENU menu, int position);  // 0xFFFFFFFF for a submenu or a bad position
HMENU GetSubMenu(HMENU menu, int position);
BOOL GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOA* info);
BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info);
BOOL SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOA* info);
BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info);
// MF_* flags of the item; a submenu item has MF_POPUP and its item count in the high byte.
// 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Previous MF_ENABLED/MF_GRAYED/MF_DISABLED bits, or 0xFFFFFFFF when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Previous MF_CHECKED/MF_UNCHECKED, or 0xFFFFFFFF when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// Copies at most size - 1 characters and a NUL; a null buffer asks for the length.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int size, UINT flags);
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);   // item -1 clears it
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);  // -1 when there is none

}  // namespace win
