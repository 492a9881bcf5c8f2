#pragma once
// A window's text as the skin engine keeps it: wide, whatever the kind of the window's procedure.
#include "classlib/Types.h"
#include "platform/window/WindowTypes.h"

namespace skin {

// Empty for a window without text or no window.
cl::WideString GetWindowCaption(win::HWND Wnd);

}  // namespace skin
