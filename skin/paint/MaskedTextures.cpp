/*
 * Lays copies of a masked texture over a rectangle, either cut at its edges or with the leftover
 * bands filled from the parent. TileMaskedTexture steps through the rectangle by the size of one
 * image and hands each tile to CopyMaskedTile, while ParentInto covers the bands.
 */
#include "skin/paint/MaskedTextures.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/data/RectUtils.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MaskedCopies.h"
#include "skin/paint/PixelPlane.h"

namespace skin {

namespace {

// The parent's background over Band of Bmp.
void ParentInto(cl::TBitmap* Bmp, const cl::TRect& Band, const CacheRef& CI) {
  if (Band.right <= Band.left || Band.bottom <= Band.top) return;
  if (!CI.Ready) {
    FillRectColor(Bmp->Canvas()->Handle(), Band, CI.FillColor);
    return;
  }
  CopyPixelBlock(PixelPlane(Bmp), Band.left, Band.top, PixelPlane(CI.Bitmap), CI.X + Band.left, CI.Y + Band.top,
                 RectWidth(Band), RectHeight(Band));
}

}  // namespace

void TileMaskedTexture(cl::TBitmap* Bmp, cl::TRect& R, const CacheRef& CI, const TsMaskData& Mask, int FillMode) {
  if (!Bmp || !Mask.Manager || Mask.ImageCount == 0 || (FillMode != 0 && FillMode != 10)) return;
  const int w = RectWidth(Mask.R) / Mask.ImageCount, h = RectHeight(Mask.R) / 2;
  // A zero step would keep the loops below from ever ending.
  if (w <= 0 || h <= 0) return;
  const cl::TRect source = Mask.R;
  if (FillMode == 0) {
    for (int x = R.left; x < R.right; x += w)
      for (int y = R.top; y < R.bottom; y += h)
        CopyMaskedTile({x, y, std::min(x + w, R.right), std::min(y + h, R.bottom)}, source, Bmp, CI, Mask);
  } else {
    // Both outlive the loops because they mark where the bands start. The strict tests leave a
    // last tile that fits exactly to the band: with R from 0 to 30 and w 10, tiles start at 0 and
    // 10 and the right band at 20.
    int x = R.left, y = R.top;
    for (; x < R.right - w; x += w)
      for (y = R.top; y < R.bottom - h; y += h) CopyMaskedTile({x, y, x + w, y + h}, source, Bmp, CI, Mask);
    ParentInto(Bmp, {x, R.top, R.right, R.bottom}, CI);
    ParentInto(Bmp, {R.left, y, x, R.bottom}, CI);
  }
  R = {-1, -1, -1, -1};
}

}  // namespace skin
