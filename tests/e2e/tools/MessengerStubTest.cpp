// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <string>

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/display/x11/X11Display.h"
#include "platform/registry/Registry.h"
#include "platform/system/CodePage.h"
#include "tests/e2e/support/PumpUntil.h"
#include "tests/e2e/support/XDisplayTest.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace {

using namespace win;
using namespace std::chrono_literals;
using e2e::ChildProcess;
using e2e::PumpUntil;

const std::string kStub = VESP_BINARY_DIR "/tools/messenger-stub/messenger-stub";

void SetString(HKEY key, const char16_t* name, const std::u16string& text) {
  // The size is in bytes and includes the terminating zero: "abc" takes (3 + 1) * 2 = 8.
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * 2));
}

// The status values as a program writes them for messenger 9.
void WriteStatus(const std::u16string& user, const std::u16string& message, DWORD busy) {
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Yahoo\\Pager", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  SetString(key, u"Yahoo! User ID", user);
  RegCloseKey(key);
  // The user name written above also names the profile key, so a reader has to take the user first
  // to find the messages.
  const std::u16string path = u"Software\\Yahoo\\Pager\\profiles\\" + user + u"\\Custom Msgs";
  RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  SetString(key, u"1_W", message);
  RegSetValueExW(key, u"1_DND", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&busy), sizeof busy);
  std::string bytes;
  for (char16_t c : message) bytes += static_cast<char>(c);
  bytes += '\0';
  RegSetValueExW(key, u"1_bin", 0, REG_BINARY, reinterpret_cast<const BYTE*>(bytes.data()),
                 static_cast<DWORD>(bytes.size()));
  RegCloseKey(key);
}

class MessengerStubTest : public e2e::XDisplayTest {
 protected:
  void SetUp() override {
    e2e::XDisplayTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(UseX11Display(Session().Display().c_str()));
  }
  void TearDown() override {
    // Lets go of the display before the base class ends the session behind it.
    SetDisplayBackend(nullptr);
    e2e::XDisplayTest::TearDown();
  }

  test::ScopedTempFolder m_folder;
  // Declared after the folder because its path is built from it. The test and the stub it starts
  // thus share one registry file, apart from the user's own.
  test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
};

TEST_F(MessengerStubTest, AnotherProcessFindsTheStubAndItsStatusCommandShowsTheRegistry) {
  WriteStatus(u"alice", u"Reading: caf\u00e9 \"news\"", 0);
  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_TRUE(stub.Started());
  ASSERT_EQ(stub.ReadLine(5s), "ready");

  HWND buddy = nullptr;
  // The assignment inside the condition keeps the handle of the successful look for the checks
  // that follow.
  ASSERT_TRUE(PumpUntil([&] { return (buddy = FindWindowA("YahooBuddyMain", nullptr)) != nullptr; }));
  EXPECT_TRUE(IsWindow(buddy));
  EXPECT_EQ(FindWindowA("YahooBuddyMain", nullptr), buddy) << "the same window keeps its handle";
  EXPECT_EQ(FindWindowA("YahooBuddyMain", "another title"), nullptr);

  SendMessageA(buddy, WM_COMMAND, 388, 0);
  EXPECT_EQ(stub.ReadLine(5s),
            "status user=\"alice\" 1_W=\"Reading: caf\u00e9 \\\"news\\\"\" 1=- 1_DND=0 1_bin=\"Reading: caf\xE9 "
            "\\\"news\\\"\\x00\"");

  // Changed while the stub runs, so the next line proves that the registry is read for each
  // command and not just at the start.
  WriteStatus(u"alice", u"", 1);
  EXPECT_TRUE(PostMessageA(buddy, WM_COMMAND, 388, 0));
  EXPECT_EQ(stub.ReadLine(5s), "status user=\"alice\" 1_W=\"\" 1=- 1_DND=1 1_bin=\"\\x00\"");

  // One message has another command number, the other is another kind of message with the same
  // number. The status request after them must give the very next line, and the short read then
  // finds nothing more.
  SendMessageA(buddy, WM_COMMAND, 389, 0);
  PostMessageA(buddy, WM_SYSCOMMAND, 388, 0);
  SendMessageA(buddy, WM_COMMAND, 388, 0);
  EXPECT_EQ(stub.ReadLine(5s), "status user=\"alice\" 1_W=\"\" 1=- 1_DND=1 1_bin=\"\\x00\"")
      << "other commands print nothing";
  EXPECT_EQ(stub.ReadLine(300ms), "");

  stub.Stop();
  // The end of the process is noticed with a delay, so the handle is polled until it is dead
  // before sends to it are tried.
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(buddy); }));
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(SendMessageA(buddy, WM_COMMAND, 388, 0), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s) << "a send to a gone window does not wait";
  EXPECT_FALSE(PostMessageA(buddy, WM_COMMAND, 388, 0));
  EXPECT_EQ(FindWindowA("YahooBuddyMain", nullptr), nullptr);

  // A messenger started again is a new window; the old handle stays dead.
  ChildProcess again({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(again.ReadLine(5s), "ready");
  HWND second = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (second = FindWindowA("YahooBuddyMain", nullptr)) != nullptr; }));
  EXPECT_NE(second, buddy);
  EXPECT_FALSE(IsWindow(buddy));
  EXPECT_TRUE(IsWindow(second));
}

}  // namespace
