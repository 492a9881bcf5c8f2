#pragma once
// A window of the program shown, moved or raised between the pointer and a glowing control sends the
// control no mouse move: without a watch its glow would stay on top of the window that covers it.
#include "platform/Types.h"

namespace skin {

// The glow window GlowWnd of a control of OwnerWnd is covered when the pointer rests on the glow and
// what lies under it is no longer OwnerWnd or one of its children. Without an owner, never.
bool GlowCoveredAtPointer(win::HWND GlowWnd, win::HWND OwnerWnd);

// While glows are shown the program's top-level windows are watched; a change that may cover a
// control hides the covered glows (HideCoveredGlows of the glow list).
void WatchForCoveredGlows(bool Watch);

}  // namespace skin
