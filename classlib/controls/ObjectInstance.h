#pragma once
// Window procedures that stand for window methods, for code that subclasses a window by address
// or wants a hidden window of its own: the messages reach the method as TMessage records (the
// window handle is not passed on; the method's object knows its window). An exception that leaves
// the method goes to the application's handler.
#include "classlib/controls/Messages.h"
#include "platform/window/WindowTypes.h"

namespace cl {

// A procedure that calls method; EOutOfResources when all procedures are in use.
win::WNDPROC MakeObjectInstance(TWndMethod method);
// Gives the procedure back; a procedure that did not come from MakeObjectInstance is ignored.
// It may be freed from inside its own call.
void FreeObjectInstance(win::WNDPROC instance);

// A hidden window whose messages go to method, and its end.
win::HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(win::HWND wnd);

}  // namespace cl
