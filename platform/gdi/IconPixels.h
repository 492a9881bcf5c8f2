#pragma once
// An icon as straight (not premultiplied) 0xAARRGGBB pixels, rows top-down, the form desktops take
// icons in (window icons, tray icons).
#include <cstdint>
#include <vector>

#include "platform/gdi/GdiTypes.h"

namespace win {

struct IconPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// At the icon's own size; empty for a dead handle.
IconPixels ReadIconPixels(HICON icon);

}  // namespace win
