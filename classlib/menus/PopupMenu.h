#pragma once
// TPopupMenu: a menu shown at a screen point. Popup raises OnPopup, shows the menu and returns when
// it closes; the chosen item's OnClick follows from the message loop, as the platform posts the
// choice to the popup list's window.
#include "classlib/menus/Menu.h"

namespace cl {

enum TPopupAlignment { paLeft, paRight, paCenter };

// How the popup unfolds. The platform's menus appear at once, so the set only travels with the
// menu for code that asks for it.
enum TMenuAnimationFlag : unsigned {
  maLeftToRight = 1u << 0,
  maRightToLeft = 1u << 1,
  maTopToBottom = 1u << 2,
  maBottomToTop = 1u << 3,
  maNone = 1u << 4,
};
using TMenuAnimation = unsigned;

class TPopupMenu : public TMenu {
  CL_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  void Popup(int x, int y);
  // False: the menu is not shown by the control or icon it belongs to.
  bool AutoPopup() const { return m_autoPopup; }
  void SetAutoPopup(bool value) { m_autoPopup = value; }
  // The component whose menu this is while it is shown.
  TComponent* PopupComponent() const { return m_popupComponent; }
  void SetPopupComponent(TComponent* component) { m_popupComponent = component; }
  TPopupAlignment Alignment() const { return m_alignment; }
  void SetAlignment(TPopupAlignment value) { m_alignment = value; }
  TMenuAnimation MenuAnimation() const { return m_menuAnimation; }
  void SetMenuAnimation(TMenuAnimation value) { m_menuAnimation = value; }
  // The window that receives the menu's messages: the popup list's (PopupList.h).
  win::HWND Window() const;

  TNotifyEvent OnPopup;

 protected:
  win::HMENU CreateMenuHandle() override;

 private:
  TPopupAlignment m_alignment = paLeft;
  TMenuAnimation m_menuAnimation = 0;
  bool m_autoPopup = true;
  TComponent* m_popupComponent = nullptr;
};

}  // namespace cl
