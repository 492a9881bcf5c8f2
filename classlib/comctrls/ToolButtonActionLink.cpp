/*
 * Passes an action's Checked and ImageIndex on to its tool button as long as the button still
 * agrees with the action.
 */
#include "classlib/comctrls/ToolButtonActionLink.h"

#include "classlib/comctrls/ToolBar.h"

namespace cl {

TToolButtonActionLink::TToolButtonActionLink(TToolButton* client) : TControlActionLink(client), m_button(client) {}

bool TToolButtonActionLink::IsCheckedLinked() const {
  // A button whose Down was set apart from the action no longer matches, so SetChecked leaves it
  // alone.
  return TControlActionLink::IsCheckedLinked() && m_button->Down() == CustomAction()->Checked();
}

bool TToolButtonActionLink::IsImageIndexLinked() const {
  return TControlActionLink::IsImageIndexLinked() && m_button->ImageIndex() == CustomAction()->ImageIndex();
}

void TToolButtonActionLink::SetChecked(bool value) {
  if (IsCheckedLinked()) m_button->SetDown(value);
}

void TToolButtonActionLink::SetImageIndex(int value) {
  if (IsImageIndexLinked()) m_button->SetImageIndex(value);
}

}  // namespace cl
