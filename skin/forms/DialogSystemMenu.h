#pragma once
// TacSystemMenu: the system menu of a foreign dialog that the dialog adapter skins. The adapter takes
// WS_SYSMENU off the window, so the system opens no menu of its own; this one stands in for it with
// the six window commands, each sent to the dialog as WM_SYSCOMMAND.
#include "classlib/menus/PopupMenu.h"

namespace cl {
class TMenuItem;
}

namespace skin {

class TacDialogWnd;

class TacSystemMenu : public cl::TPopupMenu {
  CL_CLASS(TacSystemMenu, cl::TPopupMenu)
 public:
  explicit TacSystemMenu(cl::TComponent* Owner);

  // Shows and enables each item as the dialog's styles and state allow.
  void UpdateDialogSystemMenu();
  // Brings the items up to date and shows the menu at a screen point.
  void DropAt(int X, int Y);

  // The adapter whose window the commands go to.
  TacDialogWnd* DialogWnd = nullptr;
  cl::TMenuItem* miRestore = nullptr;
  cl::TMenuItem* miMove = nullptr;
  cl::TMenuItem* miSize = nullptr;
  cl::TMenuItem* miMinimize = nullptr;
  cl::TMenuItem* miMaximize = nullptr;
  cl::TMenuItem* miClose = nullptr;

 private:
  // Refresh: the items are brought up to date after the command.
  cl::TMenuItem* AddCommand(const char* Name, win::UINT Command, bool Refresh);
};

}  // namespace skin
