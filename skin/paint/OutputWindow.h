#pragma once
// The borderless overlay that an animated show plays its frames on, placed exactly over the control
// it animates. It paints nothing of its own: what the animation copies onto it stays until it goes.
// The process has at most one, owned by the control it covers.
#include "classlib/controls/CustomControl.h"

namespace skin {

class TOutputWindow : public cl::TCustomControl {
  CL_CLASS(TOutputWindow, cl::TCustomControl)
 public:
  explicit TOutputWindow(cl::TComponent* Owner);
  ~TOutputWindow() override;

 protected:
  // Without a parent it is a popup of the application window, topmost when its owner's window is.
  void CreateParams(cl::TCreateParams& Params) override;
  void WndProc(cl::TMessage& Message) override;
};

// The overlay of the animation being prepared or played; nil otherwise, and nil again as soon as
// the overlay goes, also when its owner frees it.
TOutputWindow* OutputWindow();
// Makes the overlay, owned by Owner, when there is none; the overlay in force either way.
TOutputWindow* EnsureOutputWindow(cl::TWinControl* Owner);
// Frees the overlay, if any.
void FreeOutputWindow();

}  // namespace skin
