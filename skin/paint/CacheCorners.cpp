/*
 * Replaces the key-coloured pixels in a cached border's corners with what lies behind the control.
 * RefreshCornerPixels adjusts a copy of the mask description, so the skin's own data stays
 * unchanged, and FillCornerKeyPixels finds the state's image in the source bitmap and writes into
 * the cache.
 */
#include "skin/paint/CacheCorners.h"

#include <algorithm>
#include <cstring>

#include "skin/data/RectUtils.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/MasterBitmap.h"
#include "skin/paint/ParentPixels.h"
#include "skin/paint/PixelPlane.h"

namespace skin {

void RefreshCornerPixels(cl::TBitmap* Cache, int W, int H, const TsMaskData& Border, int State, int Corners,
                         const CacheRef& Background) {
  TsMaskData m = Border;
  if (m.Bmp && m.MaskType == 0) {
    m.ImageCount = 3;
    m.MaskType = 1;
    m.R = {0, 0, m.Bmp->Width(), m.Bmp->Height()};
  }
  if (m.ImageCount == 0) return;
  FillCornerKeyPixels(Cache, W, H, m, State, Corners, Background);
}

void FillCornerKeyPixels(cl::TBitmap* Cache, int W, int H, const TsMaskData& Mask, int State, int Corners,
                         const CacheRef& Background) {
  if (W < 2 || H < 2 || !Mask.Manager) return;
  const TsMaskData& m = Mask;
  const int images = std::max<int>(m.ImageCount, 1);
  const PixelPlane cache(Cache), src(m.Bmp ? m.Bmp.get() : MasterBitmapOf(m.Manager));
  // The loop below copies three bytes per pixel, so a cache of any other depth is left alone.
  if (cache.Bpp != 3 || !src.Usable()) return;
  // A 90 x 40 rectangle with 3 images and MaskType 1 gives images of 30 x 20, read from the upper
  // half. State 5 is clamped to 2, so ox is 60.
  const int w = RectWidth(m.R) / images, h = RectHeight(m.R) / (m.MaskType + 1);
  const int ox = RectWidth(m.R) * std::clamp(State, 0, images - 1) / images;
  const int cw = w - m.WL - m.WR;
  const int left = m.R.left + ox, right = left + m.WL + cw, top = m.R.top, bottom = m.R.top + h;
  const struct {
    int bit, sx, sy, cols, rows, dx, dy;
  } corners[] = {
      {CornerTopLeft, left, top, m.WL, m.WT, 0, 0},
      {CornerTopRight, right, top, m.WR, m.WT, W - m.WR, 0},
      {CornerBottomLeft, left, bottom - m.WB, m.WL, m.WB, 0, H - m.WB},
      {CornerBottomRight, right, bottom - m.WB, m.WR, m.WB, W - m.WR, H - m.WB},
  };
  const ParentPixels parent(Background);
  const KeyBytes key(0xFF00FF), fill(Background.FillColor);
  for (const auto& c : corners) {
    if (!(Corners & c.bit)) continue;
    for (int y = 0; y < c.rows; ++y)
      for (int x = 0; x < c.cols; ++x) {
        const int cx = c.dx + x, cy = c.dy + y;
        // The key is looked for in the skin image, not in the cache, whose pixel may already hold
        // an earlier background; this lets the refresh be repeated.
        if (!src.Contains(c.sx + x, c.sy + y) || !cache.Contains(cx, cy) || !key.Matches(src.At(c.sx + x, c.sy + y)))
          continue;
        if (!Background.Ready)
          fill.Put(cache.At(cx, cy));
        else if (const std::uint8_t* p = parent.Behind(cx, cy))
          std::memcpy(cache.At(cx, cy), p, 3);
      }
  }
}

}  // namespace skin
