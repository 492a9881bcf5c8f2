#pragma once
// TGraphicControl: a control without a window of its own. Its parent paints it (WM_PAINT with the
// parent's context, moved and clipped to the control) and passes it the mouse messages over it.
#include <memory>

#include "classlib/controls/Control.h"
#include "classlib/controls/ControlCanvas.h"

namespace cl {

class TGraphicControl : public TControl {
  CL_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* owner);
  ~TGraphicControl() override;

  TCanvas* Canvas() const { return m_canvas.get(); }

 protected:
  void WndProc(TMessage& message) override;

 private:
  std::unique_ptr<TControlCanvas> m_canvas;
};

}  // namespace cl
