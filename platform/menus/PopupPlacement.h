#pragma once
// Where a popup menu window goes on the screen. It never leaves the screen: a popup that would run
// off the right or bottom edge opens to the other side of its point instead.
#include "platform/Types.h"

namespace win::menus {

// The first popup at `at` with the TPM_* alignment flags, beside `exclude` when it would cover it
// (below with TPM_VERTICAL, else to the right).
POINT PlacePopup(SIZE size, POINT at, UINT flags, const RECT* exclude);
// A submenu at `at`, right of its parent popup, or left of `parent` when there is no room.
POINT PlaceSubmenu(SIZE size, POINT at, const RECT& parent);

}  // namespace win::menus
