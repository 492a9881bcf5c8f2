#pragma once
// TacSizerWnd: the size grip of a foreign dialog (its "scrollbar" window) painted from the skin's grip
// image, flush with the bottom-right corner over the parent's background. The grip takes the mouse
// for sizing the dialog from that corner.
//
// Made with CreateAdapter<TacSizerWnd>(Params).
#include "skin/adapters/acMainWnd.h"

namespace skin {

class TacSizerWnd : public TacMainWnd {
  CL_CLASS(TacSizerWnd, TacMainWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;

  void PaintSizer();
};

}  // namespace skin
