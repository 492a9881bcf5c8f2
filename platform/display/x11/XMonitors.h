#pragma once
// The monitors an X screen is made of: the RandR monitors when the server offers them, else the
// Xinerama heads, the primary one first. Empty when neither extension says.
#include <vector>

#include "platform/Types.h"

namespace win::x11 {

class XConnection;

std::vector<RECT> ReadMonitors(XConnection& connection);

}  // namespace win::x11
