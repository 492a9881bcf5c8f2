#pragma once
// The live objects of the platform's handle tables, for GetGuiResources; each is defined beside its table.
#include <cstddef>

namespace win {
namespace gdi {
// Pens, brushes, fonts, bitmaps and regions not deleted yet, stock objects left out.
std::size_t CountObjects();
// The memory DCs not deleted yet (a window's DCs are the window's).
std::size_t CountMemoryDCs();
std::size_t CountIcons();
}  // namespace gdi
// The regions not deleted yet, a window's own region among them.
std::size_t CountRegions();
namespace wm {
// The windows of the process, the desktop left out.
std::size_t CountWindows();
}  // namespace wm
}  // namespace win
