#include "platform/display/x11/XScreenReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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
  // The usual true-colour screen hands over 32-bit pixels with blue in the lowest byte, as ours are
  // laid out on a little-endian machine: those are read row by row, not through a call per pixel (a
  // whole screen is a million calls).
  const bool direct = std::endian::native == std::endian::little && image->byte_order == LSBFirst &&
                      image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                      image->blue_mask == 0xFF;
  for (int y = top; direct && y < bottom; ++y) {
    std::uint8_t* row = surface.Row(y - area.top) + (left - area.left) * 4;
    const char* from = image->data + static_cast<std::ptrdiff_t>(y - top) * image->bytes_per_line;
    for (int x = left; x < right; ++x, row += 4, from += 4) {
      std::uint32_t pixel;
      std::memcpy(&pixel, from, 4);
      pixel &= 0xFFFFFF;
      std::memcpy(row, &pixel, 4);
    }
  }
  for (int y = top; !direct && y < bottom; ++y) {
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
