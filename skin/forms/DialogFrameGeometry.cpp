// The dialog frame's measures, read from the window and the skin's glyphs, and which title buttons act.
#include "classlib/graphics/Bitmap.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/ScrollBar.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/acDialogWnd.h"

namespace skin {

// Works out the sizes of frame, caption, client offsets and title buttons, and which buttons can
// act, from the window, the system metrics and the skin's masks. These values are computed on each
// call; RefreshGeometry alone stores something, the window's rectangle and size. Painting and hit
// testing both take their measures from here, which keeps the drawn buttons and the places that
// answer the mouse together. A bkPopup border counts as having neither frame nor caption.
int TacDialogWnd::FrameWidth() const {
  if (m_borderKind == bkPopup) return 0;
  return win::GetSystemMetrics(m_borderKind == bkSizeable ? win::SM_CXFRAME : win::SM_CXFIXEDFRAME);
}

int TacDialogWnd::FrameHeight() const {
  if (m_borderKind == bkPopup) return 0;
  return win::GetSystemMetrics(m_borderKind == bkSizeable ? win::SM_CYFRAME : win::SM_CYFIXEDFRAME);
}

int TacDialogWnd::CaptionHeight() const {
  if (m_borderKind == bkPopup || !HasStyle(win::WS_CAPTION)) return 0;
  return win::GetSystemMetrics(win::SM_CYCAPTION);
}

namespace {

// The side of a title button whose skin has no glyph for it.
constexpr int kGlyphlessButtonSize = 21;

win::SIZE WindowAndClientDifference(win::HWND Wnd) {
  win::RECT window{}, client{};
  win::GetWindowRect(Wnd, &window);
  win::GetClientRect(Wnd, &client);
  // A client rectangle starts at 0, 0, so its right and bottom are already its size: a window of
  // 400 by 300 with a client of 392 by 270 gives 8 and 30.
  return {(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
}

}  // namespace

int TacDialogWnd::ShownBarThickness(int Kind) const {
  const TacScrollBar* bar = Bar(Kind);
  return bar && bar->BarVisible ? GetScrollMetric(*bar, true, BarSkin()) : 0;
}

// What is left after the scroll bar is shared equally by both sides: a difference of 25 with a bar
// of 17 gives 4.
int TacDialogWnd::ClientLeft() const { return (WindowAndClientDifference(Handle).cx - ShownBarThickness(BarVert)) / 2; }

int TacDialogWnd::ClientTop() const {
  // The bottom frame is taken off, so a difference of 30 with a frame of 4 and no bar puts the
  // client at 26.
  return WindowAndClientDifference(Handle).cy - ShownBarThickness(BarHorz) - (CaptionHeight() != 0 ? FrameHeight() : 0);
}

int TacDialogWnd::TopStripHeight() const {
  const int difference = WindowAndClientDifference(Handle).cy;
  int height = std::max(HasStyle(win::WS_CAPTION) ? difference - FrameHeight() : difference, 0);
  // The client of an iconic window is empty, so the difference is its full height; adding the
  // frame back lets the strip cover all of it.
  if (win::IsIconic(Handle)) height += FrameHeight();
  return height - ShownBarThickness(BarHorz);
}

int TacDialogWnd::ButtonWidth(const DialogTitleButton& Button) const {
  const TsLoadedSkin* skin = LoadedSkin();
  const TsMaskData* mask = skin ? skin->MaskAt(Button.MaskIndex) : nullptr;
  if (!mask) return kGlyphlessButtonSize;
  const int count = std::max<int>(mask->ImageCount, 1);
  // The images stand side by side, so a bitmap 60 wide with 3 images makes a button of 20.
  return (mask->Bmp ? mask->Bmp->Width() : mask->R.right - mask->R.left) / count;
}

int TacDialogWnd::ButtonHeight(int MaskIndex) const {
  const TsLoadedSkin* skin = LoadedSkin();
  const TsMaskData* mask = skin ? skin->MaskAt(MaskIndex) : nullptr;
  if (!mask) return kGlyphlessButtonSize;
  // A mask with its own bitmap uses half of its height. Otherwise MaskType decides: 0 takes the
  // whole height of R, 1 takes half.
  return mask->Bmp ? mask->Bmp->Height() / 2 : (mask->R.bottom - mask->R.top) / (mask->MaskType + 1);
}

int TacDialogWnd::ButtonsWidth() const {
  if (!HasStyle(win::WS_SYSMENU)) return 0;
  // A button counts by its style alone; one without a mask adds kGlyphlessButtonSize.
  int width = ButtonWidth(m_closeButton);
  if (HasStyle(win::WS_MAXIMIZEBOX)) width += ButtonWidth(m_maxButton);
  if (HasStyle(win::WS_MINIMIZEBOX)) width += ButtonWidth(m_minButton);
  if (m_wndExStyle & win::WS_EX_CONTEXTHELP) width += ButtonWidth(m_helpButton);
  return width;
}

bool TacDialogWnd::CloseEnabled() const {
  // A window class with CS_NOCLOSE disables close even where there is a system menu.
  return HasStyle(win::WS_SYSMENU) && !(win::GetClassLongA(Handle, win::GCL_STYLE) & win::CS_NOCLOSE);
}

bool TacDialogWnd::MaximizeEnabled() const {
  // An iconic window passes this test too, so maximize and restore can both be enabled at once.
  return HasStyle(win::WS_MAXIMIZEBOX) && !win::IsZoomed(Handle) &&
         (m_borderKind == bkUnread || m_borderKind == bkSizeable);
}

bool TacDialogWnd::RestoreEnabled() const {
  return HasStyle(win::WS_MAXIMIZEBOX) && (win::IsIconic(Handle) || win::IsZoomed(Handle));
}

bool TacDialogWnd::MinimizeEnabled() const { return HasStyle(win::WS_MINIMIZEBOX) && !win::IsIconic(Handle); }

// Must run before the cache is prepared, which takes its size from m_dlgWidth and m_dlgHeight;
// both paint functions call it first.
void TacDialogWnd::RefreshGeometry() {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  m_dlgRect = WndRect;
  m_dlgWidth = WndSize.x;
  m_dlgHeight = WndSize.y;
}

}  // namespace skin
