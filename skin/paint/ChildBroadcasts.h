#pragma once
// Passing one message on to a control's or a window's children.
#include "platform/Types.h"

namespace cl {
class TControl;
class TWinControl;
struct TMessage;
}  // namespace cl

namespace skin {

// Walks Parent's children in order, re-reading the count at every step: windowless children and
// windowed ones without a window get the message by Perform; a skinned windowed child (its
// CmdIsHandled answer has a non-zero low byte) gets it through its window and handles its own
// children; any other windowed child is passed over and its children are walked. A child being
// destroyed is skipped.
void ForwardToChildren(cl::TWinControl* Parent, const cl::TMessage& Message);
// What ForwardToChildren (Ancestor, CmdGetBgFlags with LParam 1) does to Control and what is inside
// it, done to them alone: nothing when that pass does not come down to Control. Below a skinned
// window the pass goes on through skin states, which hand it to each child and stop at any child
// that is not skinned. For a window just made: the pass over the whole form would find nothing else
// to change.
void UpdateBackgroundFlagsBelow(cl::TWinControl* Ancestor, cl::TControl* Control);
// CmdUpdateFinished to Parent's children in order, windowless graphic ones and those being destroyed
// left out; a windowed child only when it has its window and shows. Nothing while an animated show
// plays: its end refreshes the whole tree.
void RefreshChildControls(cl::TWinControl* Parent);
// Sends the message to every direct child window of Wnd.
void ForwardToChildWindows(win::HWND Wnd, const cl::TMessage& Message);
// CmdUpdateFinished to every child window of Wnd, first to last.
void RefreshChildWindows(win::HWND Wnd);

}  // namespace skin
