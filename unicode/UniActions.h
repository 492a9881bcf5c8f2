#pragma once
// Actions with wide captions and hints: TUniAction, and TUniHintAction, the hint action that the
// application runs with the wide hint of the control under the mouse.
#include "classlib/actnlist/HintAction.h"
#include "unicode/CustomActionHelper.h"

namespace uni {

class TUniAction : public cl::TAction, public IWideHintAction {
  CL_CLASS(TUniAction, cl::TAction)
 public:
  using cl::TAction::TAction;

  cl::WideString Caption() const;
  void SetCaption(const cl::WideString& caption);
  cl::WideString Hint() const;
  void SetHint(const cl::WideString& hint);

  // Then the wide texts of a source action, or of a source control.
  void Assign(const cl::TPersistent* source) override;
  void DefineProperties(cl::TFiler* filer) override;
};

class TUniHintAction : public cl::THintAction, public IWideHintAction {
  CL_CLASS(TUniHintAction, cl::THintAction)
 public:
  using cl::THintAction::THintAction;

  cl::WideString Hint() const;
  void SetHint(const cl::WideString& hint);

  void Assign(const cl::TPersistent* source) override;
  void DefineProperties(cl::TFiler* filer) override;
};

}  // namespace uni
