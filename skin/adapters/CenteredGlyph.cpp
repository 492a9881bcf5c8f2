/*
 * Centres one state image of a skin mask in a rectangle and draws it into the bitmap, which also
 * serves as its own background reference.
 */
#include "skin/adapters/CenteredGlyph.h"

#include "skin/data/LoadedSkin.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/MaskPainting.h"

namespace skin {

void DrawCenteredGlyph(cl::TBitmap& Bmp, const TsLoadedSkin& Skin, int Glyph, int State, const cl::TRect& R) {
  if (!Skin.IsValidImgIndex(Glyph)) return;
  const TsMaskData& m = Skin.ma[static_cast<std::size_t>(Glyph)];
  const int w = MaskImageWidth(m), h = MaskImageHeight(m);
  // An image larger than R gets a negative offset and sticks out on both sides: 16 pixels in 10
  // start 3 before R.
  const cl::TPoint p{R.left + (R.right - R.left - w) / 2, R.top + (R.bottom - R.top - h) / 2};
  DrawMaskImage(&Bmp, p, State, 1, m, MakeCacheRef(&Bmp, 0, 0));
}

}  // namespace skin
