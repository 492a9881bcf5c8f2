#pragma once
// The thread waits while the clock in force moves on; a virtual clock moves at once, so code that
// paces itself with pauses runs in tests without waiting.
#include "platform/Types.h"

namespace win {

void Sleep(DWORD milliseconds);

}  // namespace win
