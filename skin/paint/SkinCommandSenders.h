#pragma once
// Sending the skin command to a window or a control, asking a control or window for its background
// colour, and handing a control to its form's adapter.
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

// The colour behind a control's children, as RGB: a skinned control's CmdGetBgColor answer, else
// the control's own Color; $FF00FF for nil.
cl::TColor QueryControlColor(cl::TControl* Control);
// A window's CmdGetBgColor answer, as RGB; $FF00FF for no window. A window without a skin answers 0.
cl::TColor QueryWindowColor(win::HWND Wnd);

}  // namespace skin
