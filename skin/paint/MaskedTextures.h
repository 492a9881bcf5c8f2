#pragma once
// Textures with a transparency mask, tiled over the parent's background.
#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct TsMaskData;

// Tiles the first image of Mask over R (fill mode 0: all of R, the last row and column cut; 10: whole
// tiles only, the bands right of and below them given the parent's background from CI, or its fill
// colour). R becomes (-1, -1, -1, -1). Other modes, a mask without manager, images or size: nothing,
// R unchanged.
void TileMaskedTexture(cl::TBitmap* Bmp, cl::TRect& R, const CacheRef& CI, const TsMaskData& Mask, int FillMode);

}  // namespace skin
