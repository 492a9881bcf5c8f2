#pragma once
// WM_PAINT as the controls answer it. A DC in WParam (as WM_PRINT handlers send one) is painted
// into instead of the window's own.
#include "platform/window/Painting.h"

namespace win::controls {

// A given DC is painted into as it is and the update region left alone: the screen has not been
// painted. Without one, the window's own DC is painted between BeginPaint and EndPaint.
template <typename Painter>
LRESULT PaintGivenDcOrBeginPaint(HWND hwnd, WPARAM wp, Painter paint) {
  if (wp) {
    paint(reinterpret_cast<HDC>(wp));
    return 0;
  }
  PAINTSTRUCT ps;
  if (const HDC dc = BeginPaint(hwnd, &ps)) paint(dc);
  EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace win::controls
