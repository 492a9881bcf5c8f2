/*
 * Asks a parent control or window for the background behind a child and turns a missing answer
 * into something usable. Both query functions send CmdGetBackground with the caller's record; if
 * its Kind stays 0, they have the parent paint into the record's DC when the caller requested
 * that, and otherwise fill in a colour. The remaining functions convert an answer to a cache
 * reference, work out a window's place in its parent's picture, and copy that background into a
 * bitmap.
 */
#include "skin/paint/BackgroundQuery.h"

#include "classlib/controls/WinControl.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Colors.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

namespace {

win::LPARAM QueryParam(BackgroundQuery& Query) { return reinterpret_cast<win::LPARAM>(&Query); }

// Starts a query: the caller's DrawFlag decides the fallback, the argument is what the answerer sees.
bool BeginQuery(BackgroundQuery& Query, bool DrawFlag) {
  // Read before it is overwritten, since the same field carries the caller's paint request in and
  // the answerer's flag out.
  const bool paintRequested = Query.DrawFlag;
  Query.Kind = BackgroundNotAnswered;
  Query.DrawFlag = DrawFlag;
  return paintRequested;
}

// Lets the answerer paint into Query.DC so that the asker's area R lines up with the DC's origin.
template <typename SendFn>
void PaintBackgroundInto(BackgroundQuery& Query, SendFn Send) {
  const win::DcStateSaver saved(Query.DC);
  win::POINT origin{};
  win::GetViewportOrgEx(Query.DC, &origin);
  // With offset (10, 20) and R (0, 0, 50, 30) the origin moves by (-10, -20) and R becomes (10,
  // 20, 60, 50), so the answerer's point (10, 20) falls where the asker's (0, 0) was. The clip is
  // set after the shift because it is read in the shifted coordinates.
  win::SetViewportOrgEx(Query.DC, origin.x - Query.OffsetX, origin.y - Query.OffsetY, nullptr);
  Query.R = {Query.R.left + Query.OffsetX, Query.R.top + Query.OffsetY, Query.R.right + Query.OffsetX,
             Query.R.bottom + Query.OffsetY};
  win::IntersectClipRect(Query.DC, Query.R.left, Query.R.top, Query.R.right, Query.R.bottom);
  const auto dc = reinterpret_cast<win::WPARAM>(Query.DC);
  Send(win::WM_ERASEBKGND, dc);
  Send(win::WM_PAINT, dc);
}

}  // namespace

bool QueryParentBackground(BackgroundQuery& Query, cl::TControl* Control, bool DrawFlag) {
  if (!Control) return false;
  const bool paintRequested = BeginQuery(Query, DrawFlag);
  const win::WPARAM command = SkinCommandWParam(CmdGetBackground);
  auto* windowed = dynamic_cast<cl::TWinControl*>(Control);
  if (windowed && windowed->HandleAllocated())
    win::SendMessageA(windowed->Handle(), SM_ALPHACMD, command, QueryParam(Query));
  else
    Control->Perform(SM_ALPHACMD, command, QueryParam(Query));
  if (Query.Kind != BackgroundNotAnswered) return true;

  if (paintRequested) {
    PaintBackgroundInto(Query, [Control](win::UINT msg, win::WPARAM dc) { Control->Perform(msg, dc, 0); });
    // Kind is still 0 here although the result is true: the background is already in Query.DC, and
    // there is no bitmap or colour to read.
    return true;
  }
  Query.Kind = BackgroundColor;
  const win::LRESULT answer = Control->Perform(SM_ALPHACMD, SkinCommandWParam(CmdGetBgColor), 0);
  Query.Color = ReadColorAnswer(answer).value_or(cl::ColorToRGB(Control->Color()));
  if (DrawFlag && Query.Bitmap) FillRectColor(Query.DC, Query.R, Query.Color);
  return false;
}

bool QueryParentBackgroundWnd(BackgroundQuery& Query, win::HWND Wnd, bool DrawFlag) {
  const bool paintRequested = BeginQuery(Query, DrawFlag);
  win::SendMessageA(Wnd, SM_ALPHACMD, SkinCommandWParam(CmdGetBackground), QueryParam(Query));
  if (Query.Kind != BackgroundNotAnswered) return true;

  if (paintRequested) {
    PaintBackgroundInto(Query, [Wnd](win::UINT msg, win::WPARAM dc) { win::SendMessageA(Wnd, msg, dc, 0); });
    return true;
  }
  Query.Kind = BackgroundColor;
  const TsSkinManager* manager = DefaultSkinManager();
  Query.Color = manager ? GlobalColorOf(manager) : cl::clBtnFace;
  return false;
}

void BackgroundToCacheRef(const BackgroundQuery& Query, CacheRef& Ref) {
  if (Query.Kind == BackgroundBitmap) {
    Ref = MakeCacheRef(Query.Bitmap, Query.OffsetX, Query.OffsetY);
    return;
  }
  Ref.Ready = false;
  // The colour may still be a system colour, such as the clBtnFace of QueryParentBackgroundWnd, so
  // it is resolved here.
  Ref.FillColor = cl::ColorToRGB(Query.Color);
  Ref.Bitmap = nullptr;
}

cl::TPoint PlaceInParentBackground(win::HWND Wnd) {
  win::RECT own{}, outer{};
  win::GetWindowRect(Wnd, &own);
  const win::HWND parent = win::GetParent(Wnd);
  if (!parent) return {own.left, own.top};
  win::GetWindowRect(parent, &outer);
  const auto offset = static_cast<win::DWORD_PTR>(SendSkinCommand(parent, CmdGetClientOffset, 0));
  // The offset packs x in the low word and y in the high word. A window at (130, 250) in a parent
  // at (100, 200) with client offset (8, 30) gives (22, 20); an answer of 0 subtracts nothing.
  return {own.left - outer.left - win::LOWORD(offset), own.top - outer.top - win::HIWORD(offset)};
}

void CopyParentBackground(cl::TBitmap& Target, win::HWND ParentWnd, cl::TPoint Offset, const cl::TRect& R) {
  BackgroundQuery query;
  // The fresh record requests no painting, so the answer is left in the record as a bitmap or a
  // colour.
  QueryParentBackgroundWnd(query, ParentWnd, false);
  if (query.Kind == BackgroundBitmap && query.Bitmap) {
    win::BitBlt(Target.Canvas()->Handle(), R.left, R.top, R.right - R.left, R.bottom - R.top,
                query.Bitmap->Canvas()->Handle(), Offset.x + query.OffsetX + R.left, Offset.y + query.OffsetY + R.top,
                win::SRCCOPY);
  } else {
    FillRectColor(Target.Canvas()->Handle(), R, query.Color);
  }
}

}  // namespace skin
