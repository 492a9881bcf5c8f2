/*
 * Works out text flags and the text rectangle for check boxes and radio buttons from sizes and
 * style bits alone. Measuring and drawing test the same multi-line bit, so both wrap or both stay
 * on one line.
 */
#include "skin/adapters/CheckCaption.h"

#include <algorithm>

#include "platform/controls/Button.h"
#include "platform/gdi/text/TextConstants.h"

namespace skin {
namespace {

bool IsMultiLine(win::DWORD Style) { return (Style & win::BS_MULTILINE) != 0; }

}  // namespace

unsigned CheckMeasureFlags(win::DWORD Style) {
  return win::DT_CALCRECT | (IsMultiLine(Style) ? win::DT_WORDBREAK : win::DT_SINGLELINE);
}

unsigned CheckCaptionFlags(win::DWORD Style) {
  return IsMultiLine(Style) ? win::DT_WORDBREAK | win::DT_CENTER : win::DT_SINGLELINE;
}

int CheckTextRoom(int Width, int GlyphWidth) { return Width - (GlyphWidth + 2); }

cl::TRect CheckCaptionRect(cl::TPoint Size, int GlyphWidth, win::SIZE Extent, win::DWORD Style) {
  // A text taller than the control gets top 0 and is limited to the control's height.
  const int top = std::max((Size.y - Extent.cy) / 2, 0), bottom = Size.y - top;
  if (Style & win::BS_LEFTTEXT) return {2, top, Extent.cx + 2, bottom};
  // Size.x cancels out, leaving GlyphWidth + 4: a 16-pixel glyph puts the text at 20 in a control
  // of any width.
  const int left = Size.x - CheckTextRoom(Size.x, GlyphWidth) + 2;
  const int dx = IsMultiLine(Style) ? -1 : 0;
  return {left + dx, top - 1, left + Extent.cx + dx, bottom - 1};
}

}  // namespace skin
