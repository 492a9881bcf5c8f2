/*
 * Builds the form in two passes: the first creates each component, names it, parents it and sets
 * its values, the second calls Loaded. A Loaded override can therefore rely on the components of
 * later entries too.
 */
#include "classlib/forms/FormDescription.h"

#include "classlib/Format.h"

namespace cl {

void TFormDescription::ApplyTo(TCustomForm& form) const {
  form.Loading();
  form.SetControlState(form.ControlState() | csReadingState);
  std::vector<TComponent*> loaded{&form};
  if (m_formProperties) m_formProperties(form);
  for (const Entry& entry : m_entries) {
    TComponent* component = entry.create(form);
    component->Loading();
    loaded.push_back(component);
    component->SetName(entry.name);
    if (auto* control = dynamic_cast<TControl*>(component)) {
      control->SetControlState(control->ControlState() | csReadingState);
      TWinControl* parent = &form;
      if (!entry.parent.empty()) {
        // Each component is named as soon as it exists, so an entry listed before its parent's
        // entry throws here.
        parent = dynamic_cast<TWinControl*>(form.FindComponent(entry.parent));
        if (!parent) throw EComponentError(Format("Parent control '%s' of '%s' not found", {entry.parent, entry.name}));
      }
      control->SetParent(parent);
    }
    if (entry.set) entry.set(*component);
  }
  for (TComponent* component : loaded) component->Loaded();
}

}  // namespace cl
