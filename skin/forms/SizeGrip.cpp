/*
 * Builds the grip as a bitmap in three layers: the form's background, strips of the frame taken
 * from the window image, and the masked grip image on top. SizeGripPicture finds the mask, fills
 * the background and reads the border margins, then ComposeSizeGrip adds the other two layers. The
 * caller owns the bitmap and puts it on the window.
 */
#include "skin/forms/SizeGrip.h"

#include <algorithm>

#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/CaptionPainting.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void ComposeSizeGrip(cl::TBitmap* Grip, cl::TBitmap* Cache, cl::TPoint At, int FormHeight, int BorderRight,
                     int BorderBottom, const TsMaskData& GripMask) {
  if (!Grip || !Cache) return;
  const int w = Grip->Width(), h = Grip->Height();
  const int frameLeft = Cache->Width() - BorderRight, frameTop = FormHeight - BorderBottom;
  // A 16 pixel wide grip at x 184 in a 200 pixel wide cache with BorderRight 4 reaches 200, past
  // frameLeft 196, so columns 196 to 199 are copied to grip columns 12 to 15.
  if (At.x + w > frameLeft) {
    const int from = std::max(At.x, frameLeft);
    CopyBitmapArea(Grip, {from - At.x, 0}, Cache, {from, At.y, At.x + w, At.y + h});
  }
  if (At.y + h > frameTop) {
    const int from = std::max(At.y, frameTop);
    CopyBitmapArea(Grip, {0, from - At.y}, Cache, {At.x, from, At.x + w, At.y + h});
  }
  // The grip serves as its own backdrop here, so both frame strips must already be in it.
  DrawMaskImage(Grip, {0, 0}, 0, 1, GripMask, MakeCacheRef(Grip, 0, 0));
}

// The grip's background is the form's, asked of the form as a child would ask it; while the window
// image is being painted the image as it stands answers.
std::unique_ptr<cl::TBitmap> SizeGripPicture(TsSkinProvider& Provider) {
  const TsCommonData& data = *Provider.SkinData();
  const TsLoadedSkin* skin = data.Skin();
  cl::TBitmap* cache = data.CacheBitmap.get();
  const int mask = skin ? skin->FindGlobalMaskIndex("GRIPIMAGE") : -1;
  if (mask < 0 || !cache) return nullptr;
  const win::SIZE size = skin->GetMaskImageSize(mask);
  const win::POINT at = Provider.GripPosition();
  auto grip = NewBitmap24(size.cx, size.cy);
  // The background query works in client coordinates, while ComposeSizeGrip below takes window
  // coordinates because the cache covers the frame as well.
  const win::POINT client{at.x - Provider.ClientOffsetX(), at.y - Provider.ClientOffsetY()};
  BackgroundQuery query;
  QueryParentBackground(query, Provider.Form(), false);
  if (query.Kind == BackgroundBitmap && query.Bitmap)
    CopyBitmapArea(grip.get(), {0, 0}, query.Bitmap,
                   {query.OffsetX + client.x, query.OffsetY + client.y, query.OffsetX + client.x + size.cx,
                    query.OffsetY + client.y + size.cy});
  else
    FillRectColor(grip->Canvas()->Handle(), {0, 0, size.cx, size.cy}, query.Color);
  const int right = data.BorderIndex >= 0 ? skin->GetMaskMarginRight(data.BorderIndex) : 0;
  const int bottom = data.BorderIndex >= 0 ? skin->GetMaskMarginBottom(data.BorderIndex) : 0;
  ComposeSizeGrip(grip.get(), cache, {at.x, at.y}, Provider.Form()->Height(), right, bottom,
                  skin->ma[static_cast<std::size_t>(mask)]);
  return grip;
}

}  // namespace skin
