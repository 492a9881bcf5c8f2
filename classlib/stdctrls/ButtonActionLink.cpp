/*
 * Passes an action's checked state on to its button only while the two still agree, so a button
 * that was set differently keeps its own state.
 */
#include "classlib/stdctrls/ButtonActionLink.h"

#include "classlib/stdctrls/ButtonControl.h"

namespace cl {

TButtonActionLink::TButtonActionLink(TButtonControl* client) : TControlActionLink(client), m_button(client) {}

bool TButtonActionLink::IsCheckedLinked() const {
  return TControlActionLink::IsCheckedLinked() && m_button->Checked() == CustomAction()->Checked();
}

void TButtonActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) m_button->SetCheckedSilently(value);
}

}  // namespace cl
