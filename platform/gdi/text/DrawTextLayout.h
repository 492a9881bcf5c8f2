#pragma once
// Where DrawText puts its text: lines, word breaks, tab stops, the "&" prefix underline, end
// ellipses, alignment and the rectangle DT_CALCRECT answers. A pure function of the text, the
// rectangle, the format and a way to measure, so that it is tested without any font.
//
// Rules kept here:
// - Lines end at CR LF, CR or LF (not with DT_SINGLELINE); a break at the very end adds no line.
// - "&&" draws "&"; "&x" draws x, and the last such x of the text is underlined (not with
//   DT_HIDEPREFIX; DT_NOPREFIX keeps every "&"); a lone "&" at a line's end is dropped.
// - DT_WORDBREAK breaks at blanks and tabs; the blanks at a break are dropped; a word wider than
//   the rectangle stays whole on a line of its own.
// - DT_EXPANDTABS: stops every 8 average character widths from the line's start.
// - DT_END_ELLIPSIS: a line wider than the rectangle loses whole characters (with their marks) at
//   its end until it fits with "..." appended.
// - DT_VCENTER and DT_BOTTOM act only with DT_SINGLELINE. The answer is the height from the
//   rectangle's top to the bottom of the last line.
// - DT_CALCRECT keeps the left and top and gives the widest line's width and all lines' height.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace win {

struct DrawTextPiece {
  std::u16string text;
  int x = 0;  // from the line's left edge
};

struct DrawTextLine {
  int x = 0;  // left edge, in the rectangle's coordinates
  int y = 0;  // top edge
  int width = 0;
  std::vector<DrawTextPiece> pieces;
  bool underlined = false;
  int underlineX = 0;  // from the line's left edge
  int underlineWidth = 0;
};

struct DrawTextResult {
  std::vector<DrawTextLine> lines;
  RECT bounds{};   // what DT_CALCRECT writes back
  int height = 0;  // what DrawText answers
};

struct DrawTextMetrics {
  int lineHeight = 0;
  int aveCharWidth = 0;
};

using MeasureText = std::function<int(std::u16string_view)>;

DrawTextResult LayoutDrawText(std::u16string_view text, const RECT& rect, UINT format, const DrawTextMetrics& metrics,
                              const MeasureText& measure);

}  // namespace win
