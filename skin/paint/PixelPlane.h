#pragma once
// Byte access to the pixels of a 24- or 32-bit bitmap of any size, for the copy routines that clip
// to their bitmaps themselves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "classlib/graphics/Bitmap.h"

namespace skin {

struct PixelPlane {
  std::uint8_t* FirstRow = nullptr;
  std::ptrdiff_t RowDelta = 0;
  int Width = 0;
  int Height = 0;
  int Bpp = 0;  // bytes per pixel, 0 for a bitmap that is not 24- or 32-bit

  explicit PixelPlane(cl::TBitmap* Bitmap) {
    if (!Bitmap || Bitmap->Empty()) return;
    const cl::TPixelFormat f = Bitmap->PixelFormat();
    if (f != cl::pf24bit && f != cl::pf32bit) return;
    Bpp = f == cl::pf32bit ? 4 : 3;
    Width = Bitmap->Width();
    Height = Bitmap->Height();
    FirstRow = static_cast<std::uint8_t*>(Bitmap->ScanLine(0));
    if (Height > 1) RowDelta = static_cast<std::uint8_t*>(Bitmap->ScanLine(1)) - FirstRow;
  }
  bool Usable() const { return Bpp != 0; }
  bool Contains(int X, int Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }
  std::uint8_t* At(int X, int Y) const { return FirstRow + Y * RowDelta + X * Bpp; }
};

// The colour's bytes in pixel order.
struct KeyBytes {
  std::uint8_t b, g, r;
  explicit KeyBytes(cl::TColor Colour)
      : b(static_cast<std::uint8_t>(Colour >> 16)),
        g(static_cast<std::uint8_t>(Colour >> 8)),
        r(static_cast<std::uint8_t>(Colour)) {}
  bool Matches(const std::uint8_t* P) const { return P[0] == b && P[1] == g && P[2] == r; }
  void Put(std::uint8_t* P) const {
    P[0] = b;
    P[1] = g;
    P[2] = r;
  }
};

// Opaque copy of W x H pixels from (SX, SY) of Src to (X, Y) of Dst, clipped to both planes; between
// 24- and 32-bit planes only the colour bytes move.
inline void CopyPixelBlock(const PixelPlane& Dst, int X, int Y, const PixelPlane& Src, int SX, int SY, int W, int H) {
  if (!Dst.Usable() || !Src.Usable()) return;
  const int shiftX = std::max({0, -X, -SX}), shiftY = std::max({0, -Y, -SY});
  X += shiftX, SX += shiftX, W -= shiftX;
  Y += shiftY, SY += shiftY, H -= shiftY;
  W = std::min({W, Dst.Width - X, Src.Width - SX});
  H = std::min({H, Dst.Height - Y, Src.Height - SY});
  if (W <= 0 || H <= 0) return;
  for (int j = 0; j < H; ++j) {
    std::uint8_t* d = Dst.At(X, Y + j);
    const std::uint8_t* s = Src.At(SX, SY + j);
    if (Dst.Bpp == Src.Bpp) {
      std::memcpy(d, s, static_cast<std::size_t>(W) * Dst.Bpp);
      continue;
    }
    for (int i = 0; i < W; ++i, d += Dst.Bpp, s += Src.Bpp) std::memcpy(d, s, 3);
  }
}

}  // namespace skin
