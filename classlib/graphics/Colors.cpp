/*
 * Turns colour values into drawable ones, taking system colours from Windows.
 */
#include "classlib/graphics/Colors.h"

#include "platform/gdi/SysColors.h"

namespace cl {

Integer ColorToRGB(TColor color) {
  if (color < 0) return static_cast<Integer>(win::GetSysColor(color & 0xFF));
  return color;
}

}  // namespace cl
