// Icons drawn in code from a picture function, smoothed by several samples per pixel.
#include "platform/gdi/SampledIcon.h"

#include <cmath>

namespace win::gdi {
namespace {

constexpr int kSize = 32;
constexpr int kSamples = 4;

}  // namespace

std::unique_ptr<IconObject> DrawSampledIcon(const IconSampler& sample) {
  auto icon = std::make_unique<IconObject>();
  icon->width = icon->height = kSize;
  icon->colour.resize(icon->PixelCount());
  icon->andMask.resize(icon->PixelCount());
  icon->colourIs32Bit = icon->hasAlpha = true;
  icon->shared = true;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      IconRgb sum{0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          IconRgb c{};
          if (!sample(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, c)) continue;
          sum.r += c.r, sum.g += c.g, sum.b += c.b;
          ++covered;
        }
      }
      const std::size_t at = static_cast<std::size_t>(y) * kSize + x;
      icon->andMask[at] = covered == 0 ? 1 : 0;
      if (covered == 0) continue;
      auto channel = [covered](double v) { return static_cast<Bgra>(std::lround(v / covered)); };
      const auto alpha = static_cast<Bgra>(covered * 255 / (kSamples * kSamples));
      icon->colour[at] = (alpha << 24) | (channel(sum.r) << 16) | (channel(sum.g) << 8) | channel(sum.b);
    }
  }
  return icon;
}

bool InRoundedBox(double x, double y, double left, double top, double right, double bottom, double radius) {
  if (x < left || x >= right || y < top || y >= bottom) return false;
  const double cx = std::clamp(x, left + radius, right - radius), cy = std::clamp(y, top + radius, bottom - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

}  // namespace win::gdi
