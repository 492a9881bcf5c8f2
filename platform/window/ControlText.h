#pragma once
// Messages of the standard controls that carry text (items of lists and combo boxes, the edit's
// replacement text and lines) cross between ANSI and Unicode procedures converted, as WM_SETTEXT
// does. Lists of owner-drawn items without strings carry data instead and pass unchanged.
#include <optional>

#include "platform/window/WindowTypes.h"

namespace win::wm {

// Calls `proc` (of the other character set than the caller) with the message converted; nothing
// when the message carries no text for this window.
std::optional<LRESULT> CallWithControlText(WNDPROC proc, bool procUnicode, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace win::wm
