#pragma once
// The two halves of an up-down control: up and down (vertical) or left and right. An odd size makes
// them share the middle row or column.
#include "classlib/Types.h"

namespace skin {

struct SpinHalves {
  cl::TRect First;   // up, or left
  cl::TRect Second;  // down, or right
};

SpinHalves SpinHalvesOf(int Width, int Height, bool Vertical);

// Paint states of the halves (0 normal, 1 hot, 2 pressed) with the cursor at Cursor, in the same
// coordinates as WndRect: the half under the cursor is hot, or pressed while the button is down.
struct SpinStates {
  int First = 0;
  int Second = 0;
};

SpinStates SpinStatesAt(const cl::TPoint& Cursor, const cl::TRect& WndRect, bool Vertical, bool Pressed);

}  // namespace skin
