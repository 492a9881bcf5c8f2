#pragma once
// TacPanelWnd: a class-library panel of another library drawn from the skin, its section chosen by
// its bevels (a container of the panels list that is no panel keeps the section it is given); it
// is painted in WM_ERASEBKGND from a cache of the section over the parent's background, with its
// caption always centred.
//
// Made with CreateAdapter<TacPanelWnd>(Params).
#include "skin/adapters/acMainWnd.h"

namespace cl {
class TCanvas;
class TPanel;
class TWinControl;
}  // namespace cl

namespace skin {

class TacPanelWnd : public TacMainWnd {
  CL_CLASS(TacPanelWnd, TacMainWnd)
 public:
  void Create(const TacCreateParams& Params) override;
  void AdapterWndProc(cl::TMessage& Message) override;

  // Into DC, or into the panel's own DC when DC is nil.
  void PaintPanel(win::HDC DC);
  void PaintFrame(win::HDC DC);

 private:
  // The control the adapter paints: a panel, or another container of the panels list.
  cl::TWinControl* Owner() const;
  // The owner when it is a panel, whose bevels choose its section and inset its caption.
  cl::TPanel* Panel() const;
  void PrepareCache();
  void DrawCaption(cl::TRect R, cl::TCanvas& Canvas);
  // The width of the non-client frame around the client area.
  int FrameWidth() const;
  void OnSkinCommand(cl::TMessage& Message);
  void OnSetText(cl::TMessage& Message);
};

// The section a panel's bevels (and its border) call for.
const char* PanelSectionForBevels(cl::TPanel& Panel);

}  // namespace skin
