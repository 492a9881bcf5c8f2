/*
 * Turns the reflected notifications of a button window into clicks, and takes over an action's
 * checked state without raising one.
 */
#include "classlib/stdctrls/ButtonControl.h"

#include "classlib/stdctrls/ButtonActionLink.h"
#include "platform/ScopeGuard.h"
#include "platform/controls/Button.h"

namespace cl {

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetControlStyle(csSetCaption | csDoubleClicks);
}

void TButtonControl::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    if (message.WParamHi() == win::BN_CLICKED)
      Clicked();
    else if (message.WParamHi() == win::BN_DOUBLECLICKED)
      DblClick();
    // Other notifications end here too and don't reach the base class.
    return;
  }
  TWinControl::WndProc(message);
}

std::unique_ptr<TControlActionLink> TButtonControl::CreateActionLink() {
  return std::make_unique<TButtonActionLink>(this);
}

void TButtonControl::ActionChange(TBasicAction* sender, bool checkDefaults) {
  TWinControl::ActionChange(sender, checkDefaults);
  const auto* action = dynamic_cast<const TCustomAction*>(sender);
  // With checkDefaults on, a control that is already checked keeps its state; only an unchecked
  // one takes the action's.
  if (action && (!checkDefaults || !Checked())) SetCheckedSilently(action->Checked());
}

void TButtonControl::SetCheckedSilently(bool value) {
  // The action set the state: running it again from the click would loop.
  const win::TemporaryChange clicksDisabled(m_clicksDisabled, true);
  // Has no effect in this class; TCheckBox overrides it and asks ClicksDisabled before it clicks.
  SetChecked(value);
}

}  // namespace cl
