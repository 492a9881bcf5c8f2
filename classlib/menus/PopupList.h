#pragma once
// TPopupList: the one window that the shown popup menus report to (commands, opened submenus,
// selections, owner drawing), and the list of the menus it serves. A selection makes the chosen
// item's long hint the application's hint. PopupList is the list in force; a replacement list
// takes over by setting it.
#include <vector>

#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace cl {

class TMenu;
class TMenuItem;

class TPopupList {
 public:
  TPopupList();
  virtual ~TPopupList();
  TPopupList(const TPopupList&) = delete;
  TPopupList& operator=(const TPopupList&) = delete;

  win::HWND Window() const { return m_window; }
  void Add(TMenu* menu);
  void Remove(TMenu* menu);
  int Count() const { return static_cast<int>(m_menus.size()); }
  TMenu* Items(int index) const { return m_menus.at(static_cast<std::size_t>(index)); }
  // The item a WM_MENUSELECT names (by command, or by submenu for a submenu entry), nullptr when
  // it is none of the listed menus' items.
  TMenuItem* FindSelected(const TMessage& menuSelect) const;

 protected:
  virtual void WndProc(TMessage& message);

 private:
  win::HWND m_window = nullptr;
  std::vector<TMenu*> m_menus;
};

extern TPopupList* PopupList;

}  // namespace cl
