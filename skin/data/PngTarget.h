#pragma once
// What the PNG reader writes into: a bitmap with a pixel format, an optional palette, a
// transparent colour and top-down scan lines (BitmapPngTarget puts a class-library bitmap behind it).
#include <cstdint>
#include <vector>

#include "classlib/graphics/PixelFormat.h"
#include "platform/Types.h"

namespace skin {

struct PaletteEntry {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool operator==(const PaletteEntry&) const = default;
};
using Palette = std::vector<PaletteEntry>;

// Bits one pixel takes in a scan line of the format; 0 for formats without a fixed layout.
int BitsPerPixelOf(cl::TPixelFormat format);

class PngTarget {
 public:
  virtual ~PngTarget() = default;
  // Drops the image: no size, device-dependent format, no palette, not transparent.
  virtual void Clear() = 0;
  virtual cl::TPixelFormat PixelFormat() const = 0;
  virtual void SetPixelFormat(cl::TPixelFormat format) = 0;
  virtual void SetPalette(Palette palette) = 0;
  // Allocates the scan lines; their contents are undefined until written or filled.
  virtual void SetSize(int width, int height) = 0;
  virtual std::uint8_t* ScanLine(int y) = 0;
  // Paints rows first..last-1 with a colour the way a canvas brush would (nearest palette entry on
  // indexed formats, alpha byte 0 on 32-bit ones).
  virtual void FillRows(int first, int last, win::COLORREF colour) = 0;
  virtual void SetTransparentColor(win::COLORREF colour) = 0;
};

}  // namespace skin
