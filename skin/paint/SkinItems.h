#pragma once
// Skin items: a section's background with its four corner images and its border mask.
#include <string>

#include "classlib/Types.h"
#include "platform/gdi/GdiTypes.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

class TsSkinManager;
struct TsLoadedSkin;
struct TsGeneralData;

// The section's four corner images at the corners of R; their key pixels show what Bmp holds there.
void PaintCornerImages(const TsLoadedSkin& Skin, const TsGeneralData& Section, cl::TBitmap* Bmp, const cl::TRect& R,
                       int State);

// Background, then the corner images (their key pixels show the background), then the border.
// Nothing for a nil or too small bitmap, an empty R or one left of or above the bitmap, or without
// manager or section.
void PaintSkinItem(int SkinIndex, const std::string& Section, CacheRef CI, bool Filling, int State, cl::TRect R,
                   cl::TPoint Offset, cl::TBitmap* Bmp, TsSkinManager* Manager = nullptr, int TextureIndex = -1,
                   int HotTextureIndex = -1);
// The item painted in a bitmap of R's size and copied to DC at R's top-left; DC's state is kept.
void PaintSkinItemToDC(int SkinIndex, const std::string& Section, const CacheRef& CI, bool Filling, int State,
                       cl::TRect R, cl::TPoint Offset, win::HDC DC, TsSkinManager* Manager = nullptr);
// The direct background and the border, no corners. CI is moved by Offset for the border and put back.
void PaintSkinItemQuick(int SkinIndex, int BorderIndex, int TextureIndex, int HotTextureIndex, int Unused, CacheRef& CI,
                        bool Filling, int State, cl::TRect R, cl::TPoint Offset, cl::TBitmap* Bmp,
                        TsSkinManager* Manager = nullptr);
// The whole of Bmp as the section SectionName (or FallbackName when the skin lacks it) over the
// contents of SrcDC from Offset, or over FillColour without SrcDC. Returns the section's index, -1
// when neither exists.
int PaintSkinItemByName(cl::TBitmap* Bmp, const std::string& SectionName, const std::string& FallbackName, int State,
                        TsSkinManager* Manager, cl::TPoint Offset, cl::TColor FillColour, win::HDC SrcDC);

}  // namespace skin
