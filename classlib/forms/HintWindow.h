#pragma once
// THintWindow: the small popup tool window that shows a control's hint, its text on the tool-tip
// colour inside a thin border. It never takes the activation.
#include "classlib/controls/CustomControl.h"

namespace cl {

class THintWindow : public TCustomControl {
  CL_CLASS(THintWindow, TCustomControl)
 public:
  explicit THintWindow(TComponent* owner);

  // The window's size for a hint wrapped at maxWidth, at (0, 0).
  virtual TRect CalcHintRect(int maxWidth, const String& hint);
  // Shows the hint in rect (screen coordinates), moved onto the screen where it would stick out.
  virtual void ActivateHint(TRect rect, const String& hint);
  // Takes the window down; it comes back with the next hint.
  void ReleaseHandle();

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void WndProc(TMessage& message) override;
};

}  // namespace cl
