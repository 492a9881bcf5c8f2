#pragma once
// Draws pixels and horizontal runs through a binary raster operation, cut to a target's clip.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"

namespace win::gdi {

class Plotter {
 public:
  Plotter(const DrawTarget& target, Bgra colour, int rop2) : m_target(target), m_colour(colour), m_rop2(rop2) {}

  // Pixel coordinates; [x0, x1) of row y.
  void Span(int x0, int x1, int y) const {
    if (x1 <= x0) return;
    for (const RECT& c : m_target.clip) {
      if (y < c.top || y >= c.bottom) continue;
      const int a = x0 > c.left ? x0 : c.left, b = x1 < c.right ? x1 : c.right;
      if (a < b) Rop2Span(m_target.view, a, b, y, m_colour, m_rop2);
    }
  }
  void Pixel(int x, int y) const { Span(x, x + 1, y); }
  // A square of `width` pixels centred on (x, y), for wide pens.
  void Dot(int x, int y, int width) const {
    if (width <= 1) return Pixel(x, y);
    const int half = width / 2;
    for (int row = y - half; row < y - half + width; ++row) Span(x - half, x - half + width, row);
  }

 private:
  const DrawTarget& m_target;
  Bgra m_colour;
  int m_rop2;
};

}  // namespace win::gdi
