#pragma once
// Read-only pixels handed to the X server: 32 bits per pixel in B, G, R, A/X byte order, rows
// top-down, rows `stride` bytes apart. A window surface and a layered window's bitmap both fit.
#include <cstdint>

#include "platform/display/Surface.h"

namespace win::x11 {

struct PixelView {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  static PixelView Of(const Surface& surface) {
    return {surface.pixels.data(), surface.width, surface.height, surface.Stride()};
  }
};

}  // namespace win::x11
