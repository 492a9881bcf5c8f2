#pragma once
// A class library window made Unicode: a wide window procedure in front of the class library's own
// keeps the window's text wide (GetWindowTextW answers it unmangled) and passes every other message
// on. It takes itself out when the window is destroyed.
#include "platform/Types.h"

namespace uni {

void MakeUnicodeWindow(win::HWND window);

}  // namespace uni
