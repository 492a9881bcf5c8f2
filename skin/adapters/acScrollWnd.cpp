/*
 * Routes the messages of a window whose scroll bars come from the skin, and gives other code
 * access to those bars by window handle. AdapterWndProc sends end-of-life messages to the base
 * class, skin commands to OnSkinCommand and what remains to BarWndProc of the bar host; an
 * unskinned adapter hands messages on to the window. Bars are attached before the hook and dropped
 * before it is released. RefreshScrollBarMode decides whether a control has such an adapter at
 * all, swapping it with the flat bars as skinning goes on or off.
 */
#include "skin/adapters/acScrollWnd.h"

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Colors.h"
#include "platform/commctrl/FlatScrollBars.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

constexpr win::UINT RedrawAfterUpdate = win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_FRAME;
// SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE even when the size passed equals the
// current one. SWP_NOSIZE is absent, so the caller must pass a real width and height.
constexpr win::UINT FrameAgain = win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_FRAMECHANGED | win::SWP_NOCOPYBITS |
                                 win::SWP_NOOWNERZORDER | win::SWP_NOSENDCHANGING;

TacScrollWnd* ScrollAdapterOf(win::HWND Wnd) { return dynamic_cast<TacScrollWnd*>(GetAdapterOfWindow(Wnd)); }

}  // namespace

TsSkinManager* TacScrollWnd::BarSkinManager() const { return SkinData ? SkinData->SkinManager() : SkinManager; }

void TacScrollWnd::AttachHook(bool Repaint) {
  InScrollMessage = false;
  AttachBars(Handle);
  AttachAdapter();
  if (Repaint) RedrawNonClient(Handle, true);
}

// The test makes a second call harmless: the bars and the hook are let go once.
void TacScrollWnd::DetachAdapter(bool RedrawFrame) {
  if (Detached) return;
  DropBars();
  TacMainWnd::DetachAdapter(RedrawFrame);
}

void TacScrollWnd::Destroy() {
  DropBars();
  TacMainWnd::Destroy();
}

void TacScrollWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    // These two come before the Detached and skin tests, so teardown reaches the base class in
    // either state.
    case win::WM_DESTROY:
    case win::WM_NCDESTROY: TacMainWnd::AdapterWndProc(Message); return;
    case win::WM_UPDATEUISTATE: return;
    default: break;
  }
  if (Detached) return;
  if (!SkinData || !IsSkinned(SkinData, false)) {
    // An unskinned adapter still listens for a new skin from its own manager, which LParam
    // identifies. The indexes are refreshed before the message goes on, so later messages are
    // judged against the new skin.
    if (IsSkinCommand(Message.Msg) && SkinCommandCode(Message.WParam) == CmdSetNewSkin && SkinData &&
        Message.LParam == reinterpret_cast<win::LPARAM>(SkinData->SkinManager()))
      SkinData->RefreshSkinIndexes();
    PassOn(Message);
    return;
  }
  if (IsSkinCommand(Message.Msg)) {
    OnSkinCommand(Message);
    return;
  }
  // WndSize.x of 0 means there is no size to restore, and going on would shrink the window to
  // nothing. Otherwise the window reacts first and its frame is computed again afterwards.
  if (Message.Msg == cl::CM_UIACTIVATE && WndSize.x != 0) {
    PassOn(Message);
    win::SetWindowPos(Handle, nullptr, 0, 0, WndSize.x, WndSize.y, FrameAgain);
    return;
  }
  BarWndProc(Message);
}

void TacScrollWnd::OnSkinCommand(cl::TMessage& Message) {
  // Commands of another manager leave the skin indexes and colours alone but are still passed on
  // below.
  const bool ownManager = Message.LParam == reinterpret_cast<win::LPARAM>(SkinData->SkinManager());
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin:
      if (ownManager) SkinData->RefreshSkinIndexes();
      break;
    case CmdRemoveSkin:
      if (ownManager) RestoreStandardColors();
      break;
    case CmdRefresh:
      if (!ownManager) break;
      SkinData->RefreshSkinIndexes();
      SkinData->BGChanged = true;
      break;
    case CmdUpdateFinished: OnUpdateFinished(); break;
    case CmdIsHandled: Message.Result = 1; return;
    case CmdSetUpdating: SkinData->SetUpdating(win::LOWORD(Message.WParam) == 1); break;
    case CmdGetBgColor:
      PassOn(Message);
      // The window's own answer wins; the skin's colour fills in only for a result of 0.
      if (Message.Result == 0)
        Message.Result = ColorAnswer(cl::ColorToRGB(GetControlBgColor(*SkinData, false, nullptr)));
      return;
    case CmdGetBackground: {
      PassOn(Message);
      auto* query = reinterpret_cast<BackgroundQuery*>(Message.LParam);
      if (query && query->Kind == BackgroundNotAnswered) AnswerBackgroundQuery(*SkinData, *query, false, nullptr);
      return;
    }
    case CmdGetApplication: Message.Result = reinterpret_cast<win::LRESULT>(cl::Application); return;
    default: break;
  }
  PassOn(Message);
}

void TacScrollWnd::OnUpdateFinished() {
  if (!SkinData->UpdatingFlag()) return;
  // Clears the flag, then sets it again from what Updating() reports now. If that still says an
  // update is running, the redraw waits.
  SkinData->SetUpdating(false);
  SkinData->SetUpdating(SkinData->Updating());
  if (!SkinData->UpdatingFlag()) win::RedrawWindow(Handle, nullptr, nullptr, RedrawAfterUpdate);
}

void RefreshScrollBarMode(TsCommonData* SkinData, TacAdapterPtr<TacScrollWnd>& ScrollAdapter) {
  if (!SkinData) return;
  cl::TControl* owner = SkinData->OwnerControl;
  if (auto* provider = dynamic_cast<TsProviderOwner*>(SkinData->OwnerObject)) owner = provider->ProvidedForm();
  auto* control = dynamic_cast<cl::TWinControl*>(owner);
  if (!control || (control->ComponentState() & (cl::csLoading | cl::csDestroying | cl::csDesigning))) return;
  if (!IsSkinned(SkinData, false)) {
    ScrollAdapter.reset();
    if (control->HandleAllocated()) win::InitializeFlatSB(control->Handle());
    return;
  }
  win::UninitializeFlatSB(control->Handle());
  // An adapter that let go of its window cannot be hooked again here, so it is discarded and
  // replaced in the same call.
  if (ScrollAdapter && ScrollAdapter->Detached) ScrollAdapter.reset();
  if (!ScrollAdapter)
    ScrollAdapter = CreateAdapter<TacScrollWnd>({control->Handle(), SkinData, SkinData->SkinManager(), "", true});
}

TacScrollBar* GetScrollBarOfWindow(win::HWND Wnd, int Bar) {
  TacScrollWnd* adapter = ScrollAdapterOf(Wnd);
  return adapter ? adapter->Bar(Bar) : nullptr;
}

bool SetMinThumbSize(win::HWND Wnd, int Bar, int Size) {
  TacScrollWnd* adapter = ScrollAdapterOf(Wnd);
  if (!adapter) return false;
  // SB_BOTH matches in both passes, SB_VERT only in the second. A missing bar is skipped and the
  // result is still true, because it reports the adapter and not the bar.
  for (int kind : {BarHorz, BarVert})
    if (Bar == kind || Bar == win::SB_BOTH)
      if (TacScrollBar* bar = adapter->Bar(kind)) bar->MinThumbSize = Size;
  return true;
}

}  // namespace skin
