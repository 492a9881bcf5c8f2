#pragma once
// Fixture of the tests that start the program itself: a folder of its own with "feeds.txt", the
// registry and the runtime folder, a fast clock, and the ways a user reaches its window.
// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>
// Before Xlib as well: Xlib defines Status.
#include "tests/classlib/xml/LocalHttpServer.h"
// The headers below may bring Xlib in.
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include <unistd.h>

#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/registry/Registry.h"
#include "platform/window/Metrics.h"
#include "tests/e2e/support/ChildProcess.h"
#include "tests/e2e/support/TrayTest.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/support/Golden.h"
#include "tests/support/SurfacePixel.h"

namespace e2e {

using namespace std::chrono_literals;
using vesp::test::SurfacePixel;

inline const std::string kProgram = VESP_BINARY_DIR "/app/vesperine";
inline const std::string kStub = VESP_BINARY_DIR "/tools/messenger-stub/messenger-stub";

inline std::string Feed(int items) {
  std::string xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Local</title>";
  for (int i = 0; i < items; ++i)
    xml += "<item><title>Story " + std::to_string(i) + "</title><link>http://l/" + std::to_string(i) + "</link></item>";
  return xml + "</channel></rss>";
}

inline std::string Line(int item) {
  const std::string text = "http://l/" + std::to_string(item) + " Story " + std::to_string(item) + " (Vesperine) ";
  return "status user=\"alice\" 1_W=\"" + text + "\" 1=- 1_DND=0 1_bin=\"" + text + "\\x00\"";
}

// How a test starts the program.
struct Start {
  bool stub = false;               // the messenger stub runs first and is ready
  const char* feedList = nullptr;  // what "feeds.txt" holds instead of the local feed's address
};

class VesperineTest : public TrayTest {
 protected:
  static constexpr int kClientWidth = 281;
  static constexpr int kClientHeight = 86;
  // The outer height of the compact window; the expanded one grows at the bottom.
  static constexpr int kCompactHeight = 110;
  // Room below the window for a dropped list in a screenshot.
  static constexpr int kListRows = 100;

  void SetUp() override {
    TrayTest::SetUp();
    if (IsSkipped()) return;
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    m_savedFolder = buffer;
    ASSERT_EQ(chdir(m_folder.Path().c_str()), 0);  // the program keeps "feeds.txt" in its current folder
  }
  void TearDown() override {
    // Gone in the order a test's own locals would go, before the folder is left.
    m_program.reset();
    m_stub.reset();
    m_server.reset();
    if (!m_savedFolder.empty()) {
      EXPECT_EQ(chdir(m_savedFolder.c_str()), 0);
    }
    TrayTest::TearDown();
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

  // Serves a feed of four items on a local server, points the program at it and starts it; its window
  // once it is on the screen and painted (it is shown with an animation; clicks wait for its end), or
  // 0 when it never appeared.
  Window StartProgram(const Start& how = {}) {
    m_server.emplace();
    m_server->Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
    PrepareStart(*m_server);
    if (how.feedList) std::ofstream("feeds.txt") << how.feedList << "\r\n";
    if (how.stub) {
      m_stub.emplace(std::vector<std::string>{kStub}, ChildProcess::Options{.captureOutput = true});
      if (m_stub->ReadLine(5s) != "ready") {
        ADD_FAILURE() << "the messenger stub never got ready";
        return 0;
      }
    }
    m_program.emplace(std::vector<std::string>{kProgram}, ChildProcess::Options{});
    m_form = MainWindow();
    if (m_form) SettledShot(m_form);
    return m_form;
  }
  LocalHttpServer& Server() { return *m_server; }
  ChildProcess& Stub() { return *m_stub; }
  ChildProcess& Program() { return *m_program; }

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

  void PaintDesktop(unsigned long colour) {
    XSetWindowBackground(X().Get(), X().Root(), colour);
    XClearWindow(X().Get(), X().Root());
    XSync(X().Get(), False);
  }
  // A desktop of a colour no skin part has, so that a corner showing it is a cut corner.
  win::COLORREF OneColourDesktop() {
    PaintDesktop(0x2E8B57);
    return win::RGB(0x2E, 0x8B, 0x57);
  }
  // A top-level window as the screen shows it, once painted (its middle is not black) and two looks
  // a tenth of a second apart agree.
  win::Surface SettledTopLevelShot(Window window) {
    XWindowAttributes a{};
    EXPECT_TRUE(XGetWindowAttributes(X().Get(), window, &a));
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(X().Get(), window, X().Root(), 0, 0, &left, &top, &child);
    win::Surface shot;
    EXPECT_TRUE(Eventually([&] {
      shot = Screenshot(left, top, a.width, a.height);
      if (SurfacePixel(shot, a.width / 2, a.height / 2) == 0) return false;
      std::this_thread::sleep_for(100ms);
      return Screenshot(left, top, a.width, a.height).pixels == shot.pixels;
    }));
    return shot;
  }

  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_registry{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  win::test::ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_folder.Path()};
  // One minute of the program's clock passes in a tenth of a second.
  win::test::ScopedEnv m_speed{"VESPERINE_TEST_CLOCK_SPEED", "600"};
  std::string m_savedFolder;
  std::optional<LocalHttpServer> m_server;
  std::optional<ChildProcess> m_stub;
  std::optional<ChildProcess> m_program;
  Window m_form = 0;
};

}  // namespace e2e
