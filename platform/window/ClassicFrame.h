#pragma once
// The classic non-client look of a window that leaves WM_NCPAINT to the default procedure: the
// border its styles ask for, the caption bar, the menu bar, the client and static edges and the
// window scroll bars.
#include "platform/Types.h"

namespace win::wm {

// `windowDc` has its origin at the window's corner; `pressed` is the hit-test code of the caption
// button held down, or 0.
void PaintClassicFrame(HWND hwnd, HDC windowDc, LRESULT pressed);

}  // namespace win::wm
