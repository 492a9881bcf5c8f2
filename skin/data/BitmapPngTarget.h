#pragma once
// The PNG reader's target over a class-library bitmap: the decoded rows land in the bitmap's own
// scan lines, so a loaded picture is an ordinary bitmap.
#include "skin/data/PngTarget.h"

namespace cl {
class TBitmap;
}

namespace skin {

class BitmapPngTarget : public PngTarget {
 public:
  explicit BitmapPngTarget(cl::TBitmap& bitmap) : m_bitmap(bitmap) {}

  void Clear() override;
  cl::TPixelFormat PixelFormat() const override;
  void SetPixelFormat(cl::TPixelFormat format) override;
  void SetPalette(Palette palette) override;
  void SetSize(int width, int height) override;
  std::uint8_t* ScanLine(int y) override;
  void FillRows(int first, int last, win::COLORREF colour) override;
  void SetTransparentColor(win::COLORREF colour) override;

 private:
  std::uint32_t NearestIndex(win::COLORREF colour) const;

  cl::TBitmap& m_bitmap;
};

}  // namespace skin
