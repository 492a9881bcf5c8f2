#pragma once
// TacStatusBarWnd: a status bar of another library painted from the skin: the bar's section, then a
// panel mask over every part or, without one, a divider at the right end of every part but the
// last; each part's text; the skin's grip in the corner of a bar with a size grip. The status-bar
// window itself never paints while the adapter skins it.
//
// Made with CreateAdapter<TacStatusBarWnd>(Params).
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacStatusBarWnd : public TacMainWnd {
  CL_CLASS(TacStatusBarWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  // Rebuilds the cache and copies it to DC (nil: the window's own).
  void PaintStatusBar(win::HDC DC);
  bool IsSimple() const;
  int PartCount() const;
  cl::TRect PartRect(int Index) const;

 private:
  void PrepareCache();
  void PaintPanels();
  // Index -1 is the simple-mode panel.
  void DrawPart(int Index, const cl::TRect& R);
  void DrawPartText(int Index, cl::TRect R);
  void DrawGrip();
  void PaintFrame();
};

}  // namespace skin
