#pragma once
// TacIconWnd: a static icon or bitmap of a foreign dialog on the skinned background, at its own size
// in the top-left corner; the image is what the static answers to STM_GETICON, or for a bitmap static
// to STM_GETIMAGE.
//
// Made with CreateAdapter<TacIconWnd>(Params).
#include "skin/adapters/acStaticWnd.h"

namespace skin {

class TacIconWnd : public TacStaticWnd {
  CL_CLASS(TacIconWnd, TacStaticWnd)

 protected:
  void PaintContent() override;

 private:
  void PaintBitmap();
  void PaintIcon();
};

}  // namespace skin
