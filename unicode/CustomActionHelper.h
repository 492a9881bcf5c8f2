#pragma once
// Wide captions and hints of actions. An action that supports IWideHintAction keeps them in a
// TCustomActionHelper among its owned components, in step with its 8-bit Caption and Hint; other
// actions answer their 8-bit texts widened.
#include "classlib/actnlist/Action.h"

namespace uni {

// The mark of an action with wide texts (TUniAction, TUniHintAction).
class IWideHintAction {
 public:
  virtual ~IWideHintAction() = default;
};

// One wide text of an action, and what a write in progress is setting.
struct TWideActionText {
  cl::WideString Value;
  bool Setting = false;
  cl::WideString BeingSet;
  cl::String AnsiBeingSet;
  // The text when the write began: what the action still shows while its clients hear of the
  // change, before its 8-bit text moves on.
  cl::WideString Before;
};

class TCustomActionHelper : public cl::TComponent {
  CL_CLASS(TCustomActionHelper, cl::TComponent)
 public:
  // Owned by its action.
  explicit TCustomActionHelper(cl::TComponent* action);

  cl::TCustomAction* Action() const { return m_action; }
  TWideActionText Caption;
  TWideActionText Hint;

 private:
  cl::TCustomAction* m_action;
};

// EAssertionFailed for a nil action; nullptr for an action without wide texts; otherwise its
// helper, made when missing.
TCustomActionHelper* FindActionHelper(cl::TCustomAction* action);

cl::WideString GetWideActionCaption(cl::TCustomAction* action);
void SetWideActionCaption(cl::TCustomAction* action, const cl::WideString& caption);
cl::WideString GetWideActionHint(cl::TCustomAction* action);
void SetWideActionHint(cl::TCustomAction* action, const cl::WideString& hint);

// What a client of the action should show when the action tells it of a new 8-bit text: the wide
// text being set while a wide write runs, the 8-bit text widened otherwise.
cl::WideString IncomingWideActionCaption(cl::TCustomAction* action, const cl::String& ansi);
cl::WideString IncomingWideActionHint(cl::TCustomAction* action, const cl::String& ansi);

}  // namespace uni
