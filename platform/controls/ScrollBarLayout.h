#pragma once
// Where the arrows, the page areas and the thumb of a scroll bar lie, what is under a point, and
// which position a thumb place stands for. Coordinates are whatever the bar rectangle is given in.
#include "platform/controls/ScrollBarState.h"

namespace win::controls {

// Parts carry the scroll request code they send.
enum ScrollPart : int { kNoPart = -1, kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumb = 5 };

struct ScrollBarLayout {
  RECT bar;
  bool vertical = false;
  int arrow = 0;                     // length of each arrow button along the bar
  int trackStart = 0, trackEnd = 0;  // between the arrows, along the bar
  bool hasThumb = false;
  int thumbStart = 0, thumbEnd = 0;

  RECT PartRect(int part) const;
  int Along(POINT p) const { return vertical ? p.y : p.x; }
};

// A bar shows a thumb only while it is enabled, has something to scroll and has room for it.
ScrollBarLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state, bool enabled);
// The same bar with the thumb moved to `thumbStart` (kept on the track), for dragging.
ScrollBarLayout MoveThumb(ScrollBarLayout layout, int thumbStart);
int HitTestScrollBar(const ScrollBarLayout& layout, POINT p);
int PositionAtThumb(const ScrollBarLayout& layout, const ScrollBarState& state);

}  // namespace win::controls
