// The window image of a skinned form: frame, caption band, title icon, the strip behind the caption
// buttons, the buttons and the caption text, painted into the skin state's cache; and one caption
// button repainted straight onto the window while the mouse moves over it.
#include <algorithm>

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/DcStateSaver.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/CaptionImages.h"
#include "skin/forms/CaptionPainting.h"
#include "skin/forms/SizeGrip.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/TitleButtonGlow.h"
#include "skin/forms/TitleButtons.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SectionBackground.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"

namespace skin {

namespace {

int StateOf(bool Active) { return Active ? 1 : 0; }

void Take(TsCaptionButton& Button, const TCaptionImage& Image) {
  Button.ImageIndex = Image.ImageIndex;
  Button.HaveAlignment = Image.HaveAlignment;
}

}  // namespace

// Without a skin or its GLOBALINFO section the buttons keep the images they had.
void TsSkinProvider::LookupButtonMasks() {
  const TsLoadedSkin* skin = m_skinData->Skin();
  if (!skin || skin->FindSectionIndex("GLOBALINFO") < 0) return;
  const bool mdiParent = m_form && m_form->FormStyle() == cl::fsMDIForm;
  const TCaptionImages images = ChooseCaptionImages(*skin, HasNormalFrame(), mdiParent);
  Take(m_closeButton, images.Close);
  Take(m_maxButton, images.Max);
  Take(m_minButton, images.Min);
  Take(m_helpButton, images.Help);
  Take(m_mdiCloseButton, images.MDIClose);
  Take(m_mdiMaxButton, images.MDIMax);
  Take(m_mdiMinButton, images.MDIMin);
  m_titleButtonMask = images.TitleButton;
}

// Brings the window image up to date if BGChanged is set, and otherwise leaves the cache as it is.
// A change that spares the size, the menu and a one-image frame repaints just the caption band
// over a saved bare frame; other changes repaint the image from the background up.
void TsSkinProvider::PaintCaptionBar() {
  // The size grip asks the form for its background while the image is being painted; the image as
  // it stands is that background, and painting it afresh would paint the grip again, endlessly.
  if (!m_form || FormBeingCreated() || m_paintingImage) return;
  m_paintingImage = true;
  const win::ScopeGuard painted([this] { m_paintingImage = false; });
  TsCommonData& data = *m_skinData;
  // The updating flag is cleared on every way out from here, also when nothing had changed.
  win::ScopeGuard notUpdating([&] { data.SetUpdating(false); });
  if (!data.CacheBitmap) {
    data.CacheBitmap = NewBitmap24(0, 0);
    data.UpdateBackgroundFlags(false);
    if (!m_form->HasState(cl::csLoading)) {
      cl::TMessage query{SM_ALPHACMD, SkinCommandWParam(CmdGetBgFlags), 1, 0};
      ForwardToChildren(m_form, query);
    }
  }
  if (!data.BGChanged) return;

  cl::TBitmap* cache = data.CacheBitmap.get();
  const TsLoadedSkin* skin = data.Skin();
  const bool caption = CaptionHeight() > 0, iconic = IsIconic();
  const int width = FormWidth(), bandBottom = CaptionHeight() + SysBorderHeight();
  // A minimized form's image is the caption band and one row more, which the band below is
  // stretched to cover.
  const int imageHeight = iconic ? bandBottom + 1 : m_form->Height();
  const TsMaskData* border = data.BorderMask();
  // A border with a single image looks the same for active and inactive forms, so the frame under
  // the caption can be kept when the activation changes.
  const bool oneFrameImage = border && border->ImageCount == 1;

  // The caption band over the frame: section, icon, button strip, buttons and text.
  auto paintCaption = [&] {
    const int section = skin ? skin->FindSectionIndex(CaptionSectionName()) : -1;
    const cl::TRect band{0, 0, width, bandBottom + (iconic ? 1 : 0)};
    PaintSkinItem(section, CaptionSectionName(), MakeCacheRef(cache, 0, 0), true, StateOf(m_formActive), band, {0, 0},
                  cache, data.SkinManager());
    PaintTitleIcon();
    const int formSection = data.SkinIndex;
    const int strip = skin && formSection >= 0 ? skin->FindMaskIndex(formSection, data.SkinSection(), "TITLEBAR") : -1;
    if (skin && VisibleButtonCount() > 0 && skin->MaskAt(strip))
      PaintTitleBarStrip(cache, *skin->MaskAt(strip), width, band.bottom, CaptionButtonsWidth(), StateOf(m_formActive));
    // The maximized child's buttons on the menu line are repainted from the same strip.
    SaveButtonsBackground(MDIButtonsShown());
    // The background must have been saved by now: PaintCaptionButtons begins by copying it back,
    // which would otherwise put an older one over the fresh caption.
    PaintCaptionButtons();
    cl::TCanvas* canvas = cache->Canvas();
    SetCaptionFont(canvas, m_form->Font());
    const win::RECT icon = IconRect();
    // With a 16 pixel icon, a border of 4 and no skin margin the text starts at 24; on the right
    // it ends 6 pixels before the buttons.
    const int left =
        (ShowsIcon() ? icon.right - icon.left : 0) + SysBorderWidth() + 4 + (skin ? skin->SkinData.BILeftMargin : 0);
    DrawCaptionText(canvas, m_form->Caption(), {left, 0, band.right - CaptionButtonsWidth() - 6, band.bottom},
                    m_captionAlignment, section, m_formActive, m_form->Enabled(), data.SkinManager());
  };

  // The menu bar's strip in the menu-line section.
  auto paintMenuLine = [&] {
    if (!skin) return;
    // A menu-line section the skin doesn't have falls back to MENULINE.
    const std::string name =
        !m_menuLineSkin.empty() && skin->FindSectionIndex(m_menuLineSkin) >= 0 ? m_menuLineSkin : "MENULINE";
    const int top = CaptionHeight() + SysBorderHeight(), height = MenuLineCount() * MenuRowHeight();
    const cl::TRect strip{0, top, cache->Width(), top + height};
    PaintSkinItem(skin->FindSectionIndex(name), name, MakeCacheRef(cache, 0, 0), true, 0, strip, {0, 0}, cache,
                  m_skinData->SkinManager());
    PaintMDIChildIcon();
  };

  // The width is compared through the saved frame and the height through the cache, so a resize in
  // either direction takes the full route.
  const bool shortcut = !m_menuChanged && oneFrameImage && m_titleCache && m_titleCache->Width() == width &&
                        cache->Height() == m_form->Height() && caption;
  if (shortcut) {
    if (m_drawNonClientArea) {
      // Puts the bare frame back first, so the new caption isn't drawn over the old text and
      // buttons.
      CopyBitmapArea(cache, {0, 0}, m_titleCache.get(), {0, 0, width, m_titleCache->Height()});
      paintCaption();
    }
  } else {
    m_rgnChanged = true;
    cache->SetSize(width, imageHeight);
    if (data.Section()) {
      const int state = StateOf(m_formActive);
      const cl::TRect whole{0, 0, width, imageHeight};
      if (data.BgFlags & BgPlainColor) {
        // Only the part above the client area is filled, since PaintClientArea fills a
        // plain-colour form straight on its target: a caption of 24, a frame of 4 and one menu row
        // of 20 give 49 rows, or the image's height if that is less.
        const int top = CaptionHeight() + FrameThickness() + MenuLineCount() * MenuRowHeight() + 1;
        const win::HDC dc = cache->Canvas()->Handle();
        FillRectColor(dc, {0, 0, width, std::min(top, imageHeight)}, GetFormColor());
        cl::TRect inside{};
        PaintControlBorder(dc, whole, 0, data, state, inside);
      } else if (!IsBorderedForm()) {
        PaintSectionBackground(data.SkinIndex, data.SkinSection(), EmptyCacheRef, state, whole, {0, 0}, cache,
                               data.SkinManager());
      } else {
        PaintControlItem(data, EmptyCacheRef, true, state, whole, {0, 0}, cache, false);
      }
      if (IsGripVisible() && NeedsSkinPaint(&data)) {
        if (const auto grip = SizeGripPicture(*this)) {
          // The position counts from the window's corner, like the image; PaintSizeGrip takes the
          // client offset off the same value.
          const win::POINT at = GripPosition();
          CopyBitmapArea(cache, {at.x, at.y}, grip.get(), {0, 0, grip->Width(), grip->Height()});
        }
      }
      // Taken before the caption and menu line are painted: the shortcut needs the frame without
      // text, icon or buttons.
      if (oneFrameImage && (!m_titleCache || m_titleCache->Width() != width)) {
        m_titleCache = NewBitmap24(width, bandBottom);
        CopyBitmapArea(m_titleCache.get(), {0, 0}, cache, {0, 0, width, bandBottom});
      }
      if (HasVisibleMenu() && MenuRowHeight() > 0) paintMenuLine();
      if (m_mdiForm) PaintMDIArea();
      if (caption && m_drawNonClientArea) paintCaption();
    }
  }
  m_menuChanged = false;
  // Cleared before the form's own handler runs, so a change it flags holds until the next paint.
  data.BGChanged = false;
  if (m_form->OnPaint && NeedsSkinPaint(&data)) {
    // What the form paints itself becomes part of the window image.
    const win::HDC dc = cache->Canvas()->Handle();
    win::DcStateSaver state(dc);
    // Shifts the origin to the client area: with offsets of 4 and 28, what the handler draws at
    // (0, 0) lands at (4, 28) of the image.
    win::SetWindowOrgEx(dc, -ClientOffsetX(), -ClientOffsetY(), nullptr);
    PaintFormOnPaint(dc);
  }
  m_firstPaintDone = true;
}

// Keeps the band behind the buttons as it looks before they are drawn, so that their states can be
// repainted without redoing the caption. Buttons 90 wide and a border of 4 give 104 columns; on a
// form 400 wide they are taken from x = 295.
void TsSkinProvider::SaveButtonsBackground(bool FullHeight) {
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  if (!cache) return;
  const int width = CaptionButtonsWidth() + SysBorderWidth() + 10, height = NonClientTopHeight();
  if (!m_buttonsBmp) m_buttonsBmp = NewBitmap24(0, 0);
  m_buttonsBmp->SetSize(width, height);
  const int rows = FullHeight ? height : CaptionHeight() + SysBorderHeight();
  const int x = FormWidth() - width - 1;
  CopyBitmapArea(m_buttonsBmp.get(), {0, 0}, cache, {x, 0, x + width, rows});
}

void TsSkinProvider::RestoreButtonsBackground() {
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  if (!cache || !m_buttonsBmp || m_buttonsBmp->Empty()) return;
  const int x = FormWidth() - m_buttonsBmp->Width() - 1;
  CopyBitmapArea(cache, {x, 0}, m_buttonsBmp.get(), {0, 0, m_buttonsBmp->Width(), m_buttonsBmp->Height()});
}

// Starts from the saved background and a fresh layout, then draws each button over them. The
// layout runs even if the skin, cache or system menu is missing, so the rectangles of a bordered
// form are renewed in any case.
void TsSkinProvider::PaintCaptionButtons() {
  if (!IsBorderedForm()) return;
  RestoreButtonsBackground();
  LayoutCaptionButtons();
  const TsLoadedSkin* skin = m_skinData->Skin();
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  if (!skin || !cache || !m_systemMenu) return;
  auto draw = [&](const TsCaptionButton& b, int image, bool enabled) {
    // A negative state marks a button that isn't shown.
    if (b.State < 0) return;
    if (const TsMaskData* mask = skin->MaskAt(image))
      DrawCaptionButton(cache, b.Rect, *mask, b.State, CaptionButtonMode(m_formActive, enabled));
  };
  // One restore image serves two buttons: the maximize button of a maximized form and the minimize
  // button of a minimized one.
  const int restore = skin->FindGlobalMaskIndex("BICONNORM");
  draw(m_closeButton, m_closeButton.ImageIndex, true);
  if (IsMaximized())
    draw(m_maxButton, restore, m_systemMenu->EnabledRestore());
  else
    draw(m_maxButton, m_maxButton.ImageIndex, m_systemMenu->EnabledMax());
  if (IsIconic())
    draw(m_minButton, restore, m_systemMenu->EnabledRestore());
  else
    draw(m_minButton, m_minButton.ImageIndex, m_systemMenu->EnabledMin());
  draw(m_helpButton, m_helpButton.ImageIndex, true);
  for (int i = 0; i < m_titleButtons->Count(); ++i) {
    TsTitleButton& button = *m_titleButtons->Items(i);
    draw(button.Data, button.Data.ImageIndex, button.Enabled());
    // The glyph goes over the button's image and is drawn even where the skin has no image for it.
    if (button.Data.State >= 0) DrawTitleButtonGlyph(cache, button.Data.Rect, button.Glyph(), button.Data.State == 2);
  }
  PaintMDIButtons();
}

void TsSkinProvider::PaintTitleIcon() {
  if (!ShowsIcon() || !m_skinData->CacheBitmap) return;
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  const win::RECT icon = IconRect();
  // A glyph set for the title goes before any icon; a width or height of zero is replaced by the
  // size class chosen from the height of the top frame.
  if (!m_titleIcon->Glyph()->Empty()) {
    const int size = TitleIconSizeClass(NonClientTopHeight());
    const int w = m_titleIcon->Width() ? m_titleIcon->Width() : size;
    const int h = m_titleIcon->Height() ? m_titleIcon->Height() : size;
    DrawTitleGlyph(cache, icon, m_titleIcon->Glyph(), w, h);
    return;
  }
  DrawTitleIconHandle(cache, icon, ChooseTitleIcon(m_form->Icon(), cl::Application->Icon(), TitleIconWidth()),
                      TitleIconWidth(), TitleIconHeight());
}

// Redraws one button in the cache and then copies its rectangle to the window, so both stay alike
// without painting the caption again. Code is a hit-test code; a button that isn't shown only
// loses its glow.
void TsSkinProvider::RepaintTitleButton(int Code) {
  if (!m_form || !m_form->HandleAllocated()) return;
  TsCaptionButton* button = ButtonOfCode(Code);
  if (!button || button->State < 0) {
    if (button && !button->GlowID.Empty()) {
      HideGlow(button->GlowID);
      button->GlowID = {};
    }
    return;
  }
  // On a narrow form a button that reaches back to the title icon is left out, so it isn't painted
  // over it.
  if (button->Rect.left <= IconRect().right) return;
  const TsLoadedSkin* skin = m_skinData->Skin();
  cl::TBitmap* cache = m_skinData->CacheBitmap.get();
  if (!skin || !cache || !m_buttonsBmp || !m_systemMenu) return;

  const win::RECT r = button->Rect;
  const int w = r.right - r.left, h = r.bottom - r.top;
  CopyBitmapArea(cache, {r.left, r.top}, m_buttonsBmp.get(),
                 {m_buttonsBmp->Width() - (FormWidth() - r.left), r.top,
                  m_buttonsBmp->Width() - (FormWidth() - r.right), r.bottom});

  // Codes from HTTITLEBUTTON upwards count the form's extra buttons: HTTITLEBUTTON + 2 is
  // Items(2).
  const bool titleButton = Code >= HTTITLEBUTTON;
  int image = button->ImageIndex;
  bool enabled = true;
  if (Code == win::HTMAXBUTTON) {
    enabled = IsMaximized() ? m_systemMenu->EnabledRestore() : m_systemMenu->EnabledMax();
    if (IsMaximized()) image = skin->FindGlobalMaskIndex("BICONNORM");
    if (IsIconic()) image = skin->FindGlobalMaskIndex("BICONMAX");
  } else if (Code == win::HTMINBUTTON) {
    enabled = m_systemMenu->EnabledMin();
    if (IsIconic()) {
      image = skin->FindGlobalMaskIndex("BICONNORM");
      enabled = m_systemMenu->EnabledRestore();
    }
  } else if (titleButton) {
    enabled = m_titleButtons->Items(Code - HTTITLEBUTTON)->Enabled();
  } else if (const TsSystemMenu* child = LastActiveProvider() ? LastActiveProvider()->SystemMenu() : nullptr) {
    // The child's own menu decides here; with no last active child both buttons stay enabled.
    if (Code == HTCHILDRESTORE) enabled = child->EnabledRestore();
    if (Code == HTCHILDMIN) enabled = child->EnabledMin();
  }
  if (Code == HTCHILDRESTORE) image = MDIRestoreImage();
  if (const TsMaskData* mask = skin->MaskAt(image)) {
    const int mode = titleButton ? RepaintedTitleButtonMode(m_formActive, button->State)
                                 : RepaintedSystemButtonMode(m_formActive, enabled, button->State);
    // A title button that doesn't use skin data gets no image, only its glyph.
    if (!titleButton || m_titleButtons->Items(Code - HTTITLEBUTTON)->UseSkinData())
      DrawCaptionButton(cache, button->Rect, *mask, button->State, mode);
  }
  if (titleButton)
    DrawTitleButtonGlyph(cache, button->Rect, m_titleButtons->Items(Code - HTTITLEBUTTON)->Glyph(), button->State == 2);

  const win::HWND wnd = m_form->Handle();
  // A window DC covers the frame too and starts at the window's corner, so the cache's coordinates
  // fit without an offset.
  const win::HDC dc = win::GetWindowDC(wnd);
  {
    // Declared before the state saver, so that the context is restored first and released after.
    win::ScopeGuard release([&] { win::ReleaseDC(wnd, dc); });
    win::DcStateSaver state(dc);
    win::BitBlt(dc, r.left, r.top, w, h, cache->Canvas()->Handle(), r.left, r.top, win::SRCCOPY);
  }
  const win::POINT origin = WindowOrigin();
  // A glow belongs to a top-level window only.
  const bool hot = button->State == 1 && !m_form->Parent() && m_form->FormStyle() != cl::fsMDIChild;
  UpdateTitleButtonGlow(button->GlowID, Code, hot, *skin, skin->MaskAt(button->ImageIndex),
                        {origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom},
                        m_skinData->SkinManager(), wnd);
}

void TsSkinProvider::RepaintFormFrame() {
  if (SkinChangeAnimating() || !m_form || !m_form->HandleAllocated()) return;
  // A maximized child's caption is the MDI form's.
  if (TsSkinProvider* parent = MDISkinProvider();
      parent && parent != this && IsMDIChild() && IsMaximized() && parent->m_form && parent->m_form->HandleAllocated())
    return parent->RepaintFormFrame();
  // PaintCaptionBar returns early without this flag and would leave the old image in place.
  m_skinData->BGChanged = true;
  PaintFormNonClientOnWindow();
}

}  // namespace skin
