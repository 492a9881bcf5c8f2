#pragma once
// The "ComboBox" window class: simple, drop-down (with an edit) and drop-down list combo boxes,
// whose items live in a "ComboLBox" list that is shown exactly while the combo box is dropped.
#include "platform/window/WindowTypes.h"

namespace win::controls {

LRESULT ComboBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace win::controls
