// The dialog's whole-window image in its cache: the skinned frame, the caption strip with icon and text, and the title
// buttons.
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Font.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/CodePage.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinText.h"
#include "skin/paint/sCommonData.h"

namespace skin {

// Rebuilds the window's image when BGChanged is set, in layers from back to front: frame, caption
// section, icon, title bar mask, buttons and text. Drawing the buttons also gives them their Rect,
// on which the hit test and the single-button repaint rely. The caption functions use LoadedSkin()
// without a test, so a skin must be loaded before they are called; this function checks that
// before it calls PaintCaption.
void TacDialogWnd::PrepareNonClientCache() {
  if (!SkinData->BGChanged) return;
  // PaintNonClient tests this flag before it calls here, so the region is looked at again on the
  // following frame paint.
  m_regionChanged = true;
  SkinData->PrepareCacheBitmap();
  cl::TBitmap& cache = Cache();
  cache.SetSize(m_dlgWidth, m_dlgHeight);
  // The guard clears the flag on the early return as well, so without a valid skin the work is not
  // repeated for each paint message.
  win::ScopeGuard painted([this] { SkinData->BGChanged = false; });
  const TsLoadedSkin* skin = LoadedSkin();
  if (!skin || !skin->IsValidSkinIndex(SkinData->SkinIndex)) return;
  PaintControlItem(*SkinData, MakeCacheRef(&cache, 0, 0), true, m_isActive ? 1 : 0, {0, 0, m_dlgWidth, m_dlgHeight},
                   {0, 0}, &cache, false);
  if (CaptionHeight() != 0) PaintCaption(cache);
}

void TacDialogWnd::PaintCaption(cl::TBitmap& Cache) {
  const TsLoadedSkin& skin = *LoadedSkin();
  TsSkinManager* manager = SkinData->SkinManager();
  const int titleIndex = skin.FindSectionIndex("FORMTITLE");
  const int band = CaptionHeight() + FrameHeight();
  if (titleIndex >= 0) {
    // An iconic window is all caption, so the section covers its full height.
    const int bottom = win::IsIconic(Handle) ? m_dlgHeight : band;
    PaintSkinItem(titleIndex, "FORMTITLE", MakeCacheRef(&Cache, 0, 0), true, m_isActive ? 1 : 0,
                  {0, 0, m_dlgWidth, bottom}, {0, 0}, &Cache, manager);
  }
  if (m_iconHandle) {
    const int size = win::GetSystemMetrics(win::SM_CXSMICON);
    const int x = FrameWidth() + skin.SkinData.BILeftMargin;
    const int y = (band - win::GetSystemMetrics(win::SM_CYSMICON)) / 2;
    // The icon is scaled into a copy that belongs to this function and is destroyed after drawing;
    // m_iconHandle is left as it is. If the copy fails, the system's application icon is drawn,
    // which is shared and must not be destroyed.
    const auto copy = static_cast<win::HICON>(win::CopyImage(m_iconHandle, win::IMAGE_ICON, size, size, 0));
    const win::HDC dc = Cache.Canvas()->Handle();
    if (copy) {
      win::DrawIconEx(dc, x, y, copy, size, size, 0, nullptr, win::DI_NORMAL);
      win::DestroyIcon(copy);
    } else {
      win::DrawIconEx(dc, x, y, win::LoadIconA(nullptr, win::IDI_APPLICATION), size, size, 0, nullptr, win::DI_NORMAL);
    }
  }
  if (HasStyle(win::WS_SYSMENU)) {
    const int barIndex = skin.FindMaskIndex(SkinData->SkinIndex, SkinData->SkinSection(), "TITLEBAR");
    if (const TsMaskData* bar = skin.MaskAt(barIndex)) {
      // The width of one part of the bar. A mask with its own bitmap is cut in nine, so 90 pixels
      // give 10; otherwise the width of R is divided by three for each image, and 90 pixels with 3
      // images give 10 again. An ImageCount of 0 counts as 1, which avoids a division by zero.
      const int part =
          bar->Bmp ? bar->Bmp->Width() / 9 : (bar->R.right - bar->R.left) / (3 * std::max<int>(bar->ImageCount, 1));
      const int width = 2 * part + ButtonsWidth();
      PaintSkinRect(&Cache, {m_dlgWidth - width, 0, m_dlgWidth, band}, true, MakeCacheRef(&Cache, 0, 0), *bar,
                    m_isActive ? 1 : 0, true);
    }
    // The strip is copied after the bar and before the buttons, so it holds the caption without
    // glyphs. Copied later, it would bring an old glyph back under each repainted button.
    m_buttonStrip->SetSize(ButtonsWidth() + FrameWidth(), TopStripHeight());
    win::BitBlt(m_buttonStrip->Canvas()->Handle(), 0, 0, m_buttonStrip->Width(), m_buttonStrip->Height(),
                Cache.Canvas()->Handle(), m_dlgWidth - m_buttonStrip->Width() - 1, 0, win::SRCCOPY);
    PaintTitleButtons(Cache);
  }
  PaintCaptionText(Cache);
}

int TacDialogWnd::RestoreGlyph() const {
  const TsLoadedSkin& skin = *LoadedSkin();
  const int global = skin.FindGlobalMaskIndex("BICONNORM");
  // A glyph for the whole skin goes before one of the dialog's own section.
  return global >= 0 ? global : skin.FindMaskIndex(SkinData->SkinIndex, SkinData->SkinSection(), "BICONNORM");
}

void TacDialogWnd::PaintTitleButtons(cl::TBitmap& Cache) {
  // The buttons are laid out from right to left, and each call moves x to the left edge of the
  // button just placed. With a width of 400, a frame of 4 and a margin of 2, close ends at 394; if
  // it is a BigIcon 20 wide, the next button ends at 374.
  int x = m_dlgWidth - FrameWidth() - LoadedSkin()->SkinData.BIRightMargin;
  if (m_closeButton.MaskIndex >= 0) DrawTitleButton(Cache, m_closeButton, m_closeButton.MaskIndex, CloseEnabled(), x);
  if (HasStyle(win::WS_MAXIMIZEBOX)) {
    // The restore glyph has its own mask, so a zoomed window shows the button even when
    // m_maxButton has no mask.
    if (win::IsZoomed(Handle))
      DrawTitleButton(Cache, m_maxButton, RestoreGlyph(), RestoreEnabled(), x);
    else if (m_maxButton.MaskIndex >= 0)
      DrawTitleButton(Cache, m_maxButton, m_maxButton.MaskIndex, MaximizeEnabled(), x);
  }
  if (HasStyle(win::WS_MINIMIZEBOX)) {
    if (win::IsIconic(Handle))
      DrawTitleButton(Cache, m_minButton, RestoreGlyph(), RestoreEnabled(), x);
    else if (m_minButton.MaskIndex >= 0)
      DrawTitleButton(Cache, m_minButton, m_minButton.MaskIndex, MinimizeEnabled(), x);
  }
  if ((m_wndExStyle & win::WS_EX_CONTEXTHELP) && m_helpButton.MaskIndex >= 0)
    DrawTitleButton(Cache, m_helpButton, m_helpButton.MaskIndex, true, x);
}

// The height comes from the mask that is shown but the width from the button's own mask, so a
// button keeps its width when it changes to the restore glyph.
void TacDialogWnd::DrawTitleButton(cl::TBitmap& Cache, DialogTitleButton& Button, int Mask, bool Enabled, int& X) {
  const TsLoadedSkin& skin = *LoadedSkin();
  const int height = ButtonHeight(Mask);
  Button.Rect.right = X;
  Button.Rect.left = X - ButtonWidth(Button);
  // Centres the glyph over caption and frame together: a caption of 22, a frame of 4 and a height
  // of 18 give a top of 4.
  const int centred = (CaptionHeight() - height + FrameHeight()) / 2;
  if (Button.BigIcon) {
    switch (skin.SkinData.BIVAlign) {
      case -1:
      case 0: Button.Rect.top = centred + (height < 16 ? 2 : 0); break;
      // The top frame of a zoomed window lies beyond the screen's edge, so a button aligned to the
      // top is moved down to stay in view.
      case 1: Button.Rect.top = win::IsZoomed(Handle) ? FrameHeight() - 1 : 0; break;
    }
  } else {
    // The glyph is drawn at the left edge, so the two extra pixels form a gap on its right. They
    // belong to Rect and therefore answer the mouse too.
    Button.Rect.left -= 2;
    Button.Rect.top = centred;
  }
  Button.Rect.bottom = Button.Rect.top + height;
  if (const TsMaskData* mask = skin.MaskAt(Mask))
    DrawMaskImage(&Cache, {Button.Rect.left, Button.Rect.top}, Button.State, m_isActive && Enabled ? 1 : 2, *mask,
                  MakeCacheRef(&Cache, 0, 0));
  X = Button.Rect.left;
}

void TacDialogWnd::PaintCaptionText(cl::TBitmap& Cache) {
  // WndText is read from the window by PaintNonClient; a cache built for PaintBackground shows the
  // text as last read.
  const std::string text = win::WideToAnsi(WndText);
  if (text.empty()) return;
  const TsLoadedSkin& skin = *LoadedSkin();
  cl::TCanvas& canvas = *Cache.Canvas();
  canvas.Font()->Assign(m_captionFont.get());
  const int iconRoom = m_iconHandle ? win::GetSystemMetrics(win::SM_CXSMICON) : 0;
  cl::TRect r{iconRoom + FrameWidth() + 4 + skin.SkinData.BILeftMargin, FrameHeight(), m_dlgWidth - ButtonsWidth() - 6,
              CaptionHeight()};
  // The text is shortened to the room between icon and buttons: 400 wide, with an icon of 16, a
  // frame of 4 and buttons of 60, leaves 314 pixels.
  const cl::String shown = FitTextWithEllipsis(
      &canvas, text, m_dlgWidth - win::GetSystemMetrics(win::SM_CXSMICON) - FrameWidth() - ButtonsWidth() - 6);
  win::SIZE extent{};
  win::GetTextExtentPoint32A(canvas.Handle(), shown.c_str(), static_cast<int>(shown.size()), &extent);
  // Centres by the measured height: between 4 and 22 a text 14 high gets a top of 4 + (18 - 14) /
  // 2 = 6 and a bottom of 20.
  r.top += (r.bottom - r.top - extent.cy) / 2;
  r.bottom = r.top + extent.cy;
  DrawSkinText(&canvas, shown.c_str(), true, r, win::DT_SINGLELINE | win::DT_VCENTER,
               skin.FindSectionIndex("FORMTITLE"), m_isActive, SkinData->SkinManager());
}

}  // namespace skin
