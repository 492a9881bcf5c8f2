#pragma once
// Flat scroll bars of a window. The window's bars keep their range, page and position when the mode
// is switched either way, and keep the standard look: only the mode is recorded, on the window.
#include "platform/Types.h"

namespace win {

// FALSE for a dead window; switching on twice is harmless.
BOOL InitializeFlatSB(HWND hwnd);
// S_OK when the window's flat bars were switched off, S_FALSE when it had none, E_FAIL while one of
// its bars is being pressed or dragged (the mode stays).
HRESULT UninitializeFlatSB(HWND hwnd);

}  // namespace win
