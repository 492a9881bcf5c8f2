#pragma once
// The message an input method sends a window for each character it composed.
#include "platform/Types.h"

namespace win {

inline constexpr UINT WM_IME_CHAR = 0x0286;

}  // namespace win
