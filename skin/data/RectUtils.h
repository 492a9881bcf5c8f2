#pragma once
// Number and rectangle helpers shared by the skin painters and adapters.
#include "platform/Types.h"

namespace skin {

constexpr int ClampByte(int V) { return V < 0 ? 0 : (V > 255 ? 255 : V); }
constexpr int IntMax(int A, int B) { return A > B ? A : B; }
constexpr int IntMin(int A, int B) { return A < B ? A : B; }
constexpr bool IsBetween(int Value, int Min, int Max) { return Min <= Value && Value <= Max; }

constexpr int RectWidth(const win::RECT& R, bool NoNegative = false) {
  const int w = R.right - R.left;
  return NoNegative && w < 0 ? 0 : w;
}
constexpr int RectHeight(const win::RECT& R, bool NoNegative = false) {
  const int h = R.bottom - R.top;
  return NoNegative && h < 0 ? 0 : h;
}

// The left and top edges are inside, the right and bottom ones outside.
constexpr bool PointInRect(const win::RECT& R, win::POINT P) {
  return P.x >= R.left && P.x < R.right && P.y >= R.top && P.y < R.bottom;
}

// R grown by Dx on the left and right and by Dy at the top and bottom (shrunk for negative values).
constexpr win::RECT InflatedRect(const win::RECT& R, int Dx, int Dy) {
  return {R.left - Dx, R.top - Dy, R.right + Dx, R.bottom + Dy};
}
constexpr win::RECT MovedRect(const win::RECT& R, int Dx, int Dy) {
  return {R.left + Dx, R.top + Dy, R.right + Dx, R.bottom + Dy};
}

// Touching edges do not overlap; an empty R2 overlaps nothing.
constexpr bool RectsOverlap(const win::RECT& R1, const win::RECT& R2) {
  if (R2.bottom <= R1.top || R2.right <= R1.left || R2.left >= R1.right || R2.top >= R1.bottom) return false;
  return R2.right > R2.left && R2.bottom > R2.top;
}

}  // namespace skin
