#pragma once
// The folder objects of this platform's shell: one over a host folder, named by its path
// components from the desktop (none for the desktop itself).
#include "platform/shell/ItemLists.h"

namespace win::shell {

// A new object with one reference.
IShellFolder* NewHostShellFolder(PathComponents fromDesktop);

}  // namespace win::shell
