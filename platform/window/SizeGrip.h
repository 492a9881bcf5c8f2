#pragma once
// A size grip inside a child window (a status bar's corner, a dialog's grip): it sizes the top-level
// window it sits in, never the child itself, and only a top-level window that can be resized.
#include "platform/window/WindowTypes.h"

namespace win {

// What the grip answers to WM_NCHITTEST: HTBOTTOMRIGHT while its top-level window can be sized from
// its corner, HTCLIENT otherwise.
LRESULT SizeGripHitTest(HWND grip);
// WM_NCLBUTTONDOWN on the grip: the top-level window is sized from its bottom-right corner.
// Answers whether the press was the grip's.
bool SizeFromGrip(HWND grip, WPARAM hit, LPARAM lp);

}  // namespace win
