// Window and client device contexts draw into the surface of their top-level window.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/WindowSurfaces.h"

namespace win::gdi {

bool QueryWindowDc(const DeviceContext&, WindowDcPlacement&) { return false; }

}  // namespace win::gdi
