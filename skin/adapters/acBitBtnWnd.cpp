/*
 * Adds a glyph to the skinned push button. The base class asks for the caption's place and extent
 * while it builds the cache, and calls the glyph drawing after the caption. When the owner is a
 * glyph button the answers come from its properties; otherwise the base's layout is used, with
 * room made for the bitmap the window reports.
 */
#include "skin/adapters/acBitBtnWnd.h"

#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Label.h"
#include "platform/controls/Button.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "skin/adapters/ButtonCaption.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/GlyphLayout.h"
#include "skin/paint/KeyedCopies.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

// The layout's reading-order flag for left-to-right text.
constexpr int kLeftToRight = 1;

bool HasGlyph(const cl::TBitBtn& Button) { return Button.Glyph() && Button.Glyph()->Width() > 0; }

}  // namespace

// Null without an owner as well as for an owner of another class, so one test covers both.
cl::TBitBtn* TacBitBtnWnd::OwnerBitBtn() const { return dynamic_cast<cl::TBitBtn*>(SkinData->OwnerControl); }

win::SIZE TacBitBtnWnd::GlyphSize() {
  if (IsOwned()) {
    const cl::TBitBtn* button = OwnerBitBtn();
    if (!button || !HasGlyph(*button)) return {};
    // The images lie side by side: a bitmap 64 wide with 4 glyphs gives 16. The lower bound of 1
    // avoids a division by zero.
    return {button->Glyph()->Width() / std::max(button->NumGlyphs(), 1), button->Glyph()->Height()};
  }
  const auto image = reinterpret_cast<win::HBITMAP>(win::SendMessageA(Handle, win::BM_GETIMAGE, win::IMAGE_BITMAP, 0));
  win::SIZE size{};
  if (image) win::GetBitmapDimensionEx(image, &size);
  return size;
}

int TacBitBtnWnd::MaxCaptionWidth() {
  cl::TBitBtn* button = OwnerBitBtn();
  if (!button) return TacBtnWnd::MaxCaptionWidth();
  if (button->Caption().empty()) return 0;
  const win::SIZE glyph = GlyphSize();
  const bool beside = button->Layout() == cl::blGlyphLeft || button->Layout() == cl::blGlyphRight;
  // Width 100, margin 4, spacing 4 and a 16-wide glyph at the left leave 100 - 8 - 20 = 72; a
  // glyph above or below takes no width.
  return button->Width() - 2 * button->Margin() - (beside && glyph.cy != 0 ? glyph.cx + button->Spacing() : 0);
}

cl::TRect TacBitBtnWnd::CaptionRect() {
  const cl::TBitBtn* button = OwnerBitBtn();
  if (!button) {
    cl::TRect r = TacBtnWnd::CaptionRect();
    if (const int glyphWidth = GlyphSize().cx; glyphWidth != 0) {
      r.left += glyphWidth / 2 + 1;
      r.right += glyphWidth / 2 + 1;
    }
    return r;
  }
  const win::SIZE glyph = GlyphSize(), caption = CaptionExtent();
  cl::TRect r = CalcGlyphLayout({0, 0, WndSize.x, WndSize.y}, {glyph.cx, glyph.cy}, {caption.cx, caption.cy},
                                button->Layout(), cl::taCenter, 0, 0, kLeftToRight)
                    .TextBounds;
  if (ButtonState() == 2) r = {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
  return r;
}

cl::TRect TacBitBtnWnd::GlyphRect() {
  const cl::TBitBtn* button = OwnerBitBtn();
  if (!button) return {};
  TBitBtnLook look;
  look.Size = WndSize;
  look.Glyph = GlyphSize();
  look.Caption = CaptionExtent();
  look.Layout = button->Layout();
  look.Spacing = button->Spacing();
  look.HasText = !WndText.empty();
  look.Pushed = ButtonState() == 2;
  const cl::TPoint p = BitBtnGlyphPos(look);
  return {p.x, p.y, p.x + look.Glyph.cx, p.y + look.Glyph.cy};
}

void TacBitBtnWnd::DrawGlyph() {
  cl::TBitBtn* button = OwnerBitBtn();
  if (!button || !HasGlyph(*button)) return;
  const cl::TRect at = GlyphRect();
  const win::SIZE glyph = GlyphSize();
  // The pressed image is the fourth of the strip, or its last when it holds fewer.
  const bool pressed = win::IsWindowEnabled(Handle) && ButtonState() == 2;
  // Four images give index 3 and two give index 1; a disabled or unpushed button uses image 0.
  const int index = pressed ? std::min(button->NumGlyphs(), 4) - 1 : 0;
  cl::TBitmap& strip = *button->Glyph();
  strip.SetPixelFormat(cl::pf24bit);
  // The strip's top-left pixel is the key colour for whichever image is drawn. The format change
  // before it alters the button's own bitmap, not a copy.
  const cl::TColor key = strip.Canvas()->Pixels(0, 0);
  // Right and bottom name the last pixel, not one past it: image 3 at 16 wide runs from 48 to 63.
  const cl::TRect source{index * glyph.cx, 0, index * glyph.cx + glyph.cx - 1, glyph.cy - 1};
  CopyColorKeyedRect(&Cache(), &strip, at.left, at.top, source, key, MakeCacheRef(&Cache(), 0, 0), false);
}

}  // namespace skin
