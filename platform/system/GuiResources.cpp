/*
 * Sums the live object counts of the GDI, window and menu layers on each call, keeping no tally of
 * its own.
 */
#include "platform/system/GuiResources.h"

#include "platform/menus/MenuTable.h"
#include "platform/system/ObjectCounts.h"

namespace win {

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(-1); }

DWORD GetGuiResources(HANDLE process, DWORD flags) {
  // The pseudo handle is the one value accepted.
  if (process != GetCurrentProcess()) return 0;
  switch (flags) {
    case GR_GDIOBJECTS: return static_cast<DWORD>(gdi::CountObjects() + gdi::CountMemoryDCs() + CountRegions());
    case GR_USEROBJECTS: return static_cast<DWORD>(wm::CountWindows() + menus::MenuTable().Count() + gdi::CountIcons());
  }
  return 0;
}

}  // namespace win
