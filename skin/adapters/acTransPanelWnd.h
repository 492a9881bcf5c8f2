#pragma once
// TacTransPanelWnd: a window (a child dialog, a part of a folder browser) that shows its parent's
// skinned background instead of its own face.
//
// Made with CreateAdapter<TacTransPanelWnd>(Params).
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacTransPanelWnd : public TacMainWnd {
  CL_CLASS(TacTransPanelWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  virtual void PaintParentBg();
};

}  // namespace skin
