#pragma once
// What a device context of a window draws into, for GDI's GetDC/GetDCEx/GetWindowDC/ReleaseDC.
//
// All windows of one top-level window share its surface (the display back end keeps one per
// top-level window, sized to the window rectangle). A window DC's origin is the window's top-left
// corner, a client DC's origin the client area's top-left corner, both in surface coordinates. The
// clip is where the DC may paint, in surface coordinates: the window (or client) area, within every
// ancestor's client area, minus visible children when the window has WS_CLIPCHILDREN (client DCs),
// minus visible siblings above it when it has WS_CLIPSIBLINGS, within the window regions. A window
// that is not visible (its own flag or an ancestor's) gets an empty clip, except a top-level window,
// whose surface is its own and may be painted before it is shown.
#include "platform/Types.h"
#include "platform/region/Region.h"

namespace win {

struct Surface;

struct DcGeometry {
  Surface* surface = nullptr;
  POINT origin;
  Region clip;
};

// False for a dead handle or a window without a surface (message-only windows).
bool QueryDcGeometry(HWND hwnd, bool wholeWindow, DcGeometry& out);
// What the screen shows in `area` (screen coordinates): the visible top-level surfaces composed
// bottom to top, for hwnd 0.
void ComposeScreen(const RECT& area, Surface& out);

}  // namespace win
