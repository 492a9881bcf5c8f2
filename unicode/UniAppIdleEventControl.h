#pragma once
// An invisible control on the main form whose one action, updated by the class library at idle
// time, brings the application's wide hint in step with the control under the mouse.
#include "classlib/actnlist/Action.h"
#include "classlib/controls/Control.h"

namespace uni {

class TUniAppIdleEventControl : public cl::TControl {
  CL_CLASS(TUniAppIdleEventControl, cl::TControl)
 public:
  // Put on the application's main form, shown, with its action.
  explicit TUniAppIdleEventControl(cl::TComponent* owner);

  cl::TAction* IdleAction() const { return m_action; }

 private:
  void IdleHintUpdate(cl::TObject* sender);

  cl::TAction* m_action;
};

}  // namespace uni
