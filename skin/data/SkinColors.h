#pragma once
// Colours of a loaded skin that several painters share, as RGB values.
#include "skin/data/sMaskData.h"

namespace skin {

struct TsLoadedSkin;

// A system colour ($80000000 + index) becomes the colour it stands for; others are unchanged.
cl::TColor SkinColorToRGB(cl::TColor Color);

cl::TColor GetGlobalColor(const TsLoadedSkin& Skin);
cl::TColor GetGlobalFontColor(const TsLoadedSkin& Skin);
cl::TColor GetGlobalHotColor(const TsLoadedSkin& Skin);
cl::TColor GetEditHotFontColor(const TsLoadedSkin& Skin);
cl::TColor GetSelectionColor(const TsLoadedSkin& Skin);
cl::TColor GetSelectionTextColor(const TsLoadedSkin& Skin);

}  // namespace skin
