/*
 * Creates bitmaps of a wanted size and pixel format and copies single byte channels between
 * bitmaps. The three public makers share NewBitmap and differ only in the size and format they
 * pass.
 */
#include "skin/paint/PaintBitmaps.h"

#include <algorithm>
#include <cstdint>

#include "classlib/graphics/Bitmap.h"

namespace skin {

namespace {

std::unique_ptr<cl::TBitmap> NewBitmap(int W, int H, cl::TPixelFormat Format) {
  auto bitmap = std::make_unique<cl::TBitmap>();
  bitmap->SetPixelFormat(Format);
  bitmap->SetSize(W, H);
  return bitmap;
}

}  // namespace

std::unique_ptr<cl::TBitmap> NewBitmap24(int W, int H) { return NewBitmap(W, H, cl::pf24bit); }

std::unique_ptr<cl::TBitmap> NewBitmap32(int W, int H) { return NewBitmap(W, H, cl::pf32bit); }

std::unique_ptr<cl::TBitmap> NewBitmapLike(cl::TBitmap& Bitmap) {
  return NewBitmap(Bitmap.Width(), Bitmap.Height(), Bitmap.PixelFormat());
}

void CopyByteChannel(cl::TBitmap* Bmp32, cl::TBitmap* Bmp8, int Channel, int Direction) {
  if (!Bmp32 || !Bmp8 || Channel < 0 || Channel > 3) return;
  // Other formats are refused because the loop relies on four bytes per wide pixel and one per
  // narrow pixel.
  if (Bmp32->PixelFormat() != cl::pf32bit || Bmp8->PixelFormat() != cl::pf8bit) return;
  const int width = std::min(Bmp32->Width(), Bmp8->Width());
  const int height = std::min(Bmp32->Height(), Bmp8->Height());
  for (int y = 0; y < height; ++y) {
    // Starting at the channel's byte lets the loop step by whole pixels: for channel 3, pixel 2 is
    // byte 3 + 2 * 4 = 11 of the row.
    auto* wide = static_cast<std::uint8_t*>(Bmp32->ScanLine(y)) + Channel;
    auto* narrow = static_cast<std::uint8_t*>(Bmp8->ScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (Direction == 0)
        wide[x * 4] = narrow[x];
      else
        narrow[x] = wide[x * 4];
    }
  }
}

}  // namespace skin
