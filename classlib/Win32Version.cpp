/*
 * Asks the system for its version on the first query and answers later ones from the stored copy.
 */
#include "classlib/Win32Version.h"

#include "platform/system/Version.h"

namespace cl {
namespace {

struct Version {
  int platform = 0;
  int major = 0;
  int minor = 0;
  int build = 0;
  String csd;
};

const Version& Current() {
  static const Version version = [] {
    win::OSVERSIONINFOA info{};
    // The call reads this size to tell which structure it was given, so it must be set beforehand.
    info.dwOSVersionInfoSize = sizeof info;
    Version v;
    // On failure the zeros stay, and CheckWin32Version is then false for any version above 0.0.
    if (!win::GetVersionExA(&info)) return v;
    v.platform = static_cast<int>(info.dwPlatformId);
    v.major = static_cast<int>(info.dwMajorVersion);
    v.minor = static_cast<int>(info.dwMinorVersion);
    // Older platforms keep the version in the build number's high word.
    v.build =
        static_cast<int>(v.platform == win::VER_PLATFORM_WIN32_NT ? info.dwBuildNumber : info.dwBuildNumber & 0xFFFF);
    v.csd = info.szCSDVersion;
    return v;
  }();
  return version;
}

}  // namespace

int Win32Platform() { return Current().platform; }
int Win32MajorVersion() { return Current().major; }
int Win32MinorVersion() { return Current().minor; }
int Win32BuildNumber() { return Current().build; }
const String& Win32CSDVersion() { return Current().csd; }

bool CheckWin32Version(int major, int minor) {
  // The minor number counts only when the majors are equal: 6.0 passes a test for 5.1, while 5.1
  // fails one for 5.2.
  return Win32MajorVersion() > major || (Win32MajorVersion() == major && Win32MinorVersion() >= minor);
}

}  // namespace cl
