#pragma once
// JPEG files for tests, made with libjpeg at full quality: flat 8 x 8 blocks decode to their colour.
#include <cstdint>
#include <functional>
#include <vector>

namespace vesp::test {

// A baseline JPEG whose pixel (x, y) has the colour $RRGGBB that Colour gives.
std::vector<std::uint8_t> MakeJpeg(int width, int height, const std::function<std::uint32_t(int x, int y)>& Colour);

}  // namespace vesp::test
