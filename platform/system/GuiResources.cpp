#include "platform/system/GuiResources.h"

namespace win {

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(-1); }

DWORD GetGuiResources(HANDLE process, DWORD flags) {
  if (process != GetCurrentProcess()) return 0;
  switch (flags) {
    case GR_GDIOBJECTS: return static_cast<DWORD>(gdi::LiveObjectCount() + gdi::LiveContextCount());
    case GR_USEROBJECTS:
      return static_cast<DWORD>(wm::LiveWindowCount() + menus::LiveMenuCount() + gdi::LiveIconCount());
  }
  return 0;
}

}  // namespace win
