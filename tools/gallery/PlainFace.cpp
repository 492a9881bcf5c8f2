/*
 * Counts the pixels that match the plain face exactly, as a share of the clipped area, so parts of
 * Area outside the picture do not lower the result.
 */
#include "tools/gallery/PlainFace.h"

#include <algorithm>

namespace gallery {

double PlainFaceShare(const win::gdi::PixelView& Picture, win::RECT Area) {
  Area.left = std::max(Area.left, 0);
  Area.top = std::max(Area.top, 0);
  Area.right = std::min(Area.right, Picture.width);
  Area.bottom = std::min(Area.bottom, Picture.height);
  // An empty clip would divide by zero below, and under 24 bits a pixel lacks the three colour
  // bytes the loop reads.
  if (Area.right <= Area.left || Area.bottom <= Area.top || Picture.bitsPerPixel < 24) return 0;
  const int bytes = Picture.bitsPerPixel / 8;
  long plain = 0;
  for (int y = Area.top; y < Area.bottom; ++y) {
    const std::uint8_t* row = Picture.Row(y);
    for (int x = Area.left; x < Area.right; ++x) {
      const std::uint8_t* p = row + x * bytes;
      // Blue comes first in memory, so the bytes C8 D0 D4 match.
      if (win::RGB(p[2], p[1], p[0]) == PlainButtonFace) ++plain;
    }
  }
  return static_cast<double>(plain) / static_cast<double>((Area.right - Area.left) * (Area.bottom - Area.top));
}

}  // namespace gallery
