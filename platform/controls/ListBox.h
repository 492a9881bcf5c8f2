#pragma once
// The "ListBox" window class (single selection, optionally sorted or owner-drawn with fixed
// height) and "ComboLBox", the same list serving as a combo box's drop-down part.
#include "platform/window/WindowTypes.h"

namespace win::controls {

LRESULT ListBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Created by a combo box with the combo box's handle as creation parameter.
LRESULT ComboListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace win::controls
