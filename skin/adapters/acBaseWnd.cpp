/*
 * Filters the messages of a window with skinned scroll bars. While the adapter is attached and
 * skinned, a few messages are handled or swallowed first, skin commands come next, and what
 * remains goes to the base. Scrolling, sizing and enabling then bring the bars or the non-client
 * frame up to date.
 */
#include "skin/adapters/acBaseWnd.h"

#include "classlib/controls/Messages.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/ScrollBarInput.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// A message of the class library's that the control would answer by painting its old look.
constexpr win::UINT SwallowedControlMessage = 0x2100;

}  // namespace

bool TacBaseWnd::IsOwnManager(win::LPARAM LParam) const {
  return SkinData && LParam == reinterpret_cast<win::LPARAM>(SkinData->SkinManager());
}

void TacBaseWnd::AdapterWndProc(cl::TMessage& Message) {
  if (Detached || !SkinData || !IsSkinned(SkinData, false)) return TacScrollWnd::AdapterWndProc(Message);
  switch (Message.Msg) {
    // Marked before the base runs, so that anything it paints for the new size already finds the
    // cache stale.
    case win::WM_SIZE: SkinData->BGChanged = true; break;
    case win::WM_SETCURSOR: PassOn(Message); return;
    case SwallowedControlMessage: return;
  }
  if (IsSkinCommand(Message.Msg)) {
    switch (SkinCommandCode(Message.WParam)) {
      case CmdRefresh:
        // A refresh meant for another manager leaves the switch and reaches the base below,
        // without the repaint of the frame.
        if (IsOwnManager(Message.LParam)) {
          TacScrollWnd::AdapterWndProc(Message);
          if (win::IsWindowVisible(Handle)) win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
          return;
        }
        break;
      case CmdPrepareCache: PrepareAdapterCache(SkinData, Handle, false); break;
    }
  }
  TacScrollWnd::AdapterWndProc(Message);
  switch (Message.Msg) {
    case win::WM_SIZE:
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      if (!InScrollMessage) UpdateScrollBars(*this, true);
      break;
    case win::WM_ENABLE:
    case cl::CM_ENABLEDCHANGED:
      if (win::IsWindowVisible(Handle)) win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
      break;
  }
}

}  // namespace skin
