/*
 * Draws the button, the text and the edit-field background of a combo box with the help of the
 * cache bitmap in SkinData; without that bitmap the painting functions return at once.
 * PaintComboText and PrepareSimpleComboCache change the cache itself, while PaintComboButton works
 * on a copy and sends only the button's pixels to the target DC. The button and text functions use
 * window coordinates in the cache, so it has to be prepared at the window's size before they run.
 * ComboButtonState supplies the state number with which the button and its glyph are drawn.
 */
#include "skin/adapters/acComboPaint.h"

#include "classlib/controls/Control.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/controls/ComboBoxMessages.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/WindowState.h"
#include "skin/adapters/acComboParts.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

win::SIZE WindowSize(win::HWND Wnd) {
  win::RECT r{};
  win::GetWindowRect(Wnd, &r);
  return {RectWidth(r), RectHeight(r)};
}

bool RightToLeft(win::HWND Combo) {
  return (static_cast<win::DWORD>(win::GetWindowLongA(Combo, win::GWL_EXSTYLE)) & win::WS_EX_RTLREADING) != 0;
}

}  // namespace

int ComboButtonState(const TsCommonData& SkinData, win::HWND Combo, win::HWND ListWindow) {
  // A visible list wins over the hot and focused tests, so a combo box with its list open gives 2
  // even under the mouse.
  if (ListWindow && win::IsWindowVisible(ListWindow)) return 2;
  return IsHotOrFocused(&SkinData) || IsHotWindow(Combo) ? 1 : 0;
}

void PaintComboButton(const TsCommonData& SkinData, win::HWND Combo, const cl::TRect& Button, int State, win::HDC DC) {
  const TsLoadedSkin* skin = SkinData.Skin();
  if (!skin || !SkinData.CacheBitmap) return;
  cl::TBitmap& cache = *SkinData.CacheBitmap;
  // The copy holds the background already painted under the button, and it serves both as the
  // target and as the background reference for the two drawing calls below.
  const auto bmp = NewBitmapLike(cache);
  win::BitBlt(bmp->Canvas()->Handle(), 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0,
              win::SRCCOPY);
  const TConstData& constData = skin->ConstData;
  if (constData.ComboBtnIndex >= 0)
    PaintSkinItem(constData.ComboBtnIndex, "COMBOBTN", MakeCacheRef(bmp.get(), 0, 0), true, State, Button, {0, 0},
                  bmp.get(), SkinData.SkinManager(), constData.ComboBtnPattern, constData.ComboBtnHotPattern);
  if (skin->IsValidImgIndex(constData.ComboGlyph)) {
    const TsMaskData& glyph = skin->ma[static_cast<std::size_t>(constData.ComboGlyph)];
    // Centred across the button but down the whole window. For a button from x = 101 to 118 and a
    // 9 by 7 glyph in a window 21 high, this gives x = 101 + (17 - 9) / 2 = 105 and y = (21 - 7) /
    // 2 = 7.
    const cl::TPoint at{Button.left + (RectWidth(Button) - MaskImageWidth(glyph)) / 2,
                        (WindowSize(Combo).cy - ComboGlyphHeight(SkinData.SkinManager())) / 2};
    DrawMaskImage(bmp.get(), at, State, 1, glyph, MakeCacheRef(bmp.get(), 0, 0));
  }
  win::BitBlt(DC, Button.left, Button.top, RectWidth(Button), RectHeight(Button), bmp->Canvas()->Handle(), Button.left,
              Button.top, win::SRCCOPY);
}

void PaintComboText(TsCommonData& SkinData, win::HWND Combo, const cl::TRect& Button) {
  if (!SkinData.CacheBitmap) return;
  cl::TCanvas& canvas = *SkinData.CacheBitmap->Canvas();
  if (SkinData.OwnerControl)
    canvas.Font()->Assign(SkinData.OwnerControl->Font());
  else  // a window of no control: the section's own text colour, never what the last paint left
    canvas.Font()->SetColor(SkinData.Section() ? SkinData.Section()->FontColor[0] : cl::clWindowText);
  const win::SIZE size = WindowSize(Combo);
  // In a 120 by 21 window with the button from 101 to 118, the text gets x from 3 to 101 and y
  // from 3 to 18. With right-to-left reading and the button from 2 to 19, x runs from 19 to 117.
  const cl::TRect r = RightToLeft(Combo) ? cl::TRect{Button.right, 3, size.cx - 3, size.cy - 3}
                                         : cl::TRect{3, 3, Button.left, size.cy - 3};
  const std::string text = ComboShownText(Combo);
  const bool dropDownList = ComboStyleKind(Combo) == win::CBS_DROPDOWNLIST;
  const bool selected = dropDownList && win::GetFocus() == Combo;
  if (selected) {
    canvas.Brush()->SetStyle(cl::bsSolid);
    FillRectColor(canvas.Handle(), r, cl::clHighlight);
    canvas.Font()->SetColor(cl::clHighlightText);
  }
  // A clear brush keeps the text output from filling its own background over the skin or the
  // highlight.
  canvas.Brush()->SetStyle(cl::bsClear);
  const int d = dropDownList ? 1 : 0;
  if (!text.empty()) canvas.TextRect(r, r.left + d, r.top + d, text);
  // DrawFocusRect inverts pixels, so it has to follow the fill and the text.
  if (selected) win::DrawFocusRect(canvas.Handle(), &r);
}

void PrepareSimpleComboCache(TsCommonData& SkinData, win::HWND Combo, bool ForeignDialog) {
  const int width = WindowSize(Combo).cx;
  // The height comes from the list's item height, not from the window, which also contains the
  // list: items 16 pixels high give a cache 24 high.
  const int height = static_cast<int>(win::SendMessageA(Combo, win::CB_GETITEMHEIGHT, 0, 0)) + 8;
  if (!SkinData.CacheBitmap) return;
  cl::TBitmap& cache = *SkinData.CacheBitmap;
  cache.SetSize(width, height);
  // When PaintFlatCache reports success the cache is finished; otherwise the skin's section is
  // painted as for other combo boxes.
  if (ForeignDialog && PaintFlatCache(cache)) return;
  CacheRef parent;
  GetParentCache(SkinData, parent);
  PaintControlItem(SkinData, parent, true, IsHotOrFocused(&SkinData) ? 1 : 0, {0, 0, width, height}, {0, 0}, &cache,
                   true);
}

}  // namespace skin
