// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>
// Before Xlib as well: Xlib defines Status.
#include "tests/classlib/xml/LocalHttpServer.h"
// The headers below may bring Xlib in.
#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/Api.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/registry/Registry.h"
#include "platform/window/Metrics.h"
#include "tests/e2e/support/TrayTest.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/Golden.h"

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

  win::Surface WindowPicture(const Placement& p) { return Screenshot(p.left, p.top, p.width, p.height); }
  // Waits until the window shows the same picture twice in a row, and gives that picture.
  win::Surface SettledPicture(Window window) {
    win::Surface last = WindowPicture(PlacementOf(window)), now;
    Eventually([&] {
      std::this_thread::sleep_for(100ms);
      now = WindowPicture(PlacementOf(window));
      const bool settled = now.pixels == last.pixels;
      last = now;
      return settled;
    });
    return now;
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
  SettledPicture(form);  // the skinned window is shown with an animation; clicks wait for its end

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
  SettledPicture(form);
  ExpectTrayRoundTrip(form, [&] { ClickMinimize(form); });
  program.Stop();
}

// The skinned window on the screen. Pulsar's caption buttons are 34 x 24, the close button's right
// edge 6 pixels (the button gap and the right margin) inside the 3-pixel frame, the minimise button
// 2 pixels left of it; buttons and caption text are vertically centred on the 22-pixel caption band.
class SkinnedWindowTest : public VesperineTest {
 protected:
  static constexpr int kButtonWidth = 34, kFrame = 3, kRightMargin = 6, kButtonMiddleY = 11;

  void SetUp() override {
    VesperineTest::SetUp();
    if (IsSkipped()) return;
    // The program's user, without a feed list of its own: the window shows the default list.
    win::HKEY key = nullptr;
    ASSERT_EQ(win::RegCreateKeyExA(win::HKEY_CURRENT_USER, "Software\\Yahoo\\Pager", 0, nullptr, 0, win::KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr),
              0);
    const char id[] = "alice";
    win::RegSetValueExA(key, "Yahoo! User ID", 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(id), sizeof id);
    win::RegCloseKey(key);
  }

  static std::uint32_t PixelAt(const win::Surface& s, int x, int y) {
    const std::uint8_t* px = s.Row(y) + x * 4;
    return px[0] | px[1] << 8 | px[2] << 16;
  }
  win::POINT CloseButton(const Placement& p) const {
    return {p.left + p.width - kFrame - kRightMargin - kButtonWidth / 2, p.top + kButtonMiddleY};
  }
  void SaveScreen(const std::string& name) {
    win::Surface screen = Screenshot(0, 0, X().ScreenWidth(), X().ScreenHeight());
    vesp::test::SaveTestPicture(win::gdi::ViewOf(screen), "e2e/app/" + name);
  }
  // Whether two pictures of the same window differ inside the rectangle (window coordinates).
  static bool Differ(const win::Surface& a, const win::Surface& b, const win::RECT& r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (PixelAt(a, x, y) != PixelAt(b, x, y)) return true;
    return false;
  }
};

TEST_F(SkinnedWindowTest, StartsSkinnedWithItsCornersCutAway) {
  ASSERT_TRUE(Session().StartTray());
  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(stub.ReadLine(5s), "ready");
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  const win::Surface picture = SettledPicture(form);
  SaveScreen("skinned-start.png");
  // The root window is black: it shows through the see-through corners, and only there.
  const int w = picture.width, h = picture.height;
  for (const win::POINT corner :
       {win::POINT{0, 0}, win::POINT{w - 1, 0}, win::POINT{0, h - 1}, win::POINT{w - 1, h - 1}})
    EXPECT_EQ(PixelAt(picture, corner.x, corner.y), 0u) << corner.x << "," << corner.y;
  EXPECT_NE(PixelAt(picture, 8, 0), 0u) << "the caption's top edge";
  EXPECT_NE(PixelAt(picture, w / 2, h - 1), 0u) << "the frame's bottom edge";
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(const_cast<win::Surface&>(picture)),
                                        "e2e/app/skinned-main-window.png"));
  program.Stop();
  stub.Stop();
}

TEST_F(SkinnedWindowTest, CaptionButtonsLightUpAndPressAndTheCaptionDragsTheWindow) {
  ASSERT_TRUE(Session().StartTray());
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  PrepareStart(server);
  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(stub.ReadLine(5s), "ready");
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  const Placement start = PlacementOf(form);
  const win::Surface idle = SettledPicture(form);
  const win::POINT close = CloseButton(start);
  const win::RECT closeRect{close.x - start.left - kButtonWidth / 2, 0, close.x - start.left + kButtonWidth / 2, 22};

  Xdotool({"mousemove", std::to_string(close.x), std::to_string(close.y)});
  win::Surface hot;
  EXPECT_TRUE(Eventually([&] { return Differ(idle, hot = WindowPicture(start), closeRect); })) << "hot";
  SaveScreen("caption-close-hot.png");

  Xdotool({"mousedown", "1"});
  win::Surface pressed;
  EXPECT_TRUE(Eventually([&] { return Differ(hot, pressed = WindowPicture(start), closeRect); })) << "pressed";
  SaveScreen("caption-close-pressed.png");

  // Dragged off the button and let go: the window stays.
  const win::POINT grip{start.left + start.width / 2, start.top + kButtonMiddleY};
  Xdotool({"mousemove", std::to_string(grip.x), std::to_string(grip.y), "mouseup", "1"});
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(Viewable(form)) << "a press dragged off the close button does not close";

  // Dragged by the caption, in steps, by (60, 40).
  Xdotool({"mousedown", "1"});
  for (int step = 1; step <= 4; ++step)
    Xdotool({"mousemove", std::to_string(grip.x + 15 * step), std::to_string(grip.y + 10 * step)});
  Xdotool({"mouseup", "1"});
  Placement moved;
  EXPECT_TRUE(Eventually([&] {
    moved = PlacementOf(form);
    return moved.left == start.left + 60 && moved.top == start.top + 40;
  })) << "the window is at "
      << moved.left << "," << moved.top << ", it started at " << start.left << "," << start.top;
  SettledPicture(form);
  SaveScreen("caption-dragged.png");
  EXPECT_EQ(PixelAt(Screenshot(moved.left, moved.top, 1, 1), 0, 0), 0u) << "the cut corner moved along";
  program.Stop();
  stub.Stop();
}

}  // namespace
