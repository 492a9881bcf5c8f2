// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>
// Before Xlib as well: Xlib defines Status.
#include "tests/classlib/xml/LocalHttpServer.h"
// The headers below may bring Xlib in.
#include <fstream>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/gdi/SysColors.h"
#include "platform/registry/Registry.h"
#include "platform/window/Metrics.h"
#include "tests/e2e/support/TrayTest.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/Golden.h"
#include "tests/support/SurfacePixel.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;
using vesp::test::SurfacePixel;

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
  // The outer height of the compact window; the expanded one grows at the bottom.
  static constexpr int kCompactHeight = 110;
  // Room below the window for a dropped list in a screenshot.
  static constexpr int kListRows = 100;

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
    // Where the client area begins below the window's top.
    int clientTop = 0;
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
    p.clientTop = kCompactHeight - p.border - kClientHeight;
    return p;
  }

  void ClickClient(Window window, int x, int y) {
    const Placement p = PlacementOf(window);
    ClickAt(p.left + p.border + x, p.top + p.clientTop + y);
  }

  // The middle of a skinned caption button, in root coordinates. The stored skin places its buttons
  // from the right: the close button BISPACE (2) + BIRIGHT (4) inside the frame, then, 2 pixels apart,
  // the minimise button (no maximise on this window); each image is 34 x 22, centred on the caption band.
  enum CaptionButton { Close, Minimise };
  win::POINT ButtonCentre(Window window, CaptionButton button) {
    const Placement p = PlacementOf(window);
    const int width = 34, height = 22, spacing = 2, rightMargin = 4;
    const int right = p.width - p.border - spacing - rightMargin - (button == Minimise ? width + spacing : 0);
    const int band = win::GetSystemMetrics(win::SM_CYCAPTION) + p.border;
    return {p.left + right - width / 2, p.top + (band - height) / 2 + height / 2};
  }
  void ClickMinimize(Window window) {
    const win::POINT at = ButtonCentre(window, Minimise);
    ClickAt(at.x, at.y);
  }
  // The window as the screen shows it, with `below` rows under it (where a dropped list opens), once
  // its caption is painted and two looks a tenth of a second apart agree. A window mapped but not yet
  // painted shows black, and on a slow machine stays so long enough to look settled.
  win::Surface SettledShot(Window window, int below = 0) {
    win::Surface shot;
    Eventually([&] {
      const Placement p = PlacementOf(window);
      shot = Screenshot(p.left, p.top, p.width, p.height + below);
      if (SurfacePixel(shot, p.width / 2, p.clientTop / 2) == 0) return false;
      std::this_thread::sleep_for(100ms);
      return Screenshot(p.left, p.top, p.width, p.height + below).pixels == shot.pixels;
    });
    return shot;
  }
  // Keeps a shot in the test output as `name` and says where.
  static void Save(win::Surface& s, const std::string& name) {
    std::cout << "screenshot: " << vesp::test::SaveTestPicture(win::gdi::ViewOf(s), name) << "\n";
  }

  // The window and the rows of a dropped list below it, kept in the test output as e2e/app/`name`.
  win::Surface Shot(Window window, const std::string& name) {
    const Placement p = PlacementOf(window);
    win::Surface shot = Screenshot(p.left, p.top, p.width, p.height + kListRows);
    Save(shot, "e2e/app/" + name + ".png");
    return shot;
  }
  // The same once the program has painted what it had to.
  win::Surface Settled(Window window, const std::string& name) {
    win::Surface shot = SettledShot(window, kListRows);
    Save(shot, "e2e/app/" + name + ".png");
    return shot;
  }
  // Whether a client rectangle of the window looks different in two shots of it.
  bool Differs(Window window, const win::Surface& a, const win::Surface& b, win::RECT client) {
    const Placement p = PlacementOf(window);
    for (int y = client.top; y < client.bottom; ++y)
      for (int x = client.left; x < client.right; ++x) {
        const std::uint8_t* pa = a.Row(p.clientTop + y) + (p.border + x) * 4;
        const std::uint8_t* pb = b.Row(p.clientTop + y) + (p.border + x) * 4;
        if (!std::equal(pa, pa + 3, pb)) return true;
      }
    return false;
  }
  // Moves the mouse to a client point of the window, with "mousedown" or "mouseup" there as well.
  void MouseAtClient(Window window, int x, int y, const std::string& action) {
    const Placement p = PlacementOf(window);
    std::vector<std::string> args{"mousemove", std::to_string(p.left + p.border + x),
                                  std::to_string(p.top + p.clientTop + y)};
    if (action != "mousemove") args.insert(args.end(), {action, "1"});
    Xdotool(args);
  }
  // The mouse rests on a place of the window that holds no control, so nothing is hot and the keys
  // still go to the window under the mouse (there is no window manager).
  void MoveMouseAway() { MouseAtClient(m_form, 278, 82, "mousemove"); }

  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  win::test::ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
  // One minute of the program's clock passes in a tenth of a second.
  win::test::ScopedEnv m_speed{"VESPERINE_TEST_CLOCK_SPEED", "600"};
  std::string m_savedFolder;
  Window m_form = 0;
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
  SettledShot(form);  // the skinned window is shown with an animation; clicks wait for its end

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
  SettledShot(form);
  ExpectTrayRoundTrip(form, [&] { ClickMinimize(form); });
  program.Stop();
}

// The open popup menus of the program (the system menu and its submenus), in stacking order.
std::vector<Window> OpenPopups(win::x11::XConnection& x) {
  const std::string cls = "#32768";
  std::vector<Window> viewable;
  for (Window w : win::x11::FindTopLevelWindows(x, &cls, nullptr)) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(x.Get(), w, &a) && a.map_state == IsViewable) viewable.push_back(w);
  }
  return viewable;
}

// A click on the title icon drops the skin's own system menu: its frame and icon column come from the
// skin, not from the platform's plain menu. Escape closes it, so does a click on the desktop beside
// every window, and its Minimize sends the window to the tray.
TEST_F(VesperineTest, TheTitleIconDropsTheSkinnedSystemMenuThatEscapeAndTheDesktopClose) {
  ASSERT_TRUE(Session().StartTray());
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  PrepareStart(server);
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  SettledShot(form);
  const Placement p = PlacementOf(form);
  const int band = win::GetSystemMetrics(win::SM_CYCAPTION) + p.border;
  const win::POINT icon{p.left + p.border + 10, p.top + band / 2};
  auto drop = [&] {
    ClickAt(icon.x, icon.y);
    Window popup = 0;
    EXPECT_TRUE(Eventually([&] {
      const auto open = OpenPopups(X());
      return open.size() == 1 && (popup = open[0]) != 0;
    })) << "the system menu never dropped";
    return popup;
  };
  auto closed = [&] { return Eventually([&] { return OpenPopups(X()).empty(); }); };

  const Window popup = drop();
  ASSERT_NE(popup, 0u);
  ASSERT_TRUE(WaitMapped(popup));
  XWindowAttributes a{};
  ASSERT_TRUE(XGetWindowAttributes(X().Get(), popup, &a));
  int left = 0, top = 0;
  Window child = 0;
  XTranslateCoordinates(X().Get(), popup, X().Root(), 0, 0, &left, &top, &child);
  win::Surface shot;
  Eventually([&] {
    shot = Screenshot(left, top, a.width, a.height);
    std::this_thread::sleep_for(100ms);
    return Screenshot(left, top, a.width, a.height).pixels == shot.pixels;
  });
  Save(shot, "e2e/app/system-menu.png");
  const int y = a.height / 2;
  // The platform's menu is one colour inside its raised frame; the skinned one has its icon column.
  EXPECT_NE(SurfacePixel(shot, 6, y), SurfacePixel(shot, a.width - 8, y)) << "no icon column";
  EXPECT_NE(SurfacePixel(shot, 0, y), win::GetSysColor(win::COLOR_3DLIGHT)) << "the platform's frame";
  EXPECT_NE(SurfacePixel(shot, a.width / 2, y), win::GetSysColor(win::COLOR_MENU));

  Xdotool({"key", "Escape"});
  EXPECT_TRUE(closed()) << "Escape left the menu open";

  ASSERT_NE(drop(), 0u);
  ClickAt(5, 760);  // the desktop, beside every window
  EXPECT_TRUE(closed()) << "a click on the desktop left the menu open";
  win::Surface after = SettledShot(form);
  Save(after, "e2e/app/system-menu-closed.png");

  // Minimize is the fourth of five items of one height, a 2-pixel divider before the last.
  ExpectTrayRoundTrip(form, [&] {
    const Window menu = drop();
    ASSERT_NE(menu, 0u);
    ASSERT_TRUE(WaitMapped(menu));
    XWindowAttributes m{};
    XGetWindowAttributes(X().Get(), menu, &m);
    int x = 0, y = 0;
    Window unused = 0;
    XTranslateCoordinates(X().Get(), menu, X().Root(), 0, 0, &x, &y, &unused);
    const int row = (m.height - 6 - 2) / 5;
    ClickAt(x + m.width / 2, y + 3 + 3 * row + row / 2);
  });
  program.Stop();
}

// The skinned controls of the started program, each in a state the user brings about; the test output
// keeps a screenshot of each.
TEST_F(VesperineTest, TheSkinnedControlsAnswerTheMouseAndTheKeyboard) {
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  PrepareStart(server);
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  m_form = form;
  const win::Surface started = Settled(form, "started");

  // "Menu": hot under the mouse, then pressed.
  const win::RECT menuButton{8, 34, 48, 59};
  MouseAtClient(form, 28, 46, "mousemove");
  const win::Surface hot = Settled(form, "button-hot");
  MouseAtClient(form, 28, 46, "mousedown");
  EXPECT_TRUE(Eventually([&] { return Differs(form, hot, Shot(form, "button-pressed"), menuButton); }))
      << "a pressed button looks pressed";
  MouseAtClient(form, 28, 46, "mouseup");
  ASSERT_TRUE(Eventually([&] { return PlacementOf(form).height > 150; })) << "Menu expands the window";
  Settled(form, "expanded");
  MoveMouseAway();
  ClickClient(form, 28, 46);  // the other "Menu"
  ASSERT_TRUE(Eventually([&] { return PlacementOf(form).height < 150; })) << "Menu compacts the window";
  MoveMouseAway();
  const win::Surface compact = Settled(form, "compact-again");

  // The feed combo box's arrow drops its skinned list over the buttons below.
  ClickClient(form, 238, 14);
  const win::RECT belowCombo{6, 28, 247, 60};
  EXPECT_TRUE(Eventually([&] { return Differs(form, compact, Shot(form, "combo-dropped"), belowCombo); }))
      << "the list opens below the combo box";
  Xdotool({"key", "Escape"});

  // The checked radio button takes the focus when clicked again and keeps the dot of its glyph.
  ClickClient(form, 140, 70);
  MoveMouseAway();
  const win::Surface radio = Settled(form, "radio-checked");
  EXPECT_TRUE(Differs(form, started, radio, {96, 64, 187, 77})) << "it shows the focus";
  EXPECT_FALSE(Differs(form, started, radio, {102, 70, 104, 72})) << "its glyph keeps the dot";

  // "+" shows the address edit over the combo box; what is typed shows in it.
  const win::RECT edit{8, 4, 245, 25};
  ClickClient(form, 261, 14);
  MoveMouseAway();
  EXPECT_TRUE(Eventually([&] { return Differs(form, compact, Shot(form, "edit-shown"), edit); }));
  ClickClient(form, 120, 14);
  MoveMouseAway();
  const win::Surface shown = Settled(form, "edit-shown");
  Xdotool({"type", "--delay", "20", "news.example"});
  EXPECT_TRUE(Eventually([&] { return Differs(form, shown, Shot(form, "text-typed"), edit); }))
      << "the typed text shows in the skinned edit";
  Settled(form, "text-typed");
  program.Stop();
}

TEST_F(VesperineTest, StartsSkinnedWithCutCornersLivelyButtonsAndACaptionThatDrags) {
  LocalHttpServer server;
  PrepareStart(server);
  std::ofstream("feeds.txt") << "http://news.example/feed.xml\r\n";  // the same window each run
  // A desktop of a colour no skin part has, so that a corner showing it is a cut corner.
  constexpr unsigned long kDesktop = 0x2E8B57;
  auto paintDesktop = [&](unsigned long colour) {
    XSetWindowBackground(X().Get(), X().Root(), colour);
    XClearWindow(X().Get(), X().Root());
    XSync(X().Get(), False);
  };
  paintDesktop(kDesktop);
  win::ScopeGuard blackAgain([&] { paintDesktop(BlackPixel(X().Get(), X().Screen())); });
  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(stub.ReadLine(5s), "ready");
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  Xdotool({"mousemove", "0", "0"});

  const Placement start = PlacementOf(form);
  const win::COLORREF root = win::RGB(0x2E, 0x8B, 0x57);
  ASSERT_EQ(SurfacePixel(Screenshot(start.left - 1, start.top - 1, 1, 1), 0, 0), root);
  win::Surface started = SettledShot(form);
  Save(started, "e2e/skinned-window-started.png");
  EXPECT_EQ(SurfacePixel(started, 0, 0), root) << "the desktop shows through the cut corner";
  EXPECT_EQ(SurfacePixel(started, started.width - 1, 0), root);
  EXPECT_NE(SurfacePixel(started, started.width / 2, 2), root) << "the caption is there";
  EXPECT_TRUE(vesp::test::MatchesGolden({started.pixels.data(), started.Stride(), started.width, started.height, 32},
                                        "app/started-window.png"));

  const win::POINT min = ButtonCentre(form, Minimise), close = ButtonCentre(form, Close);
  Xdotool({"mousemove", std::to_string(min.x), std::to_string(min.y)});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != started.pixels; })) << "the minimise button lights";
  win::Surface hot = SettledShot(form);
  Save(hot, "e2e/skinned-window-minimise-hot.png");
  EXPECT_NE(SurfacePixel(hot, min.x - start.left - 12, min.y - start.top),
            SurfacePixel(started, min.x - start.left - 12, min.y - start.top));

  Xdotool({"mousemove", std::to_string(close.x), std::to_string(close.y), "mousedown", "1"});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != hot.pixels; })) << "the close button goes down";
  win::Surface pressed = SettledShot(form);
  Save(pressed, "e2e/skinned-window-close-pressed.png");
  // Dragged off the button and let go over the caption: the window stays.
  const int captionY = start.top + start.border + 8;
  Xdotool({"mousemove", std::to_string(start.left + 120), std::to_string(captionY), "mouseup", "1"});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != pressed.pixels; }));
  EXPECT_TRUE(Viewable(form)) << "a press dragged off the close button does not close";

  // A drag on the caption moves the window.
  Xdotool({"mousemove", std::to_string(start.left + 120), std::to_string(captionY), "mousedown", "1"});
  Xdotool({"mousemove", std::to_string(start.left + 150), std::to_string(captionY + 20)});
  Xdotool({"mousemove", std::to_string(start.left + 180), std::to_string(captionY + 40), "mouseup", "1"});
  EXPECT_TRUE(Eventually([&] {
    const Placement now = PlacementOf(form);
    return now.left == start.left + 60 && now.top == start.top + 40;
  })) << "the window follows its caption";
  win::Surface moved = SettledShot(form);
  Save(moved, "e2e/skinned-window-moved.png");
  win::Surface wholeScreen = Screenshot(0, 0, 1024, 768);
  Save(wholeScreen, "e2e/skinned-window-screen.png");
  program.Stop();
  stub.Stop();
}

}  // namespace
