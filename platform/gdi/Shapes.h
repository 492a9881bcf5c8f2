#pragma once
// The pixel rows of rectangles with rounded corners, shared by RoundRect, Ellipse and the tests.
#include "platform/Types.h"

namespace win::gdi {

// The shape is the half-open box with its corners cut by quarter ellipses of radii (rx, ry); a
// pixel belongs to it when its centre lies inside. Rows are symmetric top to bottom and left to
// right. Returns false for a row outside the box or with no pixel; else [x0, x1) of row y.
bool RoundedRowSpan(const RECT& box, double rx, double ry, int y, int& x0, int& x1);

}  // namespace win::gdi
