#pragma once
// THintAction: run by the application when its hint changes and no OnHint handler takes the change;
// components that show hints (a status bar with an automatic hint) carry out the action with its
// Hint.
#include "classlib/actnlist/Action.h"

namespace cl {

class THintAction : public TCustomAction {
  CL_CLASS(THintAction, TCustomAction)
 public:
  using TCustomAction::TCustomAction;
};

}  // namespace cl
