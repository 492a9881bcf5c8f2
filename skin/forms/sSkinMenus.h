#pragma once
// The menu skinner every skin manager owns, and the manager's menu settings. The manager needs
// of them: the cached border width dropped on a new skin, the switch of the menus with the skin,
// and the preparation of a popup window from its cached background. Drawing the items, building
// the popup backgrounds and hooking the application's menus fill these in.
#include <string>

#include "classlib/Persistent.h"
#include "platform/window/WindowTypes.h"

namespace cl {
class TBitmap;
class TMenuItem;
}  // namespace cl

namespace skin {

class TsSkinManager;

// Posted to the application window to prepare a popup window later: LParam is the command number
// of the menu item just drawn (the item may be gone when the message arrives), or the popup window.
inline constexpr win::UINT PreparePopupByItemMessage = 0xBCB3;
inline constexpr win::UINT PreparePopupByWindowMessage = 0xBCB4;

class TacMenuSupport : public cl::TPersistent {
  CL_CLASS(TacMenuSupport, cl::TPersistent)
 public:
  // The section painted behind the glyph column of popups.
  std::string IcoLineSkin;
};

class TsSkinableMenus : public cl::TPersistent {
  CL_CLASS(TsSkinableMenus, cl::TPersistent)
 public:
  explicit TsSkinableMenus(TsSkinManager* Manager) : m_manager(Manager) {}

  // The width of the MAINMENU border (3 when the mask gives none, 0 without the mask), looked up
  // when not known; -1 makes it unknown.
  int SkinBorderWidth();
  void SetSkinBorderWidth(int Value) { m_skinBorderWidth = Value; }

  bool MenusActive() const { return m_menusActive; }
  // Menus follow the manager's skin: skinned while it is applied.
  void UpdateMenuSkinning(bool SkinApplied);

  // The cached background of the popup whose items Item is one of, else of the popup window Wnd;
  // nil when none is cached.
  cl::TBitmap* FindPopupBackground(cl::TMenuItem* Item, win::HWND Wnd);
  void PreparePopupWindow(win::HWND Wnd, cl::TBitmap* Background);

 private:
  TsSkinManager* m_manager;
  int m_skinBorderWidth = -1;
  bool m_menusActive = false;
};

// Asks the default manager's application-window hook to prepare the popup window of Item.
void PostPreparePopup(const cl::TMenuItem& Item);
// The item a PreparePopupByItemMessage names; nil when it is gone.
cl::TMenuItem* PopupItemOfMessage(win::LPARAM LParam);

}  // namespace skin
