/*
 * Computes what the reader should produce for a test image, from its samples alone: the bitmap
 * format, the value stored for a pixel and the colour it shows. ExpectedPixelColor builds on
 * ExpectedPixelValue, and both take a gamma table from IdentityTable or GammaTableFor. Colour
 * types 2 and 6 have gamma in the stored value, the others only in the colour looked up.
 */
#include "tests/skin/data/png/PngExpected.h"

#include <cmath>

namespace skin::test {

using cl::TPixelFormat;

namespace pngtest {

namespace {
// Rounds down: 0x80FF becomes 128. The largest product, 65535 * 255, fits in 32 bits.
std::uint8_t Scale16(std::uint32_t v) { return std::uint8_t(v * 255 / 65535); }
std::uint32_t Rgb(int r, int g, int b) { return std::uint32_t(r | g << 8 | b << 16); }
}  // namespace

GammaTable IdentityTable() {
  GammaTable t{};
  for (int i = 0; i < 256; ++i) t[i] = std::uint8_t(i);
  return t;
}

// 60000 gives the exponent 1 / (0.6 * 2.2), about 0.758, which maps 128 to 151. A gamma of 0
// counts as 1.0.
GammaTable GammaTableFor(std::uint32_t gamaValue) {
  const float fileGamma = float(gamaValue / 100000.0);
  const double exponent = 1.0 / (double(fileGamma > 0 ? fileGamma : 1.0f) * double(2.2f));
  GammaTable t{};
  for (int i = 0; i < 256; ++i) t[i] = std::uint8_t(std::nearbyint(std::pow(i / 255.0, exponent) * 255.0));
  return t;
}

TPixelFormat ExpectedFormat(int colorType, int bitDepth) {
  switch (colorType) {
    case 0:
    case 3: return bitDepth == 1 ? TPixelFormat::pf1bit : bitDepth <= 4 ? TPixelFormat::pf4bit : TPixelFormat::pf8bit;
    case 2: return TPixelFormat::pf24bit;
    case 4: return TPixelFormat::pf8bit;
    default: return TPixelFormat::pf32bit;
  }
}

std::uint32_t ExpectedPixelValue(const TestImage& image, int x, int y, const GammaTable& gamma,
                                 const std::vector<std::uint8_t>&) {
  const int d = image.BitDepth;
  auto eight = [&](int c) { return d == 16 ? Scale16(image.Sample(x, y, c)) : std::uint8_t(image.Sample(x, y, c)); };
  switch (image.ColorType) {
    case 0:
    case 3:
      // A 2-bit picture lands in a 4-bit bitmap: its index v becomes 5v.
      return d == 2 ? image.Sample(x, y, 0) * 5u : d == 16 ? Scale16(image.Sample(x, y, 0)) : image.Sample(x, y, 0);
    case 4: return eight(0);
    // Packed with blue in the low byte; gamma applies after the reduction to eight bits.
    case 2: return gamma[eight(2)] | gamma[eight(1)] << 8 | gamma[eight(0)] << 16;
    default: return gamma[eight(2)] | gamma[eight(1)] << 8 | gamma[eight(0)] << 16 | std::uint32_t(eight(3)) << 24;
  }
}

std::uint32_t ExpectedPixelColor(const TestImage& image, int x, int y, const GammaTable& gamma,
                                 const std::vector<std::uint8_t>& paletteRgb) {
  const std::uint32_t value = ExpectedPixelValue(image, x, y, gamma, paletteRgb);
  switch (image.ColorType) {
    case 0:
    case 4: {
      // Grey palettes step evenly over 0..255 for the bitmap's index range.
      const int bits = image.ColorType == 4 ? 8 : image.BitDepth == 2 ? 4 : image.BitDepth == 16 ? 8 : image.BitDepth;
      // Depth 2 sample 2 is stored as 10, and 10 * (255 / 15) is 170, the same as 2 * 85.
      const int grey = gamma[value * (255 / ((1 << bits) - 1))];
      return Rgb(grey, grey, grey);
    }
    case 3: {
      // Takes the sample, because at depth 2 the stored value is five times the palette index.
      const std::uint32_t s = image.Sample(x, y, 0);
      return Rgb(gamma[paletteRgb[3 * s]], gamma[paletteRgb[3 * s + 1]], gamma[paletteRgb[3 * s + 2]]);
    }
    // Turns blue-first into red-first order and drops the alpha.
    default: return Rgb(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
  }
}

}  // namespace pngtest

}  // namespace skin::test
