/*
 * Reports one fixed Windows version, 5.1 build 2600 with its service pack, whatever the host is.
 * Both record calls share FillVersion, and GetVersion packs the same constants.
 */
#include "platform/system/Version.h"

#include <cstring>

#include "platform/system/LastError.h"

namespace win {
namespace {

constexpr DWORD kMajor = 5;
constexpr DWORD kMinor = 1;
constexpr DWORD kBuild = 2600;
constexpr WORD kServicePack = 3;
constexpr char kServicePackText[] = "Service Pack 3";

// The A and W records differ only in the character type of their service pack text.
template <typename Plain, typename Ex>
BOOL FillVersion(Plain* info) {
  if (!info) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  // The caller states by the size which record it passed, so it must be set beforehand; other
  // sizes leave the record untouched.
  const DWORD size = info->dwOSVersionInfoSize;
  if (size != sizeof(Plain) && size != sizeof(Ex)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  info->dwMajorVersion = kMajor;
  info->dwMinorVersion = kMinor;
  info->dwBuildNumber = kBuild;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  // Clearing first supplies the NUL that the copy below leaves out.
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  for (std::size_t i = 0; kServicePackText[i]; ++i) info->szCSDVersion[i] = kServicePackText[i];
  if (size == sizeof(Ex)) {
    // Only the size shows that the memory extends to the longer record.
    auto* ex = reinterpret_cast<Ex*>(info);
    ex->wServicePackMajor = kServicePack;
    ex->wServicePackMinor = 0;
    ex->wSuiteMask = VER_SUITE_SINGLEUSERTS;
    ex->wProductType = VER_NT_WORKSTATION;
    ex->wReserved = 0;
  }
  return TRUE;
}

}  // namespace

BOOL GetVersionExA(OSVERSIONINFOA* info) { return FillVersion<OSVERSIONINFOA, OSVERSIONINFOEXA>(info); }

BOOL GetVersionExW(OSVERSIONINFOW* info) { return FillVersion<OSVERSIONINFOW, OSVERSIONINFOEXW>(info); }

// Major in the lowest byte, minor in the next, build in the upper half: 0x0A280105.
DWORD GetVersion() { return kMajor | (kMinor << 8) | (kBuild << 16); }

}  // namespace win
