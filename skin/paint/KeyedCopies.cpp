#include "skin/paint/KeyedCopies.h"

#include <algorithm>
#include <cstring>

#include "skin/paint/ParentPixels.h"
#include "skin/paint/PixelPlane.h"

namespace skin {

namespace {

enum class KeyPixel { LeaveOut, Fill, OwnPixel, Parent };

// SrcRect cut to Src, as a closed rectangle; empty when nothing of it lies inside.
cl::TRect CutToSource(cl::TRect R, const PixelPlane& Src) {
  R.left = std::max(R.left, 0);
  R.top = std::max(R.top, 0);
  R.right = std::min(R.right, Src.Width - 1);
  R.bottom = std::min(R.bottom, Src.Height - 1);
  return R;
}

void CopyKeyed(cl::TBitmap* DstBmp, cl::TBitmap* SrcBmp, int X, int Y, cl::TRect SrcRect, cl::TColor KeyColour,
               KeyPixel Mode, const CacheRef& CI) {
  const PixelPlane dst(DstBmp), src(SrcBmp);
  if (!dst.Usable() || src.Bpp != dst.Bpp) return;
  const cl::TRect r = CutToSource(SrcRect, src);
  // Only the part whose destination lies inside Dst.
  const int c0 = std::max(r.left, r.left - X), c1 = std::min(r.right, dst.Width - 1 - X + r.left);
  const int r0 = std::max(r.top, r.top - Y), r1 = std::min(r.bottom, dst.Height - 1 - Y + r.top);
  if (c1 < c0 || r1 < r0) return;
  const ParentPixels parent(CI);
  const KeyBytes key(KeyColour), fill(CI.FillColor);
  const int bpp = src.Bpp;
  for (int sy = r0; sy <= r1; ++sy) {
    const int dy = Y + sy - r.top;
    const std::uint8_t* s = src.At(c0, sy);
    std::uint8_t* d = dst.At(X + c0 - r.left, dy);
    for (int sx = c0; sx <= c1; ++sx, s += bpp, d += bpp) {
      // A 32-bit pixel is the key only with a zero fourth byte too.
      const bool isKey = key.Matches(s) && (bpp == 3 || s[3] == static_cast<std::uint8_t>(KeyColour >> 24));
      if (!isKey) {
        std::memcpy(d, s, bpp);
        continue;
      }
      switch (Mode) {
        case KeyPixel::LeaveOut:
        case KeyPixel::OwnPixel: break;
        case KeyPixel::Fill:
          fill.Put(d);
          if (bpp == 4) d[3] = 0;
          break;
        case KeyPixel::Parent:
          if (const std::uint8_t* p = parent.Behind(X + sx - r.left, dy)) std::memcpy(d, p, 3);
          break;
      }
    }
  }
}

}  // namespace

void CopyColorKeyed24(cl::TBitmap* Dst, cl::TBitmap* Src, int X, int Y, cl::TColor KeyColour) {
  if (!Src) return;
  CopyKeyed(Dst, Src, X, Y, {0, 0, Src->Width() - 1, Src->Height() - 1}, KeyColour, KeyPixel::LeaveOut, EmptyCacheRef);
}

void CopyColorKeyedRect(cl::TBitmap* Dst, cl::TBitmap* Src, int X, int Y, cl::TRect SrcRect, cl::TColor KeyColour,
                        const CacheRef& CI, bool UpdateTransparent) {
  if (!Dst || !Src) return;
  if (UpdateTransparent && CI.Ready && CI.Bitmap) {
    if (CI.Bitmap->PixelFormat() != cl::pf24bit || !ParentPixels(CI).Usable()) return;
    CopyKeyed(Dst, Src, X, Y, SrcRect, KeyColour, CI.Bitmap == Dst ? KeyPixel::OwnPixel : KeyPixel::Parent, CI);
  } else {
    CopyKeyed(Dst, Src, X, Y, SrcRect, KeyColour, CI.Ready ? KeyPixel::LeaveOut : KeyPixel::Fill, CI);
  }
}

void CopyColorKeyedPlain(cl::TBitmap* Dst, cl::TBitmap* Src, int X, int Y, cl::TRect SrcRect, cl::TColor KeyColour,
                         const CacheRef&) {
  CopyKeyed(Dst, Src, X, Y, SrcRect, KeyColour, KeyPixel::LeaveOut, EmptyCacheRef);
}

}  // namespace skin
