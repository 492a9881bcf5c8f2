#pragma once
// TacPageWnd: a page of a skinned page control, painted as the part of the tab control's body that
// it covers.
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacPageWnd : public TacMainWnd {
  CL_CLASS(TacPageWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;
  // The page's background into the DC in WParam.
  void PaintPage(cl::TMessage& Message);

 private:
  // Skin commands; true when the message was answered here.
  bool HandlePageSkinCommand(cl::TMessage& Message);
};

}  // namespace skin
