#pragma once
// Painting with decoded PNG pictures: alpha drawing onto a canvas, icons for image lists, and
// clearing the white pixels of 32-bit mask images.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace cl {
class TBitmap;
class TCanvas;
}  // namespace cl

namespace skin {

// Paints Picture into Rect of Canvas: a 32-bit picture by its per-pixel alpha over what the canvas
// holds, colour and alpha stretched separately when Rect has another size; any other format by the
// plain bitmap drawing.
void DrawAlphaPicture(cl::TBitmap& Picture, cl::TCanvas* Canvas, const cl::TRect& Rect);

// A new icon owned by the caller (null when the platform refuses). A 32-bit graphic keeps its alpha
// under an all-black mask unless ForceKeyColour; otherwise the graphic becomes 32-bit in place and
// every pixel not of the top-left pixel's colour gets alpha 255 and an opaque mask bit.
win::HICON PngToIcon(cl::TBitmap& Graphic, bool ForceKeyColour);

// On a 32-bit bitmap every white pixel (whatever its alpha) becomes transparent black.
void ClearWhitePixels(cl::TBitmap* Bitmap);

}  // namespace skin
