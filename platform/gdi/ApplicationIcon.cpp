// The system's application icon, drawn here in code: a blue rounded tile with three white lines of
// a list and an amber dot, 32 x 32 with alpha (edges smoothed by 4 x 4 samples per pixel).
#include "platform/gdi/IconObject.h"
#include "platform/gdi/Icons.h"

#include <algorithm>
#include <cmath>

namespace win {
namespace {

constexpr int kSize = 32;
constexpr int kSamples = 4;

struct Rgb { double r, g, b; };

// Clamping finds the nearest point of the box shrunk by the radius, and the sample is inside if it
// lies within the radius of that point. For the tile, (1.125, 1.125) clamps to (7, 7), a squared
// distance of about 69 against 36, so the corner is cut. The radius may be at most half of either
// side, or the clamp bounds would cross.
bool InRoundedBox(double x, double y, double left, double top, double right, double bottom, double radius) {
  if (x < left || x >= right || y < top || y >= bottom) return false;
  const double cx = std::clamp(x, left + radius, right - radius), cy = std::clamp(y, top + radius, bottom - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The picture at one sample point; false where it is transparent.
bool Sample(double x, double y, Rgb& out) {
  if (!InRoundedBox(x, y, 1, 1, 31, 31, 6)) return false;
  // t goes from 0 at the tile's top edge to 1 at its bottom, shading from (40, 125, 205) to (20,
  // 70, 155).
  const double t = (y - 1) / 30;
  out = Rgb{40 - 20 * t, 125 - 55 * t, 205 - 50 * t};
  const double lineEnds[] = {24, 21, 16};
  for (int i = 0; i < 3; ++i) {
    const double top = 8 + 6.5 * i;
    // The radius is half the height of 3.5, which makes the line ends full half circles.
    if (InRoundedBox(x, y, 7, top, lineEnds[i], top + 3.5, 1.75)) out = Rgb{250, 250, 250};
  }
  if ((x - 22.5) * (x - 22.5) + (y - 22.5) * (y - 22.5) <= 4.2 * 4.2) out = Rgb{255, 184, 40};
  return true;
}

std::unique_ptr<gdi::IconObject> DrawApplicationIcon() {
  auto icon = std::make_unique<gdi::IconObject>();
  icon->width = icon->height = kSize;
  icon->colour.resize(icon->PixelCount());
  icon->andMask.resize(icon->PixelCount());
  icon->colourIs32Bit = icon->hasAlpha = true;
  icon->shared = true;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Rgb sum{0, 0, 0};
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Rgb c{};
          // Samples sit at the centres of the sub-cells: 0.125, 0.375, 0.625 and 0.875 within the
          // pixel.
          if (!Sample(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, c)) continue;
          sum.r += c.r, sum.g += c.g, sum.b += c.b;
          ++covered;
        }
      }
      const std::size_t at = static_cast<std::size_t>(y) * kSize + x;
      icon->andMask[at] = covered == 0 ? 1 : 0;
      // Leaving here also keeps channel from dividing by zero.
      if (covered == 0) continue;
      // The mean is over the covered samples only, so an edge pixel keeps its full colour and
      // coverage goes into alpha alone: 8 of 16 samples give 127. The colour is thus not
      // premultiplied.
      auto channel = [covered](double v) { return static_cast<gdi::Bgra>(std::lround(v / covered)); };
      const auto alpha = static_cast<gdi::Bgra>(covered * 255 / (kSamples * kSamples));
      icon->colour[at] = (alpha << 24) | (channel(sum.r) << 16) | (channel(sum.g) << 8) | channel(sum.b);
    }
  }
  return icon;
}

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  // This compares pointers, not text; the name is never read as a string.
  if (instance || name != IDI_APPLICATION) return nullptr;
  // The icon is drawn on the first matching call, and later calls return the same handle.
  static const HICON application = gdi::AddIcon(DrawApplicationIcon());
  return application;
}

}  // namespace win
