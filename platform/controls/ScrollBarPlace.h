#pragma once
// Where a scroll bar of a window stands: a window scroll bar (SB_HORZ, SB_VERT) in the non-client
// area beside the client area (the vertical one on its left with WS_EX_LEFTSCROLLBAR), a scroll bar
// control (SB_CTL) over its whole client area.
#include <optional>

#include "platform/controls/ScrollBarLayout.h"

namespace win::controls {

struct ScrollBarPlace {
  RECT screen;  // screen coordinates
  RECT local;   // window coordinates for window bars, client coordinates for controls
  bool vertical = false;
  bool enabled = true;
};

// Nothing for a dead window, a bar that is not shown or a window that is not a scroll bar control.
std::optional<ScrollBarPlace> PlaceScrollBar(HWND hwnd, int bar);
bool IsScrollBarControl(HWND hwnd);
// The layout in screen (or local) coordinates, with a thumb being dragged where it is dragged.
ScrollBarLayout LayoutPlacedBar(HWND hwnd, int bar, const ScrollBarPlace& place, bool screen);
// Asks for the bar to be painted again (the frame for window bars, the client for controls).
void RepaintScrollBar(HWND hwnd, int bar);

}  // namespace win::controls
