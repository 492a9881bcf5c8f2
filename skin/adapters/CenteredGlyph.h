#pragma once
// A glyph of the skin centred in a rectangle, as arrows sit on scroll and spin buttons.
#include "classlib/Types.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct TsLoadedSkin;

// Glyph is a mask index of Skin; nothing for an index it does not have.
void DrawCenteredGlyph(cl::TBitmap& Bmp, const TsLoadedSkin& Skin, int Glyph, int State, const cl::TRect& R);

}  // namespace skin
