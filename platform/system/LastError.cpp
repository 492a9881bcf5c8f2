/*
 * A thread's code starts at ERROR_SUCCESS and survives reads until SetLastError replaces it.
 */
#include "platform/system/LastError.h"

namespace win {
namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) { t_lastError = error; }

}  // namespace win
