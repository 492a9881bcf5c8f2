#pragma once
// Colour formulas of the skin painters.
//
// Number rules, for every painter: values are computed in IEEE double with each operation in the
// order written (no fast-math, no reordering), and a value is taken to an integer by Nearest: to the
// nearest integer with halves to the even neighbour (std::nearbyint in the default rounding mode).
// Integer divisions truncate toward zero. Lookup tables are used only where they hold exactly the
// values the formula gives.
#include <cstdint>

#include "classlib/Types.h"

namespace skin {

// Halves go to the even neighbour: Nearest(191.5) = 192, Nearest(50.5) = 50.
int Nearest(double Value);
// Nearest, for a result that is stored as a byte: ERangeError outside 0 .. 255.
std::uint8_t NearestByte(double Value);

// Each colour byte := Nearest(c1 * Factor + (1 - Factor) * c2); C1's top byte stays.
cl::TColor MixColorsByFactor(cl::TColor C1, cl::TColor C2, double Factor);
// Percent 0 returns Colour as it is. Otherwise each byte moves Percent percent of the way to the
// mean of the three (100 = grey, negative = away from grey), clamped to 0 .. 255; top byte 0.
cl::TColor AdjustColorSaturation(cl::TColor Colour, int Percent);
// The colour (a system colour is looked up) with its hue turned by Offset degrees, either way;
// greys stay as they are. Top byte 0.
cl::TColor ShiftColorHue(int Offset, cl::TColor Colour);
constexpr cl::TColor PixelToColor(cl::TColor Value) { return Value; }

}  // namespace skin
