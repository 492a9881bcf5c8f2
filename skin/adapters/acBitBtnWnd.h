#pragma once
// TacBitBtnWnd: a skinned push button with a glyph beside its caption, for the class library's glyph
// buttons and their likes. A plain window only makes room for the bitmap it answers to BM_GETIMAGE;
// its glyph is not drawn.
//
// Made with CreateAdapter<TacBitBtnWnd>(Params).
#include "skin/adapters/acBtnWnd.h"

namespace cl {
class TBitBtn;
}

namespace skin {

class TacBitBtnWnd : public TacBtnWnd {
  CL_CLASS(TacBitBtnWnd, TacBtnWnd)
 public:
  // The glyph's place in the button; empty without a glyph button of the class library.
  cl::TRect GlyphRect();

 protected:
  void DrawGlyph() override;
  win::SIZE GlyphSize() override;
  cl::TRect CaptionRect() override;
  int MaxCaptionWidth() override;

 private:
  // The owner control when it is a glyph button of the class library.
  cl::TBitBtn* OwnerBitBtn() const;
};

}  // namespace skin
