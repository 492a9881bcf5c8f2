#pragma once
// Draws a rectangle of a 32-bit picture onto a 24-bit bitmap by its per-pixel alpha.
#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

// DstRect and SrcRect are half-open and clipped to both bitmaps. BlendColour (unless cl::clNone)
// recolours a copy of the picture: grey level times the colour. Transparency (percent) thins every
// alpha. With a ready CI the key pixels ($00FF00FF) are left out, and with UpdateTransparent they
// take the parent's pixel behind them (where the parent's bitmap has one); without it they are blended like the rest.
// Reflect adds a fading mirror image below DstRect, at most as tall as the picture's half and the source rectangle. Src
// stays as it was.
void BlendImage32(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, const CacheRef& CI,
                  bool UpdateTransparent, cl::TColor BlendColour, int Transparency, bool Reflect);

}  // namespace skin
