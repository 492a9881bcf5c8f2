// The non-client measures of a skinned form and the placing of its caption buttons.
#include <algorithm>

#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/TitleButtons.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

namespace {

// The size of a mask's one image when the skin lacks the mask.
constexpr int MissingButtonSize = 21;
// Between the system buttons and the user's title buttons.
constexpr int TitleButtonsGap = 8;

// Folds a missing skin and a missing mask into one null, so callers test once before taking their
// fallback.
const TsMaskData* MaskAt(const TsLoadedSkin* Skin, int Index) { return Skin ? Skin->MaskAt(Index) : nullptr; }

// A loaded bitmap holds its images side by side: 63 pixels with an ImageCount of 3 give 21. A
// count of 0 is taken as 1, which keeps the division valid.
int OneImageWidth(const TsMaskData& Mask) {
  return Mask.Bmp ? Mask.Bmp->Width() / std::max<int>(1, Mask.ImageCount) : MaskImageWidth(Mask);
}

// Without a window the rectangle stays all zero, so widths and origins taken from it come out as
// 0.
win::RECT WindowRectOf(const cl::TCustomForm* Form) {
  win::RECT r{};
  if (Form && Form->HandleAllocated()) win::GetWindowRect(const_cast<cl::TCustomForm*>(Form)->Handle(), &r);
  return r;
}

}  // namespace

int TsSkinProvider::CaptionHeight() const {
  if (!m_form || !m_form->HandleAllocated()) return 0;
  const auto style = static_cast<win::DWORD>(win::GetWindowLongPtrA(m_form->Handle(), win::GWL_STYLE));
  // WS_CAPTION is made of two style bits, one of them WS_BORDER, so both are compared: a plain
  // non-zero test would also accept a window with just a thin border. A minimized form skips the
  // style test and keeps its caption height.
  if (!IsIconic() && !(IsBorderedForm() && (style & win::WS_CAPTION) == win::WS_CAPTION)) return 0;
  const bool tool = m_form->BorderStyle() == cl::bsToolWindow || m_form->BorderStyle() == cl::bsSizeToolWin;
  return win::GetSystemMetrics(tool ? win::SM_CYSMCAPTION : win::SM_CYCAPTION);
}

namespace {

// An MDI child with bsDialog is measured with the sizing frame, unlike a top-level dialog.
bool HasFixedFrame(const cl::TCustomForm& Form, bool MDIChild) {
  switch (Form.BorderStyle()) {
    case cl::bsSingle:
    case cl::bsToolWindow: return true;
    case cl::bsDialog: return !MDIChild;
    default: return false;
  }
}

}  // namespace

int TsSkinProvider::SysBorderHeight() const {
  if (!IsBorderedForm()) return 0;
  return win::GetSystemMetrics(HasFixedFrame(*m_form, IsMDIChild()) ? win::SM_CYFIXEDFRAME : win::SM_CYFRAME);
}

int TsSkinProvider::SysBorderWidth() const {
  if (!IsBorderedForm()) return 0;
  return win::GetSystemMetrics(HasFixedFrame(*m_form, IsMDIChild()) ? win::SM_CXFIXEDFRAME : win::SM_CXFRAME);
}

// The class library's forms have no inner border width of their own.
int TsSkinProvider::FrameThickness() const { return SysBorderHeight(); }

// Minimized, the width comes from the window's actual rectangle instead of the form's Width
// property.
int TsSkinProvider::FormWidth() const {
  if (!m_form) return 0;
  if (!IsIconic()) return m_form->Width();
  const win::RECT r = WindowRectOf(m_form);
  return r.right - r.left;
}

// The 0 for a form without a menu handle is what makes PaintMenuLine return early. An MDI child is
// not ruled out here; HasVisibleMenu does that.
int TsSkinProvider::MenuRowHeight() const {
  return m_form && m_form->MenuHandle() ? win::GetSystemMetrics(win::SM_CYMENU) - 1 : 0;
}

// Assumes the space outside the client area is equal left and right: a window 816 wide with a
// client of 800 gives 8.
int TsSkinProvider::ClientOffsetX() const {
  if (!m_form || !m_form->HandleAllocated()) return 0;
  const win::RECT r = WindowRectOf(m_form);
  win::RECT client{};
  win::GetClientRect(m_form->Handle(), &client);
  return (r.right - r.left - client.right) / 2;
}

// All the height outside the client area, less the bottom frame when there is a caption: window
// 600, client 561 and frame 8 give 31.
int TsSkinProvider::ClientOffsetY() const {
  if (!m_form || !m_form->HandleAllocated()) return 0;
  const win::RECT r = WindowRectOf(m_form);
  win::RECT client{};
  win::GetClientRect(m_form->Handle(), &client);
  return r.bottom - r.top - client.bottom - (CaptionHeight() != 0 ? FrameThickness() : 0);
}

int TsSkinProvider::NonClientTopHeight() const {
  if (!m_form || !m_form->HandleAllocated()) return 0;
  const win::RECT r = WindowRectOf(m_form);
  win::RECT client{};
  win::GetClientRect(m_form->Handle(), &client);
  int height = r.bottom - r.top - client.bottom;
  if (CaptionHeight() != 0) height -= SysBorderHeight();
  // Clamped before the minimized case adds its border back, so that form gets at least the border
  // height. PaintFormNonClient copies this many rows from the top of the cached image.
  height = std::max(height, 0);
  if (IsIconic()) height += SysBorderHeight();
  return height;
}

int TsSkinProvider::TitleIconSizeClass(int Height) {
  if (Height < 9) return 0;
  if (Height <= 16) return 8;
  if (Height <= 27) return 16;
  return 32;
}

bool TsSkinProvider::ShowsIcon() const { return HasNormalFrame() && m_showAppIcon; }

// A width set on the title icon wins; 0 means unset and falls back to the caption's size class, so
// a caption of 23 gives 16. The height is decided separately in the same way.
int TsSkinProvider::TitleIconWidth() const {
  if (!ShowsIcon()) return 0;
  return m_titleIcon->Width() != 0 ? m_titleIcon->Width() : TitleIconSizeClass(CaptionHeight());
}

int TsSkinProvider::TitleIconHeight() const {
  if (!ShowsIcon()) return 0;
  return m_titleIcon->Height() != 0 ? m_titleIcon->Height() : TitleIconSizeClass(CaptionHeight());
}

win::RECT TsSkinProvider::IconRect() const {
  const TsLoadedSkin* skin = m_skinData->Skin();
  win::RECT r{};
  r.left = SysBorderWidth() + (skin ? skin->SkinData.BILeftMargin : 0);
  r.right = r.left + TitleIconWidth();
  // Centred between the window's top edge and the caption's bottom: caption 23, border 4 and icon
  // 16 give (27 - 16) / 2 = 5.
  r.top = (CaptionHeight() + SysBorderHeight() - TitleIconHeight()) / 2;
  r.bottom = r.top + TitleIconHeight();
  return r;
}

// The close button's mask sets the height for the whole row, title buttons included. Of a loaded
// bitmap half the height counts, so 42 gives 21.
int TsSkinProvider::ButtonHeight() const {
  const TsMaskData* mask = MaskAt(m_skinData->Skin(), m_closeButton.ImageIndex);
  if (!mask) return MissingButtonSize;
  return mask->Bmp ? mask->Bmp->Height() / 2 : MaskImageHeight(*mask);
}

int TsSkinProvider::ButtonWidth(const TsCaptionButton& Button) const {
  const TsMaskData* mask = MaskAt(m_skinData->Skin(), Button.ImageIndex);
  return mask ? OneImageWidth(*mask) : MissingButtonSize;
}

int TsSkinProvider::TitleButtonWidth(const TsTitleButton& Button) const {
  const int glyph = Button.Glyph()->Width() + 2;
  const TsMaskData* mask = MaskAt(m_skinData->Skin(), m_titleButtonMask);
  return std::max(glyph, mask ? MaskImageWidth(*mask) : MissingButtonSize);
}

// Sums widths much as LayoutCaptionButtons places them, so a change to spacing or gap belongs in
// both. Margin 5, spacing 2 and two buttons of 21 give 5 + 23 + 23 = 51. The window border is not
// included.
int TsSkinProvider::CaptionButtonsWidth() const {
  const TsLoadedSkin* skin = m_skinData->Skin();
  const int space = skin && HasNormalFrame() ? skin->SkinData.BISpacing : 0;
  int width = skin ? skin->SkinData.BIRightMargin : 0;
  if (m_systemMenu) {
    if (m_haveSysMenu) width += ButtonWidth(m_closeButton) + space;
    if (ShowsMaxButton()) width += ButtonWidth(m_maxButton) + space;
    if (m_systemMenu->VisibleMin()) width += ButtonWidth(m_minButton) + space;
  }
  if (m_form && (m_form->BorderIcons() & cl::biHelp)) width += ButtonWidth(m_helpButton) + space;
  if (m_titleButtons->Count() > 0) width += TitleButtonsGap;
  for (int i = 0; i < m_titleButtons->Count(); ++i) width += TitleButtonWidth(*m_titleButtons->Items(i)) + space;
  return width;
}

bool TsSkinProvider::ShowsMaxButton() const {
  if (!m_systemMenu || !m_systemMenu->VisibleMax()) return false;
  // A button whose picture the skin lacks is neither placed nor clickable.
  const TsLoadedSkin* skin = m_skinData->Skin();
  // Maximized, the button shows the restore picture, so that mask is the one that must exist.
  const int image = !IsMaximized() ? m_maxButton.ImageIndex : skin ? skin->FindGlobalMaskIndex("BICONNORM") : -1;
  return MaskAt(skin, image) != nullptr;
}

int TsSkinProvider::VisibleButtonCount() const {
  if (!m_haveSysMenu || !m_systemMenu) return 0;
  return 1 + (m_systemMenu->VisibleMax() ? 1 : 0) + (m_systemMenu->VisibleMin() ? 1 : 0) +
         (m_form->BorderIcons() & cl::biHelp ? 1 : 0);
}

win::POINT TsSkinProvider::WindowOrigin() const {
  const win::RECT r = WindowRectOf(m_form);
  return {r.left, r.top};
}

win::POINT TsSkinProvider::CursorToWindow(int X, int Y) const {
  const win::POINT origin = WindowOrigin();
  return {X - origin.x, Y - origin.y};
}

// Without a grip mask the size is zero and the point falls on the inner corner of the frame.
win::POINT TsSkinProvider::GripPosition() const {
  const TsLoadedSkin* skin = m_skinData->Skin();
  const int grip = skin ? skin->FindGlobalMaskIndex("GRIPIMAGE") : -1;
  const win::SIZE size = grip >= 0 ? skin->GetMaskImageSize(grip) : win::SIZE{};
  return {FormWidth() - size.cx - SysBorderWidth(), (m_form ? m_form->Height() : 0) - size.cy - SysBorderHeight()};
}

// Places buttons from right to left, so the order of the place calls is the order on screen. An
// early return leaves earlier rectangles and states as they were.
void TsSkinProvider::LayoutCaptionButtons() {
  if (!IsBorderedForm() || !m_systemMenu) return;
  const TsLoadedSkin* skin = m_skinData->Skin();
  const int space = skin && HasNormalFrame() ? skin->SkinData.BISpacing : 0;
  const int vAlign = skin ? skin->SkinData.BIVAlign : 0;
  const int height = ButtonHeight();
  // The right edge of the next button. Width 400, border 4, spacing 2 and margin 5 give 389; a
  // close button of 21 then spans 368 to 389, and the next one ends at 366.
  int x = FormWidth() - SysBorderWidth() - space - (skin ? skin->SkinData.BIRightMargin : 0);

  auto place = [&](TsCaptionButton& b, bool shown, int width) {
    if (!shown) {
      // State -1 marks a button that is not shown. x stays put, so its neighbour closes up without
      // a gap.
      b.State = -1;
      b.Rect = {};
      return;
    }
    // Only a button coming back from hidden is reset; one already shown keeps its current state
    // through a new layout.
    if (b.State < 0) b.State = 0;
    b.Rect.right = x;
    b.Rect.left = x - width;
    x = b.Rect.left - space;
    const int centred = (CaptionHeight() - height + SysBorderHeight()) / 2;
    // An alignment other than -1, 0 or 1 leaves the top from the previous layout.
    if (!b.HaveAlignment)
      b.Rect.top = centred + (HasNormalFrame() && height < 16 ? 2 : 0);
    else if (vAlign == -1 || vAlign == 0)
      b.Rect.top = centred + (height < 16 ? 2 : 0);
    else if (vAlign == 1)
      b.Rect.top = IsMaximized() ? SysBorderHeight() - 1 : 0;
    b.Rect.bottom = b.Rect.top + height;
  };

  place(m_closeButton, m_systemMenu->VisibleClose() && MaskAt(skin, m_closeButton.ImageIndex),
        ButtonWidth(m_closeButton));
  place(m_maxButton, ShowsMaxButton(), ButtonWidth(m_maxButton));
  place(m_minButton, m_systemMenu->VisibleMin(), ButtonWidth(m_minButton));
  place(m_helpButton, (m_form->BorderIcons() & cl::biHelp) && MaskAt(skin, m_helpButton.ImageIndex),
        ButtonWidth(m_helpButton));
  // Taken once, before the first title button, as in CaptionButtonsWidth.
  if (m_titleButtons->Count() > 0) x -= TitleButtonsGap;
  for (int i = 0; i < m_titleButtons->Count(); ++i) {
    TsTitleButton& button = *m_titleButtons->Items(i);
    button.Data.ImageIndex = button.UseSkinData() && MaskAt(skin, m_titleButtonMask) ? m_titleButtonMask : -1;
    // Must be set before place reads it: title buttons follow the skin's BIVAlign.
    button.Data.HaveAlignment = true;
    place(button.Data, true, TitleButtonWidth(button));
  }
}

}  // namespace skin
