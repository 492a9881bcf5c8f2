#include "skin/paint/ChildBroadcasts.h"

#include "classlib/controls/GraphicControl.h"
#include "classlib/controls/WinControl.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/SkinHooks.h"
#include "skin/paint/AnimatedShow.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

void ForwardToChildren(cl::TWinControl* Parent, const cl::TMessage& Message) {
  if (!Parent) return;
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    cl::TControl* child = Parent->Controls(i);
    if (child->HasState(cl::csDestroying)) continue;
    auto* windowed = dynamic_cast<cl::TWinControl*>(child);
    if (!windowed || !windowed->HandleAllocated()) {
      child->Perform(Message.Msg, Message.WParam, Message.LParam);
    } else if ((AskControl(windowed, CmdIsHandled) & 0xFF) != 0) {
      win::SendMessageA(windowed->Handle(), Message.Msg, Message.WParam, Message.LParam);
    } else if (!SkipChildBroadcast(windowed)) {
      ForwardToChildren(windowed, Message);
    }
  }
}

void RefreshChildControls(cl::TWinControl* Parent) {
  if (AnimationRunning()) return;
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    cl::TControl* child = Parent->Controls(i);
    if (dynamic_cast<cl::TGraphicControl*>(child) || child->HasState(cl::csDestroying)) continue;
    if (auto* windowed = dynamic_cast<cl::TWinControl*>(child)) {
      if (windowed->HandleAllocated() && windowed->IsShowing())
        SendSkinCommand(windowed->Handle(), CmdUpdateFinished, 0);
    } else {
      SendSkinCommandToControl(child, CmdUpdateFinished, 0);
    }
  }
}

void ForwardToChildWindows(win::HWND Wnd, const cl::TMessage& Message) {
  struct Walk {
    win::HWND parent;
    const cl::TMessage* message;
  } walk{Wnd, &Message};
  win::EnumChildWindows(
      Wnd,
      [](win::HWND child, win::LPARAM lp) -> win::BOOL {
        const auto* w = reinterpret_cast<const Walk*>(lp);
        if (win::GetParent(child) == w->parent)
          win::SendMessageA(child, w->message->Msg, w->message->WParam, w->message->LParam);
        return win::TRUE;
      },
      reinterpret_cast<win::LPARAM>(&walk));
}

void RefreshChildWindows(win::HWND Wnd) {
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT))
    if (win::GetWindowLongA(child, win::GWL_STYLE) & win::WS_CHILD) SendSkinCommand(child, CmdUpdateFinished, 0);
}

}  // namespace skin
