// Icons drawn in code from a picture function, smoothed by several samples per pixel.
#include "platform/gdi/SampledIcon.h"

#include <cmath>
#include <vector>

namespace win::gdi {
namespace {

constexpr int kSamples = 4;

}  // namespace

std::unique_ptr<IconObject> DrawSampledIcon(const IconSampler& sample) {
  std::vector<Bgra> pixels(static_cast<std::size_t>(kSampledIconSize) * kSampledIconSize);
  for (int y = 0; y < kSampledIconSize; ++y) {
    for (int x = 0; x < kSampledIconSize; ++x) {
      IconRgb sum{0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          IconRgb c{};
          // Samples sit at the middles of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and 0.875
          // in the pixel. One that misses the picture adds neither colour nor coverage.
          if (!sample(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, c)) continue;
          sum.r += c.r, sum.g += c.g, sum.b += c.b;
          ++covered;
        }
      }
      if (covered == 0) continue;
      // Dividing by the covered samples, not by all 16, keeps an edge pixel's colour at full
      // strength and leaves the fading to alpha. The picture's channels must stay within 0 to 255,
      // since a larger value would spill into the next channel's bits.
      auto channel = [covered](double v) { return static_cast<Bgra>(std::lround(v / covered)); };
      // Rounds down: 8 covered samples give 8 * 255 / 16 = 127, all 16 give 255.
      const auto alpha = static_cast<Bgra>(covered * 255 / (kSamples * kSamples));
      pixels[static_cast<std::size_t>(y) * kSampledIconSize + x] =
          (alpha << 24) | (channel(sum.r) << 16) | (channel(sum.g) << 8) | channel(sum.b);
    }
  }
  return SampledIconOf(pixels);
}

std::unique_ptr<IconObject> SampledIconOf(std::span<const Bgra> pixels) {
  auto icon = std::make_unique<IconObject>();
  icon->width = icon->height = kSampledIconSize;
  icon->colour.assign(pixels.begin(), pixels.end());
  // A short span is filled up with zero pixels, which the mask below makes transparent; surplus
  // pixels are dropped.
  icon->colour.resize(icon->PixelCount());
  icon->andMask.resize(icon->PixelCount());
  // A pixel no sample covered is transparent; a covered one has an alpha of at least 255 / 16.
  for (std::size_t i = 0; i < icon->andMask.size(); ++i) icon->andMask[i] = (icon->colour[i] >> 24) == 0 ? 1 : 0;
  icon->colourIs32Bit = icon->hasAlpha = true;
  icon->shared = true;
  return icon;
}

bool InRoundedBox(double x, double y, double left, double top, double right, double bottom, double radius) {
  if (x < left || x >= right || y < top || y >= bottom) return false;
  // The nearest point of the box shrunk by radius; only in a corner do both coordinates differ
  // from it. With a box from 0 to 10 and radius 3, (1, 1) is measured from (3, 3): 8 <= 9, so
  // inside. The radius may be at most half of either side, or clamp gets its bounds in the wrong
  // order.
  const double cx = std::clamp(x, left + radius, right - radius), cy = std::clamp(y, top + radius, bottom - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

}  // namespace win::gdi
