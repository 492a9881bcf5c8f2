#pragma once
// The keyboard's scan codes and key names, as the one keyboard layout of every thread
// (US English, see KeyboardLayout.h) spells them.
#include "platform/Types.h"

namespace win {

inline constexpr UINT MAPVK_VK_TO_VSC = 0;
inline constexpr UINT MAPVK_VSC_TO_VK = 1;

// The scan code of a virtual key, or the virtual key of a scan code; 0 when there is none.
UINT MapVirtualKeyA(UINT code, UINT mapType);
UINT MapVirtualKeyW(UINT code, UINT mapType);

// lParam as a key message carries it: the scan code in bits 16-23, the extended-key flag in bit 24.
// Copies the key's name (cut to size - 1) and answers its length; 0 for a key without a name.
int GetKeyNameTextA(LONG lParam, LPSTR buffer, int size);
int GetKeyNameTextW(LONG lParam, LPWSTR buffer, int size);

}  // namespace win
