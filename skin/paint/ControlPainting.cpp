/*
 * Paints a control from its skin state, mostly into the cache bitmap that SkinData holds.
 * RenderCacheIfStale decides whether the cache needs painting and hands it to a callback;
 * PaintControlItem lays background, border and corner images over each other in a bitmap the
 * caller chooses. PaintControlBorder and PaintCacheCorners ask the parent what lies behind the
 * owner, since see-through parts of the border must show it. The corner functions only touch up an
 * existing cache, so they belong after its painting.
 */
#include "skin/paint/ControlPainting.h"

#include <algorithm>

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CacheCorners.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/ParentPixels.h"
#include "skin/paint/PixelPlane.h"
#include "skin/paint/SectionBackground.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

bool FitsIn(const cl::TBitmap* Bmp, const cl::TRect& R) {
  return Bmp && R.left >= 0 && R.top >= 0 && Bmp->Width() >= R.right && Bmp->Height() >= R.bottom;
}

// A provider's form is asked before the owner control; with neither, the result is NoCustomColor
// even when the custom colour flag is set.
cl::TColor CustomColorOf(const TsCommonData& SkinData) {
  if (!SkinData.CustomColor()) return NoCustomColor;
  if (auto* provider = dynamic_cast<TsProviderOwner*>(SkinData.OwnerObject))
    return cl::ColorToRGB(provider->ProvidedForm()->Color());
  return SkinData.OwnerControl ? cl::ColorToRGB(SkinData.OwnerControl->Color()) : NoCustomColor;
}

// The parent's background behind the owner, the offset moved to the owner's place.
BackgroundQuery AskParentBehind(const cl::TControl& Owner) {
  BackgroundQuery query;
  if (!Owner.Parent()) return query;
  QueryParentBackground(query, Owner.Parent(), false);
  if (query.Kind == BackgroundBitmap) {
    // The offset came back for the parent's own corner; an OffsetX of 3 and a Left of 20 give 23
    // for the owner's.
    query.OffsetX += Owner.Left();
    query.OffsetY += Owner.Top();
  }
  return query;
}

// The parent's pixels under the four border strips of R; Parent is placed at the cache's origin.
void CopyParentUnderBorder(cl::TBitmap& Cache, const CacheRef& Parent, const cl::TRect& R, const TsMaskData& Border) {
  const PixelPlane cache(&Cache);
  const ParentPixels parent(Parent);
  const cl::TRect inner{R.left + Border.WL, R.top + Border.WT, R.right - Border.WR, R.bottom - Border.WB};
  for (int y = std::max(R.top, 0); y < R.bottom; ++y)
    for (int x = std::max(R.left, 0); x < R.right; ++x) {
      // With R 0, 0, 100, 30 and border widths of 4, x 4 to 95 with y 4 to 25 is the inside and
      // keeps its pixels.
      if (x >= inner.left && x < inner.right && y >= inner.top && y < inner.bottom) continue;
      if (!cache.Contains(x, y)) continue;
      if (const std::uint8_t* p = parent.Behind(x, y)) std::copy_n(p, 3, cache.At(x, y));
    }
}

}  // namespace

bool RenderCacheIfStale(TsCommonData& SkinData, const std::function<void(cl::TBitmap& Cache)>& Render) {
  // BGChanged is left alone during an update, so a later call still finds the cache stale.
  if (SkinData.Updating()) return false;
  const cl::TControl* owner = SkinData.OwnerControl;
  const bool resized =
      SkinData.CacheBitmap && owner &&
      (SkinData.CacheBitmap->Width() != owner->Width() || SkinData.CacheBitmap->Height() != owner->Height());
  if (SkinData.CacheBitmap && !SkinData.BGChanged && !resized) return false;
  SkinData.PrepareCacheBitmap();
  Render(*SkinData.CacheBitmap);
  // Cleared after Render, so a BGChanged set by the painting itself is dropped too.
  SkinData.BGChanged = false;
  return true;
}

void PaintControlBackground(const TsCommonData& SkinData, const CacheRef& CI, int State, cl::TRect R, cl::TPoint Offset,
                            cl::TBitmap* Bmp) {
  PaintSectionBackground(SkinData.SkinIndex, SkinData.SkinSection(), CI, State, R, Offset, Bmp, SkinData.SkinManager(),
                         SkinData.TextureIndex, SkinData.HotTextureIndex, CustomColorOf(SkinData));
}

void PaintControlItem(const TsCommonData& SkinData, CacheRef CI, bool Filling, int State, cl::TRect R,
                      cl::TPoint Offset, cl::TBitmap* Bmp, bool UpdateTransparent, bool CornerImages) {
  const TsLoadedSkin* skin = SkinData.Skin();
  const TsGeneralData* section = SkinData.Section();
  if (!skin || !section || !FitsIn(Bmp, R)) return;
  PaintControlBackground(SkinData, CI, State, R, Offset, Bmp);
  // PaintControlBackground takes Offset as its own argument, but PaintSkinRect has none, so it is
  // added to CI here. Adding it any earlier would hand it to the background twice.
  CI.X += Offset.x;
  CI.Y += Offset.y;
  if (const TsMaskData* border = SkinData.BorderMask();
      border && !(State == 0 && (border->DrawMode & DrawModeNoNormal)))
    PaintSkinRect(Bmp, R, Filling, CI, *border, State, UpdateTransparent);
  if (CornerImages) PaintCornerImages(*skin, *section, Bmp, R, State);
}

// With a border mask the drawing is done in the cache, and DC receives only the outer strips of
// BorderWidth; at a BorderWidth of 0 the border stays in the cache. Without a mask, a plain colour
// frame goes straight to DC.
void PaintControlBorder(win::HDC DC, cl::TRect R, int BorderWidth, TsCommonData& SkinData, int State,
                        cl::TRect& ClientRect) {
  const cl::TColor colour = cl::ColorToRGB(GetControlBgColor(SkinData, State != 0, nullptr));
  const BackgroundQuery query = SkinData.OwnerControl ? AskParentBehind(*SkinData.OwnerControl) : BackgroundQuery{};
  const int bw = BorderWidth;
  if (const TsMaskData* border = SkinData.BorderMask()) {
    SkinData.PrepareCacheBitmap();
    cl::TBitmap& cache = *SkinData.CacheBitmap;
    CacheRef parent;
    BackgroundToCacheRef(query, parent);
    if (border->MaskType == 1) {
      if (query.Kind == BackgroundBitmap)
        CopyParentUnderBorder(cache, MakeCacheRef(query.Bitmap, query.OffsetX, query.OffsetY), R, *border);
      else
        FillFrameColor(cache.Canvas()->Handle(), R, border->WL, border->WT, border->WR, border->WB, colour);
    }
    PaintSkinRect(&cache, R, false, parent, *border, State, true);
    ClientRect = {R.left + border->WL, R.top + border->WT, R.right - border->WR, R.bottom - border->WB};
    if (bw == 0) return;
    const int w = RectWidth(R), h = RectHeight(R);
    // The band fills what BorderWidth leaves beyond the mask's own widths. With w 100, WL and WR 2
    // and bw 6, the left side gets min(6, 98) - 2 = 4 pixels; with bw 1 it comes to -1, which is
    // raised to 0.
    FillFrameColor(cache.Canvas()->Handle(), ClientRect, std::max(std::min(bw, w - border->WR) - border->WL, 0),
                   std::max(std::min(bw, h - border->WB) - border->WT, 0),
                   std::max(std::min(bw, w - border->WL) - border->WR, 0),
                   std::max(std::min(bw, h - border->WT) - border->WB, 0), colour);
    // An R too narrow for both sides gives an empty area, not an inverted one: 0 to 10 with bw 6
    // gives left 6 and right 6.
    ClientRect = {R.left + bw, R.top + bw, std::max(R.right - bw, R.left + bw), std::max(R.bottom - bw, R.top + bw)};
    if (cache.Canvas()->Handle() != DC)
      BlitFrameStrips(DC, R.left, R.top, w, h, cache.Canvas()->Handle(), R.left, R.top, bw);
    return;
  }
  if (bw != 0) FillFrameColor(DC, R, bw, bw, bw, bw, colour);
}

void PaintCacheCorners(TsCommonData& SkinData, int State, int Corners) {
  const TsMaskData* border = SkinData.BorderMask();
  cl::TControl* owner = SkinData.OwnerControl;
  if (!border || !owner || !SkinData.CacheBitmap || owner->Width() < 2 || owner->Height() < 2) return;
  CacheRef behind;
  BackgroundToCacheRef(AskParentBehind(*owner), behind);
  RefreshCornerPixels(SkinData.CacheBitmap.get(), owner->Width(), owner->Height(), *border, State, Corners, behind);
}

void PaintCacheBorder(TsCommonData& SkinData, int State) { PaintCacheCorners(SkinData, State, AllCorners); }

}  // namespace skin
