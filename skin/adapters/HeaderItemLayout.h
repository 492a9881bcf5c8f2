#pragma once
// Where a skinned column header puts a column's caption and how it looks: the caption's place by the
// column's alignment beside its image and sort arrow, and the column's paint state.
#include "classlib/Types.h"

namespace skin {

// HotColumn and PressedColumn when no column is meant, and the header's answer for a point over no
// column. The area right of the last column is painted under an index of its own, so that a cursor
// over it never makes it look hot.
inline constexpr int NoHeaderColumn = -1;
inline constexpr int HeaderFillerIndex = -2;

// The caption's left and right within Text (the item inset by 4 and 1) for Format's alignment bits;
// the widths include their gaps.
cl::TRect HeaderCaptionRect(cl::TRect Text, int Format, int CaptionWidth, int ArrowWidth, int ImageWidth);

// 2 for the pressed column while one is pressed (the others 0), otherwise 1 for the hot column.
int HeaderItemState(int Index, int PressedColumn, int HotColumn);

}  // namespace skin
