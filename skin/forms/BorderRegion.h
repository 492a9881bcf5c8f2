#pragma once
// The window region of a skinned form: its rectangle less the see-through corners of the skin's
// frame and caption bar.
#include <string>

#include "skin/data/sMaskData.h"

namespace skin {

struct TsLoadedSkin;

// The see-through pieces of a Width x Height form, in window coordinates: the top and bottom corners
// of the border mask of section SkinIndex, then the top corners of the caption section's border
// mask. Nothing for a mask the skin lacks.
TAOR BorderRegionRects(const TsLoadedSkin& Skin, int SkinIndex, const std::string& CaptionSection, int Width,
                       int Height);

// A new region for the caller: (OffsetX, OffsetY, Width + OffsetX, Height + OffsetY) less every piece
// moved by the same offset.
win::HRGN RegionFromRects(const TAOR& Pieces, int Width, int Height, int OffsetX, int OffsetY);

}  // namespace skin
