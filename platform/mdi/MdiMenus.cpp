/*
 * Keeps two additions in menus that belong to the application: the numbered list of children in
 * the Window menu, and a maximized child's icon and buttons on the frame's menu bar. Both are
 * refreshed by taking out what was added before and building it anew from the ClientState, which
 * remembers what was added and where. The ids and item data set here are what the frame's
 * WM_COMMAND handling and the menu bar's painting later read back.
 */
#include <algorithm>
#include <string>

#include "platform/mdi/MdiClient.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuObject.h"
#include "platform/menus/Menus.h"
#include "platform/menus/SystemMenu.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::mdi {
namespace {

constexpr std::size_t kListedChildren = 9;  // the list stops at "&9"

bool IsListItem(const ClientState& st, UINT id) {
  return id >= st.firstChildId && id < st.firstChildId + kListedChildren;
}

// Recognized by picture rather than position, since the application may have changed the menu
// around these items.
bool IsFrameButton(const menus::MenuItem& item) {
  return (item.type & MFT_BITMAP) && (item.bitmap == HBMMENU_SYSTEM || item.bitmap == HBMMENU_MBAR_RESTORE ||
                                      item.bitmap == HBMMENU_MBAR_MINIMIZE || item.bitmap == HBMMENU_MBAR_CLOSE);
}

std::u16string TitleOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  // The extra character is room for the terminator; resizing to the count actually copied drops it
  // again.
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return text;
}

void RemoveWindowList(ClientState& st) {
  // Without `listed` nothing is touched, so an application's own trailing separator survives when
  // no list was added.
  const menus::Menu* menu = st.listed ? menus::FindMenu(st.windowMenu) : nullptr;
  st.listed = false;
  if (!menu) return;
  // Runs backwards because each deletion shifts the later items down; the positions still to be
  // visited stay valid.
  for (int i = static_cast<int>(menu->items.size()) - 1; i >= 0; --i) {
    const menus::MenuItem& item = menu->items[static_cast<std::size_t>(i)];
    if (!item.subMenu && !item.IsSeparator() && IsListItem(st, item.id))
      DeleteMenu(st.windowMenu, static_cast<UINT>(i), MF_BYPOSITION);
  }
  // The separator the list brought along is the menu's last item once the list is gone.
  const int last = GetMenuItemCount(st.windowMenu) - 1;
  if (last >= 0 && menu->items.back().IsSeparator()) DeleteMenu(st.windowMenu, static_cast<UINT>(last), MF_BYPOSITION);
}

bool HoldsFrameButtons(HMENU menu) {
  const menus::Menu* m = menus::FindMenu(menu);
  return m && std::any_of(m->items.begin(), m->items.end(), IsFrameButton);
}

// Uses RemoveMenu, not DeleteMenu: the icon's popup is the child's system menu, which DeleteMenu
// would destroy along with the item.
void RemoveFrameButtons(ClientState& st) {
  const menus::Menu* menu = menus::FindMenu(st.buttonsMenu);
  if (menu)
    for (int i = static_cast<int>(menu->items.size()) - 1; i >= 0; --i)
      if (IsFrameButton(menu->items[static_cast<std::size_t>(i)]))
        RemoveMenu(st.buttonsMenu, static_cast<UINT>(i), MF_BYPOSITION);
  st.buttonsMenu = nullptr;
  st.buttonsChild = nullptr;
}

// The maximized active child that shows its icon and buttons on the frame's menu bar, or null.
HWND ButtonsChild(const ClientState& st) {
  const HWND child = st.active;
  // A child that is gone or no longer maximized counts as none, which makes the caller take its
  // buttons away.
  if (!child || !IsWindow(child) || !IsZoomed(child)) return nullptr;
  return (GetWindowLongW(child, GWL_STYLE) & WS_SYSMENU) ? child : nullptr;
}

void AddFrameButtons(ClientState& st, HMENU menu, HWND child) {
  const HMENU systemMenu = GetSystemMenu(child, FALSE);
  InsertMenuW(menu, 0, MF_BYPOSITION | MF_BITMAP | (systemMenu ? MF_POPUP : 0), reinterpret_cast<UINT_PTR>(systemMenu),
              reinterpret_cast<LPCWSTR>(HBMMENU_SYSTEM));
  // The child's handle travels as item data, from which the menu bar finds the icon to paint. It
  // is set by position 0, so the icon must have been inserted there already.
  MENUITEMINFOW data;
  data.fMask = MIIM_DATA;
  data.dwItemData = reinterpret_cast<ULONG_PTR>(child);
  SetMenuItemInfoW(menu, 0, TRUE, &data);
  // The bar moves everything from its first right-justified item to the row's right end, so these
  // three stay together in the order they are appended.
  AppendMenuW(menu, MF_BITMAP | MF_RIGHTJUSTIFY, SC_MINIMIZE, reinterpret_cast<LPCWSTR>(HBMMENU_MBAR_MINIMIZE));
  AppendMenuW(menu, MF_BITMAP | MF_RIGHTJUSTIFY, SC_RESTORE, reinterpret_cast<LPCWSTR>(HBMMENU_MBAR_RESTORE));
  AppendMenuW(menu, MF_BITMAP | MF_RIGHTJUSTIFY, SC_CLOSE, reinterpret_cast<LPCWSTR>(HBMMENU_MBAR_CLOSE));
  st.buttonsMenu = menu;
  st.buttonsChild = child;
}

}  // namespace

void RefreshWindowList(HWND client) {
  const auto st = StateOf(client);
  if (!st) return;
  RemoveWindowList(*st);
  if (!IsMenu(st->windowMenu)) return;
  bool separated = false;
  std::size_t number = 0;
  // Numbers count visible children, ids count all of them: with firstChildId 100 and the second of
  // three children hidden, the entries are "&1" with id 100 and "&2" with id 102, and the id still
  // leads to the right child.
  for (std::size_t i = 0; i < st->children.size() && number < kListedChildren; ++i) {
    const HWND child = st->children[i];
    if (!IsWindow(child) || !IsWindowVisible(child)) continue;
    // Added only ahead of the first entry, so a client without visible children leaves no stray
    // separator.
    if (!separated) AppendMenuW(st->windowMenu, MF_SEPARATOR, 0, nullptr);
    separated = true;
    const std::u16string label =
        u"&" + std::u16string(1, static_cast<char16_t>(u'1' + number++)) + u" " + TitleOf(child);
    AppendMenuW(st->windowMenu, MF_STRING | (child == st->active ? MF_CHECKED : MF_UNCHECKED),
                static_cast<UINT_PTR>(st->firstChildId + i), label.c_str());
  }
  st->listed = separated;
}

void RefreshFrameButtons(HWND client) {
  const auto st = StateOf(client);
  if (!st) return;
  const HWND child = ButtonsChild(*st);
  const HMENU menu = GetMenu(st->frame);
  // A menu its owner filled again in place has lost the buttons while keeping its handle.
  if (menu == st->buttonsMenu && child == st->buttonsChild && (!child || HoldsFrameButtons(menu))) return;
  // Cleans the menu that received the buttons, which may differ from the frame's present one after
  // a SetMenu.
  RemoveFrameButtons(*st);
  if (child && menu) AddFrameButtons(*st, menu, child);
  // Changing items does not repaint the bar; this also discards its measured widths.
  DrawMenuBar(st->frame);
}

void RemoveMenuAdditions(HWND client) {
  const auto st = StateOf(client);
  if (!st) return;
  RemoveWindowList(*st);
  RemoveFrameButtons(*st);
}

}  // namespace win::mdi
