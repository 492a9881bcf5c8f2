/*
 * Keeps a popup menu in the shared popup list from construction to destruction, and shows it with
 * that list's window as the receiver of its messages.
 */
#include "classlib/menus/PopupMenu.h"

#include "classlib/menus/PopupList.h"
#include "platform/menus/MenuTracking.h"
#include "platform/menus/Menus.h"

namespace cl {

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {
  if (PopupList) PopupList->Add(this);
}

TPopupMenu::~TPopupMenu() {
  if (PopupList) PopupList->Remove(this);
}

win::HWND TPopupMenu::Window() const { return PopupList ? PopupList->Window() : nullptr; }

win::HMENU TPopupMenu::CreateMenuHandle() { return win::CreatePopupMenu(); }

void TPopupMenu::Popup(int x, int y) {
  CallEvent(OnPopup, this);
  // Before the handle is taken: a state the update changes rebuilds the menu.
  Items()->InitiateActions();
  // Indexed by TPopupAlignment, so the order has to stay left, right, centre.
  static constexpr win::UINT kAlignments[] = {win::TPM_LEFTALIGN, win::TPM_RIGHTALIGN, win::TPM_CENTERALIGN};
  win::TrackPopupMenu(Handle(), kAlignments[m_alignment] | win::TPM_RIGHTBUTTON, x, y, 0, Window(), nullptr);
}

}  // namespace cl
