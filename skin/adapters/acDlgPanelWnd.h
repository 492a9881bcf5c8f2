#pragma once
// TacDlgPanelWnd: a panel inside a foreign dialog, painted as the skin's section over the parent's
// background; the panel paints its own content inside a 6-pixel margin. When the application owns a
// control for the window, a plain panel takes the skin's global colour.
//
// Made with CreateAdapter<TacDlgPanelWnd>(Params).
#include "skin/adapters/acMainWnd.h"

namespace cl {
class TWinControl;
}

namespace skin {

class TacDlgPanelWnd : public TacMainWnd {
  CL_CLASS(TacDlgPanelWnd, TacMainWnd)
 public:
  void Create(const TacCreateParams& Params) override;
  void ApplySkinColors() override;
  void AdapterWndProc(cl::TMessage& Message) override;

  void PaintClient(win::HDC DC);
  void PaintFrame(win::HDC DC);

  // The application's control of the window; nil when no component of the application owns it.
  cl::TWinControl* PanelControl = nullptr;

 private:
  void PrepareCache();
  // PanelControl (when there is one) takes Color unless it has it already.
  void SetPanelColor(cl::TColor Color);
  int FrameWidth() const;
  void OnEraseBackground(cl::TMessage& Message);
};

}  // namespace skin
