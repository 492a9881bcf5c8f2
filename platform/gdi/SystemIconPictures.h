#pragma once
// The pictures of the system's icons, 32 x 32 with soft edges: the application (a blue rounded tile
// with three white lines of a list and an amber dot) and the four of the message box. The program
// carries their pixels drawn ahead (SystemIconPixels.inc, written by tools/iconbake from these).
#include <span>

#include "platform/gdi/SampledIcon.h"

namespace win::gdi {

struct SystemIconPicture {
  WORD id;  // IDI_APPLICATION_ID and so on
  bool (*picture)(double x, double y, IconRgb& out);
};

// In the order of the pixels in SystemIconPixels.inc.
std::span<const SystemIconPicture> SystemIconPictures();

}  // namespace win::gdi
