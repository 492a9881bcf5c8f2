#pragma once
// Gradients of the skin sections: the gradient text of a section and its three ways of painting.
#include <string>

#include "classlib/Types.h"
#include "skin/data/sMaskData.h"

namespace cl {
class TBitmap;
}

namespace skin {

// Five ";"-separated words a point: Color1; Color2; Percent (at most 100); Mode; one not read. Words
// past the last whole point are ignored. EConvertError for a word that is not a number, ERangeError
// for a negative percent.
void ParseGradientData(const std::string& Text, TsGradArray& Points);

// Over R of a 24-bit bitmap (clipped to it), by the mode of the first point: 0 bands from top to
// bottom, 1 bands from left to right, each from its Color1 to its Color2 over its percent of R; 2 a
// mesh of four triangles between the corners and the centre coloured by the points' Color1.
// Unused is not read; OffsetY moves the bands of mode 0.
void PaintGradient(cl::TBitmap* Bmp, cl::TRect R, const TsGradArray& Points, int Unused, int OffsetY);

}  // namespace skin
