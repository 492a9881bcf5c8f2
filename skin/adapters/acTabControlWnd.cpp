/*
 * Paints a tab control from the skin in place of the control's own drawing. Paint work ends in
 * PaintTabControl, which copies a cached picture of the strip, the unselected tabs and the body to
 * the window, then draws the selected tab into the gap left for it. BGChanged and m_painted
 * together decide whether that cache still holds. Count, selection, rows and tab places are asked
 * of the control by message whenever needed, while sizes come from WndSize, so GetParentOffset has
 * to run before the geometry is used. Skin commands branch off before any of this.
 */
#include "skin/adapters/acTabControlWnd.h"

#include <algorithm>

#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/commctrl/TabControl.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/GraphicChildren.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {

void TacTabControlWnd::Destroy() {
  TacMainWnd::Destroy();
  SpinAdapter.reset();
}

int TacTabControlWnd::TabCount() const {
  return static_cast<int>(win::SendMessageW(Handle, win::TCM_GETITEMCOUNT, 0, 0));
}

// The control answers -1 when no tab is selected, and TabRect then gives an empty rectangle for
// every index.
int TacTabControlWnd::Selection() const {
  return static_cast<int>(win::SendMessageW(Handle, win::TCM_GETCURSEL, 0, 0));
}

// The style is read on each call, so a control switched to another side is painted correctly once
// WM_STYLECHANGED has marked the cache as outdated.
TabSide TacTabControlWnd::Side() const { return TabSideOfStyle(win::GetWindowLongW(Handle, win::GWL_STYLE)); }

TabKind TacTabControlWnd::Kind() const { return TabKindOfStyle(win::GetWindowLongW(Handle, win::GWL_STYLE)); }

TabSkin TacTabControlWnd::CurrentTabSkin() const {
  const TsSkinManager* manager = TsSkinManager::DefaultManager();
  return manager ? TabSkinOf(manager->Skin(), Kind(), Side()) : TabSkin{};
}

namespace {

// The messages that change what the tabs show beyond their places and the selection.
bool ChangesTabLook(win::UINT Msg) {
  // PaintedLook compares only sizes, position, count, selection and the first tab's rectangle. A
  // new caption, font or image list can leave all of these equal, so without BGChanged the old
  // cache would be shown again.
  switch (Msg) {
    case win::TCM_SETIMAGELIST:
    case win::TCM_SETITEMA:
    case win::TCM_SETITEMW:
    case win::TCM_INSERTITEMA:
    case win::TCM_INSERTITEMW:
    case win::TCM_DELETEITEM:
    case win::TCM_DELETEALLITEMS:
    case win::TCM_SETITEMSIZE:
    case win::TCM_SETPADDING:
    case win::TCM_SETMINTABWIDTH:
    case win::WM_SETFONT:
    case win::WM_ENABLE:
    case win::WM_STYLECHANGED: return true;
    default: return false;
  }
}

}  // namespace

void TacTabControlWnd::AdapterWndProc(cl::TMessage& Message) {
  if (IsSkinCommand(Message.Msg)) {
    if (!HandleTabSkinCommand(Message)) TacMainWnd::AdapterWndProc(Message);
    return;
  }
  // Taken before the message runs. The base procedure may end the adapter's hold on the window,
  // which is why Detached is tested as well before AfterBaseProcedure.
  const bool skinned = IsSkinned(SkinData, false);
  // Marked before the base procedure sees the message, so that a repaint it sets off already
  // renders a new cache.
  if (skinned && ChangesTabLook(Message.Msg)) SkinData->BGChanged = true;
  if (skinned) {
    switch (Message.Msg) {
      case win::WM_PAINT: PaintThroughErase(); return;
      case win::WM_ERASEBKGND:
        // A hidden window leaves the switch and gets the base procedure's erase instead.
        if (!win::IsWindowVisible(Handle)) break;
        // During a skin change animation nothing is painted here, yet the message still counts as
        // answered.
        if (!SkinChangeAnimating()) PaintTabControl(Message);
        UpdateSpinChild();
        Message.Result = 0;
        return;
      // Swallowed, so that the base procedure cannot draw a frame over the skinned one.
      case win::WM_NCPAINT: return;
      case win::WM_PRINT:
        UpdateSpinChild();
        PaintTabControl(Message);
        return;
    }
  }
  TacMainWnd::AdapterWndProc(Message);
  if (skinned && !Detached) AfterBaseProcedure(Message);
}

// Runs once the control has taken the new size or selection, so what is asked of it here is
// already up to date.
void TacTabControlWnd::AfterBaseProcedure(const cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_SIZE: {
      UpdateSpinChild();
      // Shrinking in one direction is enough: painted at 300 x 200, a change to 280 x 250
      // invalidates everything, while 320 x 250 does nothing here.
      const int w = win::LOWORD(static_cast<win::DWORD_PTR>(Message.LParam));
      const int h = win::HIWORD(static_cast<win::DWORD_PTR>(Message.LParam));
      // Growing needs only the new parts, which the window invalidates itself.
      if (w < m_painted.Size.x || h < m_painted.Size.y)
        win::RedrawWindow(
            Handle, nullptr, nullptr,
            win::RDW_INVALIDATE | win::RDW_NOINTERNALPAINT | win::RDW_NOERASE | win::RDW_NOCHILDREN | win::RDW_FRAME);
      break;
    }
    // The tab that loses the selection has to enter the cache and the new one has to leave it.
    // LookNow sees the changed selection at the next paint and has the cache rendered again.
    case win::TCM_SETCURSEL: win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_FRAME); break;
    case cl::CM_CONTROLLISTCHANGE: UpdateSpinChild(); break;
  }
}

bool TacTabControlWnd::HandleTabSkinCommand(cl::TMessage& Message) {
  // Skin change commands carry the manager they concern in LParam. CmdGetBackground uses the same
  // field for its query, so own means nothing there.
  const bool own = SkinData && reinterpret_cast<TsSkinManager*>(Message.LParam) == SkinData->SkinManager();
  const bool skinned = IsSkinned(SkinData, false);
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin:
      if (own) HandleControlMessage(Message, SkinData);
      // Passed on whether or not the command concerns this control's manager; only the handling of
      // its own data depends on own.
      BroadcastSkinChange(SkinData ? SkinData->OwnerControl : nullptr, Handle, Message);
      return true;
    case CmdRemoveSkin:
      if (own) {
        HandleControlMessage(Message, SkinData);
        // Comes after HandleControlMessage: if the control is no longer skinned by then, this call
        // frees the spin adapter.
        UpdateSpinChild();
      }
      BroadcastSkinChange(SkinData ? SkinData->OwnerControl : nullptr, Handle, Message);
      if (own)
        win::RedrawWindow(Handle, nullptr, nullptr,
                          win::RDW_INVALIDATE | win::RDW_INTERNALPAINT | win::RDW_ERASE | win::RDW_UPDATENOW |
                              win::RDW_ERASENOW | win::RDW_FRAME);
      return true;
    case CmdRefresh:
      if (own) {
        HandleControlMessage(Message, SkinData);
        win::InvalidateRect(Handle, nullptr, win::TRUE);
        UpdateSpinChild();
      }
      BroadcastSkinChange(SkinData ? SkinData->OwnerControl : nullptr, Handle, Message);
      return true;
    case CmdUpdateFinished:
      // False sends the command on to the base procedure, as AdapterWndProc does with whatever is
      // not answered here.
      if (!skinned) return false;
      SkinData->SetUpdating(false);
      win::InvalidateRect(Handle, nullptr, win::TRUE);
      return true;
    case CmdIsHandled: Message.Result = 1; return true;
    case CmdGetUpdating:
      if (!skinned) return false;
      Message.Result = SkinData->UpdatingFlag() ? 1 : 0;
      return true;
    case CmdQueryContainer:
      Message.Result = reinterpret_cast<win::LRESULT>(SkinData ? SkinData->SkinManager() : nullptr);
      return true;
    case CmdGetBackground:
      if (!skinned) return false;
      AnswerBackgroundQuery(*SkinData, *reinterpret_cast<BackgroundQuery*>(Message.LParam), false, Handle);
      return true;
  }
  return false;
}

void TacTabControlWnd::UpdateSpinChild() {
  // An unskinned control counts as having no up-down child, so losing the skin frees the adapter
  // by the same path as losing the child.
  const win::HWND child =
      IsSkinned(SkinData, false) ? win::FindWindowExA(Handle, nullptr, "msctls_updown32", nullptr) : nullptr;
  // The same child keeps its adapter: remaking it here could free it under its own window procedure.
  if (SpinAdapter && child && SpinAdapter->Handle == child && !SpinAdapter->Detached) return;
  // Reached when the child is gone or replaced, or its adapter has detached. The old adapter goes
  // before a new one is made.
  SpinAdapter.reset();
  if (child) SpinAdapter = CreateAdapter<TacSpinWnd>({child, nullptr, SkinData->SkinManager(), "UPDOWNBTN", false});
}

cl::TRect TacTabControlWnd::PageRect() {
  cl::TRect r{0, 0, WndSize.x, WndSize.y};
  // With FALSE the control turns a window rectangle into the display area of its pages, so WndSize
  // must be current.
  win::SendMessageW(Handle, win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&r));
  r.top += 2;
  return r;
}

TabAreas TacTabControlWnd::Areas() {
  const cl::TRect whole{0, 0, WndSize.x, WndSize.y};
  if (TabCount() == 0) return {whole, whole};
  return SplitAtPage(WndSize.x, WndSize.y, PageRect(), Side());
}

cl::TRect TacTabControlWnd::FrameRect() { return Areas().Frame; }

cl::TRect TacTabControlWnd::TabsRect() { return Areas().Tabs; }

// PaintTabs compares the result with 1 up to the row count, so a tab given a row outside that
// range would not be painted.
int TacTabControlWnd::TabRow(int Index) {
  const int rows = static_cast<int>(win::SendMessageW(Handle, win::TCM_GETROWCOUNT, 0, 0));
  cl::TRect item{};
  win::SendMessageW(Handle, win::TCM_GETITEMRECT, static_cast<win::WPARAM>(Index),
                    reinterpret_cast<win::LPARAM>(&item));
  return TabRowOf(item, TabsRect(), Side(), rows);
}

cl::TRect TacTabControlWnd::TabRect(int Index, bool Active) {
  // Without a selection even existing tabs get an empty rectangle, and DrawTab gives up on those
  // before painting anything.
  if (Index < 0 || Index >= TabCount() || Selection() < 0) return {};
  cl::TRect item{};
  win::SendMessageW(Handle, win::TCM_GETITEMRECT, static_cast<win::WPARAM>(Index),
                    reinterpret_cast<win::LPARAM>(&item));
  return TabPaintRect(item, Side(), Kind(), Active);
}

void TacTabControlWnd::PaintTabControl(cl::TMessage& Message) {
  // Comes first, because the look, the cache size and the offsets into the parent below all rest
  // on these values.
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  SkinData->SetUpdating(SkinData->Updating());
  TsSkinManager* manager = SkinData->SkinManager();
  if (SkinData->UpdatingFlag() || !manager) return;
  // A DC handed in for printing is painted into; a plain erase paints the whole window.
  const bool ownDc = Message.Msg != win::WM_PRINT && Message.LParam != 1 && !SkinChangeAnimating();
  // WParam is used as the DC for WM_PRINT, when LParam is 1 and during a skin change animation.
  const TAdapterDc adapterDc(Handle, ownDc ? nullptr : reinterpret_cast<win::HDC>(Message.WParam),
                             TAdapterDcArea::Client);
  const win::HDC dc = adapterDc.Dc();
  if (!dc) return;
  // Declared after adapterDc and so destroyed before it: the DC gets its state back while it is
  // still held.
  const win::DcStateSaver savedDc(dc);
  const PaintedLook look = LookNow();
  // The index in force is the frame's (the section name itself stays), for the tabs' texts as well.
  const std::string frame = TabFrameSection(SkinData->SkinSection(), Side(), look.Count > 0);
  SkinData->SkinIndex = manager->Skin().FindSectionIndex(frame);
  // If tab 1 was selected at the last paint and tab 3 is now, the looks differ and the cache is
  // rendered again, with tab 1 and without tab 3.
  if (SkinData->BGChanged || !SkinData->CacheBitmap || look != m_painted) RenderCache(frame);
  m_painted = look;
  const int selection = look.Count > 0 ? look.Selection : -1;
  {
    // The inner scope ends the clipping before DrawActiveTab runs; otherwise the selected tab
    // would be cut out of its own place.
    const win::DcStateSaver clipped(dc);
    if (selection >= 0) {
      // The selected tab's place stays free for the tab itself, painted straight onto the window.
      const cl::TRect active = TabRect(selection, true);
      win::ExcludeClipRect(dc, active.left, active.top, active.right, active.bottom);
    }
    win::BitBlt(dc, 0, 0, WndSize.x, WndSize.y, SkinData->CacheBitmap->Canvas()->Handle(), 0, 0, win::SRCCOPY);
  }
  if (selection >= 0) DrawActiveTab(selection, 2, dc);
  // Graphic children have no window of their own, so they are painted last, over body and tabs.
  if (auto* owner = dynamic_cast<cl::TWinControl*>(SkinData->OwnerControl)) PaintGraphicChildren(dc, owner, {0, 0});
}

TacTabControlWnd::PaintedLook TacTabControlWnd::LookNow() {
  PaintedLook look;
  look.Size = WndSize;
  look.ParentPos = ParentPos;
  look.Count = TabCount();
  look.Selection = Selection();
  // Scrolling the strip changes neither count nor selection; only the first tab's rectangle shows
  // that the cache is outdated.
  if (look.Count > 0) look.FirstTab = TabRect(0, false);
  return look;
}

void TacTabControlWnd::RenderCache(const std::string& Frame) {
  TsSkinManager* manager = SkinData->SkinManager();
  // Also raised when only the look changed or the bitmap was missing; it is cleared once the body
  // has been painted.
  SkinData->BGChanged = true;
  const bool hasTabs = TabCount() > 0;
  CacheRef ref;
  if (SkinData->OwnerControl)
    GetParentCache(*SkinData, ref);
  else
    GetParentCacheWnd(Handle, ref);
  SkinData->PrepareCacheBitmap();
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  cache.SetSize(WndSize.x, WndSize.y);
  // The tabs come before the body, so where one reaches into the frame rectangle the body is
  // painted over it.
  if (hasTabs) PaintTabs(ref);
  const cl::TRect f = FrameRect();
  // The last point is the frame's place within the parent: with ParentPos (10, 20) and a frame
  // starting at (0, 24) it is (10, 44), which lines the body up with the parent's background.
  PaintSkinItem(SkinData->SkinIndex, Frame, ref, true, 0, f, {ParentPos.x + f.left, ParentPos.y + f.top}, &cache,
                manager);
  SkinData->BGChanged = false;
}

void TacTabControlWnd::PaintTabs(const CacheRef& Ref) {
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  const cl::TRect s = TabsRect();
  const win::HDC dc = cache.Canvas()->Handle();
  if (Ref.Ready && Ref.Bitmap) {
    // Limited to the parent's bitmap, so that the copy never asks for more than its width or
    // height.
    const int w = std::min<int>(s.right - s.left, Ref.Bitmap->Width());
    const int h = std::min<int>(s.bottom - s.top, Ref.Bitmap->Height());
    // The strip is moved into the parent's picture: with Ref.X and Ref.Y 0, ParentPos (10, 20) and
    // a strip at (0, 0), reading starts at (10, 20).
    win::BitBlt(dc, s.left, s.top, w, h, Ref.Bitmap->Canvas()->Handle(), Ref.X + ParentPos.x + s.left,
                Ref.Y + ParentPos.y + s.top, win::SRCCOPY);
  } else {
    FillRectColor(dc, s, Ref.FillColor);
  }
  const int rows = static_cast<int>(win::SendMessageW(Handle, win::TCM_GETROWCOUNT, 0, 0));
  const int count = TabCount(), selection = Selection();
  // Farther rows first, so that nearer ones cover them.
  for (int row = 1; row <= rows; ++row)
    for (int i = 0; i < count; ++i)
      if (i != selection && TabRow(i) == row) DrawTab(i, 0, {0, 0}, cache);
}

void TacTabControlWnd::DrawActiveTab(int Index, int State, win::HDC DC) {
  // DrawTab works out the same rectangle from the same State test; the two must agree, or the tab
  // would miss the bitmap.
  const cl::TRect r = TabRect(Index, State == 2);
  if (r.right <= r.left || r.bottom <= r.top) return;
  const auto bmp = NewBitmap24(r.right - r.left, r.bottom - r.top);
  // The negative offset brings the tab's corner to the bitmap's origin: a tab at (50, 2) to (130,
  // 26) gets an 80 x 24 bitmap and Pos (-50, -2).
  DrawTab(Index, State, {-r.left, -r.top}, *bmp);
  win::BitBlt(DC, r.left, r.top, bmp->Width(), bmp->Height(), bmp->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

}  // namespace skin
