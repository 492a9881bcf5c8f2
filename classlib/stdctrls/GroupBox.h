#pragma once
// TGroupBox: a framed, captioned container over the "Button" window class's group box.
#include "classlib/controls/WinControl.h"

namespace cl {

class TGroupBox : public TWinControl {
  CL_CLASS(TGroupBox, TWinControl)
 public:
  explicit TGroupBox(TComponent* owner);

 protected:
  void CreateParams(TCreateParams& params) override;
};

}  // namespace cl
