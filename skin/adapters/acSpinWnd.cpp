/*
 * Paints an up-down control as two buttons and keeps their hot and pressed looks in step with the
 * mouse. Mouse messages update Pressed or the manager's hot window, then cause a repaint;
 * PaintSpin works out both halves' states from the cursor's position at that moment, so no hot
 * half is remembered between paints. PrepareCache then builds the picture from FirstState and
 * SecondState, which must therefore be set before it runs.
 */
#include "skin/adapters/acSpinWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "platform/ScopeGuard.h"
#include "platform/commctrl/UpDown.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/CenteredGlyph.h"
#include "skin/adapters/SpinHalves.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/RectUtils.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/sCommonData.h"

namespace skin {
bool TacSpinWnd::IsVertical() const { return !(win::GetWindowLongW(Handle, win::GWL_STYLE) & win::UDS_HORZ); }

void TacSpinWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_PAINT: PaintSpin(Message); return;
    case win::WM_ERASEBKGND:
    case win::WM_NCPAINT: Message.Result = 0; return;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
      // Pressed changes before the message goes on, so a paint during the control's own handling
      // already shows it. That handling may let the adapter go, hence the Detached test before the
      // repaint.
      Pressed = Message.Msg == win::WM_LBUTTONDOWN;
      TacMainWnd::AdapterWndProc(Message);
      if (!Detached) win::SendMessageW(Handle, win::WM_PAINT, 0, 0);
      return;
    case win::WM_MOUSELEAVE:
      win::InvalidateRect(Handle, nullptr, win::FALSE);
      // Only this window's own hot state is cleared; another window may have become hot in the
      // meantime.
      if (TsSkinManager* manager = HotWindowKeeper(Handle); manager && manager->HotWindow() == Handle)
        manager->SetHotWindow(nullptr);
      break;
  }
  TacMainWnd::AdapterWndProc(Message);
  if (Message.Msg == win::WM_MOUSEMOVE && !Detached) TrackHotHalf();
}

void TacSpinWnd::TrackHotHalf() {
  // The up-down asks for no leave of its own; without one the hot half would stay lit.
  win::TRACKMOUSEEVENT track{sizeof(track), win::TME_LEAVE, Handle, 0};
  win::TrackMouseEvent(&track);
  TsSkinManager* manager = HotWindowKeeper(Handle);
  if (!manager) return;
  cl::TPoint cursor;
  win::GetCursorPos(&cursor);
  if (PointInRect(WndRect, cursor)) {
    // Becoming hot and being hot already are separate cases: moving from one half to the other
    // does not change the hot window, so the repaint has to be sent directly.
    if (manager->HotWindow() != Handle)
      manager->SetHotWindow(Handle);
    else
      win::SendMessageW(Handle, win::WM_PAINT, 0, 0);
  } else if (manager->HotWindow() == Handle) {
    manager->SetHotWindow(nullptr);
  }
}

void TacSpinWnd::PaintSpin(cl::TMessage& Message) {
  // Comes first because ButtonsOnScreen reads WndRect and WndSize.
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  cl::TPoint cursor;
  win::GetCursorPos(&cursor);
  const SpinStates states = SpinStatesAt(cursor, ButtonsOnScreen(), IsVertical(), Pressed);
  FirstState = states.First;
  SecondState = states.Second;
  win::PAINTSTRUCT ps;
  win::BeginPaint(Handle, &ps);
  // Ends the paint on the early return below as well. Being declared before the adapter's DC, it
  // runs after that DC is released.
  const win::ScopeGuard endPaint([&] { win::EndPaint(Handle, &ps); });
  SkinData->SetUpdating(SkinData->Updating());
  if (SkinData->UpdatingFlag()) return;
  // Drawing uses this DC and not the one of BeginPaint, whose clipping would be empty for a
  // WM_PAINT sent directly with no update region.
  const TAdapterDc dc(Handle, reinterpret_cast<win::HDC>(Message.WParam), TAdapterDcArea::Client);
  SkinData->BGChanged = true;
  PrepareCache();
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  win::BitBlt(dc.Dc(), 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

// With LeftInset 2 an 18 wide window has its buttons from 2 to 18. An inset of 30 is cut to 18,
// which leaves the buttons no width but never a negative one.
cl::TRect TacSpinWnd::ButtonsRect() const { return {IntMin(LeftInset, WndSize.x), 0, WndSize.x, WndSize.y}; }

cl::TRect TacSpinWnd::ButtonsOnScreen() const {
  cl::TRect r = WndRect;
  r.left += ButtonsRect().left;
  return r;
}

void TacSpinWnd::PrepareCache() {
  const TsSkinManager* manager = SkinData->SkinManager();
  if (!manager) return;
  // A section the skin does not have is replaced by BUTTON, and the replacement stays set in
  // SkinData.
  if (manager->Skin().FindSectionIndex(SkinData->SkinSection()) < 0) SkinData->SetSkinSection("BUTTON");
  BackgroundQuery query;
  QueryParentBackgroundWnd(query, ParentWnd, false);
  CacheRef ref;
  BackgroundToCacheRef(query, ref);
  SkinData->PrepareCacheBitmap();
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  cache.SetSize(WndSize.x, WndSize.y);
  const bool vertical = IsVertical();
  const cl::TRect buttons = ButtonsRect();
  // The halves do not cover the inset strip, so without this copy it would hold whatever the
  // bitmap contained.
  if (buttons.left > 0) CopyParentBackground(cache, ParentWnd, ParentPos, {0, 0, buttons.left, WndSize.y});
  SpinHalves halves = SpinHalvesOf(RectWidth(buttons), RectHeight(buttons), vertical);
  // SpinHalvesOf gets only a width and a height, so its halves start at 0 and are moved right past
  // the inset.
  halves.First = MovedRect(halves.First, buttons.left, 0);
  halves.Second = MovedRect(halves.Second, buttons.left, 0);
  const TConstData* glyphs = nullptr;
  // The arrows come from the default manager's skin, even when the buttons use another manager.
  // Without a default manager the buttons are painted with no arrows.
  if (const TsSkinManager* defaultManager = TsSkinManager::DefaultManager()) glyphs = &defaultManager->Skin().ConstData;
  const auto paintHalf = [&](const cl::TRect& half, int state, bool first) {
    // The half's place in the parent, which lines up the background behind it: ParentPos (40, 10)
    // and a half at (2, 11) give (42, 21).
    const cl::TPoint offset{ParentPos.x + half.left, ParentPos.y + half.top};
    PaintControlItem(*SkinData, ref, true, state, half, offset, &cache, true);
    if (!glyphs) return;
    const int glyph = vertical ? (first ? glyphs->GlyphScrollTop : glyphs->GlyphScrollBottom)
                               : (first ? glyphs->GlyphScrollLeft : glyphs->GlyphScrollRight);
    DrawCenteredGlyph(cache, TsSkinManager::DefaultManager()->Skin(), glyph, state, half);
  };
  paintHalf(halves.First, FirstState, true);
  paintHalf(halves.Second, SecondState, false);
}

}  // namespace skin
