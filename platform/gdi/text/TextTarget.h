#pragma once
// The pixels text is drawn into, with the device rectangles that may change (the clip).
#include <vector>

#include "platform/gdi/PixelView.h"

namespace win {

struct TextTarget {
  gdi::PixelView view;
  std::vector<RECT> clip;  // pixel rectangles; a pixel in none of them is never touched

  // The clip narrowed to one more rectangle.
  TextTarget ClippedTo(const RECT& rect) const;
};

}  // namespace win
