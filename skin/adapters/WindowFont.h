#pragma once
// Painting a window's text off-screen in the window's own font (WM_GETFONT).
#include "platform/window/WindowTypes.h"

namespace cl {
class TFont;
}

namespace skin {

// Font takes a copy of the window's font; a window without one leaves Font as it is.
void AssignWindowFont(cl::TFont& Font, win::HWND Wnd);

}  // namespace skin
