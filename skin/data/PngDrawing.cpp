/*
 * Blends, converts and edits decoded pictures, mostly through temporary bitmaps. Alpha drawing
 * copies the canvas area into a 24-bit work bitmap, blends there and copies the finished result
 * back, so the canvas changes in a single step. When the size differs, colour and alpha travel
 * through separate stretches and are joined again before the blend. The icon and white-clearing
 * functions can change the caller's bitmap in place.
 */
#include "skin/data/PngDrawing.h"

#include <cstring>
#include <memory>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/BlendImage32.h"
#include "skin/paint/FastPixels.h"
#include "skin/paint/PaintBitmaps.h"

namespace skin {

namespace {

// A device-dependent bitmap W x H holding Source stretched with halftoning.
std::unique_ptr<cl::TBitmap> HalftoneStretch(cl::TBitmap& Source, int W, int H) {
  auto scaled = std::make_unique<cl::TBitmap>();
  scaled->SetSize(W, H);
  const win::HDC dc = scaled->Canvas()->Handle();
  // The mode belongs to the device context, so it must be set before the stretch; halftoning
  // averages source pixels instead of dropping them.
  win::SetStretchBltMode(dc, win::HALFTONE);
  win::StretchBlt(dc, 0, 0, W, H, Source.Canvas()->Handle(), 0, 0, Source.Width(), Source.Height(), win::SRCCOPY);
  return scaled;
}

}  // namespace

void DrawAlphaPicture(cl::TBitmap& Picture, cl::TCanvas* Canvas, const cl::TRect& Rect) {
  if (Picture.Empty() || !Canvas) return;
  if (Picture.PixelFormat() != cl::pf32bit) {
    // The qualified name bypasses virtual dispatch. TPNGGraphic::Draw calls this function, so a
    // virtual call here would recurse without end.
    Picture.cl::TBitmap::Draw(Canvas, Rect);
    return;
  }
  const int W = RectWidth(Rect), H = RectHeight(Rect);
  auto work = NewBitmap24(W, H);
  // The blend needs the existing background, so it is fetched before anything is painted.
  win::BitBlt(work->Canvas()->Handle(), 0, 0, W, H, Canvas->Handle(), Rect.left, Rect.top, win::SRCCOPY);
  const cl::TRect whole{0, 0, W, H};
  if (W == Picture.Width() && H == Picture.Height()) {
    BlendImage32(whole, whole, work.get(), &Picture, EmptyCacheRef, false, cl::clNone, 0, false);
  } else {
    // GDI stretching cannot be relied on to carry the fourth byte, so this result supplies colour
    // only; its alpha is overwritten below.
    auto scaled = HalftoneStretch(Picture, W, H);
    scaled->SetPixelFormat(cl::pf32bit);
    // The alpha bytes move into an 8-bit bitmap, which becomes device-dependent for the stretch
    // and 8-bit again afterwards, so that each scaled pixel once more has a single alpha byte to
    // copy back.
    auto alphaSource = NewBitmapLike(Picture);
    alphaSource->SetPixelFormat(cl::pf8bit);
    CopyByteChannel(&Picture, alphaSource.get(), 3, 1);
    alphaSource->SetPixelFormat(cl::pfDevice);
    auto alphaScaled = HalftoneStretch(*alphaSource, W, H);
    alphaScaled->SetPixelFormat(cl::pf8bit);
    CopyByteChannel(scaled.get(), alphaScaled.get(), 3, 0);
    BlendImage32(whole, whole, work.get(), scaled.get(), EmptyCacheRef, false, cl::clNone, 0, false);
  }
  win::BitBlt(Canvas->Handle(), Rect.left, Rect.top, work->Width(), work->Height(), work->Canvas()->Handle(), 0, 0,
              win::SRCCOPY);
}

win::HICON PngToIcon(cl::TBitmap& Graphic, bool ForceKeyColour) {
  cl::TBitmap mask;
  if (!ForceKeyColour && Graphic.PixelFormat() == cl::pf32bit) {
    mask.SetPixelFormat(cl::pf1bit);
    mask.SetSize(Graphic.Width(), Graphic.Height());
    // Clears only the bytes that hold pixels: a 1-bit row of 10 pixels takes 2.
    for (int y = 0; y < mask.Height(); ++y)
      std::memset(mask.ScanLine(y), 0, (static_cast<std::size_t>(mask.Width()) + 7) / 8);
  } else {
    mask.SetPixelFormat(cl::pf8bit);
    mask.SetSize(Graphic.Width(), Graphic.Height());
    for (int y = 0; y < mask.Height(); ++y) std::memset(mask.ScanLine(y), 0, static_cast<std::size_t>(mask.Width()));
    // Conversion comes before Attach, because the loop below writes the fourth byte of each pixel.
    Graphic.SetPixelFormat(cl::pf32bit);
    TacFast32 pixels;
    if (pixels.Attach(&Graphic)) {
      const cl::TColor key = pixels.GetPixel(0, 0);
      for (int y = 0; y < pixels.Height; ++y) {
        auto* maskRow = static_cast<std::uint8_t*>(mask.ScanLine(y));
        for (int x = 0; x < pixels.Width; ++x) {
          // Pixels of the key colour keep their fourth byte and a zero mask; the top-left pixel is
          // one of them by definition.
          if (pixels.GetPixel(x, y) == key) continue;
          pixels.Pixel(x, y)[3] = 255;
          maskRow[x] = 255;
        }
      }
    }
    // The 8-bit mask carries 0 and 255 through a grey table, so the 1-bit conversion gives 0 and 1.
    mask.SetPixelFormat(cl::pf1bit);
  }
  win::ICONINFO info;
  // With fIcon true the platform ignores the hot spot fields, which are left unset.
  info.fIcon = win::TRUE;
  info.hbmMask = mask.Handle();
  info.hbmColor = Graphic.Handle();
  // The platform copies both bitmaps into the icon, so the local mask may be destroyed on return
  // and Graphic remains the caller's.
  return win::CreateIconIndirect(&info);
}

void ClearWhitePixels(cl::TBitmap* Bitmap) {
  if (!Bitmap || Bitmap->PixelFormat() != cl::pf32bit) return;
  TacFast32 pixels;
  if (!pixels.Attach(Bitmap)) return;
  for (int y = 0; y < pixels.Height; ++y)
    for (int x = 0; x < pixels.Width; ++x)
      if (pixels.GetPixel(x, y) == 0xFFFFFF) std::memset(pixels.Pixel(x, y), 0, 4);
}

}  // namespace skin
