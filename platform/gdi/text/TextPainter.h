#pragma once
// Puts shaped text on pixels. Glyph coverage blends the text colour over what is there
// (anti-aliased edges mix with the background; 1-bit glyphs replace it). A rotated font turns the
// whole line, background and underline included, about its reference point in quarter turns.
#include <string_view>

#include "platform/gdi/text/TextTarget.h"

namespace win {

class RealizedFont;

struct TextPaint {
  COLORREF color = 0;
  COLORREF background = 0xFFFFFF;
  bool opaque = false;  // fill the text's cell with the background first
  UINT align = 0;       // TA_ bits: which point of the text (x, y) is
};

// Draws text with its reference point at (x, y) in device pixels. With advances (one per code unit,
// as ExtTextOut takes them) each character is placed at the sum of the advances before it.
// Answers the width the text takes along its baseline.
int PaintText(TextTarget& target, RealizedFont& font, int x, int y, std::u16string_view text, const TextPaint& paint,
              const int* advances = nullptr);

// Fills a device rectangle (clipped) with one colour.
void FillTextRect(TextTarget& target, const RECT& rect, COLORREF color);

}  // namespace win
