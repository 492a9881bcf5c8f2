#pragma once
// Passing one message on to a control's or a window's children.
#include "platform/Types.h"

namespace cl {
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
// CmdUpdateFinished to Parent's children in order, windowless graphic ones and those being destroyed
// left out; a windowed child only when it has its window and shows. Nothing while an animated show
// plays: its end refreshes the whole tree.
void RefreshChildControls(cl::TWinControl* Parent);
// Sends the message to every direct child window of Wnd.
void ForwardToChildWindows(win::HWND Wnd, const cl::TMessage& Message);
// CmdUpdateFinished to every child window of Wnd, first to last.
void RefreshChildWindows(win::HWND Wnd);

}  // namespace skin
