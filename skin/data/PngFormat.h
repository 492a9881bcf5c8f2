#pragma once
// The numbers a PNG file gives its colour types and row filters.
#include <cstdint>

namespace skin {

enum class PngColorType : std::uint8_t { Gray = 0, RGB = 2, Indexed = 3, GrayAlpha = 4, RGBA = 6 };

enum class PngFilterType : std::uint8_t { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

}  // namespace skin
