/*
 * Borrows a surface's memory as a 32-bit view without copying; a surface with no pixels gives an
 * empty view.
 */
#include "platform/gdi/PixelView.h"

#include "platform/display/Surface.h"

namespace win::gdi {

PixelView ViewOf(Surface& surface) {
  PixelView view;
  if (surface.pixels.empty()) return view;
  view.row0 = surface.pixels.data();
  view.stride = surface.Stride();
  view.width = surface.width;
  view.height = surface.height;
  view.bitsPerPixel = 32;
  return view;
}

}  // namespace win::gdi
