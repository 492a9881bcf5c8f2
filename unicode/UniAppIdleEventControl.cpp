/*
 * Uses an action's update event as an idle tick that offers the wide hint under the mouse to
 * WideApplication.
 */
#include "unicode/UniAppIdleEventControl.h"

#include "classlib/forms/Application.h"
#include "platform/system/CodePage.h"
#include "unicode/UniApplication.h"
#include "unicode/WideControlText.h"

namespace uni {

TUniAppIdleEventControl::TUniAppIdleEventControl(cl::TComponent* owner)
    : cl::TControl(owner), m_action(cl::NewComponent<cl::TAction>(this)) {
  SetParentFont(false);
  SetBounds(0, 0, 0, 0);
  if (cl::Application && cl::Application->MainForm()) SetParent(cl::Application->MainForm());
  SetVisible(true);
  m_action->OnUpdate = [this](cl::TObject* sender) { IdleHintUpdate(sender); };
  SetAction(m_action);
}

void TUniAppIdleEventControl::IdleHintUpdate(cl::TObject*) {
  if (!cl::Application || !WideApplication) return;
  const cl::WideString hint = WideLongHint(WideControlChainHint(cl::MouseControl()));
  // The hint is passed on only while its 8-bit form is the application's current hint, so a hint
  // set from elsewhere isn't replaced.
  if (win::WideToAnsi(hint) == cl::Application->Hint()) WideApplication->SetHint(hint);
}

}  // namespace uni
