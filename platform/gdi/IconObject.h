#pragma once
// The image behind an HICON: a colour image and an AND mask of one size, both copied when the icon
// is made, so that the caller's bitmaps may go at once. Icons are not drawing objects: they live in
// a table of their own and go with DestroyIcon, not DeleteObject.
#include <memory>
#include <vector>

#include "platform/gdi/Raster.h"

namespace win::gdi {

struct IconObject {
  int width = 0;
  int height = 0;
  std::vector<Bgra> colour;           // width x height, top row first; straight (not premultiplied) alpha
  std::vector<std::uint8_t> andMask;  // one byte per pixel: 1 keeps the destination, 0 takes the colour
  // True when the colour image came as 32 bits with a non-zero alpha byte somewhere: such icons are
  // blended by their alpha and their mask is left out of normal drawing.
  bool hasAlpha = false;
  bool colourIs32Bit = false;
  bool monochrome = false;  // made from a double-height mask alone: colour holds its XOR half
  bool isIcon = true;       // false: a cursor with a hot spot
  POINT hotSpot;
  bool shared = false;  // handed out by LoadIcon: DestroyIcon leaves it alive

  std::size_t PixelCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
};

// Brings the icon's images to another size: icons with alpha that shrink are averaged, others take
// the nearest pixel. Both sizes positive.
void ResizeIcon(IconObject& icon, int width, int height);

HICON AddIcon(std::unique_ptr<IconObject> icon);
IconObject* FindIcon(HICON icon);
bool RemoveIcon(HICON icon);

}  // namespace win::gdi
