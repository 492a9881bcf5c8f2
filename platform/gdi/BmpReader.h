#pragma once
// Reading BMP files: 1, 4 and 8 bits with a colour table, 16, 24 and 32 bits, BI_RGB and
// BI_BITFIELDS, either row order. The result is a DIB section (see DecodeDibPixels for its format)
// or a readable reason; damaged data never reads outside the input nor allocates more than it
// could fill.
#include <cstdint>
#include <span>

#include "platform/gdi/PictureResult.h"

namespace win::gdi {

// `data` starts with the file header; it may go on after the picture (a stream): BytesRead says
// where the picture ended.
PictureResult ReadBmp(std::span<const std::uint8_t> data);

}  // namespace win::gdi
