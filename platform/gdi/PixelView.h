#pragma once
// A window onto pixel memory that every drawing routine works on: bitmaps of either row order and
// window surfaces alike. Row y starts at row0 + y * stride; stride is negative for bottom-up rows.
#include <cstddef>
#include <cstdint>

#include "platform/gdi/GdiTypes.h"

namespace win {

struct Surface;

namespace gdi {

struct PixelView {
  std::uint8_t* row0 = nullptr;
  std::ptrdiff_t stride = 0;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;              // 1, 4, 8 (palette), 24 (B, G, R) or 32 (B, G, R, A/X)
  const RGBQUAD* palette = nullptr;  // for 1, 4 and 8 bits per pixel
  int paletteSize = 0;

  bool Empty() const { return row0 == nullptr || width <= 0 || height <= 0; }
  std::uint8_t* Row(int y) const { return row0 + static_cast<std::ptrdiff_t>(y) * stride; }
  RECT Bounds() const { return RECT{0, 0, width, height}; }
};

// Bytes of one row padded to 4 bytes, as device-independent bitmaps store them.
constexpr std::ptrdiff_t DibStride(int width, int bitsPerPixel) {
  return ((static_cast<std::ptrdiff_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

PixelView ViewOf(Surface& surface);

}  // namespace gdi
}  // namespace win
