#pragma once
// One rasterised glyph: coverage 0..255 per pixel, placed relative to the pen on the baseline.
#include <cstdint>
#include <vector>

namespace win {

struct GlyphBitmap {
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, rows top-down

  std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// Anything that turns glyph ids into bitmaps: an outline face, or our drawn menu symbols.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual const GlyphBitmap& Glyph(std::uint32_t id) = 0;
};

}  // namespace win
