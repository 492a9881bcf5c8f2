/*
 * Keeps a control's caption, enabled, hint and visible values in step with its action. Each setter
 * first asks the matching test whether the control still shows the action's value, so one the
 * control has changed for itself is not overwritten.
 */
#include "classlib/controls/ControlActionLink.h"

#include "classlib/controls/Control.h"

namespace cl {

TControlActionLink::TControlActionLink(TControl* client) : TActionLink(client), m_control(client) {}

bool TControlActionLink::IsCaptionLinked() const {
  return TActionLink::IsCaptionLinked() && m_control->Caption() == CustomAction()->Caption();
}

bool TControlActionLink::IsEnabledLinked() const {
  return TActionLink::IsEnabledLinked() && m_control->Enabled() == CustomAction()->Enabled();
}

bool TControlActionLink::IsHintLinked() const {
  return TActionLink::IsHintLinked() && m_control->Hint() == CustomAction()->Hint();
}

bool TControlActionLink::IsVisibleLinked() const {
  return TActionLink::IsVisibleLinked() && m_control->Visible() == CustomAction()->Visible();
}

void TControlActionLink::SetCaption(const String& value) {
  // Compared with the action's caption as it stands at this call, so the action must pass the new
  // value on before storing it.
  if (IsCaptionLinked()) m_control->SetCaption(value);
}

void TControlActionLink::SetEnabled(bool value) {
  if (IsEnabledLinked()) m_control->SetEnabled(value);
}

void TControlActionLink::SetHint(const String& value) {
  if (IsHintLinked()) m_control->SetHint(value);
}

void TControlActionLink::SetVisible(bool value) {
  if (IsVisibleLinked()) m_control->SetVisible(value);
}

}  // namespace cl
