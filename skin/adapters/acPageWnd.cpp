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

constexpr int kTabSideStrip = 3;  // rows (or columns) of the page next to the tabs that show the body's edge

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
        win::SendMessageW(Handle, win::WM_PAINT, Message.WParam, Message.LParam);
        return;
    }
  }
  TacMainWnd::AdapterWndProc(Message);
  if (Message.Msg == win::WM_PARENTNOTIFY && win::LOWORD(Message.WParam) == win::WM_CREATE && !Detached)
    NotifyTopLevelWindow(Handle);
}

bool TacPageWnd::HandlePageSkinCommand(cl::TMessage& Message) {
  const bool own = SkinData && reinterpret_cast<TsSkinManager*>(Message.LParam) == SkinData->SkinManager();
  cl::TControl* owner = SkinData ? SkinData->OwnerControl : nullptr;
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin:
      BroadcastSkinChange(owner, Handle, Message);
      if (own) HandleControlMessage(Message, SkinData);
      return true;
    case CmdRemoveSkin:
      if (own) {
        HandleControlMessage(Message, SkinData);
        win::InvalidateRect(Handle, nullptr, win::TRUE);
      }
      BroadcastSkinChange(owner, Handle, Message);
      return false;
    case CmdRefresh:
      if (own) {
        HandleControlMessage(Message, SkinData);
        win::InvalidateRect(Handle, nullptr, win::TRUE);
      }
      BroadcastSkinChange(owner, Handle, Message);
      return true;
    case CmdUpdateFinished:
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
  const win::HDC parent = query.Bitmap->Canvas()->Handle();
  switch (TabSideOfStyle(win::GetWindowLongW(ParentWnd, win::GWL_STYLE))) {
    case TabSide::Top: win::BitBlt(dc, 0, 0, w, kTabSideStrip, parent, ParentPos.x, ParentPos.y, win::SRCCOPY); break;
    case TabSide::Bottom:
      win::BitBlt(dc, 0, h - kTabSideStrip, w, kTabSideStrip, parent, ParentPos.x, ParentPos.y + h - kTabSideStrip,
                  win::SRCCOPY);
      break;
    case TabSide::Left: win::BitBlt(dc, 0, 0, kTabSideStrip, h, parent, ParentPos.x, ParentPos.y, win::SRCCOPY); break;
    case TabSide::Right:
      win::BitBlt(dc, w - kTabSideStrip, 0, kTabSideStrip, h, parent, ParentPos.x + w - kTabSideStrip, ParentPos.y,
                  win::SRCCOPY);
      break;
  }
}

}  // namespace skin
