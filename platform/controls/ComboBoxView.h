#pragma once
// The layout of a combo box (selection field, drop-down button, edit and list places) and its
// painting.
#include "platform/controls/ComboBoxState.h"

namespace win::controls {

DWORD ComboStyle(HWND hwnd);
DWORD ComboKind(HWND hwnd);               // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
int FrameHeight(const ComboBoxState& s);  // the field with its sunken frame

RECT ButtonRect(HWND hwnd);                         // client coordinates; empty for a simple combo box
RECT FieldRect(HWND hwnd, const ComboBoxState& s);  // inside the frame, left of the button
RECT EditRect(HWND hwnd, const ComboBoxState& s);
// Where the drop-down list shows (screen coordinates).
RECT DroppedListRect(HWND hwnd, const ComboBoxState& s);

void PaintCombo(HWND hwnd, const ComboBoxState& s, HDC dc);

}  // namespace win::controls
