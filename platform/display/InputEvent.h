#pragma once
// One piece of user input as a display back end reports it, in screen coordinates. The window
// manager turns it into window messages (hit test, capture, activation, focus) in its loop.
#include "platform/Types.h"

namespace win {

struct InputEvent {
  // DesktopFocus: the desktop gave the keyboard to `window`, or to another program when it is null.
  enum class Kind { MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Char, DesktopFocus };
  enum class Button { None, Left, Right, Middle };

  Kind kind = Kind::MouseMove;
  POINT point;  // mouse events: the screen point
  Button button = Button::None;
  int wheelDelta = 0;      // multiples of WHEEL_DELTA, positive away from the user
  UINT virtualKey = 0;     // key events
  char16_t character = 0;  // Char events, and the text a KeyDown produces (0 for none)
  HWND window = nullptr;   // DesktopFocus events
};

}  // namespace win
