#pragma once
// The screen's pixels for GetWindowDC(0): the part of the root window inside `area` (screen
// coordinates), as a BGRX surface. Parts outside the screen read black.
#include "platform/Types.h"
#include "platform/display/Surface.h"

namespace win::x11 {

class XConnection;

Surface ReadScreen(XConnection& connection, const RECT& area);

}  // namespace win::x11
