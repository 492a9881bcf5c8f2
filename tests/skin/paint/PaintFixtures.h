#pragma once
// Small bitmaps for the painting tests: made from a function of (x, y), read back pixel by pixel.
#include <cstdint>
#include <functional>
#include <memory>

#include "classlib/graphics/Bitmap.h"
#include "skin/paint/PaintBitmaps.h"

namespace skin {
class TsSkinManager;
}

namespace skin::test {

namespace painttest {

using PixelFn = std::function<cl::TColor(int x, int y)>;

// Colours are $00BBGGRR as everywhere; 32-bit pixels take the top byte as alpha.
inline void Fill(cl::TBitmap& bmp, const PixelFn& colour) {
  const int bpp = bmp.PixelFormat() == cl::pf32bit ? 4 : 3;
  for (int y = 0; y < bmp.Height(); ++y) {
    auto* row = static_cast<std::uint8_t*>(bmp.ScanLine(y));
    for (int x = 0; x < bmp.Width(); ++x) {
      const auto c = static_cast<std::uint32_t>(colour(x, y));
      row[x * bpp] = static_cast<std::uint8_t>(c >> 16);
      row[x * bpp + 1] = static_cast<std::uint8_t>(c >> 8);
      row[x * bpp + 2] = static_cast<std::uint8_t>(c);
      if (bpp == 4) row[x * bpp + 3] = static_cast<std::uint8_t>(c >> 24);
    }
  }
}

inline std::unique_ptr<cl::TBitmap> Make24(int w, int h, const PixelFn& colour) {
  auto bmp = NewBitmap24(w, h);
  Fill(*bmp, colour);
  return bmp;
}

inline std::unique_ptr<cl::TBitmap> Make32(int w, int h, const PixelFn& colour) {
  auto bmp = NewBitmap32(w, h);
  Fill(*bmp, colour);
  return bmp;
}

// $00BBGGRR, or $AABBGGRR for 32-bit bitmaps.
inline cl::TColor PixelAt(cl::TBitmap& bmp, int x, int y) {
  const int bpp = bmp.PixelFormat() == cl::pf32bit ? 4 : 3;
  const auto* p = static_cast<const std::uint8_t*>(bmp.ScanLine(y)) + x * bpp;
  const std::uint32_t a = bpp == 4 ? p[3] : 0;
  return static_cast<cl::TColor>(p[2] | p[1] << 8 | p[0] << 16 | a << 24);
}

inline cl::TColor Rgb(int r, int g, int b) { return r | g << 8 | b << 16; }
inline cl::TColor Grey(int v) { return Rgb(v, v, v); }

// Two distinct managers for tests that only compare them, never call them.
inline TsSkinManager* FakeManager(int i) {
  static int managers[2];
  return reinterpret_cast<TsSkinManager*>(&managers[i]);
}

// A picture where neighbouring pixels differ in every channel, so misplaced pixels show.
inline cl::TColor Pattern(int x, int y) {
  return Rgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 29) & 0xFF, (x ^ y) * 13 & 0xFF);
}

}  // namespace painttest

}  // namespace skin::test
