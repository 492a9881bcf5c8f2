#pragma once
// Drawing the masks of a skin: one state image at a point, and a border mask stretched over a
// rectangle by nine-slice painting.
#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct TsMaskData;

// DrawMode bits of a border mask.
inline constexpr int DrawModeStretch = 1;     // sides and centre stretched instead of tiled (no transparency mask)
inline constexpr int DrawModeNoNormal = 2;    // nothing in state 0
inline constexpr int DrawModeFillCentre = 4;  // the centre is painted when the caller asks for filling

// State State of Mask (the last image past the last state) with its top-left corner at P; the part
// left of or above the bitmap is cut off. Mode 1 paints normally, any other mode faded. Key pixels
// of a mask without transparency mask show CI (Mode 1). A mask whose own bitmap is smaller than its
// rectangle, or without images, draws nothing.
void DrawMaskImage(cl::TBitmap* Bmp, cl::TPoint P, int State, int Mode, const TsMaskData& Mask, const CacheRef& CI);
// State State of the border mask over the half-open R: corners at R's corners, sides and centre
// (the centre only with Filling and DrawModeFillCentre) tiled or stretched between them. Borders
// wider than R are squeezed so that they meet without overlap. Corners honour the key colour (and CI
// with UpdateTransparent); sides and centre are opaque unless the mask has a transparency mask. A
// 32-bit picture without transparency mask paints its whole pixels, alpha too, onto a 32-bit Bmp.
void PaintSkinRect(cl::TBitmap* Bmp, cl::TRect R, bool Filling, const CacheRef& CI, const TsMaskData& Mask, int State,
                   bool UpdateTransparent, int Unused = 0);
// The border widths for an area Size wide (or high): each loses half the excess, the second one more
// pixel when the excess is odd, so that First + Second is Size. Widths that fit stay.
void SqueezeBorders(int Size, int& First, int& Second);

}  // namespace skin
