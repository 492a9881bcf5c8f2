#pragma once
// How many GDI and USER objects a process holds: what a leak check counts.
#include "platform/Types.h"

namespace win {

inline constexpr DWORD GR_GDIOBJECTS = 0;
inline constexpr DWORD GR_USEROBJECTS = 1;

// The pseudo handle that stands for the calling process.
HANDLE GetCurrentProcess();
// GR_GDIOBJECTS: pens, brushes, fonts, bitmaps, regions and memory DCs not deleted yet (stock objects
// left out); GR_USEROBJECTS: windows, menus and icons not destroyed yet. 0 for another process or
// any other flag.
DWORD GetGuiResources(HANDLE process, DWORD flags);

}  // namespace win
