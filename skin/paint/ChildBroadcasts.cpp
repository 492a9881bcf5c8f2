/*
 * Delivers messages and skin commands to the children of a control or window. ForwardToChildren
 * and ForwardToChild call each other to pass through unskinned containers, while a skinned one
 * receives the message itself and ends the descent. UpdateBackgroundFlagsBelow replays that
 * descent for one control by checking the containers on the way to it. The refresh functions and
 * ForwardToChildWindows send to one level only.
 */
#include "skin/paint/ChildBroadcasts.h"

#include <vector>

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

namespace {

// Only the low byte counts: an answer of 0x100 means not skinned, 0x101 means skinned.
bool AnswersAsSkinned(cl::TWinControl* Control) { return (AskControl(Control, CmdIsHandled) & 0xFF) != 0; }

// One child's share of ForwardToChildren.
void ForwardToChild(cl::TControl* Child, const cl::TMessage& Message) {
  if (Child->HasState(cl::csDestroying)) return;
  auto* windowed = dynamic_cast<cl::TWinControl*>(Child);
  if (!windowed || !windowed->HandleAllocated()) {
    Child->Perform(Message.Msg, Message.WParam, Message.LParam);
  } else if (AnswersAsSkinned(windowed)) {
    win::SendMessageA(windowed->Handle(), Message.Msg, Message.WParam, Message.LParam);
  } else if (!SkipChildBroadcast(windowed)) {
    ForwardToChildren(windowed, Message);
  }
}

}  // namespace

void ForwardToChildren(cl::TWinControl* Parent, const cl::TMessage& Message) {
  if (!Parent) return;
  for (int i = 0; i < Parent->ControlCount(); ++i) ForwardToChild(Parent->Controls(i), Message);
}

void UpdateBackgroundFlagsBelow(cl::TWinControl* Ancestor, cl::TControl* Control) {
  std::vector<cl::TWinControl*> between;
  cl::TWinControl* parent = Control->Parent();
  for (; parent && parent != Ancestor; parent = parent->Parent()) between.push_back(parent);
  // The climb ran out of parents without meeting Ancestor, so Control is not below it.
  if (!parent) return;
  bool throughSkinStates = false;
  // The containers were collected from the inside out; the reverse walk visits them in the order
  // the broadcast would.
  for (auto it = between.rbegin(); it != between.rend(); ++it) {
    cl::TWinControl* step = *it;
    if (step->HasState(cl::csDestroying) || !step->HandleAllocated()) return;
    const bool skinned = AnswersAsSkinned(step);
    // Above the first skinned container an unskinned one stops the pass only if broadcasts skip
    // it; below, any unskinned one does. So a plain panel inside a skinned one blocks it, but a
    // plain panel around a skinned one need not.
    if (throughSkinStates ? !skinned : !skinned && SkipChildBroadcast(step)) return;
    throughSkinStates = throughSkinStates || skinned;
  }
  if (throughSkinStates) {
    SendSkinCommandToControl(Control, CmdGetBgFlags, 1);
  } else {
    const cl::TMessage flags{SM_ALPHACMD, SkinCommandWParam(CmdGetBgFlags), 1, 0};
    ForwardToChild(Control, flags);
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
  // The callback captures nothing, so its data travels by pointer in the LPARAM. Walk may live on
  // the stack because the enumeration finishes before the call returns.
  win::EnumChildWindows(
      Wnd,
      [](win::HWND child, win::LPARAM lp) -> win::BOOL {
        const auto* w = reinterpret_cast<const Walk*>(lp);
        // EnumChildWindows also reports grandchildren and deeper windows; the parent test keeps
        // the direct children.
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
