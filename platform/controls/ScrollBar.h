#pragma once
// The "ScrollBar" window class: a scroll bar control over its whole client area, horizontal or
// vertical by style. Its scroll messages go to the parent with the control in lParam.
#include "platform/Types.h"

namespace win {

inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;

inline constexpr UINT SBM_SETPOS = 0x00E0;
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2;
inline constexpr UINT SBM_GETRANGE = 0x00E3;
inline constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
inline constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9;
inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;
inline constexpr UINT SBM_GETSCROLLBARINFO = 0x00EB;

namespace controls {
inline constexpr char16_t kScrollBarClass[] = u"ScrollBar";
LRESULT ScrollBarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace controls

}  // namespace win
