/*
 * Keeps at most one radio button checked among those of a parent by having the newly checked one
 * turn the others off. The window has the plain BS_RADIOBUTTON style and doesn't check itself, so
 * a user's click also ends in SetChecked, which updates field, tab stop and window together.
 */
#include "classlib/stdctrls/RadioButton.h"

#include "platform/Api.h"
#include "platform/controls/Button.h"

namespace cl {

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) {
  SetBounds(0, 0, 113, 17);
  SetTabStop(false);
}

void TRadioButton::SetChecked(bool value) {
  if (value == m_checked) return;
  m_checked = value;
  // Tab thus stops at the checked button only.
  SetTabStop(value);
  if (HandleAllocated())
    win::SendMessageA(Handle(), win::BM_SETCHECK, value ? win::BST_CHECKED : win::BST_UNCHECKED, 0);
  // Ends the chain: a sibling being turned off neither visits its own siblings nor raises a click.
  if (!value) return;
  TurnSiblingsOff();
  // Comes last, so a handler already finds the other buttons turned off.
  if (!ClicksDisabled()) Click();
}

void TRadioButton::TurnSiblingsOff() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i)
    if (auto* sibling = dynamic_cast<TRadioButton*>(Parent()->Controls(i)); sibling && sibling != this)
      sibling->SetChecked(false);
}

void TRadioButton::CreateParams(TCreateParams& params) {
  TButtonControl::CreateParams(params);
  CreateSubClass(params, "BUTTON");
  params.Style |= win::BS_RADIOBUTTON;
}

void TRadioButton::CreateWnd() {
  TButtonControl::CreateWnd();
  win::SendMessageA(Handle(), win::BM_SETCHECK, m_checked ? win::BST_CHECKED : win::BST_UNCHECKED, 0);
}

}  // namespace cl
