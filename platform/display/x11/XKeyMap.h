#pragma once
// X key and pointer state in the terms of window messages: virtual-key codes, the character a key
// types, and the MK_* flags of mouse messages.
#include "platform/Types.h"

#include <X11/Xlib.h>

namespace win::x11 {

// 0 for keys without a virtual-key code.
UINT VirtualKeyOf(KeySym keysym);
// The UTF-16 character the key types with its modifiers (control letters give 1 .. 26), or 0.
WCHAR CharacterOf(XKeyEvent& event);
// MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL, MK_MBUTTON from an event's state mask.
WPARAM MouseKeysOf(unsigned state);

}  // namespace win::x11
