#pragma once
// Painting a control from its skin state into its cache bitmap: the section's background and item,
// the border with the colour band inside it, and the see-through corners of the border refreshed
// from the parent's background. RenderCacheIfStale decides when a cache is painted at all.
#include <functional>

#include "classlib/Types.h"
#include "platform/gdi/GdiTypes.h"
#include "skin/paint/CacheRef.h"

namespace cl {
class TBitmap;
}

namespace skin {

class TsCommonData;

// Paints the cache with Render when it is stale (BGChanged, or not of the owner's size) and the
// control is not updating; the cache is then fresh. Returns whether it painted.
bool RenderCacheIfStale(TsCommonData& SkinData, const std::function<void(cl::TBitmap& Cache)>& Render);

// The section background with the control's indexes; a custom-coloured control is its own colour.
void PaintControlBackground(const TsCommonData& SkinData, const CacheRef& CI, int State, cl::TRect R, cl::TPoint Offset,
                            cl::TBitmap* Bmp);
// Background, border, then the corner images over the border (unless CornerImages is False). Nothing
// for a nil or too small bitmap, an R left of or above it, or without skin.
void PaintControlItem(const TsCommonData& SkinData, CacheRef CI, bool Filling, int State, cl::TRect R,
                      cl::TPoint Offset, cl::TBitmap* Bmp, bool UpdateTransparent, bool CornerImages = true);
// The border into the cache (and a BorderWidth frame into DC); returns in ClientRect the area inside.
void PaintControlBorder(win::HDC DC, cl::TRect R, int BorderWidth, TsCommonData& SkinData, int State,
                        cl::TRect& ClientRect);
// The key pixels of the chosen corners of the border (bits of CacheCorners.h) take the parent's
// background behind them.
void PaintCacheCorners(TsCommonData& SkinData, int State, int Corners);
void PaintCacheBorder(TsCommonData& SkinData, int State);

}  // namespace skin
