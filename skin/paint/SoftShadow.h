#pragma once
// A soft shadow painted inside a rectangle of a 24-bit bitmap.
#include "classlib/Types.h"

namespace cl {
class TBitmap;
}

namespace skin {

// The area of R darkens towards Colour in Blur rounded steps (corners of size Radius) up to
// Transparency percent of the picture left in the middle.
void PaintSoftShadow(cl::TBitmap* Bmp, cl::TRect R, int Transparency, cl::TColor Colour, int Blur, int Radius);

}  // namespace skin
