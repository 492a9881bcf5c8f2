/*
 * Shrinks an image by averaging the source area under each target pixel. The integer bounds pick
 * the source cells a target pixel touches, and Overlap weighs each by the part covered.
 */
#include "platform/gdi/Resample.h"

#include <algorithm>
#include <cmath>

namespace win::gdi {
namespace {

// How much of source cell i (along one axis) lies under target cell t: [t, t + 1) * size / toSize.
double Overlap(int i, int t, int size, int toSize) {
  // Shrinking 3 cells to 2, target 0 covers [0, 1.5): all of cell 0 and half of cell 1.
  const double start = static_cast<double>(t) * size / toSize, end = static_cast<double>(t + 1) * size / toSize;
  return std::max(0.0, std::min<double>(end, i + 1) - std::max<double>(start, i));
}

}  // namespace

std::vector<Bgra> ShrinkByArea(const std::vector<Bgra>& from, int width, int height, int toWidth, int toHeight) {
  std::vector<Bgra> to(static_cast<std::size_t>(toWidth) * static_cast<std::size_t>(toHeight));
  for (int ty = 0; ty < toHeight; ++ty) {
    const int y0 = static_cast<int>(1LL * ty * height / toHeight);
    // Rounds up to include a partly covered last cell: 3 to 2 gives y1 = 2 for ty = 0.
    const int y1 = static_cast<int>(std::min<long long>(height, ((ty + 1LL) * height + toHeight - 1) / toHeight));
    for (int tx = 0; tx < toWidth; ++tx) {
      const int x0 = static_cast<int>(1LL * tx * width / toWidth);
      const int x1 = static_cast<int>(std::min<long long>(width, ((tx + 1LL) * width + toWidth - 1) / toWidth));
      double area = 0, alpha = 0, channels[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y) {
        const double wy = Overlap(y, ty, height, toHeight);
        for (int x = x0; x < x1; ++x) {
          const double w = wy * Overlap(x, tx, width, toWidth);
          const Bgra p = from[static_cast<std::size_t>(y) * width + x];
          const double a = w * (p >> 24);
          area += w;
          alpha += a;
          for (int c = 0; c < 3; ++c) channels[c] += a * ((p >> (8 * c)) & 0xFF);
        }
      }
      // Fully transparent areas keep the initial 0, which also avoids dividing by zero.
      if (alpha <= 0 || area <= 0) continue;
      Bgra pixel = static_cast<Bgra>(std::lround(alpha / area)) << 24;
      // Dividing by the alpha sum undoes the weighting. Opaque red and a transparent pixel in
      // equal parts give alpha 128 and red still 255.
      for (int c = 0; c < 3; ++c) pixel |= static_cast<Bgra>(std::lround(channels[c] / alpha)) << (8 * c);
      to[static_cast<std::size_t>(ty) * toWidth + tx] = pixel;
    }
  }
  return to;
}

}  // namespace win::gdi
