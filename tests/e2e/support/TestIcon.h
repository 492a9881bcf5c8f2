#pragma once
// An icon for tests: a solid 16 x 16 square of one colour (0xAARRGGBB, straight alpha).
#include <cstdint>

#include "platform/Types.h"

namespace e2e {

win::HICON SolidIcon(std::uint32_t argb);

}  // namespace e2e
