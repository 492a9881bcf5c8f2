/*
 * Shapes a form's window to its skin by collecting the transparent corner rectangles of the border
 * and caption masks and then subtracting them from the full rectangle.
 */
#include "skin/forms/BorderRegion.h"

#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/LayeredWindows.h"

namespace skin {

TAOR BorderRegionRects(const TsLoadedSkin& Skin, int SkinIndex, const std::string& CaptionSection, int Width,
                       int Height) {
  TAOR pieces;
  // Indexes can be -1, which would turn into a huge number in the unsigned cast, so each one is
  // checked before use.
  if (Skin.IsValidSkinIndex(SkinIndex)) {
    const int border = Skin.gd[static_cast<std::size_t>(SkinIndex)].BorderIndex;
    if (Skin.IsValidImgIndex(border)) {
      const TsMaskData& mask = Skin.ma[static_cast<std::size_t>(border)];
      CollectMaskCornerRuns(pieces, Width, mask, 0, false);
      // The bottom corners start WB rows above the lower edge: at height 200 with WB 8, at row
      // 192.
      CollectMaskCornerRuns(pieces, Width, mask, Height - mask.WB, true);
    }
  }
  const int caption = Skin.FindSectionIndex(CaptionSection);
  if (caption >= 0) {
    const int mask = Skin.FindMaskIndex(caption, CaptionSection, "BORDERSMASK");
    if (Skin.IsValidImgIndex(mask))
      CollectMaskCornerRuns(pieces, Width, Skin.ma[static_cast<std::size_t>(mask)], 0, false);
  }
  return pieces;
}

win::HRGN RegionFromRects(const TAOR& Pieces, int Width, int Height, int OffsetX, int OffsetY) {
  const win::HRGN region = win::CreateRectRgn(OffsetX, OffsetY, Width + OffsetX, Height + OffsetY);
  // One scratch region is reshaped for every rectangle and freed on return, while the result stays
  // alive for the caller.
  const win::HRGN piece = win::CreateRectRgn(0, 0, 0, 0);
  const win::ScopeGuard freePiece([piece] { win::DeleteObject(piece); });
  for (const cl::TRect& r : Pieces) {
    win::SetRectRgn(piece, r.left + OffsetX, r.top + OffsetY, r.right + OffsetX, r.bottom + OffsetY);
    win::CombineRgn(region, region, piece, win::RGN_DIFF);
  }
  return region;
}

}  // namespace skin
