#include "skin/forms/acDialogWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Font.h"
#include "platform/ScopeGuard.h"
#include "platform/dialogs/DialogTypes.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/text/Text.h"
#include "platform/region/RegionApi.h"
#include "platform/system/CodePage.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemParameters.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/ScrollBar.h"
#include "skin/adapters/WindowCaption.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/DialogChildren.h"
#include "skin/forms/DialogSystemMenu.h"
#include "skin/forms/TitleButtonGlow.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinText.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// A title button was pressed and not yet released or left; shared by all dialogs, as the mouse is.
bool g_dialogButtonDown = false;
// A window region is being set: the non-client paint it causes does not build another one.
bool g_dialogRegionBusy = false;
int g_busyDepth = 0;

constexpr win::DWORD kCaption = win::WS_CAPTION;

int Metric(int Index) { return win::GetSystemMetrics(Index); }

}  // namespace

TacDialogWnd::TacDialogWnd() = default;
TacDialogWnd::~TacDialogWnd() = default;

bool TacDialogWnd::Busy() { return g_busyDepth > 0; }

void TacDialogWnd::Create(const TacCreateParams& Params) {
  TacScrollWnd::Create(Params);
  m_buttonStrip = std::make_unique<cl::TBitmap>();
  m_captionFont = std::make_unique<cl::TFont>();
  m_systemMenu = cl::MakeComponent<TacSystemMenu>();
  m_systemMenu->DialogWnd = this;
  m_systemMenu->UpdateDialogSystemMenu();
  if (TsSkinManager* manager = TsSkinManager::DefaultManager(); manager && manager->SkinnedPopups())
    SkinableMenusOf(*manager).HookPopupMenu(*m_systemMenu, true);
  // Children that ask whether the dialog is still being set up wait for its first paint.
  SkinData->SetUpdating(true);
}

void TacDialogWnd::Destroy() {
  ClearGlows();
  DropBrush();
  TacScrollWnd::Destroy();
}

void TacDialogWnd::DropBrush() {
  if (m_brush) win::DeleteObject(std::exchange(m_brush, nullptr));
}

const TsLoadedSkin* TacDialogWnd::LoadedSkin() const {
  TsSkinManager* manager = SkinData ? SkinData->SkinManager() : nullptr;
  return manager ? &manager->Skin() : nullptr;
}

void TacDialogWnd::ReadWindowStyles() {
  m_wndStyle = static_cast<win::DWORD>(win::GetWindowLongA(Handle, win::GWL_STYLE));
  m_wndExStyle = static_cast<win::DWORD>(win::GetWindowLongA(Handle, win::GWL_EXSTYLE));
  m_borderKind = bkSizeable;
  if ((m_wndStyle & win::WS_POPUP) && (m_wndStyle & kCaption) != kCaption)
    m_borderKind = bkPopup;
  else if (!(m_wndStyle & win::WS_THICKFRAME) && (m_wndStyle & win::DS_MODALFRAME))
    m_borderKind = bkModalFrame;
  m_iconHandle = reinterpret_cast<win::HICON>(win::SendMessageA(Handle, win::WM_GETICON, win::ICON_SMALL, 0));
  if (!m_iconHandle)
    m_iconHandle = reinterpret_cast<win::HICON>(win::SendMessageA(Handle, win::WM_GETICON, win::ICON_BIG, 0));
  m_captionFont = std::make_unique<cl::TFont>();
  win::NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  if (win::SystemParametersInfoA(win::SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    m_captionFont->SetHandle(win::CreateFontIndirectA(&metrics.lfCaptionFont));
  // The system must draw no system-menu button of its own; the adapter keeps the style it read.
  win::SetWindowLongA(Handle, win::GWL_STYLE, static_cast<win::LONG>(m_wndStyle & ~win::WS_SYSMENU));
}

void TacDialogWnd::LoadTitleButtonMasks() {
  const TsLoadedSkin* skin = LoadedSkin();
  if (!skin || !skin->IsValidSkinIndex(skin->ConstData.IndexGLOBALINFO)) return;
  auto take = [&](DialogTitleButton& Button, const char* Name, bool Big) {
    Button.MaskIndex = skin->FindGlobalMaskIndex(Name);
    Button.BigIcon = Big;
  };
  auto big = [&] {
    take(m_minButton, "BICONMIN", true);
    take(m_maxButton, "BICONMAX", true);
    take(m_closeButton, "BICONCLOSE", true);
    take(m_helpButton, "BICONHELP", true);
  };
  if (m_borderKind == bkUnread || m_borderKind == bkSizeable) {
    big();
    return;
  }
  take(m_closeButton, "SICONCLOSE", false);
  take(m_minButton, "SICONMIN", false);
  take(m_maxButton, "SICONMAX", false);
  take(m_helpButton, "SICONHELP", false);
  if (m_helpButton.MaskIndex < 0) m_helpButton.MaskIndex = skin->FindGlobalMaskIndex("BICONHELP");
  if (m_closeButton.MaskIndex < 0) big();
}

// Geometry.

int TacDialogWnd::FrameWidth() const {
  if (m_borderKind == bkPopup) return 0;
  return Metric(m_borderKind == bkSizeable ? win::SM_CXFRAME : win::SM_CXFIXEDFRAME);
}

int TacDialogWnd::FrameHeight() const {
  if (m_borderKind == bkPopup) return 0;
  return Metric(m_borderKind == bkSizeable ? win::SM_CYFRAME : win::SM_CYFIXEDFRAME);
}

int TacDialogWnd::CaptionHeight() const {
  if (m_borderKind == bkPopup || !HasStyle(kCaption)) return 0;
  return Metric(win::SM_CYCAPTION);
}

namespace {

win::SIZE WindowAndClientDifference(win::HWND Wnd) {
  win::RECT window{}, client{};
  win::GetWindowRect(Wnd, &window);
  win::GetClientRect(Wnd, &client);
  return {(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
}

}  // namespace

int TacDialogWnd::ShownBarThickness(int Kind) const {
  const TacScrollBar* bar = Bar(Kind);
  return bar && bar->BarVisible ? GetScrollMetric(*bar, true, BarSkin()) : 0;
}

int TacDialogWnd::ClientLeft() const { return (WindowAndClientDifference(Handle).cx - ShownBarThickness(BarVert)) / 2; }

int TacDialogWnd::ClientTop() const {
  return WindowAndClientDifference(Handle).cy - ShownBarThickness(BarHorz) - (CaptionHeight() != 0 ? FrameHeight() : 0);
}

int TacDialogWnd::TopStripHeight() const {
  const int difference = WindowAndClientDifference(Handle).cy;
  int height = std::max(HasStyle(kCaption) ? difference - FrameHeight() : difference, 0);
  if (win::IsIconic(Handle)) height += FrameHeight();
  return height - ShownBarThickness(BarHorz);
}

int TacDialogWnd::ButtonWidth(const DialogTitleButton& Button) const {
  const TsLoadedSkin* skin = LoadedSkin();
  const TsMaskData* mask = skin ? skin->MaskAt(Button.MaskIndex) : nullptr;
  if (!mask) return 21;
  const int count = std::max<int>(mask->ImageCount, 1);
  return (mask->Bmp ? mask->Bmp->Width() : mask->R.right - mask->R.left) / count;
}

int TacDialogWnd::ButtonHeight(int MaskIndex) const {
  const TsLoadedSkin* skin = LoadedSkin();
  const TsMaskData* mask = skin ? skin->MaskAt(MaskIndex) : nullptr;
  if (!mask) return 21;
  return mask->Bmp ? mask->Bmp->Height() / 2 : (mask->R.bottom - mask->R.top) / (mask->MaskType + 1);
}

int TacDialogWnd::ButtonsWidth() const {
  if (!HasStyle(win::WS_SYSMENU)) return 0;
  int width = ButtonWidth(m_closeButton);
  if (HasStyle(win::WS_MAXIMIZEBOX)) width += ButtonWidth(m_maxButton);
  if (HasStyle(win::WS_MINIMIZEBOX)) width += ButtonWidth(m_minButton);
  if (m_wndExStyle & win::WS_EX_CONTEXTHELP) width += ButtonWidth(m_helpButton);
  return width;
}

bool TacDialogWnd::CloseEnabled() const {
  return HasStyle(win::WS_SYSMENU) && !(win::GetClassLongA(Handle, win::GCL_STYLE) & win::CS_NOCLOSE);
}

bool TacDialogWnd::MaximizeEnabled() const {
  return HasStyle(win::WS_MAXIMIZEBOX) && !win::IsZoomed(Handle) &&
         (m_borderKind == bkUnread || m_borderKind == bkSizeable);
}

bool TacDialogWnd::RestoreEnabled() const {
  return HasStyle(win::WS_MAXIMIZEBOX) && (win::IsIconic(Handle) || win::IsZoomed(Handle));
}

bool TacDialogWnd::MinimizeEnabled() const { return HasStyle(win::WS_MINIMIZEBOX) && !win::IsIconic(Handle); }

void TacDialogWnd::RefreshGeometry() {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  m_dlgRect = WndRect;
  m_dlgWidth = WndSize.x;
  m_dlgHeight = WndSize.y;
}

// The cache: the whole window's image.

void TacDialogWnd::PrepareNonClientCache() {
  if (!SkinData->BGChanged) return;
  m_regionChanged = true;
  SkinData->PrepareCacheBitmap();
  cl::TBitmap& cache = Cache();
  cache.SetSize(m_dlgWidth, m_dlgHeight);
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
    const int bottom = win::IsIconic(Handle) ? m_dlgHeight : band;
    PaintSkinItem(titleIndex, "FORMTITLE", MakeCacheRef(&Cache, 0, 0), true, m_isActive ? 1 : 0,
                  {0, 0, m_dlgWidth, bottom}, {0, 0}, &Cache, manager);
  }
  if (m_iconHandle) {
    const int size = Metric(win::SM_CXSMICON);
    const int x = FrameWidth() + skin.SkinData.BILeftMargin;
    const int y = (band - Metric(win::SM_CYSMICON)) / 2;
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
      const int part =
          bar->Bmp ? bar->Bmp->Width() / 9 : (bar->R.right - bar->R.left) / (3 * std::max<int>(bar->ImageCount, 1));
      const int width = 2 * part + ButtonsWidth();
      PaintSkinRect(&Cache, {m_dlgWidth - width, 0, m_dlgWidth, band}, true, MakeCacheRef(&Cache, 0, 0), *bar,
                    m_isActive ? 1 : 0, true);
    }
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
  return global >= 0 ? global : skin.FindMaskIndex(SkinData->SkinIndex, SkinData->SkinSection(), "BICONNORM");
}

void TacDialogWnd::PaintTitleButtons(cl::TBitmap& Cache) {
  int x = m_dlgWidth - FrameWidth() - LoadedSkin()->SkinData.BIRightMargin;
  if (m_closeButton.MaskIndex >= 0) DrawTitleButton(Cache, m_closeButton, m_closeButton.MaskIndex, CloseEnabled(), x);
  if (HasStyle(win::WS_MAXIMIZEBOX)) {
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

void TacDialogWnd::DrawTitleButton(cl::TBitmap& Cache, DialogTitleButton& Button, int Mask, bool Enabled, int& X) {
  const TsLoadedSkin& skin = *LoadedSkin();
  const int height = ButtonHeight(Mask);
  Button.Rect.right = X;
  Button.Rect.left = X - ButtonWidth(Button);
  const int centred = (CaptionHeight() - height + FrameHeight()) / 2;
  if (Button.BigIcon) {
    switch (skin.SkinData.BIVAlign) {
      case -1:
      case 0: Button.Rect.top = centred + (height < 16 ? 2 : 0); break;
      case 1: Button.Rect.top = win::IsZoomed(Handle) ? FrameHeight() - 1 : 0; break;
    }
  } else {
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
  const std::string text = win::WideToAnsi(WndText);
  if (text.empty()) return;
  const TsLoadedSkin& skin = *LoadedSkin();
  cl::TCanvas& canvas = *Cache.Canvas();
  canvas.Font()->Assign(m_captionFont.get());
  const int iconRoom = m_iconHandle ? Metric(win::SM_CXSMICON) : 0;
  cl::TRect r{iconRoom + FrameWidth() + 4 + skin.SkinData.BILeftMargin, FrameHeight(), m_dlgWidth - ButtonsWidth() - 6,
              CaptionHeight()};
  const cl::String shown =
      FitTextWithEllipsis(&canvas, text, m_dlgWidth - Metric(win::SM_CXSMICON) - FrameWidth() - ButtonsWidth() - 6);
  win::SIZE extent{};
  win::GetTextExtentPoint32A(canvas.Handle(), shown.c_str(), static_cast<int>(shown.size()), &extent);
  r.top += (r.bottom - r.top - extent.cy) / 2;
  r.bottom = r.top + extent.cy;
  DrawSkinText(&canvas, shown.c_str(), true, r, win::DT_SINGLELINE | win::DT_VCENTER,
               skin.FindSectionIndex("FORMTITLE"), m_isActive, SkinData->SkinManager());
}

// On the screen.

void TacDialogWnd::PaintNonClient() {
  RefreshGeometry();
  WndText = GetWindowCaption(Handle);
  if (Provider) InitDialogChildren(*Provider, Handle);
  if (!g_dialogRegionBusy && m_regionChanged && !(m_borderKind == bkPopup && (m_wndStyle & win::WS_THICKFRAME))) {
    m_regionChanged = false;
    ApplyRegion();
  }
  const win::HDC dc = win::GetWindowDC(Handle);
  {
    const win::DcStateSaver saved(dc);
    PrepareNonClientCache();
    const win::HDC cache = Cache().Canvas()->Handle();
    const int cacheWidth = Cache().Width(), cacheHeight = Cache().Height();
    if (m_borderKind == bkPopup && (m_wndStyle & win::WS_THICKFRAME)) {
      win::BitBlt(dc, 0, 0, m_dlgWidth, 3, cache, 0, 0, win::SRCCOPY);
      win::BitBlt(dc, 0, 3, 3, cacheHeight, cache, 0, 3, win::SRCCOPY);
      win::BitBlt(dc, 3, m_dlgHeight - 3, m_dlgWidth - 3, 3, cache, 3, m_dlgHeight - 3, win::SRCCOPY);
      win::BitBlt(dc, cacheWidth - 3, 3, 3, cacheHeight, cache, cacheWidth - 3, 3, win::SRCCOPY);
    } else {
      const int frameW = FrameWidth(), frameH = FrameHeight(), top = TopStripHeight();
      const int sideTop = frameH + CaptionHeight() + (win::IsIconic(Handle) ? 1 : 0);
      win::BitBlt(dc, 0, 0, m_dlgWidth, top, cache, 0, 0, win::SRCCOPY);
      win::BitBlt(dc, 0, sideTop, frameW, cacheHeight, cache, 0, sideTop, win::SRCCOPY);
      win::BitBlt(dc, frameW, m_dlgHeight - frameH, m_dlgWidth - frameW, frameH, cache, frameW, m_dlgHeight - frameH,
                  win::SRCCOPY);
      win::BitBlt(dc, cacheWidth - frameW, sideTop, frameW, cacheHeight, cache, cacheWidth - frameW, sideTop,
                  win::SRCCOPY);
    }
  }
  win::ReleaseDC(Handle, dc);
  SkinData->SetUpdating(false);
  g_dialogRegionBusy = false;
}

void TacDialogWnd::PaintBackground(cl::TMessage& Message) {
  RefreshGeometry();
  if (!m_childrenAdapted) {
    if (Provider) InitDialogChildren(*Provider, Handle);
    m_childrenAdapted = true;
  }
  const auto given = reinterpret_cast<win::HDC>(Message.WParam);
  const win::HDC dc = given ? given : win::GetDC(Handle);
  {
    const win::DcStateSaver saved(dc);
    SkinData->SetUpdating(false);
    PrepareNonClientCache();
    win::BitBlt(dc, 0, 0, m_dlgWidth, m_dlgHeight, Cache().Canvas()->Handle(), FrameWidth(), TopStripHeight(),
                win::SRCCOPY);
  }
  if (!given) win::ReleaseDC(Handle, dc);
  RefreshChildWindows(Handle);
  Message.Result = 1;
}

void TacDialogWnd::ApplyRegion() {
  m_regionRuns.clear();
  const TsLoadedSkin* skin = LoadedSkin();
  if (!skin) return;
  if (const TsMaskData* border = skin->MaskAt(SkinData->BorderIndex)) {
    CollectMaskCornerRuns(m_regionRuns, m_dlgWidth, *border, 0, false);
    CollectMaskCornerRuns(m_regionRuns, m_dlgWidth, *border, m_dlgHeight - border->WB, true);
  }
  const int titleIndex = skin->FindSectionIndex("FORMTITLE");
  if (titleIndex >= 0)
    if (const TsMaskData* title = skin->MaskAt(skin->FindMaskIndex(titleIndex, "FORMTITLE", "BORDERSMASK")))
      CollectMaskCornerRuns(m_regionRuns, m_dlgWidth, *title, 0, false);
  const win::HRGN region = win::CreateRectRgn(0, 0, m_dlgWidth, m_dlgHeight);
  for (const cl::TRect& run : m_regionRuns) {
    const win::HRGN cut = win::CreateRectRgn(run.left, run.top, run.right, run.bottom);
    win::CombineRgn(region, region, cut, win::RGN_DIFF);
    win::DeleteObject(cut);
  }
  const bool keepsOwn =
      m_borderKind == bkPopup || win::SendMessageA(Handle, KeepRegionQuery, KeepRegionAnswer, 0) == KeepRegionAnswer;
  if (keepsOwn) {
    // Made and not applied: nobody else will free it.
    win::DeleteObject(region);
    return;
  }
  g_dialogRegionBusy = true;
  win::SetWindowRgn(Handle, region, win::TRUE);
}

// Title buttons.

DialogTitleButton* TacDialogWnd::ButtonOfCode(int Code) {
  switch (Code) {
    case win::HTMINBUTTON: return &m_minButton;
    case win::HTMAXBUTTON: return &m_maxButton;
    case win::HTCLOSE: return &m_closeButton;
    case win::HTHELP: return &m_helpButton;
  }
  return nullptr;
}

void TacDialogWnd::SetHotButton(int Code, bool Repaint) {
  if (Code == m_hotButton) return;
  if (DialogTitleButton* previous = ButtonOfCode(m_hotButton)) {
    previous->State = 0;
    if (Repaint) RepaintTitleButton(m_hotButton);
  }
  m_hotButton = Code;
  g_dialogButtonDown = false;
  if (DialogTitleButton* hot = ButtonOfCode(Code)) {
    hot->State = 1;
    if (Repaint) RepaintTitleButton(Code);
  }
}

void TacDialogWnd::PressButton(int Code) {
  if (Code != m_hotButton)
    if (DialogTitleButton* previous = ButtonOfCode(m_hotButton)) {
      previous->State = 0;
      RepaintTitleButton(m_hotButton);
    }
  m_hotButton = Code;
  DialogTitleButton* button = ButtonOfCode(Code);
  if (!button) return;
  if (Code != win::HTMAXBUTTON || MaximizeEnabled() || (win::IsZoomed(Handle) && RestoreEnabled())) button->State = 2;
  g_dialogButtonDown = true;
  RepaintTitleButton(Code);
}

void TacDialogWnd::RepaintTitleButton(int Code) {
  DialogTitleButton* button = ButtonOfCode(Code);
  const TsLoadedSkin* skin = LoadedSkin();
  if (!button || !skin || !SkinData->CacheBitmap) return;
  if (button->Rect.left <= Metric(win::SM_CXSMICON) + FrameHeight()) return;
  cl::TBitmap& cache = Cache();
  const win::HDC cacheDc = cache.Canvas()->Handle();
  const cl::TRect& r = button->Rect;
  win::BitBlt(cacheDc, r.left, r.top, r.right - r.left, r.bottom - r.top, m_buttonStrip->Canvas()->Handle(),
              m_buttonStrip->Width() - (cache.Width() - r.left), r.top, win::SRCCOPY);
  int mask = button->MaskIndex;
  bool enabled = true;
  if ((Code == win::HTMAXBUTTON && win::IsZoomed(Handle)) || (Code == win::HTMINBUTTON && win::IsIconic(Handle))) {
    mask = RestoreGlyph();
    enabled = RestoreEnabled();
  } else if (Code == win::HTMAXBUTTON) {
    enabled = MaximizeEnabled();
  } else if (Code == win::HTMINBUTTON) {
    enabled = MinimizeEnabled();
  } else if (Code == win::HTCLOSE) {
    enabled = CloseEnabled();
  }
  const bool faded = !enabled || (!m_isActive && button->State == 0);
  if (const TsMaskData* m = skin->MaskAt(mask))
    DrawMaskImage(&cache, {r.left, r.top}, button->State, faded ? 2 : 1, *m, MakeCacheRef(&cache, 0, 0));
  const win::HDC dc = win::GetWindowDC(Handle);
  win::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, cacheDc, r.left, r.top, win::SRCCOPY);
  win::ReleaseDC(Handle, dc);
  win::RECT window{};
  win::GetWindowRect(Handle, &window);
  UpdateTitleButtonGlow(button->Glow, Code, button->State == 1, *skin, skin->MaskAt(mask),
                        {window.left + r.left, window.top + r.top, window.left + r.right, window.top + r.bottom},
                        SkinData->SkinManager(), Handle);
}

// Messages.

void TacDialogWnd::OnHitTest(cl::TMessage& Message) {
  win::GetWindowRect(Handle, &m_dlgRect);
  const int width = m_dlgRect.right - m_dlgRect.left, height = m_dlgRect.bottom - m_dlgRect.top;
  const win::POINT p{static_cast<short>(win::LOWORD(Message.LParam)) - m_dlgRect.left,
                     static_cast<short>(win::HIWORD(Message.LParam)) - m_dlgRect.top};
  const int closeHeight = ButtonHeight(m_closeButton.MaskIndex);
  const int bandTop = (CaptionHeight() - closeHeight + FrameHeight()) / 2;
  win::LRESULT answer = 0;
  if (CaptionHeight() != 0 && p.y >= bandTop && p.y <= bandTop + closeHeight) {
    auto within = [&](const DialogTitleButton& b) { return p.x >= b.Rect.left && p.x <= b.Rect.right; };
    if (p.x >= FrameWidth() && p.x <= FrameWidth() + Metric(win::SM_CXSMICON)) {
      SetHotButton(win::HTSYSMENU);
      answer = win::HTSYSMENU;
    } else if (HasStyle(win::WS_SYSMENU) && within(m_closeButton)) {
      answer = win::HTCLOSE;
    } else if (HasStyle(win::WS_SYSMENU | win::WS_MAXIMIZEBOX) && within(m_maxButton)) {
      answer = MaximizeEnabled() || RestoreEnabled() ? win::HTMAXBUTTON : win::HTCAPTION;
    } else if (HasStyle(win::WS_SYSMENU | win::WS_MINIMIZEBOX) && within(m_minButton)) {
      answer = MinimizeEnabled() || win::IsIconic(Handle) ? win::HTMINBUTTON : win::HTCAPTION;
    } else if (HasStyle(win::WS_SYSMENU) && (m_wndExStyle & win::WS_EX_CONTEXTHELP) && within(m_helpButton)) {
      answer = win::HTHELP;
    } else {
      answer = win::HTCAPTION;
    }
    if (answer != win::HTSYSMENU && answer != win::HTCAPTION) SetHotButton(static_cast<int>(answer));
  }
  if (answer == 0 && win::IsZoomed(Handle) && !(p.x >= 2 && p.y >= 2 && p.x < width - 4 && p.y < height - 4)) {
    SetHotButton(0);
    answer = win::HTTRANSPARENT;
  }
  if (answer == 0 || answer == win::HTCAPTION) {
    PassOn(Message);
    SetHotButton(0);
    return;
  }
  Message.Result = answer;
}

void TacDialogWnd::SendSysCommand(win::WPARAM Command) { win::SendMessageA(Handle, win::WM_SYSCOMMAND, Command, 0); }

void TacDialogWnd::DropSystemMenuBelowIcon() {
  m_systemMenu->DropAt(m_dlgRect.left + FrameWidth(), m_dlgRect.top + FrameHeight() + Metric(win::SM_CYSMICON));
}

void TacDialogWnd::OnSysCommand(cl::TMessage& Message) {
  const win::WPARAM command = Message.WParam & 0xFFF0;
  // Without WS_SYSMENU on the window the system ignores Alt+Space: the skinned menu answers it.
  if (command == win::SC_KEYMENU && win::LOWORD(Message.LParam) == ' ' && HasStyle(win::WS_SYSMENU) &&
      CaptionHeight() != 0) {
    win::GetWindowRect(Handle, &m_dlgRect);
    return DropSystemMenuBelowIcon();
  }
  TacScrollWnd::AdapterWndProc(Message);
  if ((command == win::SC_MAXIMIZE || command == win::SC_RESTORE) && HasStyle(win::WS_MAXIMIZEBOX)) {
    m_maxButton.State = 0;
    RepaintTitleButton(win::HTMAXBUTTON);
  }
}

void TacDialogWnd::OnButtonDown(cl::TMessage& Message) {
  const int code = static_cast<int>(Message.WParam);
  switch (code) {
    case win::HTSYSMENU: SetHotButton(0); return DropSystemMenuBelowIcon();
    case win::HTMINBUTTON:
    case win::HTMAXBUTTON:
    case win::HTCLOSE:
    case win::HTHELP: PressButton(code); return;
  }
  if (win::IsIconic(Handle)) return SendSysCommand(0xF012);
  SetHotButton(0);
  if (win::IsZoomed(Handle)) {
    win::POINT cursor{};
    win::GetCursorPos(&cursor);
    if (cursor.y - m_dlgRect.top <= FrameHeight() + CaptionHeight()) return;
  }
  PassOn(Message);
}

void TacDialogWnd::OnButtonUp(cl::TMessage& Message, int HitCode) {
  const bool down = g_dialogButtonDown;
  switch (HitCode) {
    case win::HTMINBUTTON: {
      if (!down) return SetHotButton(0);
      win::POINT cursor{};
      win::GetCursorPos(&cursor);
      const win::POINT inWindow{cursor.x - m_dlgRect.left, cursor.y - m_dlgRect.top};
      const cl::TRect& r = m_minButton.Rect;
      if (inWindow.x < r.left || inWindow.x >= r.right || inWindow.y < r.top || inWindow.y >= r.bottom)
        return PassOn(Message);
      SetHotButton(0);
      return SendSysCommand(win::IsIconic(Handle) ? win::SC_RESTORE : win::SC_MINIMIZE);
    }
    case win::HTMAXBUTTON:
      if (win::IsIconic(Handle) && !MaximizeEnabled()) return;
      SetHotButton(0);
      if (down) SendSysCommand(win::IsZoomed(Handle) ? win::SC_RESTORE : win::SC_MAXIMIZE);
      return;
    case win::HTCLOSE:
      if (!down) return;
      m_closeButton.State = 0;
      return SendSysCommand(win::SC_CLOSE);
    case win::HTHELP:
      if (down) {
        SendSysCommand(win::SC_CONTEXTHELP);
        SetHotButton(0);
        win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
      } else {
        SetHotButton(0);
      }
      return;
  }
  PassOn(Message);
}

void TacDialogWnd::OnDoubleClick(cl::TMessage& Message) {
  if (Message.WParam == static_cast<win::WPARAM>(win::HTCAPTION)) {
    if (MaximizeEnabled() || RestoreEnabled())
      SendSysCommand(win::IsZoomed(Handle) || win::IsIconic(Handle) ? win::SC_RESTORE : win::SC_MAXIMIZE);
  } else if (Message.WParam == static_cast<win::WPARAM>(win::HTSYSMENU)) {
    SendSysCommand(win::SC_CLOSE);
  }
}

void TacDialogWnd::OnActivate(cl::TMessage& Message) {
  win::SendMessageA(Handle, win::WM_SETREDRAW, 0, 0);
  PassOn(Message);
  const win::LRESULT answer = Message.Result;
  m_isActive = win::LOWORD(Message.WParam) != 0;
  if (!m_isActive) ClearGlows();  // as a form's: nothing else takes the glow of a button left under the pointer
  win::SendMessageA(Handle, win::WM_SETREDRAW, 1, 0);
  SkinData->BGChanged = true;
  win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ALLCHILDREN | win::RDW_FRAME);
  Message.Result = answer;
}

void TacDialogWnd::OnColorDialog(cl::TMessage& Message) {
  const TsLoadedSkin* skin = LoadedSkin();
  if (!skin) return PassOn(Message);
  if (!m_brush) m_brush = win::CreateSolidBrush(GetGlobalColor(*skin));
  Message.Result = reinterpret_cast<win::LRESULT>(m_brush);
}

void TacDialogWnd::RepaintWhenVisible(cl::TMessage& Message) {
  if (!win::IsWindowVisible(Handle)) return TacScrollWnd::AdapterWndProc(Message);
  PassOn(Message);
  SkinData->BGChanged = true;
  win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
}

void TacDialogWnd::OnSkinCommand(cl::TMessage& Message) {
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin:
      if (Message.LParam != reinterpret_cast<win::LPARAM>(SkinData->SkinManager())) return;
      DropBrush();
      SkinData->RefreshSkinIndexes();
      LoadTitleButtonMasks();
      SendToChildren(Handle, Message);
      return;
    case CmdRefresh:
      DropBrush();
      SkinData->RefreshSkinIndexes();
      SkinData->BGChanged = true;
      return;
    case CmdSetUpdating:
      SkinData->SetUpdating(win::LOWORD(Message.WParam) == 1);
      if (SkinData->Updating()) SkinData->BGChanged = true;
      return TacScrollWnd::AdapterWndProc(Message);
    case CmdGetUpdating: Message.Result = SkinData->Updating() ? 1 : 0; return;
    case CmdHasComplexBg: {
      const TsGeneralData* section = SkinData->Section();
      Message.Result = section && section->GradientPercent + section->ImagePercent > 0 ? 1 : 0;
      return;
    }
    case CmdGetBgColor: Message.Result = static_cast<win::LRESULT>(GetControlBgColor(*SkinData, false, Handle)); return;
    case CmdReinitChildren:
      if (Provider) InitDialogChildren(*Provider, Handle);
      return TacScrollWnd::AdapterWndProc(Message);
    case CmdGetBackground: {
      auto& query = *reinterpret_cast<BackgroundQuery*>(Message.LParam);
      AnswerBackgroundQuery(*SkinData, query, false, Handle);
      if (query.Kind == BackgroundBitmap && !query.DrawFlag) {
        query.OffsetX += ClientLeft();
        query.OffsetY += ClientTop();
      }
      return;
    }
    case CmdGetClientOffset:
      Message.Result = win::MAKELONG(static_cast<win::WORD>(ClientLeft()), static_cast<win::WORD>(ClientTop()));
      return;
  }
  TacScrollWnd::AdapterWndProc(Message);
}

void TacDialogWnd::AdapterWndProc(cl::TMessage& Message) {
  ++g_busyDepth;
  win::ScopeGuard done([] { --g_busyDepth; });
  if (Message.Msg == SM_ALPHACMD) return OnSkinCommand(Message);
  switch (Message.Msg) {
    case win::WM_SIZE:
      SkinData->BGChanged = true;
      m_regionChanged = true;
      PassOn(Message);
      win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
      return;
    case win::WM_ENABLE:
    case win::WM_SETTEXT: return RepaintWhenVisible(Message);
    case win::WM_PAINT: return PassOn(Message);
    case win::WM_ERASEBKGND: return PaintBackground(Message);
    case win::WM_WINDOWPOSCHANGED:
      SkinData->BGChanged = true;
      m_regionChanged = true;
      return PassOn(Message);
    case win::WM_NCHITTEST: return OnHitTest(Message);
    case win::WM_NCPAINT:
      if (!win::IsWindowVisible(Handle)) return TacScrollWnd::AdapterWndProc(Message);
      PaintNonClient();
      Message.Result = 1;
      return;
    case win::WM_NCACTIVATE:
      if (!win::IsWindowVisible(Handle)) return TacScrollWnd::AdapterWndProc(Message);
      return OnActivate(Message);
    case win::WM_GETDLGCODE: Message.Result = 0; return;
    case win::WM_NCLBUTTONDOWN: return OnButtonDown(Message);
    case win::WM_NCLBUTTONUP:
    case win::WM_LBUTTONUP: return OnButtonUp(Message, static_cast<int>(Message.WParam));
    case win::WM_NCLBUTTONDBLCLK: return OnDoubleClick(Message);
    case win::WM_NCRBUTTONDOWN:
      if (Message.WParam == static_cast<win::WPARAM>(win::HTCAPTION) ||
          Message.WParam == static_cast<win::WPARAM>(win::HTSYSMENU))
        return;
      return TacScrollWnd::AdapterWndProc(Message);
    case win::WM_NCRBUTTONUP:
      if (Message.WParam == static_cast<win::WPARAM>(win::HTCAPTION) ||
          Message.WParam == static_cast<win::WPARAM>(win::HTSYSMENU)) {
        SetHotButton(0);
        m_systemMenu->DropAt(static_cast<short>(win::LOWORD(Message.LParam)),
                             static_cast<short>(win::HIWORD(Message.LParam)));
      }
      return;
    case win::WM_SYSCOMMAND: return OnSysCommand(Message);
    case win::WM_CTLCOLORDLG: return OnColorDialog(Message);
    case win::WM_MOUSEMOVE:
      if (win::IsWindowEnabled(Handle) && SkinData->SkinManager()) SkinData->SkinManager()->SetHotWindow(nullptr);
      return TacScrollWnd::AdapterWndProc(Message);
    case win::WM_MOUSELEAVE: SetHotButton(0); return TacScrollWnd::AdapterWndProc(Message);
    case DialogChildrenChanged:
      PassOn(Message);
      if (Provider) InitDialogChildren(*Provider, Handle);
      win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_FRAME);
      return;
  }
  TacScrollWnd::AdapterWndProc(Message);
}

}  // namespace skin
