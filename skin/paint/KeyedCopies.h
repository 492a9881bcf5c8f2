#pragma once
// Copies of skin images with a transparent key colour: key pixels are left out, take the parent's
// background behind them, or a fill colour. Closed source rectangles; nothing is written or read
// outside the bitmaps.
#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

// All of Src to (X, Y) of Dst; key pixels are left out.
void CopyColorKeyed24(cl::TBitmap* Dst, cl::TBitmap* Src, int X, int Y, cl::TColor KeyColour);
// SrcRect (cut to Src) to (X, Y). Key pixels: with UpdateTransparent and a ready CI with a bitmap,
// the parent's pixel (Dst's own when CI's bitmap is Dst; nothing at all is drawn when CI's bitmap is
// not 24-bit); else left out when CI is ready, else CI.FillColor. 32-bit pictures compare and copy
// whole pixels, a key pixel filled getting alpha 0.
void CopyColorKeyedRect(cl::TBitmap* Dst, cl::TBitmap* Src, int X, int Y, cl::TRect SrcRect, cl::TColor KeyColour,
                        const CacheRef& CI, bool UpdateTransparent);
// As CopyColorKeyedRect with key pixels always left out; CI is not read.
void CopyColorKeyedPlain(cl::TBitmap* Dst, cl::TBitmap* Src, int X, int Y, cl::TRect SrcRect, cl::TColor KeyColour,
                         const CacheRef& CI);

}  // namespace skin
