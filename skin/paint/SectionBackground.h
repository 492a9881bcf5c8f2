#pragma once
// The background of a skin section: its colour, texture and gradient, seen through its transparency
// over the parent's background (CI, with Offset the place of R's top-left corner in it).
#include <string>

#include "classlib/Types.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

class TsSkinManager;

inline constexpr cl::TColor NoCustomColor = 0xFF00FF;

// Manager nil means the default manager. TextureIndex / HotTextureIndex -1 look the texture up by the
// section's name ("PATTERN" / "HOTPATTERN"). A CustomColor other than NoCustomColor paints that plain
// colour. Nothing without a manager or for an index that is not a section.
void PaintSectionBackground(int SkinIndex, const std::string& Section, const CacheRef& CI, int State, cl::TRect R,
                            cl::TPoint Offset, cl::TBitmap* Bmp, TsSkinManager* Manager = nullptr,
                            int TextureIndex = -1, int HotTextureIndex = -1, cl::TColor CustomColor = NoCustomColor);
// The same with the state's texture index taken as given (any kind of texture), no custom colour and
// no masked texture laid last; a ready CI is blended over whenever the section is not opaque.
void PaintSectionBackgroundDirect(int SkinIndex, int TextureIndex, int HotTextureIndex, int Unused, const CacheRef& CI,
                                  int State, cl::TRect R, cl::TPoint Offset, cl::TBitmap* Bmp,
                                  TsSkinManager* Manager = nullptr);

}  // namespace skin
