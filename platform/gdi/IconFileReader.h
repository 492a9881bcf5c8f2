#pragma once
// Reading icon files (and cursor files, whose hot spot comes along): a directory of images, each a
// device-independent bitmap twice as high as the picture, colour rows and then the AND mask.
// Images stored as PNG are passed over: the PNG decoder lives above the platform.
#include <cstdint>
#include <span>

#include "platform/gdi/PictureResult.h"

namespace win::gdi {

// Takes the image nearest to `size` x `size` pixels (0: the system icon size), the deepest of equals.
IconResult ReadIconFile(std::span<const std::uint8_t> data, int size = 0);

}  // namespace win::gdi
