#include "classlib/menus/PopupMenu.h"

#include "classlib/controls/ObjectInstance.h"
#include "platform/menus/MenuTracking.h"
#include "platform/menus/Menus.h"
#include "platform/window/DefWindowProc.h"

namespace cl {

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {
  m_window = AllocateHWnd([this](TMessage& message) { WndProc(message); });
}

TPopupMenu::~TPopupMenu() { DeallocateHWnd(m_window); }

win::HMENU TPopupMenu::CreateMenuHandle() { return win::CreatePopupMenu(); }

void TPopupMenu::Popup(int x, int y) {
  CallEvent(OnPopup, this);
  // Before the handle is taken: a state the update changes rebuilds the menu.
  Items()->InitiateActions();
  static constexpr win::UINT kAlignments[] = {win::TPM_LEFTALIGN, win::TPM_RIGHTALIGN, win::TPM_CENTERALIGN};
  win::TrackPopupMenu(Handle(), kAlignments[m_alignment] | win::TPM_RIGHTBUTTON, x, y, 0, m_window, nullptr);
}

void TPopupMenu::WndProc(TMessage& message) {
  if (DispatchMenuMessage(message)) return;
  message.Result = win::DefWindowProcA(m_window, message.Msg, message.WParam, message.LParam);
}

}  // namespace cl
