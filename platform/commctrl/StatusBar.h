#pragma once
// The "msctls_statusbar32" window class: a bar along the bottom of its parent split into parts
// with texts, or one simple part; an optional size grip.
#include "platform/commctrl/CommonControls.h"

namespace win {

inline constexpr DWORD SBARS_SIZEGRIP = 0x0100;

inline constexpr UINT SB_SETTEXTA = 0x0401;
inline constexpr UINT SB_GETTEXTA = 0x0402;
inline constexpr UINT SB_GETTEXTLENGTHA = 0x0403;
inline constexpr UINT SB_SETPARTS = 0x0404;
inline constexpr UINT SB_GETPARTS = 0x0406;
inline constexpr UINT SB_GETBORDERS = 0x0407;
inline constexpr UINT SB_SETMINHEIGHT = 0x0408;
inline constexpr UINT SB_SIMPLE = 0x0409;
inline constexpr UINT SB_GETRECT = 0x040A;
inline constexpr UINT SB_SETTEXTW = 0x040B;
inline constexpr UINT SB_GETTEXTLENGTHW = 0x040C;
inline constexpr UINT SB_GETTEXTW = 0x040D;
inline constexpr UINT SB_ISSIMPLE = 0x040E;
inline constexpr UINT SB_SETBKCOLOR = 0x2001;

inline constexpr WPARAM SB_SIMPLEID = 0x00FF;
inline constexpr WPARAM SBT_NOBORDERS = 0x0100;
inline constexpr WPARAM SBT_POPOUT = 0x0200;
inline constexpr WPARAM SBT_RTLREADING = 0x0400;
inline constexpr WPARAM SBT_OWNERDRAW = 0x1000;

inline constexpr UINT SBN_SIMPLEMODECHANGE = static_cast<UINT>(-880);

namespace commctrl {
LRESULT StatusBarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace commctrl

}  // namespace win
