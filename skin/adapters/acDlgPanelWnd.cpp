/*
 * Paints a panel window in two parts, client area and frame, both copied from a cache that
 * PrepareCache redraws for the purpose. The picture is made while the background is erased:
 * OnEraseBackground lays down the skin and then lets the previous window procedure draw its
 * content inside the margin, whereas WM_PAINT only marks the window as painted. The colour of
 * PanelControl is kept in step with the skin's global colour along the way. WndRect and WndSize
 * are shared by the painting methods and have to be refreshed through GetParentOffset before
 * FrameWidth is used.
 */
#include "skin/adapters/acDlgPanelWnd.h"

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "platform/Api.h"
#include "platform/gdi/Gdi.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// The dialog panel paints its own content this far inside its edge.
constexpr int kContentMargin = 6;

cl::TColor GlobalColorOf(const TsSkinManager* Manager) {
  return Manager ? GetGlobalColor(Manager->Skin()) : cl::clBtnFace;
}

}  // namespace

void TacDlgPanelWnd::Create(const TacCreateParams& Params) {
  TacMainWnd::Create(Params);
  PanelControl = FindWinControlByHandle(Handle, cl::Application);
  // The class name is compared exactly, so a descendant of TPanel takes the other branch, as does
  // a window for which no control was found.
  if (PanelControl && PanelControl->ClassName() == "TPanel") {
    SetPanelColor(GlobalColorOf(Params.SkinManager));
    SkinData->SetSkinSection("CHECKBOX");
  } else {
    SkinData->SetSkinSection("GROUPBOX");
  }
}

void TacDlgPanelWnd::ApplySkinColors() {
  TacMainWnd::ApplySkinColors();
  SetPanelColor(GlobalColorOf(SkinManager));
}

void TacDlgPanelWnd::SetPanelColor(cl::TColor Color) {
  // The comparison matters because this is also called during WM_PAINT, where setting an unchanged
  // colour again could ask for yet another paint.
  if (PanelControl && PanelControl->Color() != Color) PanelControl->SetColor(Color);
}

void TacDlgPanelWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_UPDATEUISTATE: Message.Result = 1; return;
    case win::WM_SETTEXT:
      if (win::IsWindowVisible(Handle)) SkinData->BGChanged = true;
      break;
    case win::WM_PAINT: {
      SetPanelColor(GlobalColorOf(SkinManager));
      win::PAINTSTRUCT ps;
      // The BeginPaint and EndPaint pair validates the update region; without it Windows would
      // keep sending WM_PAINT. BeginPaint also sends a pending WM_ERASEBKGND, and that is where
      // the drawing happens.
      win::BeginPaint(Handle, &ps);
      win::EndPaint(Handle, &ps);
      return;
    }
    case win::WM_ERASEBKGND: return OnEraseBackground(Message);
    case win::WM_NCPAINT:
      PaintFrame(nullptr);
      Message.Result = 1;
      return;
    case win::WM_PRINT:
      PaintClient(reinterpret_cast<win::HDC>(Message.WParam));
      PaintFrame(reinterpret_cast<win::HDC>(Message.WParam));
      return;
    case win::WM_PARENTNOTIFY: {
      const int what = win::LOWORD(Message.WParam);
      if (what != win::WM_CREATE && what != win::WM_DESTROY) break;
      // The inherited handling runs first; the colour is then set again, and a newly created child
      // leads to AddToAdapter for the owner control.
      TacMainWnd::AdapterWndProc(Message);
      SetPanelColor(GlobalColorOf(SkinManager));
      if (what == win::WM_CREATE && SkinData->OwnerControl) AddToAdapter(SkinData->OwnerControl);
      return;
    }
    case win::WM_THEMECHANGED: SetPanelColor(cl::clBtnFace); break;
    default:
      if (IsSkinCommand(Message.Msg) && SkinCommandCode(Message.WParam) == CmdSetNewSkin)
        BroadcastSkinChange(SkinData->OwnerControl, Handle, Message);
      break;
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacDlgPanelWnd::OnEraseBackground(cl::TMessage& Message) {
  const win::HDC dc = reinterpret_cast<win::HDC>(Message.WParam);
  const int saved = win::SaveDC(dc);
  PaintClient(dc);
  // Confines the content to the inside of the margin: in a 200 by 100 window it may draw from 6, 6
  // to 194, 94. RestoreDC removes this clipping again.
  win::IntersectClipRect(dc, kContentMargin, kContentMargin, WndSize.x - kContentMargin, WndSize.y - kContentMargin);
  win::LPARAM none = 0;
  // WM_PAINT carries the erase DC in WParam, so the content can go to the same DC as the skin
  // below it.
  CallPrevWndProc(win::WM_PAINT, Message.WParam, none);
  win::RestoreDC(dc, saved);
  Message.Result = 1;
}

int TacDlgPanelWnd::FrameWidth() const {
  win::RECT client{};
  win::GetClientRect(Handle, &client);
  // Takes the left and right borders as equal: a window 200 wide with a client area of 196 has a
  // frame of 2. WndRect must be current, or the difference is wrong.
  return (RectWidth(WndRect) - RectWidth(client)) / 2;
}

void TacDlgPanelWnd::PrepareCache() {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  SkinData->PrepareCacheBitmap();
  Cache().SetSize(WndSize.x, WndSize.y);
  CacheRef parent;
  GetParentCacheWnd(Handle, parent);
  PaintControlItem(*SkinData, parent, true, 0, {0, 0, WndSize.x, WndSize.y}, ParentPos, &Cache(), false);
  SkinData->BGChanged = false;
}

void TacDlgPanelWnd::PaintClient(win::HDC DC) {
  if (!IsSkinned(SkinData, false)) return;
  const TAdapterDc adapterDc(Handle, DC, TAdapterDcArea::Client);
  const int saved = win::SaveDC(adapterDc.Dc());
  if (!RefreshUpdating()) {
    PrepareCache();
    // Read after PrepareCache, which has just refreshed WndRect.
    const int b = FrameWidth();
    win::BitBlt(adapterDc.Dc(), b, b, WndSize.x - 2 * b, WndSize.y - 2 * b, Cache().Canvas()->Handle(), b, b,
                win::SRCCOPY);
  }
  win::RestoreDC(adapterDc.Dc(), saved);
}

void TacDlgPanelWnd::PaintFrame(win::HDC DC) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  // The strips cover the frame and the margin together, for example 2 + 6 = 8 pixels on each side.
  const int b = FrameWidth() + kContentMargin;
  if (b <= 0) return;
  SkinData->BGChanged = true;
  PrepareCache();
  const TAdapterDc dc(Handle, DC);
  BlitFrameStrips(dc.Dc(), 0, 0, WndSize.x, WndSize.y, Cache().Canvas()->Handle(), 0, 0, b);
}

}  // namespace skin
