#pragma once
// What a standard control asks of its own window: its text, whether a mouse point lies on it, and
// telling its parent (WM_COMMAND with the control's id and a notification code).
#include "platform/Types.h"

#include <string>

namespace win::controls {

std::u16string WindowText(HWND hwnd);
bool PointInClient(HWND hwnd, LPARAM lp);  // lp: a client point as mouse messages carry it
void NotifyParent(HWND hwnd, WORD code);

}  // namespace win::controls
