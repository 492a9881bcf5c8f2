// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>
// Before Xlib as well: Xlib defines Status.
#include "tests/classlib/xml/LocalHttpServer.h"
// The headers below may bring Xlib in.
#include <fstream>

#include <unistd.h>

#include "platform/Api.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/registry/Registry.h"
#include "platform/window/Metrics.h"
#include "tests/e2e/support/TrayTest.h"
#include "tests/platform/system/ScopedEnvironment.h"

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

class VesperineTest : public e2e::TrayTest {
 protected:
  static constexpr int kClientWidth = 281;
  static constexpr int kClientHeight = 86;

  void SetUp() override {
    e2e::TrayTest::SetUp();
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
    e2e::TrayTest::TearDown();
  }

  // The program reads its feed list from "feeds.txt" and the user id from the registry.
  void PrepareStart(const LocalHttpServer& server) {
    std::ofstream("feeds.txt") << server.Url("/feed.xml") << "\r\n";
    win::HKEY key = nullptr;
    ASSERT_EQ(win::RegCreateKeyExA(win::HKEY_CURRENT_USER, "Software\\Yahoo\\Pager", 0, nullptr, 0, win::KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr),
              0);
    const char id[] = "alice";
    win::RegSetValueExA(key, "Yahoo! User ID", 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(id), sizeof id);
    win::RegCloseKey(key);
  }

  // The program's main window once it is on the screen, or 0.
  Window MainWindow() {
    const std::string cls = "TRSSTreeForm";
    std::vector<Window> found;
    if (!Eventually([&] { return !(found = win::x11::FindTopLevelWindows(X(), &cls, nullptr)).empty(); })) return 0;
    EXPECT_EQ(found.size(), 1u);
    return WaitMapped(found[0]) ? found[0] : 0;
  }

  // Where the window lies on the screen and how wide its frame is (the client area is
  // kClientWidth x kClientHeight at the bottom of the frame).
  struct Placement {
    int left = 0, top = 0, width = 0, height = 0, border = 0;
  };
  Placement PlacementOf(Window window) {
    XWindowAttributes a{};
    EXPECT_TRUE(XGetWindowAttributes(X().Get(), window, &a));
    Placement p;
    Window child = 0;
    XTranslateCoordinates(X().Get(), window, X().Root(), 0, 0, &p.left, &p.top, &child);
    p.width = a.width;
    p.height = a.height;
    p.border = (a.width - kClientWidth) / 2;
    return p;
  }

  void ClickClient(Window window, int x, int y) {
    const Placement p = PlacementOf(window);
    ClickAt(p.left + p.border + x, p.top + p.height - p.border - kClientHeight + y);
  }

  // The middle of the skinned caption's minimise button. The stored skin places its buttons from the
  // right: the close button BISPACE (2) + BIRIGHT (4) inside the frame, then, 2 pixels apart, the
  // minimise button (no maximise on this window); each image is 34 x 24, centred on the caption band.
  void ClickMinimize(Window window) {
    const Placement p = PlacementOf(window);
    const int width = 34, height = 24, spacing = 2, rightMargin = 4;
    const int right = p.width - p.border - spacing - rightMargin - width - spacing;
    const int band = win::GetSystemMetrics(win::SM_CYCAPTION) + p.border;
    ClickAt(p.left + right - width / 2, p.top + (band - height) / 2 + height / 2);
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
  PrepareStart(server);

  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(stub.ReadLine(5s), "ready");
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";

  ClickClient(form, 72, 46);  // "Start"
  // 4 items: the rotation runs over the first three, back and forth.
  for (int item : {0, 1, 2, 1, 0, 1}) EXPECT_EQ(stub.ReadLine(10s), Line(item));
  program.Stop();
  stub.Stop();
}

TEST_F(VesperineTest, MinimisesIntoTheTrayByItsCaptionButtonAndAClickOnTheIconBringsItBack) {
  ASSERT_TRUE(Session().StartTray());
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  PrepareStart(server);
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  ExpectTrayRoundTrip(form, [&] { ClickMinimize(form); });
  program.Stop();
}

}  // namespace
