#pragma once
// The class name of a window, as the skin engine compares it: exactly and case-sensitively.
#include <string>

#include "platform/window/WindowTypes.h"

namespace skin {

// At most 127 characters; empty for no window.
std::string GetWindowClassName(win::HWND Wnd);

}  // namespace skin
