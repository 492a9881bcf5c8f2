#include "skin/forms/SizeGrip.h"

#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "skin/forms/CaptionPainting.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/MaskPainting.h"

namespace skin {

void ComposeSizeGrip(cl::TBitmap* Grip, cl::TBitmap* Cache, cl::TPoint At, int FormHeight, int BorderRight,
                     int BorderBottom, const TsMaskData& GripMask) {
  if (!Grip || !Cache) return;
  const int w = Grip->Width(), h = Grip->Height();
  const int frameLeft = Cache->Width() - BorderRight, frameTop = FormHeight - BorderBottom;
  if (At.x + w > frameLeft) {
    const int from = std::max(At.x, frameLeft);
    CopyBitmapArea(Grip, {from - At.x, 0}, Cache, {from, At.y, At.x + w, At.y + h});
  }
  if (At.y + h > frameTop) {
    const int from = std::max(At.y, frameTop);
    CopyBitmapArea(Grip, {0, from - At.y}, Cache, {At.x, from, At.x + w, At.y + h});
  }
  DrawMaskImage(Grip, {0, 0}, 0, 1, GripMask, MakeCacheRef(Grip, 0, 0));
}

}  // namespace skin
