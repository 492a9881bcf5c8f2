#pragma once
// TUniPopupList: the popup list of the Unicode layer. It takes over from the class library's list
// while it lives, and makes the wide hint of a selected menu item the application's wide hint.
#include "classlib/menus/PopupList.h"

namespace uni {

class TUniPopupList : public cl::TPopupList {
 public:
  // Becomes PopupList, with the menus of the list in force; gives both back when it goes.
  TUniPopupList();
  ~TUniPopupList() override;

 protected:
  void WndProc(cl::TMessage& message) override;

 private:
  cl::TPopupList* m_previous;
};

extern TUniPopupList* WidePopupList;

}  // namespace uni
