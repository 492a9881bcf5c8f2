/*
 * Paints a skin section in layers: the background first, then the corner images, then the border
 * mask. PaintSkinItem does the full sequence on a bitmap; PaintSkinItemToDC runs it on a temporary
 * bitmap and copies the result, and PaintSkinItemByName looks up the section index first.
 * PaintSkinItemQuick takes the border and texture indexes from its caller and leaves out the
 * corners. The CacheRef travels along the layers and is moved by Offset just for the border.
 */
#include "skin/paint/SkinItems.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SectionBackground.h"

namespace skin {

namespace {

// Manager is a reference so that a nil one is replaced in the caller too, which then passes the
// resolved manager on to the background painting.
const TsLoadedSkin* SkinOf(TsSkinManager*& Manager) {
  if (!Manager) Manager = DefaultSkinManager();
  return LoadedSkinOf(Manager);
}

// Right and bottom are exclusive: a bitmap 100 pixels wide takes R.right = 100 but not 101.
bool FitsIn(cl::TBitmap* Bmp, const cl::TRect& R) {
  return Bmp && R.left >= 0 && R.top >= 0 && R.right > R.left && R.bottom > R.top && Bmp->Width() >= R.right &&
         Bmp->Height() >= R.bottom;
}

void PaintBorder(const TsLoadedSkin& Skin, int BorderIndex, cl::TBitmap* Bmp, const cl::TRect& R, bool Filling,
                 const CacheRef& CI, int State) {
  if (Skin.IsValidImgIndex(BorderIndex)) PaintSkinRect(Bmp, R, Filling, CI, Skin.ma[BorderIndex], State, true);
}

}  // namespace

void PaintCornerImages(const TsLoadedSkin& Skin, const TsGeneralData& Section, cl::TBitmap* Bmp, const cl::TRect& R,
                       int State) {
  // The reference points at Bmp itself, so the background has to be in place before the corners
  // are drawn.
  const CacheRef background = MakeCacheRef(Bmp, 0, 0);
  auto corner = [&](int Index, bool Right, bool Bottom) {
    if (!Skin.IsValidImgIndex(Index)) return;
    const TsMaskData& m = Skin.ma[Index];
    // The right and bottom images are set back by their own size: with R.right = 100 and an image
    // 8 wide, x is 92.
    const cl::TPoint at{Right ? R.right - MaskImageWidth(m) : R.left, Bottom ? R.bottom - MaskImageHeight(m) : R.top};
    DrawMaskImage(Bmp, at, State, 1, m, background);
  };
  corner(Section.ImgTL, false, false);
  corner(Section.ImgTR, true, false);
  corner(Section.ImgBL, false, true);
  corner(Section.ImgBR, true, true);
}

void PaintSkinItem(int SkinIndex, const std::string& Section, CacheRef CI, bool Filling, int State, cl::TRect R,
                   cl::TPoint Offset, cl::TBitmap* Bmp, TsSkinManager* Manager, int TextureIndex, int HotTextureIndex) {
  const TsLoadedSkin* skin = SkinOf(Manager);
  if (!skin || !skin->IsValidSkinIndex(SkinIndex) || !FitsIn(Bmp, R)) return;
  PaintSectionBackground(SkinIndex, Section, CI, State, R, Offset, Bmp, Manager, TextureIndex, HotTextureIndex,
                         NoCustomColor);
  const TsGeneralData& gd = skin->gd[SkinIndex];
  PaintCornerImages(*skin, gd, Bmp, R, State);
  // PaintSectionBackground gets Offset as its own argument, while the border has no such argument
  // and needs it added to CI. CI is a copy here, so the caller's stays as it was.
  CI.X += Offset.x;
  CI.Y += Offset.y;
  PaintBorder(*skin, gd.BorderIndex, Bmp, R, Filling, CI, State);
}

void PaintSkinItemToDC(int SkinIndex, const std::string& Section, const CacheRef& CI, bool Filling, int State,
                       cl::TRect R, cl::TPoint Offset, win::HDC DC, TsSkinManager* Manager) {
  const TsLoadedSkin* skin = SkinOf(Manager);
  const int w = RectWidth(R), h = RectHeight(R);
  if (!skin || !skin->IsValidSkinIndex(SkinIndex) || R.left < 0 || R.top < 0 || w < 1 || h < 1) return;
  const win::DcStateSaver saved(DC);
  const auto tmp = NewBitmap24(w, h);
  // The item is painted at the origin of the temporary bitmap, and R's position comes back in the
  // BitBlt below. Offset is passed unchanged, so a caller has to include R's position in it if the
  // background depends on that.
  PaintSkinItem(SkinIndex, Section, CI, Filling, State, {0, 0, w, h}, Offset, tmp.get(), Manager, -1, -1);
  win::BitBlt(DC, R.left, R.top, w, h, tmp->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void PaintSkinItemQuick(int SkinIndex, int BorderIndex, int TextureIndex, int HotTextureIndex, int Unused, CacheRef& CI,
                        bool Filling, int State, cl::TRect R, cl::TPoint Offset, cl::TBitmap* Bmp,
                        TsSkinManager* Manager) {
  const TsLoadedSkin* skin = SkinOf(Manager);
  if (!skin || !skin->IsValidSkinIndex(SkinIndex) || !FitsIn(Bmp, R)) return;
  PaintSectionBackgroundDirect(SkinIndex, TextureIndex, HotTextureIndex, Unused, CI, State, R, Offset, Bmp, Manager);
  // Copied after the background call, so putting it back undoes the shift by Offset and nothing
  // else.
  const CacheRef saved = CI;
  CI.X += Offset.x;
  CI.Y += Offset.y;
  PaintBorder(*skin, BorderIndex, Bmp, R, Filling, CI, State);
  CI = saved;
}

int PaintSkinItemByName(cl::TBitmap* Bmp, const std::string& SectionName, const std::string& FallbackName, int State,
                        TsSkinManager* Manager, cl::TPoint Offset, cl::TColor FillColour, win::HDC SrcDC) {
  const TsLoadedSkin* skin = SkinOf(Manager);
  if (!skin) return -1;
  std::string section = SectionName;
  int idx = skin->FindSectionIndex(section);
  if (!skin->IsValidSkinIndex(idx)) {
    // The name is replaced along with the index, because both are passed on to PaintSkinItem and
    // have to mean the same section.
    section = FallbackName;
    idx = skin->FindSectionIndex(section);
    if (!skin->IsValidSkinIndex(idx)) return idx;
  }
  // Without a bitmap the call is a pure lookup of the section index.
  if (!Bmp) return idx;
  CacheRef ci;
  ci.FillColor = FillColour;
  if (SrcDC) {
    // The source is copied into Bmp with Offset already applied, which is why PaintSkinItem below
    // gets a zero offset.
    win::BitBlt(Bmp->Canvas()->Handle(), 0, 0, Bmp->Width(), Bmp->Height(), SrcDC, Offset.x, Offset.y, win::SRCCOPY);
    ci = MakeCacheRef(Bmp, 0, 0);
    // MakeCacheRef has replaced the whole of ci, so the fill colour must be set again.
    ci.FillColor = FillColour;
  }
  PaintSkinItem(idx, section, ci, true, State, {0, 0, Bmp->Width(), Bmp->Height()}, {0, 0}, Bmp, Manager, -1, -1);
  return idx;
}

}  // namespace skin
