// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>
// Before Xlib as well: Xlib defines Status.
#include "tests/classlib/xml/LocalHttpServer.h"

#include "platform/Api.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/registry/Registry.h"
#include "tests/e2e/support/XDisplayTest.h"
#include "tests/platform/system/ScopedEnvironment.h"

#include <unistd.h>

#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;

const std::string kProgram = VESP_BINARY_DIR "/app/vesperine";
const std::string kStub = VESP_BINARY_DIR "/tools/messenger-stub/messenger-stub";

std::string Feed(int items) {
  std::string xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Local</title>";
  for (int i = 0; i < items; ++i)
    xml += "<item><title>Story " + std::to_string(i) + "</title><link>http://l/" + std::to_string(i) + "</link></item>";
  return xml + "</channel></rss>";
}

std::string Line(int item) {
  const std::string text = "http://l/" + std::to_string(item) + " Story " + std::to_string(item) + " (Vesperine) ";
  return "status user=\"alice\" 1_W=\"" + text + "\" 1=- 1_DND=0 1_bin=\"" + text + "\\x00\"";
}

class VesperineTest : public e2e::XDisplayTest {
 protected:
  void SetUp() override {
    e2e::XDisplayTest::SetUp();
    if (IsSkipped()) return;
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    m_savedFolder = buffer;
    ASSERT_EQ(chdir(m_folder.Path().c_str()), 0);  // the program keeps "feeds.txt" in its current folder
  }
  void TearDown() override {
    if (!m_savedFolder.empty()) {
      EXPECT_EQ(chdir(m_savedFolder.c_str()), 0);
    }
    e2e::XDisplayTest::TearDown();
  }

  // Clicks at a point of the main window's client area (client 281 x 86 at the bottom of the frame).
  void ClickClient(Window window, int x, int y) {
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(X().Get(), window, &a));
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(X().Get(), window, X().Root(), 0, 0, &rootX, &rootY, &child);
    const int border = (a.width - 281) / 2;
    const int clientTop = a.height - border - 86;
    ChildProcess tool({"xdotool", "mousemove", std::to_string(rootX + border + x), std::to_string(rootY + clientTop + y),
                       "click", "1"},
                      ChildProcess::Options{.quiet = true});
    EXPECT_EQ(tool.Wait(10s), 0);
  }

  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  win::test::ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
  // One minute of the program's clock passes in a tenth of a second.
  win::test::ScopedEnv m_speed{"VESPERINE_TEST_CLOCK_SPEED", "600"};
  std::string m_savedFolder;
};

TEST_F(VesperineTest, TheMessengerGetsTheFeedItemsInRotationOrder) {
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  std::ofstream("feeds.txt") << server.Url("/feed.xml") << "\r\n";
  {
    win::HKEY key = nullptr;
    ASSERT_EQ(win::RegCreateKeyExA(win::HKEY_CURRENT_USER, "Software\\Yahoo\\Pager", 0, nullptr, 0, win::KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr),
              0);
    const char id[] = "alice";
    win::RegSetValueExA(key, "Yahoo! User ID", 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(id), sizeof id);
    win::RegCloseKey(key);
  }

  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(stub.ReadLine(5s), "ready");
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const std::string cls = "TRSSTreeForm";
  std::vector<Window> found;
  for (int i = 0; i < 400 && found.empty(); ++i) {
    found = win::x11::FindTopLevelWindows(X(), &cls, nullptr);
    if (found.empty()) std::this_thread::sleep_for(25ms);
  }
  ASSERT_EQ(found.size(), 1u) << "the main window never appeared";
  ASSERT_TRUE(WaitMapped(found[0]));

  ClickClient(found[0], 72, 46);  // "Start"
  // 4 items: the rotation runs over the first three, back and forth.
  for (int item : {0, 1, 2, 1, 0, 1}) EXPECT_EQ(stub.ReadLine(10s), Line(item));
  program.Stop();
  stub.Stop();
}

}  // namespace
