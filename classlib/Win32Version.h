#pragma once
// The platform and version the system runs on, as read once at start-up: code that branches on
// the Windows version asks these instead of calling the platform each time.
#include "classlib/Types.h"

namespace cl {

// VER_PLATFORM_WIN32_NT (2) on every NT system.
int Win32Platform();
int Win32MajorVersion();
int Win32MinorVersion();
int Win32BuildNumber();
// The service pack text, such as "Service Pack 3"; empty without one.
const String& Win32CSDVersion();

// Whether the version is at least major.minor.
bool CheckWin32Version(int major, int minor = 0);

}  // namespace cl
