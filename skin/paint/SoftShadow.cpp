/*
 * Builds a grey mask of nested rounded rectangles, light at the edge and darker inwards, and tints
 * a copy of the picture through it before copying it back. Bitmaps that are not 24-bit and empty
 * rectangles are left alone.
 */
#include "skin/paint/SoftShadow.h"

#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "skin/paint/Blends.h"
#include "skin/paint/ColorMath.h"
#include "skin/paint/PaintBitmaps.h"

namespace skin {

void PaintSoftShadow(cl::TBitmap* Bmp, cl::TRect R, int Transparency, cl::TColor Colour, int Blur, int Radius) {
  const int w = R.right - R.left, h = R.bottom - R.top;
  if (!Bmp || Bmp->Empty() || Bmp->PixelFormat() != cl::pf24bit || w <= 0 || h <= 0) return;
  auto picture = NewBitmap24(w, h);
  auto mask = NewBitmap24(w, h);
  win::BitBlt(picture->Canvas()->Handle(), 0, 0, w, h, Bmp->Canvas()->Handle(), R.left, R.top, win::SRCCOPY);

  // Held to half the smaller side so that the insets from opposite sides do not cross.
  const int blur = std::max(0, std::min({w / 2, h / 2, Blur}));
  const int radius = std::max(0, std::min({w / 2, h / 2, Radius}));
  const int t = std::clamp(Transparency, 0, 100) * 255 / 100;
  // With Transparency 50 and blur 3, t is 127 and step is 32, giving the levels 255, 223, 191, 159
  // and finally 127.
  const double step = (255 - t) / static_cast<double>(blur + 1);

  cl::TCanvas* canvas = mask->Canvas();
  canvas->Pen()->SetStyle(cl::psClear);
  canvas->Brush()->SetStyle(cl::bsSolid);
  // A shape drawn without a pen stops one pixel short on the right and at the bottom.
  const auto fill = [canvas, w, h](int inset, int corner) {
    canvas->RoundRect(inset, inset, w - inset + 1, h - inset + 1, corner, corner);
  };
  cl::TColor grey = 0xFFFFFF;
  for (int i = 0; i <= blur; ++i) {
    canvas->Brush()->SetColor(grey);
    fill(i, radius);
    // Computed after the fill, so this is the level of the next shape further in.
    const int level = t + Nearest((blur - i) * step);
    grey = level | level << 8 | level << 16;
  }
  canvas->Brush()->SetColor(grey);
  fill(blur, blur);

  TintByMask(picture.get(), mask.get(), Colour);
  win::BitBlt(Bmp->Canvas()->Handle(), R.left, R.top, w, h, picture->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

}  // namespace skin
