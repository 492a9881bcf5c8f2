// The default manager's hook on the application window: popup windows that the menu painter could
// not reach while drawing are prepared here, from their cached backgrounds.
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupList.h"
#include "platform/menus/MenuTracking.h"
#include "platform/window/Messages.h"
#include "platform/window/WindowPos.h"
#include "skin/data/sSkinManager.h"

namespace skin {

namespace {

// The popup window showing the items of Item's menu: the window under the middle of its first item.
win::HWND PopupWindowOf(cl::TMenuItem& Item) {
  cl::TMenuItem* menu = Item.Parent();
  if (!menu) return nullptr;
  const win::HMENU handle = menu->Handle();
  win::RECT r{};
  if (!win::GetMenuItemRect(nullptr, handle, 0, &r) &&
      !(cl::PopupList && win::GetMenuItemRect(cl::PopupList->Window(), handle, 0, &r)))
    return nullptr;
  return win::WindowFromPoint({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// The item a PreparePopupByItemMessage names; nil when it is gone.
cl::TMenuItem* PopupItemOfMessage(win::LPARAM LParam) {
  return LParam > 0 ? cl::TMenuItem::FindByCommand(static_cast<win::UINT>(LParam)) : nullptr;
}

}  // namespace

bool TsSkinManager::MainWindowHook(cl::TMessage& Message) {
  if (!m_skinnedPopups) return false;
  switch (Message.Msg) {
    case win::WM_THEMECHANGED: return true;
    case PreparePopupByItemMessage:
      if (cl::TMenuItem* item = PopupItemOfMessage(Message.LParam))
        if (const win::HWND popup = PopupWindowOf(*item)) PreparePopup(item, popup);
      return true;
    case PreparePopupByWindowMessage:
      if (Message.LParam) PreparePopup(nullptr, reinterpret_cast<win::HWND>(Message.LParam));
      return true;
    default: return false;
  }
}

void TsSkinManager::PreparePopup(cl::TMenuItem* Item, win::HWND Wnd) {
  if (m_menuSkinner) m_menuSkinner->PreparePopup(Item, Wnd);
}

}  // namespace skin
