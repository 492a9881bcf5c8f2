/*
 * Paints a skin section into a 24-bit bitmap. LookOf first reduces the skin's data, the state and
 * the texture indexes to a SectionLook. By its transparency the two public painters then fill
 * directly, copy the parent's background, or copy it and blend the section over it; SectionFill
 * draws the texture, the gradient and the plain colour. The parent has to be in the target before
 * BlendOver runs, since that mixes with the pixels already there. PaintSectionBackground can lay a
 * masked texture on top at the end.
 */
#include "skin/paint/SectionBackground.h"

#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/JPEGImage.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/Blends.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/Gradients.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskedTextures.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/PixelPlane.h"
#include "skin/paint/Textures.h"

namespace skin {

namespace {

// The value TileMaskedTexture leaves in its rectangle once it has painted all of it; SectionFill
// tests for it.
constexpr cl::TRect kAllCovered{-1, -1, -1, -1};

// What one state of a section paints.
struct SectionLook {
  cl::TColor colour = 0;
  // Percentages. At t 100 only the parent shows, at t 0 only the section.
  int t = 0, image = 0, gradient = 0;
  // The pointers borrow from the loaded skin, so a look must not outlive it.
  const TsGradArray* points = nullptr;
  const TsMaskData* texture = nullptr;
  cl::TGraphic* picture = nullptr;  // a large pattern picture, tiled whole
};

// The section's large pattern picture, or nil when it has none that can be drawn.
cl::TGraphic* PatternPicture(const TsLoadedSkin& Skin, int SkinIndex, const std::string& Section,
                             const char* Property) {
  const int i = Skin.FindPatternIndex(SkinIndex, Section, Property);
  if (i < 0 || i >= static_cast<int>(Skin.pa.size())) return nullptr;
  cl::TJPEGImage* picture = Skin.pa[i].Img.get();
  return picture && !picture->Empty() ? picture : nullptr;
}

// A missing texture paints as if the section had no image percent, so nothing stale shows through.
SectionLook LookOf(const TsLoadedSkin& Skin, int SkinIndex, const std::string& Section, int State, int TextureIndex,
                   int HotTextureIndex, cl::TColor CustomColor, bool DirectTexture) {
  SectionLook look;
  // Everything but the colour stays 0, so a custom colour is painted opaque and without texture or
  // gradient.
  if (CustomColor != NoCustomColor) {
    look.colour = CustomColor;
    return look;
  }
  const TsGeneralData& gd = Skin.gd[SkinIndex];
  const bool normal = State == 0;
  look.colour = normal ? gd.Color : gd.HotColor;
  look.t = normal ? gd.Transparency : gd.HotTransparency;
  // At 100 nothing of the section shows, so both percentages stay 0 and the texture lookup below
  // is skipped.
  if (look.t != 100) {
    look.image = normal ? gd.ImagePercent : gd.HotImagePercent;
    look.gradient = normal ? gd.GradientPercent : gd.HotGradientPercent;
  }
  if (look.image > 0) {
    const int given = normal ? TextureIndex : HotTextureIndex;
    int tex = given;
    if (!DirectTexture && given == -1) tex = Skin.FindMaskIndex(SkinIndex, Section, normal ? "PATTERN" : "HOTPATTERN");
    // A texture index passed by the caller counts here only for MaskType 0, unless DirectTexture
    // is set. A masked one is turned down, and PaintSectionBackground may lay it last instead. A
    // texture found by name may be of either kind.
    if (Skin.IsValidImgIndex(tex) && (DirectTexture || given == -1 || Skin.ma[tex].MaskType == 0))
      look.texture = &Skin.ma[tex];
    else if (!DirectTexture)
      look.picture = PatternPicture(Skin, SkinIndex, Section, normal ? "PATTERN" : "HOTPATTERN");
    if (!look.texture && !look.picture) look.image = 0;
  }
  if (look.gradient != 0) look.points = normal ? &gd.GradientArray : &gd.HotGradientArray;
  return look;
}

void FillColour(cl::TBitmap* T, const cl::TRect& A, cl::TColor Colour) {
  FillRectColor(T->Canvas()->Handle(), A, Colour);
}

// The gradient of the look over A of T, or its colour when it has no points.
void PaintGradientOrColour(cl::TBitmap* T, const cl::TRect& A, const SectionLook& Look) {
  if (!Look.points || Look.points->empty())
    FillColour(T, A, Look.colour);
  else
    PaintGradient(T, A, *Look.points, 0, 0);
}

// The section fill of the look into the target T over the area A.
void SectionFill(cl::TBitmap* T, const cl::TRect& A, const SectionLook& Look, const CacheRef& CI, bool DirectVariant) {
  bool texturePainted = false;
  if (Look.image > 0) {
    // A copy, because the texture painters may change the rectangle while A is still needed for
    // the gradient and the fade.
    cl::TRect rest = A;
    if (Look.picture)
      FillRectByTexture(T->Canvas(), rest, Look.picture, TsMaskData{}, 0);
    else if (Look.texture->MaskType == 0)
      FillRectByTexture(T->Canvas(), rest, Look.texture->Bmp.get(), *Look.texture, Look.texture->DrawMode);
    else
      TileMaskedTexture(T, rest, CI, *Look.texture, Look.texture->DrawMode);
    texturePainted = true;
    // Whatever the texture did not cover gets the section's colour, so no old pixels remain in the
    // area.
    if (rest != kAllCovered) FillColour(T, rest, Look.colour);
  }
  if (Look.gradient > 0) {
    if (texturePainted) {
      const int w = RectWidth(A), h = RectHeight(A);
      const auto tmp = NewBitmap24(w, h);
      PaintGradientOrColour(tmp.get(), {0, 0, w, h}, Look);
      // The weight is the share the texture keeps under the gradient. For an image percent of 50
      // the direct variant gives 50 * 256 / 100 = 128 and the other 50 * 255 / 100 = 127; the cap
      // is needed because 100 percent would give 256.
      const int weight = DirectVariant ? std::min(255, Look.image * 256 / 100) : ClampByte(Look.image * 255 / 100);
      AlphaBlendRect(T, tmp.get(), weight, {0, 0, w, h}, {A.left, A.top});
    } else {
      PaintGradientOrColour(T, A, Look);
    }
  }
  const int sum = Look.image + Look.gradient;
  // Texture and gradient together make up less than the whole, for example 30 + 20 = 50, so the
  // section's colour takes part through FadeRect.
  if (sum > 0 && sum < 100) {
    // The area only: its right column and bottom row belong to the neighbours.
    FadeRect(T, {A.left, A.top, A.right - 1, A.bottom - 1}, static_cast<std::uint8_t>(sum), Look.colour);
    return;
  }
  // Without a ready parent, its fill colour replaces the section's: in the direct variant only for
  // a fully transparent section, otherwise as soon as there is any transparency.
  const bool notReadyFill = !CI.Ready && (DirectVariant ? Look.t == 100 : Look.t != 0);
  // A sum of 0 means nothing has been painted yet, so the plain colour is the whole result.
  if (sum == 0 || (DirectVariant && sum > 100)) FillColour(T, A, notReadyFill ? CI.FillColor : Look.colour);
}

// The parent's background over R of Bmp, as far as the parent's bitmap reaches.
void CopyParent(cl::TBitmap* Bmp, const cl::TRect& R, const CacheRef& CI, cl::TPoint Offset) {
  if (!CI.Bitmap) return;
  // Offset already places the corner of R in the parent, so R.left is not added: CI.X 5 and
  // Offset.x 20 read from column 25 wherever R lies.
  CopyPixelBlock(PixelPlane(Bmp), R.left, R.top, PixelPlane(CI.Bitmap), CI.X + Offset.x, CI.Y + Offset.y, RectWidth(R),
                 RectHeight(R));
}

// The section in a bitmap of its own, blended over what R of Bmp holds: the parent keeps t percent.
void BlendOver(cl::TBitmap* Bmp, const cl::TRect& R, const SectionLook& Look, const CacheRef& CI, bool DirectVariant) {
  const int w = RectWidth(R), h = RectHeight(R);
  const auto tmp = NewBitmap24(w, h);
  SectionFill(tmp.get(), {0, 0, w, h}, Look, CI, DirectVariant);
  // The weight belongs to the pixels already in Bmp: t 40 gives 40 * 255 / 100 = 102 of 255 for
  // the parent.
  AlphaBlendRect(Bmp, tmp.get(), ClampByte(Look.t * 255 / 100), {0, 0, w, h}, {R.left, R.top});
}

const TsLoadedSkin* SkinFor(TsSkinManager*& Manager, int SkinIndex) {
  if (!Manager) Manager = DefaultSkinManager();
  const TsLoadedSkin* skin = LoadedSkinOf(Manager);
  // LookOf indexes the section data without a check of its own, so both painters rely on this test
  // and stop on nil.
  return skin && skin->IsValidSkinIndex(SkinIndex) ? skin : nullptr;
}

bool Paintable(cl::TBitmap* Bmp, const cl::TRect& R) {
  // Bitmaps of other pixel formats and empty rectangles are left untouched.
  return Bmp && Bmp->PixelFormat() == cl::pf24bit && R.right > R.left && R.bottom > R.top;
}

// A masked texture of fill mode 10 named by Index, or nil.
const TsMaskData* MaskedMode10(const TsLoadedSkin& Skin, int Index) {
  if (!Skin.IsValidImgIndex(Index)) return nullptr;
  const TsMaskData& m = Skin.ma[Index];
  return m.MaskType >= 1 && m.DrawMode == 10 ? &m : nullptr;
}

}  // namespace

void PaintSectionBackground(int SkinIndex, const std::string& Section, const CacheRef& CI, int State, cl::TRect R,
                            cl::TPoint Offset, cl::TBitmap* Bmp, TsSkinManager* Manager, int TextureIndex,
                            int HotTextureIndex, cl::TColor CustomColor) {
  const TsLoadedSkin* skin = SkinFor(Manager, SkinIndex);
  if (!skin || !Paintable(Bmp, R)) return;
  const SectionLook look = LookOf(*skin, SkinIndex, Section, State, TextureIndex, HotTextureIndex, CustomColor, false);
  // With neither a parent bitmap nor a fill colour there is nothing to blend with, so even a half
  // transparent section is painted directly.
  if ((!CI.Ready && CI.FillColor == NoCustomColor) || look.t == 0) {
    SectionFill(Bmp, R, look, CI, false);
  } else if (look.t == 100) {
    // When the parent's bitmap is Bmp itself, the background counts as already in place and is not
    // copied.
    if (!CI.Ready)
      FillColour(Bmp, R, CI.FillColor);
    else if (CI.Bitmap != Bmp)
      CopyParent(Bmp, R, CI, Offset);
  } else {
    // The background goes in first because BlendOver mixes the section with what Bmp holds.
    if (!CI.Ready)
      FillColour(Bmp, R, CI.FillColor);
    else if (CI.Bitmap != Bmp)
      CopyParent(Bmp, R, CI, Offset);
    BlendOver(Bmp, R, look, CI, false);
  }
  // The final masked layer belongs to the normal state; the hot index is only a second choice when
  // the normal one names no such texture.
  if (State != 0) return;
  const TsMaskData* last = MaskedMode10(*skin, TextureIndex);
  if (!last) last = MaskedMode10(*skin, HotTextureIndex);
  if (!last) return;
  CacheRef shifted = CI;
  shifted.X += Offset.x;
  shifted.Y += Offset.y;
  // R is this function's own copy, so the rectangle TileMaskedTexture overwrites never reaches the
  // caller.
  TileMaskedTexture(Bmp, R, shifted, *last, 10);
}

void PaintSectionBackgroundDirect(int SkinIndex, int TextureIndex, int HotTextureIndex, int, const CacheRef& CI,
                                  int State, cl::TRect R, cl::TPoint Offset, cl::TBitmap* Bmp, TsSkinManager* Manager) {
  const TsLoadedSkin* skin = SkinFor(Manager, SkinIndex);
  if (!skin || !Paintable(Bmp, R)) return;
  // The empty name is never looked up, because a direct texture index skips both searches by name.
  const SectionLook look = LookOf(*skin, SkinIndex, "", State, TextureIndex, HotTextureIndex, NoCustomColor, true);
  // Without a ready parent a fully transparent section has both percentages at 0, so SectionFill
  // ends with the plain CI.FillColor.
  if (!CI.Ready || look.t == 0) {
    SectionFill(Bmp, R, look, CI, true);
    return;
  }
  if (CI.Bitmap != Bmp) CopyParent(Bmp, R, CI, Offset);
  // At t 100 the copied parent is already the finished picture.
  if (look.t != 100) BlendOver(Bmp, R, look, CI, true);
}

}  // namespace skin
