/*
 * Holds one small and one large icon taken from the shell for a file. Loading again replaces both,
 * and the getters lend pointers that last until the next load or free.
 */
#include "skin/data/ProgramIcons.h"

#include <memory>

#include "classlib/graphics/Icon.h"
#include "skin/data/SystemInfo.h"

namespace skin {

namespace {

constexpr unsigned ShellSmallIcon = 1, ShellLargeIcon = 0;

std::unique_ptr<cl::TIcon> g_small, g_large;

}  // namespace

void LoadProgramIcons(const std::string& ExeName) {
  g_small = GetFileIcon(ExeName, ShellSmallIcon);
  g_large = GetFileIcon(ExeName, ShellLargeIcon);
}

void FreeProgramIcons() {
  g_small.reset();
  g_large.reset();
}

const cl::TIcon* ExeSmallIcon() { return g_small.get(); }
const cl::TIcon* ExeLargeIcon() { return g_large.get(); }

}  // namespace skin
