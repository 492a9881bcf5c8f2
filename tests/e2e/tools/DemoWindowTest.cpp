// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/display/x11/XWindowDirectory.h"
#include "platform/gdi/PixelView.h"
#include "tests/e2e/support/XDisplayTest.h"
#include "tests/support/Golden.h"

#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;

const std::string kDemo = VESP_BINARY_DIR "/tools/demo/vesperine-demo";
constexpr win::RECT kPlace{120, 120, 540, 340};  // where the demonstration window opens

class DemoWindowTest : public e2e::XDisplayTest {
 protected:
  win::Surface Shot() {
    return Screenshot(kPlace.left, kPlace.top, kPlace.right - kPlace.left, kPlace.bottom - kPlace.top);
  }
  // Waits until the window has painted and the screen under it stops changing, and returns it. A
  // mapped window that has not painted yet shows one colour, and two such shots are equal too.
  win::Surface SettledShot() {
    win::Surface last = Shot();
    for (int i = 0; i < 100; ++i) {
      std::this_thread::sleep_for(50ms);
      win::Surface now = Shot();
      if (now.pixels == last.pixels && !OneColour(now)) return now;
      last = std::move(now);
    }
    return last;
  }
  static bool OneColour(const win::Surface& shot) {
    for (std::size_t i = 4; i < shot.pixels.size(); i += 4)
      if (!std::equal(shot.pixels.begin(), shot.pixels.begin() + 4, shot.pixels.begin() + i)) return false;
    return true;
  }
  // The first window below `parent` whose WM_CLASS name is `name` (tray icons are named "tray").
  Window FindByClassName(Window parent, const std::string& name) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(X().Get(), parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      XClassHint hint{};
      if (XGetClassHint(X().Get(), children[i], &hint)) {
        if (hint.res_name && name == hint.res_name) found = children[i];
        XFree(hint.res_name);
        XFree(hint.res_class);
      }
      if (!found) found = FindByClassName(children[i], name);
    }
    if (children) XFree(children);
    return found;
  }
  bool Shows(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(X().Get(), window, &attributes) && attributes.map_state == IsViewable;
  }
};

TEST_F(DemoWindowTest, AppearsAsItsGoldenPictureAndFollowsClicksAndTyping) {
  ASSERT_TRUE(Session().StartTray());
  ChildProcess demo({kDemo}, ChildProcess::Options{.quiet = true});
  const std::string cls = "TVesperineDemo";
  std::vector<Window> found;
  for (int i = 0; i < 200 && found.empty(); ++i) {
    found = win::x11::FindTopLevelWindows(X(), &cls, nullptr);
    if (found.empty()) std::this_thread::sleep_for(25ms);
  }
  ASSERT_EQ(found.size(), 1u) << "the demonstration window never appeared";
  ASSERT_TRUE(WaitMapped(found[0]));

  win::Surface shot = SettledShot();
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shot), "tools/demo/window.png"));

  // A word typed into the edit, one click on the window, the second feed picked in the combo box.
  Xdotool({"mousemove", "300", "240", "click", "1", "type", "news"});
  Xdotool({"mousemove", "420", "162", "click", "1", "mousemove", "200", "272", "click", "1"});
  const std::string listClass = "ComboLBox";
  std::vector<Window> lists;
  for (int i = 0; i < 200 && lists.empty(); ++i) {
    lists = win::x11::FindTopLevelWindows(X(), &listClass, nullptr);
    if (lists.empty()) std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(lists.size(), 1u) << "the combo box never dropped its list";
  ASSERT_TRUE(WaitMapped(lists[0]));
  Xdotool({"key", "Down", "Return"});
  shot = SettledShot();
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shot), "tools/demo/window-typed.png"));

  // The buttons: the check box stops the counting, Clear empties the edit.
  Xdotool({"mousemove", "200", "315", "click", "1", "mousemove", "420", "162", "click", "1", "mousemove", "384", "315",
           "click", "1"});
  shot = SettledShot();
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shot), "tools/demo/window-cleared.png"));

  // The context menu, an unmanaged window of the menu class, clears the edit as well.
  Xdotool({"mousemove", "300", "240", "click", "1", "type", "feed"});
  Xdotool({"mousemove", "420", "162", "click", "3"});
  const std::string menuClass = "#32768";
  std::vector<Window> menus;
  for (int i = 0; i < 200 && menus.empty(); ++i) {
    menus = win::x11::FindTopLevelWindows(X(), &menuClass, nullptr);
    if (menus.empty()) std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(menus.size(), 1u) << "no context menu";
  ASSERT_TRUE(WaitMapped(menus[0]));
  XWindowAttributes menu{};
  XGetWindowAttributes(X().Get(), menus[0], &menu);
  EXPECT_TRUE(menu.override_redirect) << "the window manager must leave menus alone";
  Xdotool({"mousemove", std::to_string(menu.x + 20), std::to_string(menu.y + 10), "click", "1"});
  shot = SettledShot();
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shot), "tools/demo/window-cleared.png"));

  // Hide to tray hides it; the tray icon brings it back.
  Xdotool({"mousemove", "478", "315", "click", "1"});
  for (int i = 0; i < 200 && Shows(found[0]); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(Shows(found[0]));
  const Window icon = FindByClassName(X().Root(), "tray");
  ASSERT_NE(icon, 0u) << "no tray icon";
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(X().Get(), icon, X().Root(), 4, 4, &x, &y, &child);
  Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
  for (int i = 0; i < 200 && !Shows(found[0]); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(Shows(found[0])) << "a click on the tray icon shows the window again";
}

}  // namespace
