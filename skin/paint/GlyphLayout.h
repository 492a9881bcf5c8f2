#pragma once
// Where a button's glyph and caption go inside its client rectangle.
#include "classlib/Types.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Label.h"

namespace skin {

// The bit of BiDiFlags that asks for right-to-left reading: the glyph then changes sides.
inline constexpr int BiDiRightToLeft = 2;

struct TGlyphLayout {
  cl::TPoint GlyphPos;   // top-left of the glyph
  cl::TRect TextBounds;  // the caption's rectangle, TextSize big
};

// Alignment places the glyph-and-caption block along the layout axis (left and right layouts only);
// Margin is the gap to that side of R and Spacing the gap between glyph and caption, -1 each meaning
// "share the free room". Across the axis both are centred.
TGlyphLayout CalcGlyphLayout(const cl::TRect& R, cl::TPoint GlyphSize, cl::TPoint TextSize, cl::TButtonLayout Layout,
                             cl::TAlignment Alignment, int Margin, int Spacing, int BiDiFlags);

}  // namespace skin
