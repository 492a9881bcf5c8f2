#pragma once
// Texture fills: a texture of the skin repeated or stretched over a rectangle by its draw mode, and
// a picture tiled whole.
#include "classlib/Types.h"

namespace cl {
class TCanvas;
class TGraphic;
}  // namespace cl

namespace skin {

struct TsMaskData;

// Fills R of the canvas and returns in R the part left uncovered, or (-1, -1, -1, -1) when all of it
// is covered; the caller paints what is left with the section's colour. A non-empty Graphic is tiled
// whole; otherwise the texture is Mask.R of its manager's master bitmap, laid by FillMode 0 .. 14
// (ERangeError above 14). A texture of zero or reversed size paints nothing and leaves R.
void FillRectByTexture(cl::TCanvas* Canvas, cl::TRect& R, cl::TGraphic* Graphic, const TsMaskData& Mask, int FillMode);
// A bitmap is laid in block copies from its origin, cut at R's right and bottom; another picture
// (JPEG) draws itself at every tile position, clipped to R.
void TileGraphic(cl::TCanvas* Canvas, const cl::TRect& R, cl::TGraphic* Graphic);

}  // namespace skin
