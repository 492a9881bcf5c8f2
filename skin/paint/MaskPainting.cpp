/*
 * Paints skin masks into bitmaps, either one state image at a point or a border cut into nine
 * pieces. PaintSkinRect has Layout pair each destination area with its slice of the state image,
 * then PaintPieces hands the pairs to a corner painter and a side painter chosen by the mask's
 * type and draw mode. State images stand side by side in Mask.R, with any transparency mask below
 * them. Slices and layout areas are half-open, while the keyed copies and PaintMaskedImage take
 * closed rectangles, so the edges are converted on the way.
 */
#include "skin/paint/MaskPainting.h"

#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "skin/data/RectUtils.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/Blends.h"
#include "skin/paint/KeyedCopies.h"
#include "skin/paint/MaskedCopies.h"
#include "skin/paint/MasterBitmap.h"
#include "skin/paint/PixelPlane.h"

namespace skin {

namespace {

cl::TBitmap* SourceOf(const TsMaskData& Mask) { return Mask.Bmp ? Mask.Bmp.get() : MasterBitmapOf(Mask.Manager); }

// Needs ImageCount of at least 1, as clamp has no valid range otherwise; both painters return
// early on 0. With 3 images, State 5 gives image 2 and State -1 gives image 0.
int ImageOf(const TsMaskData& Mask, int State) { return std::clamp(State, 0, Mask.ImageCount - 1); }

// A slice of the state image: where it lies in the source and its size.
struct Slice {
  int x, y, w, h;
};

// Calls Piece(destination rectangle, source slice cut to it) for the tiles of S over Area, the last
// column and row cut at Area's right and bottom. An empty slice gives no tiles.
template <typename Fn>
void ForEachTile(const cl::TRect& Area, const Slice& S, Fn&& Piece) {
  // A step of 0 would keep the loops below from ever ending.
  if (S.w <= 0 || S.h <= 0) return;
  for (int y = Area.top; y < Area.bottom; y += S.h)
    for (int x = Area.left; x < Area.right; x += S.w) {
      // Tiles 10 wide over an area 25 wide come out 10, 10 and 5 wide.
      const int w = std::min(S.w, Area.right - x), h = std::min(S.h, Area.bottom - y);
      Piece(cl::TRect{x, y, x + w, y + h}, Slice{S.x, S.y, w, h});
    }
}

void StretchSlice(cl::TBitmap* Dst, const cl::TRect& Area, cl::TBitmap* Src, const Slice& S) {
  if (S.w <= 0 || S.h <= 0 || Area.right <= Area.left || Area.bottom <= Area.top) return;
  const win::HDC dc = Dst->Canvas()->Handle();
  // The device context belongs to the bitmap's canvas and is used again, so the old mode is put
  // back afterwards.
  const int oldMode = win::SetStretchBltMode(dc, win::HALFTONE);
  win::StretchBlt(dc, Area.left, Area.top, RectWidth(Area), RectHeight(Area), Src->Canvas()->Handle(), S.x, S.y, S.w,
                  S.h, win::SRCCOPY);
  win::SetStretchBltMode(dc, oldMode);
}

// The nine pieces of a border in painting order.
struct NinePieces {
  cl::TRect topLeft, left, top, bottomLeft, bottom, bottomRight, topRight, right, centre;
  Slice sTopLeft, sLeft, sTop, sBottomLeft, sBottom, sBottomRight, sTopRight, sRight, sCentre;
};

// Corner areas and their slices get the same squeezed sizes, so corners are copied one to one.
NinePieces Layout(const cl::TRect& R, const TsMaskData& Mask, int State) {
  int l = Mask.WL, r = Mask.WR, t = Mask.WT, b = Mask.WB;
  SqueezeBorders(RectWidth(R), l, r);
  SqueezeBorders(RectHeight(R), t, b);
  // A Mask.R of 60 by 40 with 3 images and MaskType 1 gives images of 20 by 20; State 2 then
  // starts 40 columns in.
  const int w = RectWidth(Mask.R) / Mask.ImageCount, h = RectHeight(Mask.R) / (Mask.MaskType + 1);
  // Taken from the unsqueezed widths. Once borders are squeezed they fill R along that axis, so
  // the areas between them are empty and these slices paint nothing.
  const int cw = std::max(0, w - Mask.WL - Mask.WR), ch = std::max(0, h - Mask.WT - Mask.WB);
  const int x0 = Mask.R.left + w * ImageOf(Mask, State), y0 = Mask.R.top;
  // Left and top slices start at the image's edge, right and bottom ones end at it.
  const int xl = x0, xc = x0 + l, xr = x0 + w - r;
  const int yt = y0, ym = y0 + t, yb = y0 + h - b;
  NinePieces p;
  p.topLeft = {R.left, R.top, R.left + l, R.top + t};
  p.left = {R.left, R.top + t, R.left + l, R.bottom - b};
  p.top = {R.left + l, R.top, R.right - r, R.top + t};
  p.bottomLeft = {R.left, R.bottom - b, R.left + l, R.bottom};
  p.bottom = {R.left + l, R.bottom - b, R.right - r, R.bottom};
  p.bottomRight = {R.right - r, R.bottom - b, R.right, R.bottom};
  p.topRight = {R.right - r, R.top, R.right, R.top + t};
  p.right = {R.right - r, R.top + t, R.right, R.bottom - b};
  p.centre = {R.left + l, R.top + t, R.right - r, R.bottom - b};
  p.sTopLeft = {xl, yt, l, t};
  p.sLeft = {xl, ym, l, ch};
  p.sTop = {xc, yt, cw, t};
  p.sBottomLeft = {xl, yb, l, b};
  p.sBottom = {xc, yb, cw, b};
  p.sBottomRight = {xr, yb, r, b};
  p.sTopRight = {xr, yt, r, t};
  p.sRight = {xr, ym, r, ch};
  p.sCentre = {xc, ym, cw, ch};
  return p;
}

// Paints the pieces in their order: corners and sides by their own painters, the centre last when filled.
template <class Corner, class Side>
void PaintPieces(const NinePieces& p, bool Centre, Corner corner, Side side) {
  corner(p.topLeft, p.sTopLeft);
  side(p.left, p.sLeft);
  side(p.top, p.sTop);
  corner(p.bottomLeft, p.sBottomLeft);
  side(p.bottom, p.sBottom);
  corner(p.bottomRight, p.sBottomRight);
  corner(p.topRight, p.sTopRight);
  side(p.right, p.sRight);
  if (Centre) side(p.centre, p.sCentre);
}

// An empty slice ends one before its start, which a closed rectangle needs to stay empty.
cl::TRect Closed(const Slice& S) { return {S.x, S.y, S.x + S.w - 1, S.y + S.h - 1}; }

}  // namespace

void SqueezeBorders(int Size, int& First, int& Second) {
  const int excess = First + Second - Size;
  if (excess <= 0) return;
  // With Size 10 and borders 8 and 7 the excess is 5, so they become 6 and 4.
  First -= excess / 2;
  Second -= excess / 2 + excess % 2;
  // A border thinner than its share of the cut goes negative and leaves the whole size to the
  // other: Size 4 with 1 and 9 gives -2 and 6, then 0 and 4.
  if (First < 0) First = 0, Second = Size;
  if (Second < 0) Second = 0, First = Size;
}

void DrawMaskImage(cl::TBitmap* Bmp, cl::TPoint P, int State, int Mode, const TsMaskData& Mask, const CacheRef& CI) {
  if (!Bmp || Mask.ImageCount == 0) return;
  const int w = RectWidth(Mask.R) / Mask.ImageCount, h = RectHeight(Mask.R) / (Mask.MaskType + 1);
  const int ox = w * ImageOf(Mask, State);
  // The part cut off is skipped in source and destination alike. With P.x -3 and w 16, source
  // columns 3 to 15 go to columns 0 to 12.
  const int dx = P.x < 0 ? -P.x : 0, dy = P.y < 0 ? -P.y : 0;
  const cl::TRect src{Mask.R.left + ox + dx, Mask.R.top + dy, Mask.R.left + ox + w - 1, Mask.R.top + h - 1};
  const cl::TRect dst{P.x + dx, P.y + dy, P.x + w - 1, P.y + h - 1};
  if (Mask.Bmp) {
    // Mask.R is half-open, so a bitmap exactly R.right wide and R.bottom high is large enough.
    if (Mask.Bmp->Width() >= Mask.R.right && Mask.Bmp->Height() >= Mask.R.bottom)
      PaintMaskedImage(dst, src, Bmp, Mask.Bmp.get(), TransparentKeyColor, Mode, Mask);
    return;
  }
  cl::TBitmap* master = MasterBitmapOf(Mask.Manager);
  if (!master) return;
  // With a transparency mask, PaintMaskedImage does the fading itself by raising the mask values.
  // Without one, Mode 1 is a keyed copy that can show CI, and other modes blend at a factor of
  // 0.5.
  if (Mask.MaskType >= 1)
    PaintMaskedImage(dst, src, Bmp, master, TransparentKeyColor, Mode, Mask);
  else if (Mode == 1)
    CopyColorKeyedRect(Bmp, master, dst.left, dst.top, src, TransparentKeyColor, CI, true);
  else
    BlendBitmapByFactor(Bmp, dst.left, dst.top, master, src, 0.5, TransparentKeyColor);
}

void PaintSkinRect(cl::TBitmap* Bmp, cl::TRect R, bool Filling, const CacheRef& CI, const TsMaskData& Mask, int State,
                   bool UpdateTransparent, int) {
  if (!Bmp || (State == 0 && (Mask.DrawMode & DrawModeNoNormal))) return;
  // Unlike DrawMaskImage, this needs a manager even when the mask has its own bitmap.
  if (RectWidth(R) < 1 || RectHeight(R) < 1 || !Mask.Manager || Mask.ImageCount == 0) return;
  cl::TBitmap* src = SourceOf(Mask);
  const PixelPlane dstPlane(Bmp), srcPlane(src);
  // Pictures with alpha (glows) paint whole 32-bit pixels onto 32-bit bitmaps.
  const bool withAlpha = dstPlane.Bpp == 4 && srcPlane.Bpp == 4 && Mask.MaskType == 0;
  // Beyond this check both planes have the same pixel size, which the block copy of the sides
  // relies on.
  if (!withAlpha && (dstPlane.Bpp != 3 || srcPlane.Bpp != 3)) return;
  const NinePieces p = Layout(R, Mask, State);
  const bool centre = Filling && (Mask.DrawMode & DrawModeFillCentre);

  if (Mask.MaskType >= 1) {
    auto masked = [&](const cl::TRect& Area, const Slice& S, const CacheRef& Ref, bool Update) {
      ForEachTile(Area, S, [&](const cl::TRect& to, const Slice& from) {
        CopyMaskedPiece(to, {from.x, from.y, from.x + from.w, from.y + from.h}, Bmp, src, Ref, Update, Mask);
      });
    };
    auto corner = [&](const cl::TRect& Area, const Slice& S) { masked(Area, S, CI, UpdateTransparent); };
    // With UpdateTransparent false, CopyMaskedPiece puts neither parent pixels nor a fill colour
    // into the sides and centre; only corners can show CI.
    auto side = [&](const cl::TRect& Area, const Slice& S) { masked(Area, S, EmptyCacheRef, false); };
    PaintPieces(p, centre, corner, side);
    return;
  }

  // Read only on this path, so a border with a transparency mask is tiled whatever its stretch bit
  // says.
  const bool stretch = Mask.DrawMode & DrawModeStretch;
  auto corner = [&](const cl::TRect& Area, const Slice& S) {
    // No tiling is needed, because a corner's area and slice are equally large.
    CopyColorKeyedRect(Bmp, src, Area.left, Area.top, Closed(S), TransparentKeyColor, CI, UpdateTransparent);
  };
  auto side = [&](const cl::TRect& Area, const Slice& S) {
    if (stretch) {
      StretchSlice(Bmp, Area, src, S);
      return;
    }
    ForEachTile(Area, S, [&](const cl::TRect& to, const Slice& from) {
      CopyPixelBlock(dstPlane, to.left, to.top, srcPlane, from.x, from.y, from.w, from.h);
    });
  };
  PaintPieces(p, centre, corner, side);
}

}  // namespace skin
