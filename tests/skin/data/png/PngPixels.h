#pragma once
// Reading decoded pictures back pixel by pixel, the way the decoder laid them out.
#include <cstdint>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/PngTarget.h"

namespace skin::test {

namespace pngtest {

// The raw value of pixel (x, y): the palette index, or the pixel's bytes in memory order.
inline std::uint32_t PixelValue(cl::TBitmap& bitmap, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(bitmap.ScanLine(y));
  switch (bitmap.PixelFormat()) {
    case cl::pf1bit: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case cl::pf4bit: return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    case cl::pf8bit: return row[x];
    case cl::pf24bit: return row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16;
    default: return row[4 * x] | row[4 * x + 1] << 8 | row[4 * x + 2] << 16 | std::uint32_t(row[4 * x + 3]) << 24;
  }
}

// The colour of pixel (x, y) as red + green*256 + blue*65536, through the colour table on indexed
// formats (an index beyond the table reads black).
inline win::COLORREF PixelColor(cl::TBitmap& bitmap, int x, int y) {
  const std::uint32_t value = PixelValue(bitmap, x, y);
  switch (bitmap.PixelFormat()) {
    case cl::pf1bit:
    case cl::pf4bit:
    case cl::pf8bit: {
      const auto& table = bitmap.ColorTable();
      if (value >= table.size()) return 0;
      return win::RGB(table[value].rgbRed, table[value].rgbGreen, table[value].rgbBlue);
    }
    default: return win::RGB(std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value));
  }
}

// The colour table as palette entries (empty for the formats without one).
inline Palette Colors(const cl::TBitmap& bitmap) {
  Palette palette;
  for (const win::RGBQUAD& q : bitmap.ColorTable()) palette.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
  return palette;
}

}  // namespace pngtest

}  // namespace skin::test
