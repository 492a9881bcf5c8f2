#pragma once
// TacLinkWnd: a link window of a foreign dialog shown as a skinned static text without its link tags.
//
// Made with CreateAdapter<TacLinkWnd>(Params).
#include "skin/adapters/acStaticWnd.h"

namespace skin {

class TacLinkWnd : public TacStaticWnd {
  CL_CLASS(TacLinkWnd, TacStaticWnd)

 protected:
  void PaintContent() override;
};

}  // namespace skin
