#pragma once
// Reading JPEG pictures (baseline and progressive; grey, colour and CMYK) into a top-down 24-bit
// DIB section, or a readable reason. A file that ends early is an error, not a grey remainder.
#include <cstdint>
#include <span>

#include "platform/gdi/PictureResult.h"

namespace win::gdi {

// `data` may go on after the picture (a stream): BytesRead says where its end marker was.
PictureResult ReadJpeg(std::span<const std::uint8_t> data);

}  // namespace win::gdi
