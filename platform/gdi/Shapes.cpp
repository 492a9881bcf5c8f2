#include "platform/gdi/Shapes.h"

#include <algorithm>
#include <cmath>

namespace win::gdi {

bool RoundedRowSpan(const RECT& box, double rx, double ry, int y, int& x0, int& x1) {
  if (y < box.top || y >= box.bottom || box.right <= box.left) return false;
  int inset = 0;
  const int fromEdge = std::min(y - box.top, box.bottom - 1 - y);
  const double ey = ry - (fromEdge + 0.5);  // from the corner ellipse's centre to the pixel centre
  if (rx > 0 && ry > 0 && ey > 0) {
    const double t = ey / ry;
    const double dx = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
    // First column whose centre x + 0.5 lies at or right of the ellipse's edge; the small slack
    // keeps exact hits from flipping with rounding.
    inset = std::max(0, static_cast<int>(std::ceil(rx - dx - 0.5 - 1e-9)));
  }
  x0 = box.left + inset;
  x1 = box.right - inset;
  return x1 > x0;
}

}  // namespace win::gdi
