#pragma once
// TCustomControl: a windowed control that paints itself on its Canvas in Paint.
#include <memory>

#include "classlib/controls/ControlCanvas.h"
#include "classlib/controls/WinControl.h"

namespace cl {

class TCustomControl : public TWinControl {
  CL_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;

  TCanvas* Canvas() const { return m_canvas.get(); }

 protected:
  void PaintWindow(win::HDC dc) override;

 private:
  std::unique_ptr<TControlCanvas> m_canvas;
};

}  // namespace cl
