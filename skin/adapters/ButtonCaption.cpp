/*
 * Computes text flags and positions for push buttons from plain sizes and style bits, without
 * touching a window. The measuring flags build on the drawing flags, so a caption is measured with
 * the same wrapping it is drawn with.
 */
#include "skin/adapters/ButtonCaption.h"

#include "platform/controls/Button.h"
#include "platform/gdi/text/TextConstants.h"

namespace skin {

unsigned ButtonCaptionFlags(win::DWORD Style) {
  return win::DT_CENTER | win::DT_EXPANDTABS | ((Style & win::BS_MULTILINE) ? 0 : win::DT_WORDBREAK);
}

unsigned ButtonExtentFlags(win::DWORD Style) { return ButtonCaptionFlags(Style) | win::DT_CALCRECT | win::DT_NOPREFIX; }

int ButtonMaxCaptionWidth(int Width, bool HasText, int GlyphWidth) {
  if (!HasText) return 0;
  // The 2 is kept free at the edges, and a glyph takes 2 more as its gap: a width of 75 with a
  // 16-pixel glyph leaves 55, without one 73.
  return Width - 2 - (GlyphWidth != 0 ? GlyphWidth + 2 : 0);
}

cl::TRect ButtonCaptionRect(cl::TPoint Size, win::SIZE Extent, bool Pushed) {
  // For a 75 x 25 button and a 40 x 13 text, dx is 17 and dy is 6, giving {16, 6, 60, 19} when not
  // pushed.
  const int dx = (Size.x - Extent.cx) / 2, dy = (Size.y - Extent.cy) / 2;
  const int shift = Pushed ? 1 : 0;
  return {dx - 1 + shift, dy + shift, Size.x - dx + 2 + shift, Size.y - dy + shift};
}

cl::TPoint BitBtnGlyphPos(const TBitBtnLook& Look) {
  const int w = Look.Size.x, h = Look.Size.y, gx = Look.Glyph.cx, gy = Look.Glyph.cy;
  const int sp = gx != 0 && Look.HasText ? Look.Spacing : 0;
  // The top margin of glyph, gap and caption stacked as one block; blGlyphBottom uses the same
  // margin from below.
  const int cy = (h - gy - Look.Caption.cy - sp) / 2;
  cl::TPoint p{};
  // Glyph and caption are centred as one block. With w 100, glyph 16, caption 40 and gap 4, the
  // glyph starts at 20 on the left or at 64 on the right.
  switch (Look.Layout) {
    case cl::blGlyphLeft: p = {(w - gx - Look.Caption.cx - sp) / 2, (h - gy) / 2}; break;
    case cl::blGlyphRight: p = {(w - gx + sp + Look.Caption.cx) / 2, (h - gy) / 2}; break;
    case cl::blGlyphTop: p = {(w - gx) / 2 + 1, cy}; break;
    case cl::blGlyphBottom: p = {(w - gx) / 2 + 1, h - cy - gy}; break;
  }
  if (Look.Pushed) p = {p.x + 1, p.y + 1};
  return p;
}

}  // namespace skin
