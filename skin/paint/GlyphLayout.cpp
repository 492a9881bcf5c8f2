#include "skin/paint/GlyphLayout.h"

namespace skin {

namespace {

cl::TButtonLayout ForReading(cl::TButtonLayout Layout, int BiDiFlags) {
  if (!(BiDiFlags & BiDiRightToLeft)) return Layout;
  if (Layout == cl::blGlyphLeft) return cl::blGlyphRight;
  if (Layout == cl::blGlyphRight) return cl::blGlyphLeft;
  return Layout;
}

}  // namespace

TGlyphLayout CalcGlyphLayout(const cl::TRect& R, cl::TPoint GlyphSize, cl::TPoint TextSize, cl::TButtonLayout Layout,
                             cl::TAlignment Alignment, int Margin, int Spacing, int BiDiFlags) {
  const int w = R.right - R.left, h = R.bottom - R.top;
  Layout = ForReading(Layout, BiDiFlags);
  const bool across = Layout == cl::blGlyphLeft || Layout == cl::blGlyphRight;
  // The free room along the layout axis, before margin and spacing.
  const int room = across ? w - GlyphSize.x - TextSize.x : h - GlyphSize.y - TextSize.y;

  cl::TPoint glyph{}, text{};
  if (across) {
    glyph.y = (h - GlyphSize.y + 1) / 2;
    text.y = (h - TextSize.y + 1) / 2;
  } else {
    glyph.x = (w - GlyphSize.x + 1) / 2;
    text.x = (w - TextSize.x + 1) / 2;
  }

  if (TextSize.x == 0 || GlyphSize.x == 0) Spacing = 0;
  if (Margin == -1 && Spacing == -1) {
    Margin = room / 3;
    Spacing = Margin;
  } else if (Margin == -1) {
    Margin = Alignment == cl::taCenter ? (room - Spacing + 1) / 2 : 2;
  } else if (Spacing == -1) {
    Spacing = (room - Margin) / 2;
  }

  switch (Layout) {
    case cl::blGlyphLeft:
      if (Alignment == cl::taLeftJustify) {
        glyph.x = Margin;
        text.x = glyph.x + GlyphSize.x + Spacing;
      } else if (Alignment == cl::taRightJustify) {
        text.x = w - Margin - TextSize.x;
        glyph.x = text.x - Spacing - GlyphSize.x;
      } else {
        glyph.x = (room - Spacing) / 2;
        text.x = glyph.x + Spacing + GlyphSize.x;
      }
      break;
    case cl::blGlyphRight:
      if (Alignment == cl::taLeftJustify) {
        glyph.x = Margin + TextSize.x + Spacing;
        text.x = glyph.x - Spacing - TextSize.x;
      } else if (Alignment == cl::taRightJustify) {
        glyph.x = w - Margin - GlyphSize.x;
        text.x = glyph.x - Spacing - TextSize.x;
      } else {
        text.x = (room - Spacing) / 2;
        glyph.x = text.x + Spacing + TextSize.x;
      }
      break;
    case cl::blGlyphTop:
      glyph.y = (room - Spacing) / 2;
      text.y = glyph.y + GlyphSize.y + Spacing;
      break;
    case cl::blGlyphBottom:
      glyph.y = h - GlyphSize.y - (room - Spacing) / 2;
      text.y = glyph.y - Spacing - TextSize.y;
      break;
  }

  return {{R.left + glyph.x, R.top + glyph.y},
          {R.left + text.x, R.top + text.y, R.left + text.x + TextSize.x, R.top + text.y + TextSize.y}};
}

}  // namespace skin
