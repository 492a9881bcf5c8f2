/*
 * Splits an up-down control into two halves and tells which one the cursor lights up.
 */
#include "skin/adapters/SpinHalves.h"

#include "skin/data/RectUtils.h"

namespace skin {

SpinHalves SpinHalvesOf(int Width, int Height, bool Vertical) {
  // A height of 21 gives 0 to 11 and 10 to 21, so both contain row 10.
  if (Vertical) return {{0, 0, Width, Height / 2 + Height % 2}, {0, Height / 2, Width, Height}};
  return {{0, 0, Width / 2 + Width % 2, Height}, {Width / 2, 0, Width, Height}};
}

SpinStates SpinStatesAt(const cl::TPoint& Cursor, const cl::TRect& WndRect, bool Vertical, bool Pressed) {
  if (!PointInRect(WndRect, Cursor)) return {};
  // The first half keeps the shared middle line: 21 rows less 10 leave it 11.
  cl::TRect first = WndRect;
  if (Vertical)
    first.bottom -= (WndRect.bottom - WndRect.top) / 2;
  else
    first.right -= (WndRect.right - WndRect.left) / 2;
  const int active = Pressed ? 2 : 1;
  return PointInRect(first, Cursor) ? SpinStates{active, 0} : SpinStates{0, active};
}

}  // namespace skin
