#pragma once
// How many window-system objects the process holds: GDI objects (bitmaps, brushes, fonts, pens,
// regions and device contexts) and user objects (windows, menus and icons).
#include "platform/Types.h"

namespace win {

inline constexpr DWORD GR_GDIOBJECTS = 0;
inline constexpr DWORD GR_USEROBJECTS = 1;

// The pseudo handle of the process itself, the only process GetGuiResources knows.
HANDLE GetCurrentProcess();
// 0 for another process or kind.
DWORD GetGuiResources(HANDLE process, DWORD flags);

// The live objects of each table, for GetGuiResources.
namespace gdi {
std::size_t LiveObjectCount();
std::size_t LiveContextCount();
std::size_t LiveIconCount();
}  // namespace gdi
namespace wm {
std::size_t LiveWindowCount();
}  // namespace wm
namespace menus {
std::size_t LiveMenuCount();
}  // namespace menus

}  // namespace win
