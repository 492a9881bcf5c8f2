#include "platform/display/x11/XScreenReader.h"

#include <algorithm>

#include "platform/display/x11/XConnection.h"

#include <X11/Xutil.h>

namespace win::x11 {

Surface ReadScreen(XConnection& connection, const RECT& area) {
  Surface surface;
  surface.Resize(area.right - area.left, area.bottom - area.top);
  const int left = std::max<LONG>(area.left, 0), top = std::max<LONG>(area.top, 0);
  const int right = std::min<LONG>(area.right, connection.ScreenWidth());
  const int bottom = std::min<LONG>(area.bottom, connection.ScreenHeight());
  if (left >= right || top >= bottom) return surface;
  XImage* image =
      XGetImage(connection.Get(), connection.Root(), left, top, right - left, bottom - top, AllPlanes, ZPixmap);
  if (!image) return surface;
  for (int y = top; y < bottom; ++y) {
    std::uint8_t* row = surface.Row(y - area.top);
    for (int x = left; x < right; ++x) {
      const unsigned long pixel = XGetPixel(image, x - left, y - top);
      std::uint8_t* p = row + (x - area.left) * 4;
      p[0] = pixel & 0xFF;
      p[1] = (pixel >> 8) & 0xFF;
      p[2] = (pixel >> 16) & 0xFF;
      p[3] = 0;
    }
  }
  XDestroyImage(image);
  return surface;
}

}  // namespace win::x11
