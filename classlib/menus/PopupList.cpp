/*
 * Serves the listed popup menus from one window of its own. A message is offered to the menus in
 * the order they were added until one handles it; the rest goes to the default window procedure,
 * and a selection message sets the application's hint on the way. The list holds plain pointers,
 * so a menu has to take itself off before it is destroyed.
 */
#include "classlib/menus/PopupList.h"

#include <algorithm>

#include "classlib/controls/ObjectInstance.h"
#include "classlib/forms/Application.h"
#include "classlib/menus/Menu.h"
#include "platform/menus/Menus.h"
#include "platform/window/DefWindowProc.h"

namespace cl {

TPopupList* PopupList = nullptr;

TPopupList::TPopupList() {
  m_window = AllocateHWnd([this](TMessage& message) { WndProc(message); });
}

TPopupList::~TPopupList() { DeallocateHWnd(m_window); }

void TPopupList::Add(TMenu* menu) {
  if (std::find(m_menus.begin(), m_menus.end(), menu) == m_menus.end()) m_menus.push_back(menu);
}

void TPopupList::Remove(TMenu* menu) {
  m_menus.erase(std::remove(m_menus.begin(), m_menus.end(), menu), m_menus.end());
}

TMenuItem* TPopupList::FindSelected(const TMessage& menuSelect) const {
  const win::UINT flags = menuSelect.WParamHi();
  if (flags == 0xFFFF && menuSelect.LParam == 0) return nullptr;  // the menu closed
  const auto menu = reinterpret_cast<win::HMENU>(menuSelect.LParam);
  for (TMenu* listed : m_menus) {
    // With MF_POPUP the low word is the entry's position in its menu, not a command, so the
    // submenu at that position is looked up and matched instead.
    TMenuItem* item = (flags & win::MF_POPUP) ? listed->FindItemOfSubmenu(win::GetSubMenu(menu, menuSelect.WParamLo()))
                                              : listed->FindItem(menuSelect.WParamLo());
    if (item) return item;
  }
  return nullptr;
}

void TPopupList::WndProc(TMessage& message) {
  // A menu's handler may free menus of the list: walk a copy, skipping those gone meanwhile.
  const std::vector<TMenu*> menus = m_menus;
  for (TMenu* menu : menus) {
    if (std::find(m_menus.begin(), m_menus.end(), menu) == m_menus.end()) continue;
    if (menu->DispatchMenuMessage(message)) return;
  }
  if (message.Msg == win::WM_MENUSELECT && Application) {
    const TMenuItem* item = FindSelected(message);
    // A closed menu or an entry of no listed menu clears the hint.
    Application->SetHint(item ? GetLongHint(item->Hint()) : String());
  }
  message.Result = win::DefWindowProcA(m_window, message.Msg, message.WParam, message.LParam);
}

}  // namespace cl
