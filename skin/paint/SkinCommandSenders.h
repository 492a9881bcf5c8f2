#pragma once
// Sending the skin command to a window or a control, asking a control or window for its background
// colour, and handing a control to its form's adapter.
#include <optional>

#include "classlib/Types.h"
#include "platform/Types.h"

namespace cl {
class TControl;
}

namespace skin {

// Every sender raises ERangeError, before anything is sent, for a Command outside 0 .. 65535 or a
// negative LParam.
win::LRESULT SendSkinCommand(win::HWND Wnd, int Command, win::LPARAM LParam);
// A windowed control gets the command through its window (answer 0 while it is being destroyed or
// has no window), any other control through Perform.
win::LRESULT SendSkinCommandToControl(cl::TControl* Control, int Command, win::LPARAM LParam);
// SendSkinCommandToControl with LParam 0.
win::LRESULT AskControl(cl::TControl* Control, int Command);
// The window answers Command with exactly 1.
bool WindowAnswersOne(win::HWND Wnd, int Command);
// Asks the control's form to put window adapters on the control and its children; nothing while the
// control loads or is designed, or when it is on no form.
void AddToAdapter(cl::TControl* Control);

// A CmdGetBgColor answer carries a flag beside the colour, so that black is told from silence: a
// window that does not take the command leaves the result 0.
win::LRESULT ColorAnswer(cl::TColor Colour);
std::optional<cl::TColor> ReadColorAnswer(win::LRESULT Result);

// The colour behind a control's children, as RGB: its CmdGetBgColor answer; an answer of $FF00FF
// (see-through) asks its parent further up; a control that does not answer gives its own Color.
// $FF00FF for nil.
cl::TColor QueryControlColor(cl::TControl* Control);
// The same up a window's parent chain; a window that does not answer gives clBtnFace as RGB.
// $FF00FF for no window.
cl::TColor QueryWindowColor(win::HWND Wnd);

}  // namespace skin
