#pragma once
// Blends of whole 24-bit bitmaps: fading towards a colour, greying, mixing two pictures by a factor
// or a weight byte, cross-fading and tinting through a mask. Every routine keeps to the pixels its
// bitmaps have and does nothing for nil bitmaps or another pixel format.
#include <cstdint>

#include "classlib/Types.h"

namespace cl {
class TBitmap;
}

namespace skin {

// Closed rectangle R (clipped to the bitmap): c := Nearest(c * p + colour * (1 - p)), p = Percent /
// 100; 100 keeps the picture, 0 paints the colour (a system colour is looked up).
void FadeRect(cl::TBitmap* Bmp, cl::TRect R, std::uint8_t Percent, cl::TColor Colour);
// Every pixel := (B + G + R) div 3 in all three channels.
void MakeGreyscale24(cl::TBitmap* Bmp);
// Src's closed rectangle SrcRect onto Dst at (X, Y): c := Nearest(s - (s - d) * Factor), Factor being
// the destination's weight. Source pixels of KeyColour are left out unless its top byte is $FF.
void BlendBitmapByFactor(cl::TBitmap* Dst, int X, int Y, cl::TBitmap* Src, cl::TRect SrcRect, double Factor,
                         cl::TColor KeyColour);
// Every pixel but KeyColour := Nearest((p - colour) * Factor + colour); Factor weighs the picture.
void BlendToColorKeyed(cl::TBitmap* Bmp, cl::TColor Colour, cl::TColor KeyColour, double Factor);
// Src's half-open SrcRect onto Dst at DstPos, clipped on both sides: dst := (src * (255 - w) +
// dst * w + 127) shr 8 with w the low byte of Weight (the destination's weight).
void AlphaBlendRect(cl::TBitmap* Dst, cl::TBitmap* Src, int Weight, cl::TRect SrcRect, cl::TPoint DstPos);
// Out (32-bit) := (a * w + b * (256 - w)) div 256 per channel in 16-bit wrapping arithmetic, w being
// Weight or, with a Mask, the mask's same channel; Out's fourth byte is kept. A and B must match in
// size; nothing beyond Out's or the mask's size is touched.
void CrossFadeBitmaps(cl::TBitmap* Out, cl::TBitmap* A, cl::TBitmap* B, cl::TBitmap* Mask, std::uint16_t Weight);
// c := (c * m + colour * (256 - m)) shr 8, m the mask's same channel: white keeps the picture, black
// paints the colour. Different sizes: nothing.
void TintByMask(cl::TBitmap* Bmp, cl::TBitmap* Mask, cl::TColor Colour);

}  // namespace skin
