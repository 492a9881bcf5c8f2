#pragma once
// The pixels text is drawn into: 24- or 32-bit B, G, R(, X) rows, with the device rectangles that
// may change (the clip). The fourth byte of 32-bit pixels is left as it is.
#include "platform/Types.h"

#include <cstdint>
#include <vector>

namespace win {

struct TextTarget {
  std::uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;         // bytes from one row to the next
  int bytesPerPixel = 4;  // 3 or 4
  std::vector<RECT> clip;  // device rectangles; a pixel in none of them is never touched

  // The clip narrowed to one more rectangle.
  TextTarget ClippedTo(const RECT& rect) const;
};

}  // namespace win
