#pragma once
// WM_PAINT as the controls answer it. A DC in WParam (as WM_PRINT handlers send one) is painted
// into instead of the window's own.
#include "platform/window/Painting.h"

namespace win::controls {

// Paints between BeginPaint and EndPaint, so the update region is validated whichever DC is used.
template <typename Painter>
LRESULT PaintWithBeginPaint(HWND hwnd, WPARAM wp, Painter paint) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  paint(wp ? reinterpret_cast<HDC>(wp) : dc);
  EndPaint(hwnd, &ps);
  return 0;
}

// A given DC is painted into as it is and the update region left alone; without one, the window's
// own DC is painted when BeginPaint gives one.
template <typename Painter>
LRESULT PaintGivenDcOrBeginPaint(HWND hwnd, WPARAM wp, Painter paint) {
  if (wp) {
    paint(reinterpret_cast<HDC>(wp));
    return 0;
  }
  return PaintWithBeginPaint(hwnd, 0, [&paint](HDC dc) {
    if (dc) paint(dc);
  });
}

}  // namespace win::controls
