#pragma once
// The wide caption and hint of a control, kept beside the class library's 8-bit ones.
#include "unicode/WideComponentHelper.h"

namespace cl {
class TControl;
}

namespace uni {

class TWideControlHelper : public TWideComponentHelper {
  CL_CLASS(TWideControlHelper, TWideComponentHelper)
 public:
  using TWideComponentHelper::TWideComponentHelper;

  cl::TControl* Control() const;
  cl::WideString WideCaption;
  cl::WideString WideHint;
};

// Every control's helper, one at most per control.
TWideComponentHelperList& WideControlHelpers();

// The control's helper; made when create is set and it has none, else nullptr.
TWideControlHelper* FindWideControlHelper(cl::TControl* control, bool create);

}  // namespace uni
