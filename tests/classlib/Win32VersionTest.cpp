/*
 * Compares the cached-style version functions with what the platform call returns, then tests the
 * minimum-version check around the reported numbers.
 */
#include <gtest/gtest.h>

#include "classlib/Win32Version.h"
#include "platform/system/Version.h"

namespace cl::test {
namespace {

TEST(Win32Version, MatchesWhatThePlatformReports) {
  win::OSVERSIONINFOA info{};
  // The call reads this field to learn which structure it was given, so it has to be set first.
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(win::GetVersionExA(&info));
  EXPECT_EQ(Win32Platform(), win::VER_PLATFORM_WIN32_NT);
  EXPECT_EQ(Win32MajorVersion(), static_cast<int>(info.dwMajorVersion));
  EXPECT_EQ(Win32MinorVersion(), static_cast<int>(info.dwMinorVersion));
  EXPECT_EQ(Win32BuildNumber(), static_cast<int>(info.dwBuildNumber));
  EXPECT_EQ(Win32CSDVersion(), info.szCSDVersion);
}

TEST(Win32Version, ChecksAgainstMajorAndMinor) {
  const int major = Win32MajorVersion();
  const int minor = Win32MinorVersion();
  EXPECT_TRUE(CheckWin32Version(major, minor));
  // A higher major version wins whatever the minor one is; the minor counts only when the majors
  // are equal.
  EXPECT_TRUE(CheckWin32Version(major - 1, minor + 5));
  EXPECT_FALSE(CheckWin32Version(major, minor + 1));
  EXPECT_FALSE(CheckWin32Version(major + 1));
}

}  // namespace
}  // namespace cl::test
