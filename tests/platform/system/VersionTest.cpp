/*
 * Compares the narrow, wide, extended and packed answers to the question of the system version.
 * The record calls read the size field to learn which layout they were handed, so each test sets
 * it before the call. The first test pins the range of the version, and the second checks that the
 * records agree and that a wrong size is refused.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/system/LastError.h"
#include "platform/system/Version.h"

namespace win {
namespace {

// Five DWORDs and 128 characters make 20 + 128 = 148 bytes, or 20 + 256 = 276 when wide; the
// extended records add 8.
static_assert(sizeof(OSVERSIONINFOA) == 148 && sizeof(OSVERSIONINFOEXA) == 156);
static_assert(sizeof(OSVERSIONINFOW) == 276 && sizeof(OSVERSIONINFOEXW) == 284);

// The system asks three questions of the version; the reported one must take the ordinary
// path of each: the NT platform (wide functions), 5.1 or later (newer menu look), below 6.0
// (no desktop composition).
TEST(Version, ReportsAnNtVersionOfAtLeast51AndBelow60) {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
  const bool xpOrLater = info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion >= 1);
  EXPECT_TRUE(xpOrLater);
  EXPECT_LT(info.dwMajorVersion, 6u);
  EXPECT_STREQ(info.szCSDVersion, "Service Pack 3");

  // Major sits in the lowest byte and minor in the next, so 5.1 packs as 0x0105 below the build
  // number.
  const DWORD packed = GetVersion();
  EXPECT_EQ(packed & 0xFF, info.dwMajorVersion);
  EXPECT_EQ((packed >> 8) & 0xFF, info.dwMinorVersion);
  EXPECT_EQ(packed >> 16, info.dwBuildNumber);
  EXPECT_EQ(packed & 0x80000000, 0u) << "the high bit marks the non-NT platforms";
}

TEST(Version, TheExtendedAndWideRecordsAgree) {
  OSVERSIONINFOEXW ex{};
  ex.dwOSVersionInfoSize = sizeof ex;
  ASSERT_TRUE(GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&ex)));
  OSVERSIONINFOA plain{};
  plain.dwOSVersionInfoSize = sizeof plain;
  ASSERT_TRUE(GetVersionExA(&plain));
  EXPECT_EQ(ex.dwMajorVersion, plain.dwMajorVersion);
  EXPECT_EQ(ex.dwMinorVersion, plain.dwMinorVersion);
  EXPECT_EQ(ex.dwBuildNumber, plain.dwBuildNumber);
  EXPECT_EQ(std::u16string(ex.szCSDVersion), u"Service Pack 3");
  EXPECT_EQ(ex.wServicePackMajor, 3);
  EXPECT_EQ(ex.wProductType, VER_NT_WORKSTATION);

  // 148 - 4 = 144 matches neither narrow layout, so the call must fail and leave the major version
  // at zero.
  OSVERSIONINFOA wrongSize{};
  wrongSize.dwOSVersionInfoSize = sizeof wrongSize - 4;
  EXPECT_FALSE(GetVersionExA(&wrongSize));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(wrongSize.dwMajorVersion, 0u);
}

}  // namespace
}  // namespace win
