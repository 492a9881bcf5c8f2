#pragma once
// The program's other windows while a modal window of the system (a common dialog) runs: every
// visible, enabled top-level window is disabled, and enabled again afterwards.
#include <vector>

#include "platform/Types.h"

namespace cl {

using TTaskWindowList = std::vector<win::HWND>;

// Disables them all but `except`; the list says which to enable again.
TTaskWindowList DisableTaskWindows(win::HWND except);
// Enables those of the list that still exist.
void EnableTaskWindows(const TTaskWindowList& list);

}  // namespace cl
