#pragma once
// Where a window or client DC draws: the top-level window's surface, the DC's origin in it, the
// DC's own extent and the part of the surface that the window may paint (surface coordinates).
#include "platform/gdi/PixelView.h"
#include "platform/region/Region.h"

namespace win::gdi {

class DeviceContext;

struct WindowDcPlacement {
  PixelView view;
  POINT origin;
  RECT bounds;     // device coordinates: (0, 0, width, height) of the window or client area
  Region visible;  // surface coordinates
};

// False when the window is gone or has no surface: the DC then draws nothing.
bool QueryWindowDc(const DeviceContext& dc, WindowDcPlacement& placement);
// Gives a screen DC the pixels of `area` (screen coordinates) of the screen, unless it has them.
void ReadScreenPixels(const DeviceContext& dc, const RECT& area);

}  // namespace win::gdi
