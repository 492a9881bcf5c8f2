#pragma once
// Where the MDI client puts its children when it cascades, tiles or lines up the minimized ones:
// plain geometry over the client's free area.
#include <vector>

#include "platform/Types.h"

namespace win::mdi {

// Count windows stepped down and right by a caption's height, each three quarters of the area; the
// first rectangle is the one furthest up and left. The steps start again at the corner when the
// next window would reach past the area's bottom.
std::vector<RECT> CascadeRects(RECT area, int count);
// Count windows sharing the area in a grid. Vertical: side by side in columns; horizontal: stacked
// in rows. Where the count does not fill the grid, the last columns (rows) take one window more.
std::vector<RECT> TileRects(RECT area, int count, bool vertical);
// The place of the index-th minimized window: rows of icons along the bottom, left to right.
RECT IconSlot(RECT area, int index);
// The area the minimized windows leave for the others: their rows are taken off the bottom.
RECT AreaAboveIcons(RECT area, int iconCount);

}  // namespace win::mdi
