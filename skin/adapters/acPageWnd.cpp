/*
 * Paints a tab page as a cut-out of its parent's background, so that page and tab body look like
 * one surface. AdapterWndProc offers skin commands to HandlePageSkinCommand first and gives the
 * base adapter what that leaves unanswered; erase and print messages go to PaintPage. PaintPage
 * asks the parent for its background and copies the piece under the page or fills with a colour. A
 * background query sent to the page is answered with the parent's background, shifted by the
 * page's position.
 */
#include "skin/adapters/acPageWnd.h"

#include "classlib/graphics/Bitmap.h"
#include "platform/commctrl/TabControl.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/adapters/TabGeometry.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

// The rows (or columns) of a W x H page next to the tabs, which show the body's edge.
cl::TRect EdgeOnTabSide(TabSide Side, int W, int H) {
  // A 300 x 200 page gets {0, 197, 300, 200} for tabs at the bottom and {297, 0, 300, 200} for
  // tabs on the right.
  constexpr int strip = 3;
  switch (Side) {
    case TabSide::Top: return {0, 0, W, strip};
    case TabSide::Bottom: return {0, H - strip, W, H};
    case TabSide::Left: return {0, 0, strip, H};
    case TabSide::Right: break;
  }
  return {W - strip, 0, W, H};
}

}  // namespace

void TacPageWnd::AdapterWndProc(cl::TMessage& Message) {
  if (IsSkinCommand(Message.Msg)) {
    if (!HandlePageSkinCommand(Message)) TacMainWnd::AdapterWndProc(Message);
    return;
  }
  if (IsSkinned(SkinData, false)) {
    switch (Message.Msg) {
      case win::WM_ERASEBKGND:
        if (!win::IsWindowVisible(Handle)) break;
        PaintPage(Message);
        return;
      case win::WM_NCPAINT: return;
      case win::WM_PRINT:
        PaintPage(Message);
        // WM_PRINT carries its DC in WParam; handing it on with WM_PAINT puts the window's own
        // painting on the same DC, over the background just drawn.
        win::SendMessageW(Handle, win::WM_PAINT, Message.WParam, Message.LParam);
        return;
    }
  }
  TacMainWnd::AdapterWndProc(Message);
  // Detached is read after the base call, because handling the message may have let go of the
  // window.
  if (Message.Msg == win::WM_PARENTNOTIFY && win::LOWORD(Message.WParam) == win::WM_CREATE && !Detached)
    NotifyTopLevelWindow(Handle);
}

bool TacPageWnd::HandlePageSkinCommand(cl::TMessage& Message) {
  // LParam holds a manager only for some commands (CmdGetBackground puts a query there), so it is
  // compared here as a pointer and not followed.
  const bool own = SkinData && reinterpret_cast<TsSkinManager*>(Message.LParam) == SkinData->SkinManager();
  cl::TControl* owner = SkinData ? SkinData->OwnerControl : nullptr;
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin:
      // A new skin goes to the children before the page's own state; removal and refresh below
      // take the opposite order. The broadcast runs even when the command names another manager.
      BroadcastSkinChange(owner, Handle, Message);
      if (own) HandleControlMessage(Message, SkinData);
      return true;
    case CmdRemoveSkin:
    case CmdRefresh:
      if (own) {
        HandleControlMessage(Message, SkinData);
        win::InvalidateRect(Handle, nullptr, win::TRUE);
      }
      BroadcastSkinChange(owner, Handle, Message);
      // The base adapter gives the window its own look back after a removal.
      return SkinCommandCode(Message.WParam) == CmdRefresh;
    case CmdUpdateFinished:
      // A page that was not held back leaves the command to the base adapter.
      if (!SkinData || !SkinData->Updating()) return false;
      SkinData->SetUpdating(false);
      win::InvalidateRect(Handle, nullptr, win::TRUE);
      return true;
    case CmdIsHandled: Message.Result = 1; return true;
    case CmdGetUpdating: Message.Result = SkinData && SkinData->UpdatingFlag() ? 1 : 0; return true;
    case CmdGetBackground: {
      // The page shows the tab control's body: its place there is added to the answer.
      auto& query = *reinterpret_cast<BackgroundQuery*>(Message.LParam);
      GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
      QueryParentBackgroundWnd(query, ParentWnd, query.DrawFlag);
      // For a page at (4, 24) in its parent, an answer of (10, 5) becomes (14, 29).
      query.OffsetX += ParentPos.x;
      query.OffsetY += ParentPos.y;
      return true;
    }
  }
  return false;
}

void TacPageWnd::PaintPage(cl::TMessage& Message) {
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  // The erase counts as done even when there is no DC to paint on.
  Message.Result = 1;
  if (!dc) return;
  BackgroundQuery query;
  QueryParentBackgroundWnd(query, ParentWnd, false);
  const int w = WndSize.x, h = WndSize.y;
  if (query.Kind == BackgroundBitmap && query.Bitmap) {
    win::BitBlt(dc, 0, 0, w, h, query.Bitmap->Canvas()->Handle(), ParentPos.x + query.OffsetX,
                ParentPos.y + query.OffsetY, win::SRCCOPY);
    return;
  }
  FillRectColor(dc, {0, 0, w, h}, query.Color);
  if (!query.Bitmap) return;
  // A plain body still has its edge on the tab side, which the page overlaps.
  const cl::TRect edge = EdgeOnTabSide(TabSideOfStyle(win::GetWindowLongW(ParentWnd, win::GWL_STYLE)), w, h);
  // The strip is in page coordinates; ParentPos turns it into a place in the parent's bitmap. With
  // bottom tabs, a 300 x 200 page at (4, 4) takes its strip from row 201.
  win::BitBlt(dc, edge.left, edge.top, edge.right - edge.left, edge.bottom - edge.top, query.Bitmap->Canvas()->Handle(),
              ParentPos.x + edge.left, ParentPos.y + edge.top, win::SRCCOPY);
}

}  // namespace skin
