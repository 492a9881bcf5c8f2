#pragma once
// Direct row-and-column access to the pixels of 24- and 32-bit bitmaps. Each object remembers the
// address of row 0 and the signed distance between rows (negative for bottom-up bitmaps), so a pixel
// costs a multiply and an add. Attaching needs at least 2 x 2 pixels.
#include <cstddef>
#include <cstdint>

#include "classlib/Types.h"

namespace cl {
class TBitmap;
}

namespace skin {

class TacFast24 {
 public:
  // False (and Width 0) for nil or a bitmap under 2 x 2; EAssertionFailed unless it is pf24bit.
  bool Attach(cl::TBitmap* Bitmap);
  // The pixel as $00BBGGRR; the caller keeps (X, Y) inside the bitmap.
  cl::TColor GetPixel(int X, int Y) const {
    const std::uint8_t* p = Pixel(X, Y);
    return p[2] | p[1] << 8 | p[0] << 16;
  }
  std::uint8_t* Pixel(int X, int Y) const { return FirstRow + Y * RowDelta + X * 3; }

  cl::TBitmap* Bitmap = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t RowDelta = 0;
  std::uint8_t* FirstRow = nullptr;
};

class TacFast32 {
 public:
  // As TacFast24::Attach, for pf32bit bitmaps.
  bool Attach(cl::TBitmap* Bitmap);
  // The colour bytes as $00BBGGRR; the alpha byte is not returned.
  cl::TColor GetPixel(int X, int Y) const {
    const std::uint8_t* p = Pixel(X, Y);
    return p[2] | p[1] << 8 | p[0] << 16;
  }
  // $AABBGGRR becomes the bytes BB, GG, RR, AA: the top byte lands in the alpha byte.
  void SetPixel(int X, int Y, cl::TColor Colour) const {
    std::uint8_t* p = Pixel(X, Y);
    const auto c = static_cast<std::uint32_t>(Colour);
    p[0] = static_cast<std::uint8_t>(c >> 16);
    p[1] = static_cast<std::uint8_t>(c >> 8);
    p[2] = static_cast<std::uint8_t>(c);
    p[3] = static_cast<std::uint8_t>(c >> 24);
  }
  std::uint8_t* Pixel(int X, int Y) const { return FirstRow + Y * RowDelta + X * 4; }

  cl::TBitmap* Bitmap = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t RowDelta = 0;
  std::uint8_t* FirstRow = nullptr;
};

// Two 24-bit bitmaps side by side, for blending one into the other with a constant weight.
class TacFastSum24 {
 public:
  // False when either bitmap is nil or under 2 x 2; Width and Height are the smaller of the two.
  bool Attach(cl::TBitmap* Src, cl::TBitmap* Dst);
  // dst := (src * (255 - Weight) + dst * Weight + 127) shr 8 over the half-open DstRect, the source
  // aligned by SrcRect's Left and Bottom. No clipping: the caller clips both rectangles.
  void BlendRect() const;

  cl::TBitmap* Src = nullptr;
  cl::TBitmap* Dst = nullptr;
  int Width = 0;
  int Height = 0;
  std::uint8_t* SrcFirstRow = nullptr;
  std::uint8_t* DstFirstRow = nullptr;
  std::ptrdiff_t SrcRowDelta = 0;
  std::ptrdiff_t DstRowDelta = 0;
  std::uint8_t Weight = 0;
  cl::TRect DstRect{};
  cl::TRect SrcRect{};
};

// The program's shared instances; a routine attaches one, uses it and lets go before it calls
// another painting routine. GUI thread only.
extern TacFast24 SharedFast24;
extern TacFast32 SharedFast32;
extern TacFastSum24 SharedFastSum24;

}  // namespace skin
