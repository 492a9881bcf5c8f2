#pragma once
// The drawing styles of the skin's pictures: one image (one state) of the given size per call.
#include <string>

#include "tools/skinforge/Palette.h"
#include "tools/skinforge/Raster.h"

// Throws std::invalid_argument for a style it does not know.
Layer DrawPicture(const std::string& Style, int State, int Width, int Height, const Palette& P);
