// The application's part in actions: an action nobody handled is carried out by the first
// component of a form that takes it, and idle time brings the controls' actions up to date.
#include "classlib/actnlist/BasicAction.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/Screen.h"

namespace cl {
namespace {

bool ExecuteOnTree(TControl* control, TBasicAction* action) {
  if (control->ExecuteAction(action)) return true;
  if (auto* parent = dynamic_cast<TWinControl*>(control))
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (ExecuteOnTree(parent->Controls(i), action)) return true;
  return false;
}

void UpdateTree(TControl* control) {
  control->InitiateAction();
  if (auto* parent = dynamic_cast<TWinControl*>(control))
    for (int i = 0; i < parent->ControlCount(); ++i) UpdateTree(parent->Controls(i));
}

}  // namespace

bool TApplication::DispatchAction(TBasicAction* action) {
  if (!action) return false;
  TCustomForm* const active = Screen ? Screen->ActiveForm() : nullptr;
  if (active && ExecuteOnTree(active, action)) return true;
  return m_mainForm && m_mainForm != active && ExecuteOnTree(m_mainForm, action);
}

void TApplication::UpdateActions() {
  if (!Screen) return;
  // An update may close a form: take the list first, and skip forms that went meanwhile.
  std::vector<TCustomForm*> forms;
  for (int i = 0; i < Screen->FormCount(); ++i) forms.push_back(Screen->Forms(i));
  for (TCustomForm* form : forms) {
    bool stillThere = false;
    for (int i = 0; i < Screen->FormCount() && !stillThere; ++i) stillThere = Screen->Forms(i) == form;
    if (stillThere && form->Visible()) UpdateTree(form);
  }
}

}  // namespace cl
