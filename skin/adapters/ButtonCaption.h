#pragma once
// Where a skinned push button puts its caption and glyph; the numbers only, so they can be checked
// without a window.
#include "classlib/Types.h"
#include "classlib/stdctrls/BitBtn.h"
#include "platform/Types.h"

namespace skin {

// DrawText flags of the caption; the wrap rule goes by the style as the skinned look has it: a button
// without BS_MULTILINE wraps, one with it does not.
unsigned ButtonCaptionFlags(win::DWORD Style);
// The flags that measure the caption for those.
unsigned ButtonExtentFlags(win::DWORD Style);
// The widest the caption may be in a button Width wide: 0 without text, less the glyph and its gap.
int ButtonMaxCaptionWidth(int Width, bool HasText, int GlyphWidth);
// The caption of Extent centred in a button of Size (one pixel wider on the left, two on the right),
// one pixel down and right while pushed.
cl::TRect ButtonCaptionRect(cl::TPoint Size, win::SIZE Extent, bool Pushed);

// A glyph button of the class library: the glyph's top-left corner, laid out by Layout with Spacing
// between glyph and caption (only when both are there), one pixel down and right while pushed.
struct TBitBtnLook {
  cl::TPoint Size;
  win::SIZE Glyph;
  win::SIZE Caption;
  cl::TButtonLayout Layout = cl::blGlyphLeft;
  int Spacing = 0;
  bool HasText = false;
  bool Pushed = false;
};
cl::TPoint BitBtnGlyphPos(const TBitBtnLook& Look);

}  // namespace skin
