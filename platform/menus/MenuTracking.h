#pragma once
// Showing popup menus: TrackPopupMenu runs a modal loop on the message queue until an item is
// chosen or the menu is dismissed. Its owner receives, in order: WM_ENTERMENULOOP, WM_INITMENU,
// WM_INITMENUPOPUP (then the "#32768" window is created, so a CBT hook sees it), WM_MEASUREITEM for
// every owner-drawn item, WM_DRAWITEM as items are painted, WM_MENUSELECT as the selection moves,
// WM_ENTERIDLE when the queue is empty, WM_UNINITMENUPOPUP as each popup closes, WM_MENUSELECT
// (0xFFFF, 0), WM_EXITMENULOOP, and finally WM_COMMAND (WM_SYSCOMMAND for a system menu) posted
// for the chosen item unless TPM_RETURNCMD asks for its id. TPM_NONOTIFY keeps all notifications
// but the owner-draw messages back.
#include "platform/menus/MenuTypes.h"

namespace win {

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params);
BOOL EndMenu();  // dismisses the menu being shown
// Screen rectangle of an item of a menu that is shown in a popup (hwnd may be 0) or of the menu
// bar of hwnd.
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, RECT* rect);

}  // namespace win
