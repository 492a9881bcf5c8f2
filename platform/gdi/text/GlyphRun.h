#pragma once
// A shaped piece of text, ready to draw: each glyph's pixel position from the run's pen origin on
// the baseline (y grows downwards), and the run's whole advance.
#include <cstdint>
#include <vector>

#include "platform/gdi/text/GlyphBitmap.h"

namespace win {

struct PlacedGlyph {
  GlyphSource* source = nullptr;
  std::uint32_t id = 0;
  int x = 0;
  int y = 0;
};

struct GlyphRun {
  std::vector<PlacedGlyph> glyphs;
  int advance = 0;
};

}  // namespace win
