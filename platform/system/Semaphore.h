#pragma once
// Semaphores. A named one is shared with every process of the user: its name holds a shared
// lock on a lock file in the runtime folder (UserFolders.h) while any handle to it is open, so
// the kernel gives it up when the last holder closes it or dies. Creating a name that some live
// process (this one included) holds answers a handle with ERROR_ALREADY_EXISTS, otherwise a
// handle with ERROR_SUCCESS. The "Local\" and "Global\" prefixes name the one namespace there is;
// any other "\" in a name is ERROR_BAD_PATHNAME. Names are case-sensitive. Close with CloseHandle.
#include "platform/Types.h"
#include "platform/system/KernelObjects.h"

namespace win {

inline constexpr DWORD MAX_PATH = 260;

HANDLE CreateSemaphoreA(const SECURITY_ATTRIBUTES* attributes, LONG initialCount, LONG maximumCount, LPCSTR name);
HANDLE CreateSemaphoreW(const SECURITY_ATTRIBUTES* attributes, LONG initialCount, LONG maximumCount, LPCWSTR name);

}  // namespace win
