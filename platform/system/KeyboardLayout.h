#pragma once
// The input language of a thread. Our display back ends deliver characters already decoded, so
// every thread has the one Latin layout whose language uses the ANSI code page.
#include "platform/Types.h"

namespace win {

using HKL = HANDLE;

// The language identifier in the low word, the device in the high word (US English, 0x0409).
inline constexpr DWORD kDefaultKeyboardLayout = 0x04090409;

// threadId 0 is the calling thread.
HKL GetKeyboardLayout(DWORD threadId);

}  // namespace win
