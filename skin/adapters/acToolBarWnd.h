#pragma once
// TacToolBarWnd: a common-control tool bar painted whole from the skin: its background from its own
// section, each button as the skin's tool button with the bar's images, its text in skin colours and
// a drop-down arrow, and the client-edge frame. The tool bar window itself never paints.
//
// TacToolBarVCLWnd: the same for a tool bar control of another library; it also answers its
// children's background queries from the client area and keeps its background from being erased.
// While its skin is off the bar paints itself.
//
// Made with CreateAdapter<TacToolBarWnd>(Params) or CreateAdapter<TacToolBarVCLWnd>(Params).
#include <string>

#include "skin/adapters/acMainWnd.h"

namespace cl {
class TBitmap;
}
namespace win {
struct TBBUTTON;
}

namespace skin {

class TacToolBarWnd : public TacMainWnd {
  CL_CLASS(TacToolBarWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  void PaintToolBar(cl::TMessage& Message);
  void PaintFrame();
  int ButtonCount() const;
  cl::TRect GetItemRect(int Index) const;
  // One button into DC at R (window coordinates).
  void DrawToolButton(int Index, const cl::TRect& R, win::HDC DC);

  // The client rectangle when the cache was last rebuilt, and the client edge's width.
  cl::TRect ClientRect{};
  int EdgeWidth = 0;

 private:
  void PrepareCache();
  // A copy of the cache with every button drawn on it.
  void DrawButtons(cl::TBitmap& Target);
  // True while nothing may be painted: the parent or the skin state is updating.
  bool HoldsBackPainting();
  bool HasDropDownArrow(const win::TBBUTTON& Button) const;
  // Repaints when the bar's hot button is not the one last painted.
  void FollowHotButton();
  // The button's text as the bar holds it, however long it is.
  std::string ButtonText(int Command) const;
  void DrawButtonText(cl::TBitmap& B, const std::string& Text, cl::TRect TR, int State);

  int m_paintedHot = -1;
};

class TacToolBarVCLWnd : public TacToolBarWnd {
  CL_CLASS(TacToolBarVCLWnd, TacToolBarWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;
};

}  // namespace skin
