#pragma once
// The see-through pixels of a control's border corners in its cache bitmap, refreshed when the
// background behind the control changes.
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct TsMaskData;

// Corner bits.
inline constexpr int CornerTopLeft = 1;
inline constexpr int CornerBottomLeft = 2;
inline constexpr int CornerTopRight = 4;
inline constexpr int CornerBottomRight = 8;
inline constexpr int AllCorners = 15;

// Cache is the control's W x H cache; Border its border mask. Every key pixel of the chosen corners
// of the state image takes the background behind it: Background's bitmap at (X + x, Y + y) where that
// lies inside it, or its fill colour when it is not ready. A border with its own bitmap and no
// transparency mask is read as three images over their mask. Controls under 2 x 2: nothing.
void RefreshCornerPixels(cl::TBitmap* Cache, int W, int H, const TsMaskData& Border, int State, int Corners,
                         const CacheRef& Background);
// The same with Mask read as it is: its rectangle in its own bitmap or the master bitmap, an image
// count of 0 counting as 1.
void FillCornerKeyPixels(cl::TBitmap* Cache, int W, int H, const TsMaskData& Mask, int State, int Corners,
                         const CacheRef& Background);

}  // namespace skin
