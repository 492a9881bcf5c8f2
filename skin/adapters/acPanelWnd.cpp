/*
 * Paints panels and other container controls from a cached picture that holds background, bevels
 * and caption. AdapterWndProc turns WM_PAINT into an erase, which leads to PaintPanel; that
 * rebuilds the cache through PrepareCache when it is stale and copies the client part to the
 * screen. PaintFrame copies only the border strips, from the cache as it stands. BGChanged is the
 * shared signal: whoever alters the look sets it, and PrepareCache clears it. WndRect must be
 * refreshed by GetParentOffset before FrameWidth is used.
 */
#include "skin/adapters/acPanelWnd.h"

#include <memory>

#include "classlib/extctrls/Panel.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/system/CodePage.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/adapters/WindowState.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/CacheBlits.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/GraphicChildren.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// A single border shows on the panel's window as a frame of its own.
bool PanelHasBorder(cl::TPanel& Panel) {
  // A panel without a window has no styles to read and counts as borderless.
  if (!Panel.HandleAllocated()) return false;
  const win::HWND wnd = Panel.Handle();
  return (win::GetWindowLongA(wnd, win::GWL_STYLE) & win::WS_BORDER) ||
         (win::GetWindowLongA(wnd, win::GWL_EXSTYLE) & win::WS_EX_CLIENTEDGE);
}

}  // namespace

// Two opposite bevels look like a group box; otherwise the outer bevel decides. Without an outer
// bevel the window's border does: bvNone with WS_BORDER gives "PANEL_LOW", without a border
// "CHECKBOX".
const char* PanelSectionForBevels(cl::TPanel& Panel) {
  switch (Panel.BevelOuter()) {
    case cl::bvLowered: return Panel.BevelInner() == cl::bvRaised ? "GROUPBOX" : "PANEL_LOW";
    case cl::bvRaised: return Panel.BevelInner() == cl::bvLowered ? "GROUPBOX" : "PANEL";
    default: return PanelHasBorder(Panel) ? "PANEL_LOW" : "CHECKBOX";
  }
}

// Null when there is no skin state or the owner is not a windowed control, so callers that can
// meet either case test the result.
cl::TWinControl* TacPanelWnd::Owner() const {
  return dynamic_cast<cl::TWinControl*>(SkinData ? SkinData->OwnerControl : nullptr);
}

cl::TPanel* TacPanelWnd::Panel() const { return dynamic_cast<cl::TPanel*>(Owner()); }

void TacPanelWnd::Create(const TacCreateParams& Params) {
  TacMainWnd::Create(Params);
  // The base creation has to run first, since Panel() finds the owner through SkinData. A non-null
  // panel also proves that SkinData is set; other containers skip this step.
  if (cl::TPanel* panel = Panel()) SkinData->SetSkinSection(PanelSectionForBevels(*panel));
}

void TacPanelWnd::AdapterWndProc(cl::TMessage& Message) {
  cl::TWinControl* owner = Owner();
  // An owner that cannot hold controls gets only the base handling; a window with no owner control
  // goes on to the tests below.
  if (owner && !(owner->ControlStyle() & cl::csAcceptsControls)) return TacMainWnd::AdapterWndProc(Message);
  if (IsSkinCommand(Message.Msg)) return OnSkinCommand(Message);
  if (!IsSkinned(SkinData, false)) return TacMainWnd::AdapterWndProc(Message);
  switch (Message.Msg) {
    case win::WM_NCPAINT:
      PaintFrame(nullptr);
      Message.Result = 0;
      return;
    case win::WM_PAINT: PaintThroughErase(); return;
    case win::WM_ERASEBKGND:
      PaintPanel(reinterpret_cast<win::HDC>(Message.WParam));
      Message.Result = 1;
      return;
    case win::WM_UPDATEUISTATE: Message.Result = 1; return;
    case win::WM_PRINT:
      // Client part before frame: PaintPanel may rebuild the cache, and PaintFrame only copies
      // from it.
      PaintPanel(reinterpret_cast<win::HDC>(Message.WParam));
      PaintFrame(reinterpret_cast<win::HDC>(Message.WParam));
      return;
    case win::WM_SETTEXT: return OnSetText(Message);
    case win::WM_PARENTNOTIFY: {
      const int what = win::LOWORD(Message.WParam);
      TacMainWnd::AdapterWndProc(Message);
      // The new child is dealt with after the base adapter and the control have handled its
      // creation.
      if (what == win::WM_CREATE) AddToAdapter(SkinData->OwnerControl);
      return;
    }
    default: break;
  }
  TacMainWnd::AdapterWndProc(Message);
  if (Message.Msg == win::WM_WINDOWPOSCHANGING) win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
}

void TacPanelWnd::OnSkinCommand(cl::TMessage& Message) {
  switch (SkinCommandCode(Message.WParam)) {
    case CmdIsHandled: Message.Result = 1; return;
    case CmdGetApplication: Message.Result = reinterpret_cast<win::LRESULT>(cl::Application); return;
    case CmdSetNewSkin: BroadcastSkinChange(SkinData->OwnerControl, Handle, Message); break;
    case CmdRemoveSkin:
      // The state is marked unskinned before the base adapter handles the removal, so a paint
      // arriving meanwhile no longer takes the skinned branch. Dropping csOpaque stops the control
      // from claiming that it covers its whole area.
      SkinData->SkinIndex = -1;
      if (cl::TControl* owner = SkinData->OwnerControl) owner->SetControlStyle(owner->ControlStyle() & ~cl::csOpaque);
      break;
    case CmdUpdateFinished:
      // Painting was held back until now, so client area and frame are both asked for again.
      SkinData->SetUpdating(false);
      win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME);
      return;
    case CmdPrepareCache: return;
    default: break;
  }
  TacMainWnd::AdapterWndProc(Message);
}

void TacPanelWnd::OnSetText(cl::TMessage& Message) {
  if (!win::IsWindowVisible(Handle)) return TacMainWnd::AdapterWndProc(Message);
  {
    // The old caption must not flash before the new one is drawn.
    const TRedrawHold held(Handle);
    TacMainWnd::AdapterWndProc(Message);
  }
  // The inner block has ended the redraw hold by now. The caption is part of the cache, so without
  // this flag the WM_PAINT sent next would copy the old text again.
  SkinData->BGChanged = true;
  win::SendMessageA(Handle, win::WM_PAINT, 0, 0);
}

// Half the difference between window and client width: a 200-pixel window with a 196-pixel client
// area has a frame of 2. It relies on WndRect being current and on equal frames left and right.
int TacPanelWnd::FrameWidth() const {
  win::RECT client{};
  win::GetClientRect(Handle, &client);
  return (RectWidth(WndRect) - RectWidth(client)) / 2;
}

void TacPanelWnd::PaintPanel(win::HDC DC) {
  cl::TWinControl* panel = Owner();
  // Nothing is painted for a control being destroyed, or while its parent is still being created.
  if (!panel || (panel->ComponentState() & cl::csDestroying)) return;
  if (panel->Parent() && (panel->Parent()->ControlState() & cl::csCreating)) return;
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  const TAdapterDc adapterDc(Handle, DC, TAdapterDcArea::Client);
  const win::HDC dc = adapterDc.Dc();
  // Paired with RestoreDC at the end, so that a DC handed in by the caller gets its clipping and
  // selected objects back.
  const int saved = win::SaveDC(dc);
  if (!RefreshUpdating()) {
    // Read before ChildPaintPending is overwritten below: a partial paint last time forces a
    // rebuild this time.
    const bool stale = SkinData->ChildPaintPending || SkinData->BGChanged;
    win::RECT clip{};
    win::GetClipBox(dc, &clip);
    // Set when the panel shows its parent's background and the clip box is not the panel's full
    // size. A 200 x 100 panel clipped to 200 x 40 stays pending, and its next paint rebuilds the
    // cache.
    SkinData->ChildPaintPending =
        NeedsParentBg(SkinData) && !(RectWidth(clip) == panel->Width() && RectHeight(clip) == panel->Height());
    if (stale) PrepareCache();
    const int b = FrameWidth();
    // The cache includes the frame, so the client part starts b pixels in: a 200 x 100 panel with
    // b = 2 uses {2, 2, 198, 98}.
    BlitCacheExcludingControls(panel, *SkinData, {b, b, 0, 0}, {b, b, panel->Width() - b, panel->Height() - b}, dc,
                               true, 0, 0);
    PaintGraphicChildren(dc, panel, {0, 0});
    RefreshChildControls(panel);
  }
  win::RestoreDC(dc, saved);
}

void TacPanelWnd::PrepareCache() {
  cl::TWinControl* panel = Owner();
  SkinData->PrepareCacheBitmap();
  Cache().SetSize(panel->Width(), panel->Height());
  CacheRef parent;
  GetParentCache(*SkinData, parent);
  // A see-through panel shows a picture beside it on the parent, not the parent's face.
  const std::unique_ptr<cl::TBitmap> behind = PaintedBehind(*panel, parent);
  // The negative offsets cancel the Left and Top given to PaintControlItem, because this bitmap
  // starts at the panel's own corner. The reference does not own the bitmap, so behind has to live
  // until that call is done.
  if (behind) parent = MakeCacheRef(behind.get(), -panel->Left(), -panel->Top());
  PaintControlItem(*SkinData, parent, true, 0, {0, 0, panel->Width(), panel->Height()}, {panel->Left(), panel->Top()},
                   &Cache(), false);
  win::RECT client{};
  win::GetClientRect(Handle, &client);
  // Other containers of the panels list have no bevels: their caption takes the whole client area.
  int inset = 0;
  // Each bevel in use adds its width: with both present and BevelWidth 2 the caption area shrinks
  // by 4 on each side.
  if (cl::TPanel* bevelled = Panel()) {
    if (bevelled->BevelOuter() != cl::bvNone) inset += bevelled->BevelWidth();
    if (bevelled->BevelInner() != cl::bvNone) inset += bevelled->BevelWidth();
  }
  DrawCaption({client.left + inset, client.top + inset, client.right - inset, client.bottom - inset},
              *Cache().Canvas());
  SkinData->BGChanged = false;
}

void TacPanelWnd::DrawCaption(cl::TRect R, cl::TCanvas& Canvas) {
  cl::TWinControl* panel = Owner();
  Canvas.SetFont(panel->Font());
  // A clear brush keeps the background already in the cache visible behind the letters.
  Canvas.Brush()->SetStyle(cl::bsClear);
  const int th = Canvas.TextHeight("W");
  // Centres one line by hand, with "W" giving its height: from 0 to 100 with a height of 16, the
  // text runs from 42 to 58. The top must be worked out first, as it needs the old bottom.
  R.top = (R.top + R.bottom - th) / 2;
  R.bottom = R.top + th;
  DrawControlText(&Canvas, win::WideToAnsi(WndText).c_str(), panel->Enabled(), R, win::DT_CENTER | win::DT_VCENTER,
                  *SkinData, false);
}

void TacPanelWnd::PaintFrame(win::HDC DC) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  const int b = FrameWidth();
  // A panel without a frame has nothing outside its client area to paint.
  if (b <= 0) return;
  const TAdapterDc dc(Handle, DC);
  BlitFrameStrips(dc.Dc(), 0, 0, WndSize.x, WndSize.y, Cache().Canvas()->Handle(), 0, 0, b);
}

}  // namespace skin
