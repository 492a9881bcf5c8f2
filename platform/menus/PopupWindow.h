#pragma once
// The window procedure of class "#32768", the windows that show popup menus. The window has a
// 3-pixel frame, never takes activation, paints the popup it was made for and answers
// MN_GETHMENU with that popup's menu.
#include "platform/window/WindowTypes.h"

namespace win::menus {

inline constexpr const char16_t* kPopupMenuClass = u"#32768";

LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace win::menus
