/*
 * Both identifiers are the Linux kernel's own, so the main thread's equals the process's.
 */
#include "platform/system/Threads.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace win {

DWORD GetCurrentThreadId() { return static_cast<DWORD>(::syscall(SYS_gettid)); }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }

}  // namespace win
