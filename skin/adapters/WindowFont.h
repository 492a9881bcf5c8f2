#pragma once
// The fonts the skinned pictures of plain windows are written in.
#include "platform/Types.h"

namespace cl {
class TFont;
}

namespace skin {

// Font becomes a copy of the font the window answers to WM_GETFONT (the default GUI font when it has
// none of its own), so that the window keeps its font whatever the picture's canvas does with its own.
void TakeWindowFont(cl::TFont& Font, win::HWND Wnd);
// A new font of the system's message font, 0 when the system does not say; the caller owns it.
win::HFONT MessageFont();

}  // namespace skin
