#pragma once
// The window procedure of class "#32768", the windows that show popup menus. The window never
// takes activation, paints the popup it was made for and answers MN_GETHMENU with its menu. Its
// styles give it a 3-pixel frame, which it paints raised (WM_NCPAINT and WM_PRINT).
#include "platform/window/Styles.h"
#include "platform/window/WindowTypes.h"

namespace win::menus {

inline constexpr const char16_t* kPopupMenuClass = u"#32768";
inline constexpr DWORD kPopupMenuStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER;
inline constexpr DWORD kPopupMenuExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_TOPMOST;

LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace win::menus
