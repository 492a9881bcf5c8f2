/*
 * Draws the parts of a skinned caption into a cached bitmap, and picks the icon, the button modes
 * and the font they need. Skin masks and 32-bit glyphs are blended against the cache itself, so
 * whatever lies behind a part must be painted before it. The drawing functions keep no state
 * between calls; the caller supplies rectangles, states and bitmaps.
 */
#include "skin/forms/CaptionPainting.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Font.h"
#include "classlib/graphics/Icon.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "skin/data/ProgramIcons.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SystemInfo.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/KeyedCopies.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/MaskedCopies.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinText.h"

namespace skin {

int TitleBarSideSlice(const TsMaskData& Mask) {
  // A mask with its own bitmap is taken as three images of three slices each, hence 9. Otherwise
  // the width comes from R and an ImageCount of 0 counts as 1: an R 90 wide with 3 images gives 90
  // / 9 = 10.
  if (Mask.Bmp) return Mask.Bmp->Width() / 9;
  const int images = Mask.ImageCount ? Mask.ImageCount : 1;
  return RectWidth(Mask.R) / (images * 3);
}

void PaintTitleBarStrip(cl::TBitmap* Cache, const TsMaskData& Mask, int FormWidth, int BandBottom, int ButtonsWidth,
                        int State) {
  // Buttons 60 wide and slices of 10 give 80, so on a form 400 wide the strip starts at 320.
  const int w = ButtonsWidth + 2 * TitleBarSideSlice(Mask);
  PaintSkinRect(Cache, {FormWidth - w, 0, FormWidth, BandBottom}, true, MakeCacheRef(Cache, 0, 0), Mask, State, false);
}

void DrawTitleGlyph(cl::TBitmap* Cache, const cl::TRect& IconRect, cl::TBitmap* Glyph, int W, int H) {
  if (!Cache || !Glyph || Glyph->Empty()) return;
  // This stays set on the caller's glyph; StretchDraw below depends on it to leave the key colour
  // out.
  Glyph->SetTransparent(true);
  if (Glyph->PixelFormat() == cl::pf32bit) {
    const cl::TRect dst{IconRect.left, IconRect.top, IconRect.left + W, IconRect.top + H};
    CopyMaskedImageRect(dst, {0, 0, Glyph->Width(), Glyph->Height()}, Cache, Glyph, MakeCacheRef(Cache, 0, 0), false);
  } else {
    Cache->Canvas()->StretchDraw({IconRect.left, IconRect.top, IconRect.left + W, IconRect.top + H}, Glyph);
  }
}

void DrawTitleIconHandle(cl::TBitmap* Cache, const cl::TRect& IconRect, win::HICON Icon, int W, int H) {
  if (!Cache || !Icon) return;
  win::DrawIconEx(Cache->Canvas()->Handle(), IconRect.left, IconRect.top, Icon, W, H, 0, nullptr, win::DI_NORMAL);
}

win::HICON ChooseTitleIcon(win::HICON FormIcon, win::HICON ApplicationIcon, int Size) {
  if (FormIcon) return FormIcon;
  if (ApplicationIcon) return ApplicationIcon;
  // The large icon needs both a Size above 16 and its presence. If it is there but has no handle,
  // the small one is not tried and the system's icon follows.
  const cl::TIcon* own = Size > 16 && ExeLargeIcon() ? ExeLargeIcon() : ExeSmallIcon();
  if (own && own->Handle()) return own->Handle();
  // A shared system icon; like the handles returned above it is not the caller's to destroy.
  return win::LoadIconA(nullptr, win::IDI_APPLICATION);
}

void DrawCaptionButton(cl::TBitmap* Cache, const cl::TRect& Rect, const TsMaskData& Mask, int State, int Mode) {
  DrawMaskImage(Cache, {Rect.left, Rect.top}, State, Mode, Mask, MakeCacheRef(Cache, 0, 0));
}

void DrawTitleButtonGlyph(cl::TBitmap* Cache, const cl::TRect& Rect, cl::TBitmap* Glyph, bool Pressed) {
  if (!Cache || !Glyph || Glyph->Empty()) return;
  const int shift = Pressed ? 1 : 0;
  // A glyph 16 wide on a button 20 wide at 100 lands at 100 + 2 = 102, or at 103 while pressed.
  const int x = Rect.left + (RectWidth(Rect) - Glyph->Width()) / 2 + shift;
  const int y = Rect.top + (RectHeight(Rect) - Glyph->Height()) / 2 + shift;
  if (Glyph->PixelFormat() == cl::pf32bit) {
    CopyMaskedImageRect({x, y, x + Glyph->Width(), y + Glyph->Height()}, {0, 0, Glyph->Width(), Glyph->Height()}, Cache,
                        Glyph, MakeCacheRef(Cache, 0, 0), false);
    return;
  }
  // Working on a 24-bit copy gives the key pixel and the pixels compared with it the same format,
  // and leaves the caller's glyph unchanged.
  auto glyph24 = NewBitmap24(Glyph->Width(), Glyph->Height());
  CopyBitmapArea(glyph24.get(), {0, 0}, Glyph, {0, 0, Glyph->Width(), Glyph->Height()});
  const cl::TColor key = glyph24->Canvas()->Pixels(0, Glyph->Height() - 1);
  CopyColorKeyed24(Cache, glyph24.get(), x, y, key);
}

int CaptionButtonMode(bool FormActive, bool Enabled) {
  return FormActive && Enabled ? ButtonModeNormal : ButtonModeFaded;
}

int RepaintedSystemButtonMode(bool FormActive, bool Enabled, int State) {
  // A disabled button is faded in every state. An enabled one on an inactive form is faded only at
  // State 0 or below, so State 1 gives the normal mode.
  return (!FormActive || !Enabled) && (State <= 0 || !Enabled) ? ButtonModeFaded : ButtonModeNormal;
}

int RepaintedTitleButtonMode(bool FormActive, int State) {
  return !FormActive && State <= 0 ? ButtonModeFaded : ButtonModeNormal;
}

void SetCaptionFont(cl::TCanvas* Canvas, cl::TFont* FormFont) {
  cl::TFont* font = Canvas->Font();
  // Assign has to come first, since it would overwrite the bold style and the height set after it.
  font->Assign(FormFont);
  font->SetStyle(font->Style() | cl::fsBold);
  font->SetHeight(GetCaptionFontHeight());
}

void DrawCaptionText(cl::TCanvas* Canvas, const cl::String& Text, cl::TRect R, cl::TAlignment Alignment,
                     int SectionIndex, bool Active, bool Enabled, TsSkinManager* Manager) {
  if (RectWidth(R) <= 0 || RectHeight(R) <= 0) return;
  const win::SIZE extent = CanvasTextExtent(Canvas, Text);
  // An R from 4 to 30 with text 16 high becomes 9 to 25. Text higher than R makes the difference
  // negative and reaches past both edges. The extent depends on the canvas font, so that must be
  // set before the call.
  R.top += (RectHeight(R) - extent.cy) / 2;
  R.bottom = R.top + extent.cy;
  DrawSkinText(Canvas, Text.c_str(), Enabled, R, AlignToTextFlags(nullptr, Alignment) | CaptionTextFlags, SectionIndex,
               Active, Manager);
}

void CopyBitmapArea(cl::TBitmap* Dst, cl::TPoint At, cl::TBitmap* Src, const cl::TRect& From) {
  win::BitBlt(Dst->Canvas()->Handle(), At.x, At.y, RectWidth(From), RectHeight(From), Src->Canvas()->Handle(),
              From.left, From.top, win::SRCCOPY);
}

}  // namespace skin
