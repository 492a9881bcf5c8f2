#pragma once
// What the reader must make of a test picture, computed from the samples that went into it by
// the conversion rules (16-bit samples scaled by v * 255 div 65535, grey and palette pictures as
// indexed bitmaps, gamma through a table of Round((i / 255) ^ (1 / (gamma * 2.2)) * 255)).
#include <array>
#include <cstdint>
#include <optional>

#include "skin/data/PngTarget.h"
#include "tests/skin/data/png/PngTestEncoder.h"

namespace skin::test {

namespace pngtest {

using GammaTable = std::array<std::uint8_t, 256>;
GammaTable IdentityTable();
// The table for a gAMA chunk holding this value (file gamma = value / 100000).
GammaTable GammaTableFor(std::uint32_t gamaValue);

cl::TPixelFormat ExpectedFormat(int colorType, int bitDepth);
// The value the bitmap stores for pixel (x, y): the index on indexed formats, else the bytes in
// memory order (blue, green, red, alpha).
std::uint32_t ExpectedPixelValue(const TestImage& image, int x, int y, const GammaTable& gamma,
                                 const std::vector<std::uint8_t>& paletteRgb);
// Its colour as red + green * 256 + blue * 65536.
std::uint32_t ExpectedPixelColor(const TestImage& image, int x, int y, const GammaTable& gamma,
                                 const std::vector<std::uint8_t>& paletteRgb);

}  // namespace pngtest

}  // namespace skin::test
