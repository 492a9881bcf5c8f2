/*
 * Computes rectangles for cascaded, tiled and minimized MDI children from an area and a count,
 * without touching a window. The results are in the coordinates of the area passed in, one
 * rectangle per child in order.
 */
#include "platform/mdi/MdiArrange.h"

#include <algorithm>
#include <cmath>

#include "platform/window/Metrics.h"

namespace win::mdi {
namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

int CascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME); }

// At least 1, even in an area narrower than an icon, because the callers divide by it.
int IconsPerRow(RECT area) { return std::max(1, Width(area) / GetSystemMetrics(SM_CXMINIMIZED)); }

// Splits `length` into `parts` pieces that differ by at most one pixel, the last ones longer.
int PieceStart(int length, int parts, int index) {
  // Multiplying first makes neighbouring pieces meet exactly: length 10 in 3 parts starts at 0, 3
  // and 6 and ends at 10. The wide type keeps the product from overflowing.
  return static_cast<int>(static_cast<long long>(length) * index / parts);
}

}  // namespace

std::vector<RECT> CascadeRects(RECT area, int count) {
  std::vector<RECT> rects;
  const int step = CascadeStep();
  const int w = std::max(Width(area) * 3 / 4, 1), h = std::max(Height(area) * 3 / 4, 1);
  // How many steps fit below the first window: height 400 gives windows of 300, and with a step of
  // 25 that is 100 / 25 + 1 = 5, so the sixth starts at the corner again.
  const int slots = std::max(1, (Height(area) - h) / step + 1);
  for (int i = 0; i < count; ++i) {
    const int offset = (i % slots) * step;
    rects.push_back({area.left + offset, area.top + offset, area.left + offset + w, area.top + offset + h});
  }
  return rects;
}

std::vector<RECT> TileRects(RECT area, int count, bool vertical) {
  std::vector<RECT> rects;
  if (count <= 0) return rects;
  // For 7 windows: the root rounds down to 2 per line, which needs 4 lines; each gets 7 / 4 = 1,
  // and the 3 left over go to the last three lines, giving 1, 2, 2, 2.
  const int lanesPerLine = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
  const int lines = (count + lanesPerLine - 1) / lanesPerLine;
  // Lines run across the tiling direction: columns when vertical, rows when horizontal.
  const int across = vertical ? Width(area) : Height(area);
  const int along = vertical ? Height(area) : Width(area);
  const int extra = count - (count / lines) * lines;
  for (int line = 0; line < lines; ++line) {
    const int inLine = count / lines + (line >= lines - extra ? 1 : 0);
    const int a0 = PieceStart(across, lines, line), a1 = PieceStart(across, lines, line + 1);
    for (int k = 0; k < inLine; ++k) {
      const int b0 = PieceStart(along, inLine, k), b1 = PieceStart(along, inLine, k + 1);
      if (vertical)
        rects.push_back({area.left + a0, area.top + b0, area.left + a1, area.top + b1});
      else
        rects.push_back({area.left + b0, area.top + a0, area.left + b1, area.top + a1});
    }
  }
  return rects;
}

RECT IconSlot(RECT area, int index) {
  const int w = GetSystemMetrics(SM_CXMINIMIZED), h = GetSystemMetrics(SM_CYMINIMIZED);
  const int perRow = IconsPerRow(area);
  // Row 0 sits on the bottom edge and further rows stack upwards.
  const int x = area.left + (index % perRow) * w, y = area.bottom - (index / perRow + 1) * h;
  return {x, y, x + w, y + h};
}

RECT AreaAboveIcons(RECT area, int iconCount) {
  if (iconCount <= 0) return area;
  const int rows = (iconCount + IconsPerRow(area) - 1) / IconsPerRow(area);
  // Too many icon rows leave an empty area, not an inverted one.
  area.bottom = std::max(area.top, area.bottom - rows * GetSystemMetrics(SM_CYMINIMIZED));
  return area;
}

}  // namespace win::mdi
