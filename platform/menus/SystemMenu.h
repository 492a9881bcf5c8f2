#pragma once
// The system menu of a top-level window: Restore, Move, Size, Minimize, Maximize, a separator and
// Close, each carrying its SC_* command, enabled or greyed after the window's state and styles
// every time it is asked for. A choice from it reaches the window as WM_SYSCOMMAND.
#include "platform/Types.h"

namespace win {

// revert FALSE: the window's copy (made on first use; 0 for windows without WS_SYSMENU that never
// had one). revert TRUE: the copy is thrown away and 0 returned.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

}  // namespace win
