#pragma once
// TScrollingWinControl: the kind of windowed control whose client area may be larger than its
// window (forms are of this kind). Code that treats such containers apart asks for this class.
#include "classlib/controls/WinControl.h"

namespace cl {

class TScrollingWinControl : public TWinControl {
  CL_CLASS(TScrollingWinControl, TWinControl)
 public:
  using TWinControl::TWinControl;
};

}  // namespace cl
