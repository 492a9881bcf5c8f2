#pragma once
// Sending the skin command to a control and asking a control for its background colour.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace cl {
class TControl;
}

namespace skin {

// A windowed control gets the command through its window (answer 0 while it is being destroyed or
// has no window), any other control through Perform. ERangeError, before anything is sent, for a
// Command outside 0 .. 65535 or a negative LParam.
win::LRESULT SendSkinCommandToControl(cl::TControl* Control, int Command, win::LPARAM LParam);
// SendSkinCommandToControl with LParam 0.
win::LRESULT AskControl(cl::TControl* Control, int Command);
// The colour behind a control's children, as RGB: a skinned control's CmdGetBgColor answer, else
// the control's own Color; $FF00FF for nil.
cl::TColor QueryControlColor(cl::TControl* Control);

}  // namespace skin
