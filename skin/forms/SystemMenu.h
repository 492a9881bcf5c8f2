#pragma once
// The skinned form's own system menu, and the rules of which window commands (and caption buttons)
// a form shows and allows. While the provider keeps WS_SYSMENU off the window, the system neither
// draws nor opens the real menu; this one stands in for it.
#include <string>

#include "classlib/menus/PopupMenu.h"

namespace cl {
class TCustomForm;
class TMenuItem;
}  // namespace cl

namespace skin {

class TsSkinProvider;

// The caption of a standard window command (SC_RESTORE ... SC_CLOSE) where the system gives none.
const char* StandardCommandCaption(win::UINT Command);

// The name of the skins submenu; its items are named after it, followed by their index.
inline const std::string SkinSelectItemName = "SkinSelectItem";

class TsSystemMenu : public cl::TPopupMenu {
  CL_CLASS(TsSystemMenu, cl::TPopupMenu)
 public:
  // Made without owner: the provider keeps it.
  TsSystemMenu(cl::TComponent* Owner, TsSkinProvider* Provider);

  // The standard window commands with the real system menu's captions, and the items the application
  // added to the real menu.
  void BuildSystemMenuItems();
  // Rebuild recreates the items from the real system menu first; then the items follow the rules.
  void UpdateSystemMenuItems(bool Rebuild);
  // The "Available skins" submenu at the top, one radio item per skin the manager lists.
  void BuildSkinChoiceMenu();
  // Shows the menu at a screen point; a chosen command goes to the form as WM_SYSCOMMAND.
  void DropSystemMenu(int X, int Y);

  bool VisibleClose() const;
  bool VisibleMax() const;
  bool VisibleMin() const;
  bool VisibleRestore() const;
  bool VisibleSize() const;
  bool EnabledMax() const;
  bool EnabledMin() const;
  bool EnabledMove() const;
  bool EnabledRestore() const;
  bool EnabledSize() const;

 private:
  cl::TMenuItem* AddItem(const char* Name, const cl::String& Caption, win::UINT Command, bool Posted);
  void AddSeparator();
  cl::TMenuItem* Item(const char* Name) const;
  // Frees the skins submenu and its separator when the menu begins with them.
  void DropSkinChoiceMenu();
  bool IsIconic() const;
  bool IsMDIChild() const;

  int m_extraCount = 0;
  TsSkinProvider* m_provider;
  cl::TCustomForm* m_form;
};

}  // namespace skin
