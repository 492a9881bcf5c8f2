#pragma once
// The move/size loop behind WM_SYSCOMMAND SC_MOVE and SC_SIZE: it takes the capture and follows the
// mouse from its own message loop (WM_ENTERSIZEMOVE, WM_MOVING or WM_SIZING and SetWindowPos per
// move, WM_EXITSIZEMOVE) until the button is released, Enter confirms or Escape puts the window
// back. It ends as well when no more input can come (a headless script that ran out).
#include "platform/window/WindowTypes.h"

namespace win::wm {

void RunMoveSizeLoop(HWND hwnd, WPARAM command);

}  // namespace win::wm
