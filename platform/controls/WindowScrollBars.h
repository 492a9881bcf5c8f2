#pragma once
// The scroll bars of windows with WS_HSCROLL / WS_VSCROLL, in the room the non-client layout keeps
// for them beside the client area: painting into a window DC, and the press that starts with
// WM_SYSCOMMAND SC_HSCROLL / SC_VSCROLL from the default procedure.
#include "platform/Types.h"

namespace win::controls {

// `windowDc` has its origin at the window's top-left corner. Paints both bars and the corner box.
void PaintWindowScrollBars(HWND hwnd, HDC windowDc);
// The default procedure's answer to SC_HSCROLL / SC_VSCROLL; `lp` carries the screen point.
void StartWindowScrollBarPress(HWND hwnd, WPARAM command, LPARAM lp);

}  // namespace win::controls
