/*
 * Fills a rectangle with a texture, either a graphic of its own or a piece of the manager's master
 * bitmap. FillRectByTexture picks the layout from FillMode and hands the part left for the colour
 * back in R. The helpers work on a TileSource, which names the piece and the context it is copied
 * from. TileGraphic also serves by itself for laying a graphic over an area.
 */
#include "skin/paint/Textures.h"

#include <algorithm>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/MasterBitmap.h"

namespace skin {

namespace {

// Has no width or height, so nothing is left to fill when R is set to it.
constexpr cl::TRect kAllCovered{-1, -1, -1, -1};

// A w x h picture at (SrcX, SrcY) of Src laid on a grid anchored at (AnchorX, AnchorY), over Area.
// Tiles are cut at Area's right and bottom.
struct TileSource {
  win::HDC dc;
  int x, y, w, h;
};

// With an area from 0 to 100 and tiles 30 wide, columns start at 0, 30, 60 and 90, the last one
// cut to 10. The tile size must be positive, or the loops would not end.
void LayTiles(win::HDC Dst, const TileSource& S, int AnchorX, int AnchorY, const cl::TRect& Area) {
  for (int x = AnchorX; x < Area.right; x += S.w) {
    for (int y = AnchorY; y < Area.bottom; y += S.h)
      win::BitBlt(Dst, x, y, std::min(S.w, Area.right - x), std::min(S.h, Area.bottom - y), S.dc, S.x, S.y,
                  win::SRCCOPY);
  }
}

// Whole tiles only in height while a full tile stays above the bottom edge; the last column is cut.
void LayWholeRows(win::HDC Dst, const TileSource& S, const cl::TRect& R) {
  for (int x = R.left; x < R.right; x += S.w) {
    // For a height of 100 and tiles of 30 the rows start at 0, 30 and 60, and the last 10 lines
    // keep what they had.
    for (int y = R.top; y < R.bottom - S.h; y += S.h)
      win::BitBlt(Dst, x, y, std::min(S.w, R.right - x), S.h, S.dc, S.x, S.y, win::SRCCOPY);
  }
}

void Stretch(win::HDC Dst, const TileSource& S, int X, int Y, int W, int H) {
  // The stretch mode belongs to the device context, so the earlier one is put back after the copy.
  const int oldMode = win::SetStretchBltMode(Dst, win::HALFTONE);
  win::StretchBlt(Dst, X, Y, W, H, S.dc, S.x, S.y, S.w, S.h, win::SRCCOPY);
  win::SetStretchBltMode(Dst, oldMode);
}

}  // namespace

// R is both input and result: on return it holds the part the texture did not take. It stays
// unchanged when there is no manager or no usable master bitmap.
void FillRectByTexture(cl::TCanvas* Canvas, cl::TRect& R, cl::TGraphic* Graphic, const TsMaskData& Mask, int FillMode) {
  // A graphic goes ahead of the mask and is tiled whatever FillMode says; the range check below is
  // not reached then.
  if (Graphic && !Graphic->Empty()) {
    TileGraphic(Canvas, R, Graphic);
    R = kAllCovered;
    return;
  }
  if (!Mask.Manager) return;
  if (FillMode < 0 || FillMode > 14) throw cl::ERangeError();
  cl::TBitmap* master = MasterBitmapOf(Mask.Manager);
  const int w = Mask.R.right - Mask.R.left, h = Mask.R.bottom - Mask.R.top;
  // An empty mask rectangle must stop here, because its size is the step of the tiling loops.
  if (!master || master->Empty() || w <= 0 || h <= 0 || !Canvas) return;

  const TileSource src{master->Canvas()->Handle(), Mask.R.left, Mask.R.top, w, h};
  const win::HDC dc = Canvas->Handle();
  // Every mode keeps to R, also where a band of the texture's size is taller or wider than R.
  const win::DcStateSaver saved(dc);
  win::IntersectClipRect(dc, R.left, R.top, R.right, R.bottom);
  // The modes take their geometry from this copy, while R is overwritten with the remainder.
  const cl::TRect r = R;
  switch (FillMode) {
    case 1:
      Stretch(dc, src, r.left, r.top, r.right - r.left, r.bottom - r.top);
      R = kAllCovered;
      break;
    // A band along the top: with R from 0 to 100 in height and h = 30, R comes back as 30 to 100.
    // If h exceeds R's height, the new top lies below the bottom, so callers must take such an R
    // as empty.
    case 4:
      Stretch(dc, src, r.left, r.top, r.right - r.left, h);
      R = {r.left, r.top + h, r.right, r.bottom};
      break;
    case 5:
      Stretch(dc, src, r.left, r.top, w, r.bottom - r.top);
      R = {r.left + w, r.top, r.right, r.bottom};
      break;
    case 0:
      LayTiles(dc, src, r.left, r.top, r);
      R = kAllCovered;
      break;
    case 2:
      LayTiles(dc, src, r.left, r.top, {r.left, r.top, r.right, r.top + h});
      R = {r.left, r.top + h, r.right, r.bottom};
      break;
    case 3:
      LayTiles(dc, src, r.left, r.top, {r.left, r.top, r.left + w, r.bottom});
      R = {r.left + w, r.top, r.right, r.bottom};
      break;
    // A band along the bottom, anchored at r.bottom - h so that whole tiles end on the edge: for a
    // bottom of 100 and h = 30 it starts at 70, and R then ends at 70.
    case 6:
      LayTiles(dc, src, r.left, r.bottom - h, {r.left, r.bottom - h, r.right, r.bottom});
      R = {r.left, r.top, r.right, r.bottom - h};
      break;
    case 7:
      LayTiles(dc, src, r.right - w, r.top, {r.right - w, r.top, r.right, r.bottom});
      R = {r.left, r.top, r.right - w, r.bottom};
      break;
    case 10:
      LayWholeRows(dc, src, r);
      R = kAllCovered;
      break;
    default:  // 8, 9, 11 .. 14: tiled all over, the right band then goes to the colour
      LayTiles(dc, src, r.left, r.top, r);
      R = {r.right - w, r.top, r.right, r.bottom};
      break;
  }
}

void TileGraphic(cl::TCanvas* Canvas, const cl::TRect& R, cl::TGraphic* Graphic) {
  if (!Canvas || !Graphic || Graphic->Width() <= 0 || Graphic->Height() <= 0) return;
  const int w = Graphic->Width(), h = Graphic->Height();
  // Bitmaps are copied from their own canvas and cut to R by LayTiles; other graphics can just be
  // drawn whole, so they need the clipping below.
  if (auto* bitmap = dynamic_cast<cl::TBitmap*>(Graphic)) {
    LayTiles(Canvas->Handle(), {bitmap->Canvas()->Handle(), 0, 0, w, h}, R.left, R.top, R);
    return;
  }
  if (R.right <= R.left || R.bottom <= R.top) return;
  const win::HDC dc = Canvas->Handle();
  const win::DcStateSaver saved(dc);
  win::IntersectClipRect(dc, R.left, R.top, R.right, R.bottom);
  // The <= adds a column and a row for the remainder: 100 / 30 is 3, so four columns are drawn,
  // and the clip cuts what runs past R.
  for (int i = 0; i <= (R.right - R.left) / w; ++i)
    for (int j = 0; j <= (R.bottom - R.top) / h; ++j) Canvas->Draw(R.left + i * w, R.top + j * h, Graphic);
}

}  // namespace skin
