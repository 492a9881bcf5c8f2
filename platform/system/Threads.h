#pragma once
// Identifiers of the calling thread and process.
#include "platform/Types.h"

namespace win {

DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

}  // namespace win
