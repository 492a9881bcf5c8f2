/*
 * Pairs vertical and horizontal names on equal values, so one switch serves both directions. Codes
 * 0 to 3 must stay equal to the ScrollPart numbers, which ScrollTracker sends as codes unchanged.
 */
#pragma once
// Request codes of WM_HSCROLL, WM_VSCROLL and EM_SCROLL.
#include "platform/Types.h"

namespace win {

inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINELEFT = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_LINERIGHT = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGELEFT = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_PAGERIGHT = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;
inline constexpr WORD SB_THUMBTRACK = 5;
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_LEFT = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_RIGHT = 7;
inline constexpr WORD SB_ENDSCROLL = 8;

}  // namespace win
