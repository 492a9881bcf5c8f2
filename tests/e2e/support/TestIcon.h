#pragma once
// An icon for tests: a solid 16 x 16 square of one colour (0xAARRGGBB, straight alpha).
#include "platform/Types.h"

#include <cstdint>

namespace e2e {

win::HICON SolidIcon(std::uint32_t argb);

}  // namespace e2e
