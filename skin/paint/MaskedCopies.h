#pragma once
// Copies of skin images through a transparency mask stored below the image: each channel
// d := (s * (256 - m) + d * m) shr 8 with m the mask's same channel (0 paints the image, 255 keeps
// 255/256 of the destination). 32-bit pictures use their alpha byte instead:
// d := (s * a + d * (256 - a)) shr 8. Key pixels ($FF00FF) are never blended. Rectangles are cut to
// both bitmaps (and to the mask rows inside the source); nothing outside them is read or written.
#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct TsMaskData;

// Half-open SrcRect of the master bitmap of Mask's manager into DstRect of Dst, the mask
// height(Mask.R) div 2 rows below. Key pixels take the parent's pixel with a ready CI (CI.FillColor
// instead when CI's bitmap is 32-bit and a fill colour is set); without it CI.FillColor unless that
// is $FF00FF. A ready CI whose bitmap cannot be read: nothing.
void CopyMaskedTile(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, const CacheRef& CI, const TsMaskData& Mask);
// One state image: closed rectangles, the mask height(Mask.R) div (MaskType + 1) rows below. Key
// pixels are left out. Mode 1 uses the mask as it is, any other mode (faded) min(m + 100, 255).
// MaskType 0 is a plain key-colour copy.
void PaintMaskedImage(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, cl::TColor KeyColour,
                      int Mode, const TsMaskData& Mask);
// One piece of a nine-slice border (half-open rectangles), the mask height(Mask.R) div 2 rows below.
// Key pixels: with a ready CI blended (UpdateTransparent false) or the parent's pixel; without it
// left out (UpdateTransparent false) or CI.FillColor.
void CopyMaskedPiece(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, const CacheRef& CI,
                     bool UpdateTransparent, const TsMaskData& Mask);
// A picture with its own transparency: a 24-bit Src by the mask in its lower half, a 32-bit Src by
// its alpha. With a ready CI key pixels take the parent's pixel (UpdateTransparent) or are left out.
void CopyMaskedImageRect(cl::TRect DstRect, cl::TRect SrcRect, cl::TBitmap* Dst, cl::TBitmap* Src, const CacheRef& CI,
                         bool UpdateTransparent);

}  // namespace skin
