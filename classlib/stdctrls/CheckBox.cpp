/*
 * Steps the check state in the control and sends it to the window, whose style doesn't change the
 * mark by itself. Clicked picks the next state and SetState stores, shows and announces it.
 */
#include "classlib/stdctrls/CheckBox.h"

#include "platform/Api.h"
#include "platform/controls/Button.h"

namespace cl {

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 97, 17); }

void TCheckBox::SetState(TCheckBoxState state) {
  // Also ends the recursion when a click handler sets the same state again.
  if (state == m_state) return;
  m_state = state;
  if (HandleAllocated()) win::SendMessageA(Handle(), win::BM_SETCHECK, static_cast<win::WPARAM>(m_state), 0);
  if (!ClicksDisabled()) Click();
}

void TCheckBox::CreateParams(TCreateParams& params) {
  TButtonControl::CreateParams(params);
  CreateSubClass(params, "BUTTON");
  params.Style |= win::BS_3STATE;
}

void TCheckBox::CreateWnd() {
  TButtonControl::CreateWnd();
  // A new window starts unchecked, whatever was set before.
  win::SendMessageA(Handle(), win::BM_SETCHECK, static_cast<win::WPARAM>(m_state), 0);
}

void TCheckBox::Clicked() {
  switch (m_state) {
    case cbUnchecked: SetState(cbChecked); break;
    case cbChecked: SetState(m_allowGrayed ? cbGrayed : cbUnchecked); break;
    case cbGrayed: SetState(cbUnchecked); break;
  }
}

}  // namespace cl
