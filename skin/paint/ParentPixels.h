#pragma once
// The parent's pixel behind a destination pixel, read from a CacheRef's 24- or 32-bit bitmap.
#include <cstdint>

#include "skin/paint/CacheRef.h"
#include "skin/paint/PixelPlane.h"

namespace skin {

class ParentPixels {
 public:
  // Usable when CI's bitmap is 24- or 32-bit, whatever its size.
  explicit ParentPixels(const CacheRef& CI) : m_plane(CI.Bitmap), m_x(CI.X), m_y(CI.Y) {}
  bool Usable() const { return m_plane.Usable(); }
  bool Is32() const { return m_plane.Bpp == 4; }
  // The parent's pixel behind destination (X, Y), or nil where the parent's bitmap has none.
  const std::uint8_t* Behind(int X, int Y) const {
    const int px = m_x + X, py = m_y + Y;
    return m_plane.Contains(px, py) ? m_plane.At(px, py) : nullptr;
  }

 private:
  PixelPlane m_plane;
  int m_x, m_y;
};

}  // namespace skin
