#pragma once
// What the drop-down list of a combo box tells its combo box: an item was picked with the mouse,
// or the drop-down was given up (a press outside the list, the mouse capture taken away).
#include "platform/Types.h"

namespace win::controls {

void ComboListPicked(HWND combo);
void ComboListCancelled(HWND combo);

}  // namespace win::controls
