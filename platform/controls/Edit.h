#pragma once
// The "Edit" window class: single-line and multi-line text editing with selection, caret,
// keyboard and mouse, the process's text clipboard, and the EM_* messages.
#include "platform/window/WindowTypes.h"

namespace win::controls {

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace win::controls
