/*
 * Does colour arithmetic on separate channels, red in the lowest byte, then green and blue. Each
 * public function splits its colours with Channel, computes in double and rounds through Nearest
 * or NearestByte before packing the bytes again.
 */
#include "skin/paint/ColorMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "classlib/Exceptions.h"
#include "skin/data/SkinColors.h"

namespace skin {

namespace {

int Channel(cl::TColor Colour, int Shift) {
  return static_cast<int>(static_cast<std::uint32_t>(Colour) >> Shift & 0xFF);
}

cl::TColor Rgb(int R, int G, int B) { return R | G << 8 | B << 16; }

double Clamp255(double V) { return std::clamp(V, 0.0, 255.0); }

}  // namespace

int Nearest(double Value) { return static_cast<int>(std::nearbyint(Value)); }

std::uint8_t NearestByte(double Value) {
  const double n = std::nearbyint(Value);
  // Written as a negation so that NaN, which fails both comparisons, is rejected too.
  if (!(n >= 0.0 && n <= 255.0)) throw cl::ERangeError();
  return static_cast<std::uint8_t>(n);
}

cl::TColor MixColorsByFactor(cl::TColor C1, cl::TColor C2, double Factor) {
  std::uint32_t result = static_cast<std::uint32_t>(C1) & 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    // Factor is the share of C1: 200 and 100 at 0.25 give 125. A factor outside 0 .. 1 can push a
    // channel out of byte range, and NearestByte then throws.
    const double mixed = Channel(C1, shift) * Factor + (1 - Factor) * Channel(C2, shift);
    result |= std::uint32_t{NearestByte(mixed)} << shift;
  }
  return static_cast<cl::TColor>(result);
}

cl::TColor AdjustColorSaturation(cl::TColor Colour, int Percent) {
  if (Percent == 0) return Colour;
  const int r = Channel(Colour, 0), g = Channel(Colour, 8), b = Channel(Colour, 16);
  const double m = (r + g + b) / 3.0;
  // For channels 200, 100, 0 the mean is 100, so 50 percent gives 150, 100, 50. At -100 percent
  // they would become 300, 100, -100, which the clamp turns into 255, 100, 0.
  const auto move = [&](int c) { return std::clamp(Nearest(c + Percent * (m - c) / 100), 0, 255); };
  return Rgb(move(r), move(g), move(b));
}

cl::TColor ShiftColorHue(int Offset, cl::TColor Colour) {
  Colour = SkinColorToRGB(Colour);
  const int r = Channel(Colour, 0), g = Channel(Colour, 8), b = Channel(Colour, 16);
  const int max = std::max({r, g, b});
  const int d = max - std::min({r, g, b});
  const double v = max;
  const double s = max == 0 ? 0.0 : static_cast<double>(d) / max;
  // Greys leave here, before the division by d, which is 0 for them.
  if (s == 0) return Rgb(r, g, b);

  const double k = 60.0 / d;
  double h;
  if (max == r)
    h = (g - b) * k;
  else if (max == g)
    h = 120 + (b - r) * k;
  else
    h = 240 + (r - g) * k;
  // Only the red branch can go below zero: red 255, green 0, blue 255 gives -60, which becomes
  // 300.
  if (h < 0) h += 360;
  // The remainder keeps the sign of a negative sum; turning it into 0 .. 359 keeps every offset a
  // rotation (without it -120 on red lands outside the six sectors and gives fuchsia).
  std::int64_t hue = static_cast<std::int64_t>(std::nearbyint(Offset + h)) % 360;
  if (hue < 0) hue += 360;

  const double sector = static_cast<double>(hue) / 60;
  const int i = static_cast<int>(sector);
  const double f = sector - i;
  const double p = Clamp255((1 - s) * v);
  const double q = Clamp255((1 - s * f) * v);
  const double t = Clamp255((1 - (1 - f) * s) * v);
  const auto rgb = [](double R, double G, double B) { return Rgb(Nearest(R), Nearest(G), Nearest(B)); };
  // Pure red turned by 120 has hue 120, so i is 2 and f, p and t are 0: case 2 returns pure green.
  // The default case is sector 5, as hue stays below 360.
  switch (i) {
    case 0: return rgb(v, t, p);
    case 1: return rgb(q, v, p);
    case 2: return rgb(p, v, t);
    case 3: return rgb(p, q, v);
    case 4: return rgb(t, p, v);
    default: return rgb(v, p, q);
  }
}

}  // namespace skin
