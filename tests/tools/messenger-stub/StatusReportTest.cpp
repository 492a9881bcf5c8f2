/*
 * Compares the one-line status text with registry values that a case writes beforehand. The
 * fixture first points the registry at a database file in a temporary folder, then the case's
 * write function fills it through SetText and Set, and StatusReport runs twice on the result. A
 * value that is absent or of another type has to show as a bare dash, while text comes quoted with
 * its control characters escaped.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tools/messenger-stub/StatusReport.h"

namespace {

using namespace win;

// RegCreateKeyExW opens a key that is already there, so several values can go under one path. The
// caller closes the handle.
HKEY Create(const char16_t* path) {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  return key;
}

void Set(const char16_t* path, const char16_t* name, DWORD type, const void* data, DWORD size) {
  const HKEY key = Create(path);
  RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
}

void SetText(const char16_t* path, const char16_t* name, const std::u16string& text) {
  // The size is in bytes and includes the final zero: u"bob" gives (3 + 1) * 2 = 8.
  Set(path, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * 2));
}

constexpr const char16_t* kPager = u"Software\\Yahoo\\Pager";
constexpr const char16_t* kBob = u"Software\\Yahoo\\Pager\\profiles\\bob\\Custom Msgs";

struct Case {
  const char* name;
  std::function<void()> write;
  std::string expected;
};

class StatusReportTest : public testing::TestWithParam<Case> {
 protected:
  // Stands before m_registry because that member's path is built from it.
  test::ScopedTempFolder m_folder;
  test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
};

TEST_P(StatusReportTest, ShowsWhatTheRegistryHoldsAndChangesNothing) {
  GetParam().write();
  EXPECT_EQ(vesp::messenger::StatusReport(), GetParam().expected);
  EXPECT_EQ(vesp::messenger::StatusReport(), GetParam().expected) << "reading twice reads the same";
  // The doubled separator is the path an empty user id would give. It is opened, not created,
  // since creating would make the very key looked for.
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Yahoo\\Pager\\profiles\\\\Custom Msgs", 0, KEY_READ, &key),
            ERROR_SUCCESS)
      << "no key is made for a missing user id";
}

const Case kCases[] = {
    {"EmptyRegistry", [] {}, "status user=- 1_W=- 1=- 1_DND=- 1_bin=-"},
    {"UserWithoutMessages", [] { SetText(kPager, u"Yahoo! User ID", u"bob"); },
     "status user=\"bob\" 1_W=- 1=- 1_DND=- 1_bin=-"},
    {"MessengerEight",
     [] {
       SetText(kPager, u"yahoo! user id", u"bob");  // value names ignore case
       SetText(kBob, u"1", u"tab\there");
       const DWORD busy = 1;
       Set(kBob, u"1_DND", REG_DWORD, &busy, 4);
       // Nine bytes are the eight characters and the literal's final zero, which the report shows
       // as \x00.
       Set(kBob, u"1_bin", REG_BINARY, "tab\there", 9);
     },
     "status user=\"bob\" 1_W=- 1=\"tab\\x09here\" 1_DND=1 1_bin=\"tab\\x09here\\x00\""},
    {"WrongKindsShowAsMissing",
     [] {
       SetText(kPager, u"Yahoo! User ID", u"bob");
       const DWORD number = 7;
       Set(kBob, u"1_W", REG_DWORD, &number, 4);
       SetText(kBob, u"1_DND", u"0");
       SetText(kBob, u"1_bin", u"text");
     },
     "status user=\"bob\" 1_W=- 1=- 1_DND=- 1_bin=-"},
    {"OtherUsersMessagesAreNotOurs",
     [] {
       SetText(kPager, u"Yahoo! User ID", u"carol");
       SetText(kBob, u"1_W", u"bob's");
     },
     "status user=\"carol\" 1_W=- 1=- 1_DND=- 1_bin=-"},
};

INSTANTIATE_TEST_SUITE_P(Values, StatusReportTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
