/*
 * Handles the messages of a combo box's list window: the items stay the list's own drawing, while
 * the frame and the scroll bars are painted here. AdapterWndProc sorts the messages, handing some
 * on untouched, giving the non-client, button-release and print ones to handlers, and leaving the
 * rest to TacEditWnd. Painting starts in PrepareListCache, whose bitmap is copied as thin strips
 * along the window's edges before the bars go on top. Mouse presses and releases are hit-tested
 * first, and the answer decides whether BarWndProc gets them. SimpleList switches both the look of
 * the cache and the handling of the mouse capture.
 */
#include "skin/adapters/acComboListWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Brush.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Pen.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/ScrollBarInput.h"
#include "skin/adapters/ScrollBarPainting.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/WindowTheme.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// The frame widths copied from the cache: two pixels on the screen, three when printed.
constexpr int ScreenFrameWidth = 2;
constexpr int PrintFrameWidth = 3;

win::POINT PointOf(win::LPARAM LParam) { return {win::GET_X_LPARAM(LParam), win::GET_Y_LPARAM(LParam)}; }

// The casts keep the low 16 bits, so a point left of or above the primary screen survives: x = -5
// is stored as 0xFFFB, and GET_X_LPARAM reads it back as -5.
win::LPARAM LParamOf(const win::POINT& P) {
  return win::MAKELPARAM(static_cast<win::WORD>(P.x), static_cast<win::WORD>(P.y));
}

bool IsScrollBarHit(win::LRESULT Hit) { return Hit == win::HTHSCROLL || Hit == win::HTVSCROLL; }

}  // namespace

void TacComboListWnd::Create(const TacCreateParams& Params) {
  TacEditWnd::Create(Params);
  // Two null strings give the window back its default visual style. The procedure pointer is
  // tested because it can be null.
  if (Handle && !Params.Repaint && SetWindowThemeProc) SetWindowThemeProc(Handle, nullptr, nullptr);
  // Both flags are reset on creation, so SimpleList has to be set after Create, not before it.
  SimpleList = false;
  ListTracking = false;
}

// A missing SkinData counts as having no control, and the answer then rests on SimpleList alone.
bool TacComboListWnd::KeepsCaptureOnRelease() const { return !(SkinData && SkinData->OwnerControl) && !SimpleList; }

void TacComboListWnd::PrepareListCache() {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  if (SimpleList) {
    // The edit's CmdPrepareCache case answers this command and builds the cache the edit's way.
    SendSkinCommand(Handle, CmdPrepareCache, 0);
    return;
  }
  win::RECT r{};
  win::GetWindowRect(Handle, &r);
  SkinData->RefreshSkinIndexes();
  // Must come before the drawing: for a list without an owner control this sets ListBgColor and
  // ListFrameColor. It also sets BGChanged, which is cleared below once the bitmap is up to date.
  ApplySkinColors();
  if (!SkinData->CacheBitmap) return;
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  cache.SetSize(r.right - r.left, r.bottom - r.top);
  cl::TCanvas& canvas = *cache.Canvas();
  canvas.Brush()->SetStyle(cl::bsSolid);
  canvas.Brush()->SetColor(ListBgColor);
  canvas.Pen()->SetColor(ListFrameColor);
  canvas.Rectangle(0, 0, cache.Width(), cache.Height());
  SkinData->BGChanged = false;
}

void TacComboListWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    // These do not pass through TacEditWnd::AdapterWndProc, so its erase handling and late colour
    // setting are not applied to the list here.
    case win::WM_ERASEBKGND:
    case win::WM_HSCROLL:
    case win::WM_VSCROLL: PassOn(Message); return;
    case win::WM_NCCALCSIZE: Message.Result = HandleNcCalcSize(*this, Handle, Message.WParam, Message.LParam); return;
    case win::WM_NCPAINT: OnNcPaint(Message); return;
    case win::WM_NCLBUTTONDOWN:
    case win::WM_NCLBUTTONDBLCLK: OnNcLButtonDown(Message); return;
    case win::LBCB_STARTTRACK: ListTracking = true; break;
    case win::LBCB_ENDTRACK:
      ListTracking = false;
      if (SkinData) SkinData->BGChanged = true;
      break;
    case win::WM_LBUTTONUP: OnLButtonUp(Message); return;
    case win::WM_PRINT:
    case win::WM_PRINTCLIENT:
      if (Message.WParam && win::IsWindowVisible(Handle)) {
        OnPrint(Message);
        return;
      }
      break;
  }
  TacEditWnd::AdapterWndProc(Message);
  // Done after the inherited handling, so that the bars are brought in line with the new position
  // and size.
  if (Message.Msg == win::WM_WINDOWPOSCHANGED) UpdateScrollBars(*this, true);
}

void TacComboListWnd::OnNcPaint(cl::TMessage& Message) {
  // While InScrollMessage is set the edit's painter does the work; it rebuilds the cache only if
  // BGChanged is set, whereas the code below rebuilds it at each frame paint.
  if (InScrollMessage) return TacEditWnd::AdapterWndProc(Message);
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  PrepareListCache();
  if (!ForeignDialog) FillTransparentCorners(*SkinData, 0, *this);
  if (!SkinData->CacheBitmap) return;
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  {
    const TAdapterDc dc(Handle);
    const win::DcStateSaver saved(dc.Dc());
    // For a drop-down list the two pixels are the outline and one pixel of ListBgColor inside it.
    BlitFrameStrips(dc.Dc(), 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, ScreenFrameWidth);
    PaintScrollBars(*this, Handle, dc.Dc(), -1);
    Message.Result = 0;
  }
  if (SimpleList) PaintStripBelowList();
}

win::LRESULT TacComboListWnd::HitTest(win::LPARAM ScreenPoint) {
  // The question goes to BarWndProc as a message built here, not through the window's message
  // queue.
  cl::TMessage hit{win::WM_NCHITTEST, 0, ScreenPoint, 0};
  BarWndProc(hit);
  return hit.Result;
}

// A press on the frame outside the bars goes nowhere: the list's own procedure would take it for a
// press on its bar.
void TacComboListWnd::OnNcLButtonDown(cl::TMessage& Message) {
  // A non-client press carries its hit code in WParam; the bars' own answer replaces it, so
  // BarWndProc acts on the part that was hit.
  Message.WParam = static_cast<win::WPARAM>(HitTest(Message.LParam));
  if (IsScrollBarHit(static_cast<win::LRESULT>(Message.WParam))) BarWndProc(Message);
}

// The release arrives in client coordinates; the hit test wants the screen point under it.
void TacComboListWnd::OnLButtonUp(cl::TMessage& Message) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  win::POINT p = PointOf(Message.LParam);
  win::ClientToScreen(Handle, &p);
  const win::LRESULT hit = HitTest(LParamOf(p));
  // Hits other than the two bars pass this test too, so a release over the frame also ends in
  // BarWndProc.
  if (hit != win::HTNOWHERE && hit != win::HTCLIENT) {
    BarWndProc(Message);
    // A dropped list needs the capture to notice clicks outside it, so only the permanent list
    // gives it up here.
    if (SimpleList) win::ReleaseCapture();
    return;
  }
  PassOn(Message);
  win::ReleaseCapture();
}

void TacComboListWnd::OnPrint(cl::TMessage& Message) {
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  PrepareListCache();
  PassOn(Message);
  if (Message.Msg == win::WM_PRINTCLIENT) return;
  // An empty list, or an error answer, ends the work here with neither strips nor bars painted.
  if (win::SendMessageA(Handle, win::LB_GETCOUNT, 0, 0) < 1) return;
  if (TrackState().PressedPart == PartNone && !ListTracking && SkinData->CacheBitmap) {
    cl::TBitmap& cache = *SkinData->CacheBitmap;
    BlitFrameStrips(dc, 0, 0, WndSize.x, WndSize.y, cache.Canvas()->Handle(), 0, 0, PrintFrameWidth);
  }
  PaintScrollBars(*this, Handle, dc, -1);
  Message.Result = 0;
}

void TacComboListWnd::PaintStripBelowList() {
  const win::HWND combo = win::GetParent(Handle);
  BackgroundQuery query;
  QueryParentBackgroundWnd(query, Handle, false);
  if (!combo || query.Kind != BackgroundBitmap || !query.Bitmap) return;
  win::RECT comboRect{}, listRect{}, outerRect{};
  win::GetWindowRect(combo, &comboRect);
  win::GetWindowRect(Handle, &listRect);
  const win::HWND outer = win::GetParent(combo);
  if (outer) win::GetWindowRect(outer, &outerRect);
  // With the combo box from y = 100 to 250 and the list ending at 240, top is 140 and height 10.
  // If the outer window starts at y = 60 and OffsetY is 0, the source row is 100 - 60 + 0 + 140 =
  // 180.
  const int top = listRect.bottom - comboRect.top;
  const int height = (comboRect.bottom - comboRect.top) - top;
  if (height <= 0) return;
  const int srcX = comboRect.left - outerRect.left + query.OffsetX;
  const int srcY = comboRect.top - outerRect.top + query.OffsetY + top;
  const TAdapterDc dc(combo);
  win::BitBlt(dc.Dc(), 0, top, comboRect.right - comboRect.left, height, query.Bitmap->Canvas()->Handle(), srcX, srcY,
              win::SRCCOPY);
}

}  // namespace skin
