/*
 * Builds a window's system menu on demand and keeps it attached to that window. GetSystemMenu
 * finds the stored copy, drops it on revert or when its handle is no longer a menu, builds a new
 * one if needed and then refreshes the item states from the window's styles.
 */
#include "platform/menus/SystemMenu.h"

#include <memory>

#include "platform/menus/MenuTable.h"
#include "platform/menus/Menus.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOwned.h"
#include "platform/window/WindowState.h"

namespace win {
namespace menus {
namespace {

struct StandardItem {
  WPARAM command;
  const char16_t* text;
};

// A null text marks the separator.
constexpr StandardItem kStandardItems[] = {
    {SC_RESTORE, u"&Restore"},   {SC_MOVE, u"&Move"}, {SC_SIZE, u"&Size"},           {SC_MINIMIZE, u"Mi&nimize"},
    {SC_MAXIMIZE, u"Ma&ximize"}, {0, nullptr},        {SC_CLOSE, u"&Close\tAlt+F4"},
};

// The window's own copy; the default procedure throws it away at WM_NCDESTROY (a destructor may
// not call the platform, see WindowOwned.h).
struct SystemMenuCopy {
  HMENU menu;
};

HMENU Build(HWND hwnd) {
  const HMENU menu = CreatePopupMenu();
  FindMenu(menu)->systemOwner = hwnd;
  for (const StandardItem& item : kStandardItems) {
    if (item.text)
      AppendMenuW(menu, MF_STRING, item.command, item.text);
    else
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  }
  return menu;
}

// A maximized window, for example, has Restore enabled and Move, Size and Maximize greyed. Items
// are addressed by command, so their position does not matter.
void UpdateStates(HMENU menu, const wm::Window& w) {
  const DWORD style = w.style;
  const bool minimized = (style & WS_MINIMIZE) != 0, maximized = (style & WS_MAXIMIZE) != 0;
  const auto set = [&](WPARAM command, bool enabled) {
    EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  };
  set(SC_RESTORE, minimized || maximized);
  set(SC_MOVE, !maximized);
  set(SC_SIZE, (style & WS_THICKFRAME) && !minimized && !maximized);
  set(SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimized);
  set(SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !maximized);
  set(SC_CLOSE, !(w.cls->style & CS_NOCLOSE));
  // The default item is Restore while minimized, otherwise Close.
  SetMenuDefaultItem(menu, static_cast<UINT>(minimized ? SC_RESTORE : SC_CLOSE), FALSE);
}

}  // namespace
}  // namespace menus

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  const wm::Window* w = wm::Find(hwnd);
  // MDI children are the only child windows with a system menu.
  if (!w || w->isDesktop || ((w->style & WS_CHILD) && !(w->exStyle & WS_EX_MDICHILD))) return nullptr;
  auto copy = FindWindowOwned<menus::SystemMenuCopy>(hwnd);
  if (copy && (revert || !IsMenu(copy->menu))) {
    // SystemMenuCopy is a bare handle that destroys nothing itself, so the menu has to go before
    // the record is detached.
    DestroyMenu(copy->menu);
    DetachFromWindow<menus::SystemMenuCopy>(hwnd);
    copy = nullptr;
  }
  if (revert) return nullptr;
  if (!copy) {
    // WS_SYSMENU counts only when a copy has to be made; an existing one outlives the style.
    if (!(w->style & WS_SYSMENU)) return nullptr;
    copy = AttachToWindow(hwnd, std::make_shared<menus::SystemMenuCopy>(menus::SystemMenuCopy{menus::Build(hwnd)}));
  }
  // Runs on every request, so enabled or grey states a program set on the standard commands are
  // overwritten here.
  menus::UpdateStates(copy->menu, *w);
  return copy->menu;
}

}  // namespace win
