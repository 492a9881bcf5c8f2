#pragma once
// The work area a desktop announces on the root window (_NET_WORKAREA, that of the first desktop):
// the screen less its panels. Nothing when no window manager announces one.
#include <optional>

#include "platform/Types.h"

namespace win::x11 {

class XConnection;

std::optional<RECT> ReadWorkArea(XConnection& connection);

}  // namespace win::x11
