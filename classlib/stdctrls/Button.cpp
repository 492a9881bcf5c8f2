/*
 * Gives a push button its part in the form's keyboard handling. CM_FOCUSCHANGED settles whether
 * the button is active and sets its look to match; CM_DIALOGKEY then relies on that to turn Enter
 * or Escape into a click. SetDefault performs the focus message on the button itself, so that the
 * choice is made again.
 */
#include "classlib/stdctrls/Button.h"

#include "classlib/forms/Form.h"
#include "platform/Api.h"
#include "platform/controls/Button.h"

namespace cl {

TButton::TButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 75, 25); }

void TButton::SetDefault(bool value) {
  if (value == m_default) return;
  m_default = value;
  if (!HandleAllocated()) return;
  // Whichever button has the focus now decides again who is active.
  TCustomForm* form = GetParentForm(this);
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<win::LPARAM>(form ? form->ActiveControl() : nullptr));
}

void TButton::Click() {
  // Zero stands for no result and leaves the form's own alone.
  if (m_modalResult != 0)
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(m_modalResult);
  TButtonControl::Click();
}

void TButton::CreateParams(TCreateParams& params) {
  TButtonControl::CreateParams(params);
  CreateSubClass(params, "BUTTON");
  params.Style |= m_default ? win::BS_DEFPUSHBUTTON : win::BS_PUSHBUTTON;
}

void TButton::SetButtonStyle(bool isDefault) {
  if (!HandleAllocated()) return;
  const win::DWORD style = isDefault ? win::BS_DEFPUSHBUTTON : win::BS_PUSHBUTTON;
  // The style is sent only when it differs, as BM_SETSTYLE with 1 also redraws the button.
  if ((win::GetWindowLongA(Handle(), win::GWL_STYLE) & win::BS_TYPEMASK) != style)
    win::SendMessageA(Handle(), win::BM_SETSTYLE, style, 1);
}

void TButton::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_FOCUSCHANGED: {
      auto* focused = reinterpret_cast<TControl*>(message.LParam);
      // A focused button takes Enter for itself. With the focus on another kind of control, or on
      // none, the default button gets it.
      m_active = dynamic_cast<TButton*>(focused) ? focused == this : m_default;
      SetButtonStyle(m_active);
      return;
    }
    case CM_DIALOGKEY: {
      const bool enter = message.WParam == win::VK_RETURN && m_active;
      const bool escape = message.WParam == win::VK_ESCAPE && m_cancel;
      // The high bit tells that Alt is down; Alt+Enter and Alt+Escape are not for the button.
      const bool plain = (win::GetKeyState(static_cast<int>(win::VK_MENU)) & 0x8000) == 0;
      if ((enter || escape) && plain && CanFocus()) {
        Click();
        message.Result = 1;
      }
      return;
    }
    default: break;
  }
  TButtonControl::WndProc(message);
}

}  // namespace cl
