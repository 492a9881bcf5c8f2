#pragma once
// The fonts the skinned pictures of windows and controls are written in.
#include "platform/Types.h"

namespace cl {
class TFont;
}

namespace skin {

class TsCommonData;

// Font becomes a copy of the font the window answers to WM_GETFONT (the default GUI font when it has
// none of its own), so that the window keeps its font whatever the picture's canvas does with its own.
void TakeWindowFont(cl::TFont& Font, win::HWND Wnd);
// Font becomes the owner control's font, or for a window of no control its WM_GETFONT font as above.
void TakeAdapterFont(cl::TFont& Font, const TsCommonData& SkinData, win::HWND Wnd);
// A new font of the system's message font, 0 when the system does not say; the caller owns it.
win::HFONT MessageFont();

}  // namespace skin
