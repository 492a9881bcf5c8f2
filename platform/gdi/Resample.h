#pragma once
// Resampling of icons and copied images. Nearest-pixel keeps masks exact (every target pixel takes
// one source pixel); icons with alpha that shrink average the area under each target pixel instead,
// so that a large icon drawn small keeps its thin parts and smooth edges.
#include <cstddef>
#include <vector>

#include "platform/gdi/Raster.h"

namespace win::gdi {

// The source pixel (along one axis) whose cell holds the centre of target pixel i.
inline int NearestSource(long long i, int size, int toSize) {
  return static_cast<int>((2 * i + 1) * size / (2LL * toSize));
}

// `from` holds width x height pixels, top row first; all sizes are positive.
template <typename Pixel>
std::vector<Pixel> ResampleNearest(const std::vector<Pixel>& from, int width, int height, int toWidth, int toHeight) {
  std::vector<Pixel> to(static_cast<std::size_t>(toWidth) * static_cast<std::size_t>(toHeight));
  for (int y = 0; y < toHeight; ++y) {
    const auto sy = static_cast<std::size_t>(NearestSource(y, height, toHeight));
    for (int x = 0; x < toWidth; ++x) {
      const auto sx = static_cast<std::size_t>(NearestSource(x, width, toWidth));
      to[static_cast<std::size_t>(y) * toWidth + x] = from[sy * width + sx];
    }
  }
  return to;
}

// Area average of straight-alpha pixels, weighted by alpha (colour is averaged premultiplied); for
// targets no larger than the source along either side.
std::vector<Bgra> ShrinkByArea(const std::vector<Bgra>& from, int width, int height, int toWidth, int toHeight);

}  // namespace win::gdi
