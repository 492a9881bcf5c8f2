#pragma once
// One pixel of a window's surface as a colour.
#include <cstdint>

#include "platform/Types.h"
#include "platform/display/Surface.h"

namespace vesp::test {

inline win::COLORREF SurfacePixel(const win::Surface& s, int x, int y) {
  const std::uint8_t* p = s.Row(y) + x * 4;
  return win::RGB(p[2], p[1], p[0]);
}

}  // namespace vesp::test
