#pragma once
// Where the skinned tab control puts things: the side and kind of its tabs from the window style,
// each tab's painted rectangle (the selection enlarged), the row a tab lies
// in, and the split of the window into the body and the strip.
#include "classlib/Types.h"

namespace skin {

enum class TabSide { Top = 0, Bottom = 1, Left = 2, Right = 3 };
enum class TabKind { Tabs = 0, Buttons = 1, FlatButtons = 2 };

TabSide TabSideOfStyle(unsigned long Style);
TabKind TabKindOfStyle(unsigned long Style);

// The painted rectangle of a tab whose item rectangle is Item: tabs reach into the body, the
// selection (Active) is larger; buttons and empty rectangles stay as they are.
cl::TRect TabPaintRect(cl::TRect Item, TabSide Side, TabKind Kind, bool Active);

// The row of a tab with item rectangle Item in a strip Strip of Rows rows: 1 is the row farthest
// from the body, Rows the one next to it, so that nearer rows, drawn later, cover farther ones; a
// result outside 1 .. Rows means the tab is not drawn.
int TabRowOf(const cl::TRect& Item, const cl::TRect& Strip, TabSide Side, int Rows);

// The window W x H split at the page rectangle Page: the body's frame and the strip of tabs.
struct TabAreas {
  cl::TRect Frame;
  cl::TRect Tabs;
};
TabAreas SplitAtPage(int W, int H, const cl::TRect& Page, TabSide Side);

}  // namespace skin
