/*
 * Takes over a push button's messages so that changes of its look end in one complete skinned
 * picture. A handler typically lets the base process the message with redrawing held, then marks
 * the cache stale and sends WM_PAINT to the window. Painting rebuilds the cache in layers
 * (background, corners, caption, glyph, disabled look) and copies it out. Mouse moves set or clear
 * the manager's hot window, while the enter and leave commands keep the MouseOver flag and the
 * glow.
 */
#include "skin/adapters/acBtnWnd.h"

#include "classlib/controls/Control.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/controls/Button.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/CodePage.h"
#include "platform/window/Activation.h"
#include "platform/window/Cursors.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/ButtonCaption.h"
#include "skin/adapters/DisabledLook.h"
#include "skin/adapters/WindowFont.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlGlow.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

// Both positions are in screen coordinates; if either cannot be read, the cursor counts as
// outside.
bool CursorInside(win::HWND Wnd) {
  win::POINT cursor;
  win::RECT r;
  return win::GetCursorPos(&cursor) && win::GetWindowRect(Wnd, &r) && PointInRect(r, cursor);
}

}  // namespace

void TacBtnWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_PAINT:
      if (!ColorsApplied) TacMainWnd::ApplySkinColors();
      PaintButton(Message);
      return;
    case win::WM_PRINT: PaintButton(Message); return;
    case win::WM_ERASEBKGND:
    case win::WM_NCPAINT:
    // For WM_ERASEBKGND a result of 1 says that the background is done, so the system does not
    // erase under the picture.
    case win::WM_UPDATEUISTATE: Message.Result = 1; return;
    case win::WM_MOVE: OnMove(Message); return;
    case win::WM_SETFOCUS: OnSetFocus(Message); return;
    case win::WM_KILLFOCUS: OnKillFocus(Message); return;
    case win::WM_ENABLE:
    case win::WM_SETTEXT: OnVisibleChange(Message); return;
    case win::BM_SETSTATE: OnSetState(Message); return;
    case win::WM_MOUSEMOVE:
      TacMainWnd::AdapterWndProc(Message);
      TrackHotWindow();
      return;
    default:
      if (IsSkinCommand(Message.Msg)) return OnSkinCommand(Message);
      TacMainWnd::AdapterWndProc(Message);
  }
}

void TacBtnWnd::OnSkinCommand(cl::TMessage& Message) {
  switch (SkinCommandCode(Message.WParam)) {
    case CmdMouseEnter: OnMouseEnter(Message); return;
    case CmdMouseLeave: OnMouseLeave(Message); return;
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacBtnWnd::OnMouseEnter(cl::TMessage& Message) {
  // A repeated enter command while MouseOver is set changes nothing here and just goes on to the
  // base.
  if (!SkinData->MouseOver && IsHotWindow(Handle)) {
    // The hot window may be stale: a button the cursor has already left takes nothing from it.
    if (!CursorInside(Handle)) return;
    SkinData->MouseOver = true;
    // PaintButton copies nothing while RefreshUpdating reports an update, so the updating state is
    // dropped before the repaint.
    SkinData->SetUpdating(false);
    Repaint();
    UpdateGlow(*SkinData, false, Handle);
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacBtnWnd::OnMouseLeave(cl::TMessage& Message) {
  if (SkinData->MouseOver) {
    ClearGlows();
    SkinData->MouseOver = false;
    SkinData->SetUpdating(false);
    Repaint();
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacBtnWnd::OnMove(cl::TMessage& Message) {
  // Only a see-through button shows what moved behind it.
  if (const TsGeneralData* section = SkinData->Section()) {
    if (section->Transparency > 0 || (section->HotTransparency > 0 && IsHotOrFocused(SkinData))) Repaint();
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacBtnWnd::OnSetFocus(cl::TMessage& Message) {
  // A disabled button swallows the message: the base does not see it and the focused look is not
  // taken.
  if (!win::IsWindowEnabled(Handle)) return;
  FrozenPass(Message);
  SkinData->Focused = true;
  Repaint();
}

void TacBtnWnd::OnKillFocus(cl::TMessage& Message) {
  if (!win::IsWindowEnabled(Handle)) return TacMainWnd::AdapterWndProc(Message);
  FrozenPass(Message);
  SkinData->Focused = false;
  Repaint();
}

void TacBtnWnd::OnVisibleChange(cl::TMessage& Message) {
  // Ending a hold with WM_SETREDRAW 1 makes a hidden window visible by default, so a hidden button
  // goes straight to the base, without hold or repaint.
  if (!win::IsWindowVisible(Handle)) return TacMainWnd::AdapterWndProc(Message);
  FrozenPass(Message);
  Repaint();
}

void TacBtnWnd::OnSetState(cl::TMessage& Message) {
  if (!win::IsWindowVisible(Handle)) return TacMainWnd::AdapterWndProc(Message);
  {
    // The inner block ends the hold before Repaint, so WM_PAINT is sent with redrawing on again.
    const TRedrawHold held(Handle);
    PassOn(Message);
  }
  Repaint();
}

void TacBtnWnd::TrackHotWindow() {
  TsSkinManager* manager = HotWindowKeeper(Handle);
  if (!manager) return;
  if (CursorInside(Handle)) {
    if (manager->HotWindow() != Handle) manager->SetHotWindow(Handle);
  } else if (manager->HotWindow() == Handle) {
    // The button withdraws only its own claim: if another window has become hot meanwhile, that
    // one must stay.
    manager->SetHotWindow(nullptr);
  }
}

void TacBtnWnd::FrozenPass(cl::TMessage& Message) {
  const TRedrawHold held(Handle);
  TacMainWnd::AdapterWndProc(Message);
}

void TacBtnWnd::Repaint() {
  SkinData->BGChanged = true;
  // Sent, not posted, so the new picture is made before this returns. Nothing need be invalid at
  // that moment, in which case the DC from BeginPaint is clipped to nothing; PaintButton therefore
  // draws through a DC of its own.
  win::SendMessageA(Handle, win::WM_PAINT, 0, 0);
}

void TacBtnWnd::PaintButton(cl::TMessage& Message) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  win::PAINTSTRUCT ps;
  // Called even when an update keeps the picture from being drawn: the pair validates the window,
  // and without it the system would go on sending WM_PAINT.
  win::BeginPaint(Handle, &ps);
  if (!RefreshUpdating()) {
    const TAdapterDc dc(Handle, reinterpret_cast<win::HDC>(Message.WParam), TAdapterDcArea::Client);
    SkinData->BGChanged = true;
    PrepareCache();
    win::BitBlt(dc.Dc(), 0, 0, Cache().Width(), Cache().Height(), Cache().Canvas()->Handle(), 0, 0, win::SRCCOPY);
  }
  win::EndPaint(Handle, &ps);
}

void TacBtnWnd::PrepareCache() {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  CacheRef parent;
  GetParentCacheWnd(Handle, parent);
  SkinData->PrepareCacheBitmap();
  Cache().SetSize(WndSize.x, WndSize.y);
  const int state = ButtonState();
  PaintControlItem(*SkinData, parent, true, state, {0, 0, WndSize.x, WndSize.y}, ParentPos, &Cache(), true);
  FillTransparentCorners(*SkinData, state, *this);
  DrawCaption();
  DrawGlyph();
  // Comes last so that the disabled look covers the caption and the glyph as well as the
  // background.
  if (!win::IsWindowEnabled(Handle)) ApplyDisabledLook(Cache(), parent, ParentPos);
  SkinData->BGChanged = false;
}

bool TacBtnWnd::IsPushed() const { return (win::SendMessageA(Handle, win::BM_GETSTATE, 0, 0) & win::BST_PUSHED) != 0; }

int TacBtnWnd::ButtonState() {
  if (IsPushed()) {
    ClearGlows();
    return 2;
  }
  // Tested after the pushed state, so a button that is disabled while still pushed gives 2, not 0.
  if (!win::IsWindowEnabled(Handle)) return 0;
  return win::GetFocus() == Handle || IsHotWindow(Handle) || IsDefaultButton() ? 1 : 0;
}

bool TacBtnWnd::IsDefaultButton() const {
  // A foreign window is taken at its lowest style bit, as its dialog may use any of the push types.
  if (IsOwned()) return (Style() & win::BS_TYPEMASK) == win::BS_DEFPUSHBUTTON;
  // The owned case compares the whole type, so BS_OWNERDRAW, which is 11, does not match 1; here
  // 11 & 1 is 1 and the button counts as default.
  return (Style() & win::BS_DEFPUSHBUTTON) != 0;
}

void TacBtnWnd::DrawCaption() {
  // The font must be in the canvas before CaptionRect is asked, as the caption is measured on that
  // canvas.
  TakeAdapterFont(*Cache().Canvas()->Font(), *SkinData, Handle);
  const cl::TRect r = CaptionRect();
  DrawCaptionText(r, ButtonCaptionFlags(Style()));
  const TsGeneralData* section = SkinData->Section();
  const bool focused = (win::SendMessageA(Handle, win::BM_GETSTATE, 0, 0) & win::BST_FOCUS) != 0;
  if (win::IsWindowEnabled(Handle) && focused && !WndText.empty() && section && section->ShowFocus) {
    DrawDottedFrame(Cache().Canvas(), {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
  }
}

win::SIZE TacBtnWnd::CaptionExtent() {
  win::RECT r{0, 0, MaxCaptionWidth(), 0};
  const std::string text = CaptionText();
  win::DrawTextA(Cache().Canvas()->Handle(), text.c_str(), static_cast<int>(text.size()), &r,
                 ButtonExtentFlags(Style()));
  return {r.right - r.left, r.bottom - r.top};
}

cl::TRect TacBtnWnd::CaptionRect() { return ButtonCaptionRect(WndSize, CaptionExtent(), ButtonState() == 2); }

void TacBtnWnd::DrawCaptionText(const cl::TRect& R, unsigned Flags) {
  // With a clear brush the text goes over the skinned background instead of filling a box behind
  // itself.
  Cache().Canvas()->Brush()->SetStyle(cl::bsClear);
  DrawControlText(Cache().Canvas(), CaptionText().c_str(), true, R, Flags, *SkinData, ButtonState() != 0);
}

int TacBtnWnd::MaxCaptionWidth() { return ButtonMaxCaptionWidth(WndSize.x, !WndText.empty(), GlyphSize().cx); }

bool TacBtnWnd::IsOwned() const { return SkinData->OwnerControl != nullptr; }

std::string TacBtnWnd::CaptionText() const { return win::WideToAnsi(WndText); }

}  // namespace skin
