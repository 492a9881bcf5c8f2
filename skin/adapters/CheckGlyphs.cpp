/*
 * Turns a button's state and style into the glyph to show and the place to show it. CheckStateOf
 * chooses which mask GlyphMaskIndex looks up, GlyphStateOf chooses the image within that mask, and
 * GlyphRectByMask places it. An index of a missing mask may be passed on, as the rectangle then
 * comes out empty.
 */
#include "skin/adapters/CheckGlyphs.h"

#include "platform/controls/Button.h"
#include "skin/data/LoadedSkin.h"

namespace skin {
namespace {

constexpr int kDefaultGlyphWidth = 16;

bool IsRadioStyle(win::DWORD Style) {
  // The button type is a number in the low bits, not a set of flags, so it is masked out and
  // compared whole.
  const win::DWORD type = Style & win::BS_TYPEMASK;
  return type == win::BS_RADIOBUTTON || type == win::BS_AUTORADIOBUTTON;
}

}  // namespace

int CheckStateOf(win::UINT ButtonState) {
  if (ButtonState & win::BST_INDETERMINATE) return CheckIndeterminate;
  return (ButtonState & win::BST_CHECKED) ? CheckChecked : CheckUnchecked;
}

int GlyphStateOf(win::UINT ButtonState, bool UnderMouse) {
  // Pushed is tested first, so a held button shows state 2 even when it is focused or under the
  // mouse.
  if (ButtonState & win::BST_PUSHED) return 2;
  return (ButtonState & win::BST_FOCUS) || UnderMouse ? 1 : 0;
}

int GlyphMaskIndex(const TsLoadedSkin& Skin, win::DWORD Style, int CheckState) {
  // A radio button has no indeterminate glyph of its own: it shows the grey box.
  const char* name = CheckState == CheckIndeterminate ? "BOXGRAYED"
                     : IsRadioStyle(Style)            ? (CheckState == CheckChecked ? "RADIOCHECKED" : "RADIOUNCHECKED")
                                                      : (CheckState == CheckChecked ? "BOXCHECKED" : "BOXUNCHECKED");
  return Skin.FindMaskIndex(Skin.ConstData.IndexGLOBALINFO, "GLOBALINFO", name);
}

cl::TRect GlyphRectByMask(const TsLoadedSkin& Skin, int MaskIndex, cl::TPoint Size, win::DWORD Style) {
  if (!Skin.IsValidImgIndex(MaskIndex)) return {};
  const win::SIZE glyph = Skin.GetMaskImageSize(MaskIndex);
  const int top = (Size.y - glyph.cy) / 2;
  // BS_LEFTTEXT puts the text on the left, so the glyph moves to the right edge: 13 pixels wide in
  // a control of 100, it starts at 87.
  const int left = (Style & win::BS_LEFTTEXT) ? Size.x - glyph.cx : 0;
  return {left, top, left + glyph.cx, top + glyph.cy};
}

int CheckGlyphWidth(const TsLoadedSkin& Skin, cl::TPoint Size, win::DWORD Style) {
  // The checked glyph is measured whatever the current state, so the text does not shift when the
  // check state changes.
  const int checked = GlyphMaskIndex(Skin, Style, CheckChecked);
  if (!Skin.IsValidImgIndex(checked)) return kDefaultGlyphWidth;
  const cl::TRect r = GlyphRectByMask(Skin, checked, Size, Style);
  return r.right - r.left;
}

}  // namespace skin
