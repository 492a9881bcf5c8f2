// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>

#include "platform/display/x11/XWindowDirectory.h"
#include "tests/e2e/support/XDisplayTest.h"

#include <X11/Xutil.h>

#include <functional>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;

const std::string kProgram = VESP_BINARY_DIR "/tools/tray-demo/vesperine-tray-demo";

class MinimizeToTrayE2E : public e2e::XDisplayTest {
 protected:
  static void Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess tool(argv, ChildProcess::Options{.quiet = true});
    EXPECT_EQ(tool.Wait(10s), 0) << "xdotool failed";
  }
  static bool Eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(10ms);
    }
    return done();
  }
  // The tray icon windows (named "tray") anywhere below `parent`.
  void FindIcons(Window parent, std::vector<Window>& found) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(X().Get(), parent, &root, &up, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
      XClassHint hint{};
      if (XGetClassHint(X().Get(), children[i], &hint)) {
        if (hint.res_name && std::string(hint.res_name) == "tray") found.push_back(children[i]);
        XFree(hint.res_name);
        XFree(hint.res_class);
      }
      FindIcons(children[i], found);
    }
    if (children) XFree(children);
  }
  std::vector<Window> Icons() {
    std::vector<Window> found;
    FindIcons(X().Root(), found);
    return found;
  }
  bool Viewable(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(X().Get(), window, &attributes) && attributes.map_state == IsViewable;
  }
  // An icon the tray host took in: reparented away from the root and shown.
  Window DockedIcon() {
    for (Window icon : Icons()) {
      Window root = 0, parent = 0;
      Window* children = nullptr;
      unsigned count = 0;
      if (!XQueryTree(X().Get(), icon, &root, &parent, &children, &count)) continue;
      if (children) XFree(children);
      if (parent != root && Viewable(icon)) return icon;
    }
    return 0;
  }
  void ClickOn(Window window) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(X().Get(), window, X().Root(), 4, 4, &x, &y, &child);
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
  }
};

TEST_F(MinimizeToTrayE2E, MinimisingDocksTheIconAClickBringsTheWindowBackAndARestartedTrayGetsItAgain) {
  ASSERT_TRUE(Session().StartTray());
  ChildProcess program({kProgram}, ChildProcess::Options{.captureOutput = true});
  std::istringstream line(program.ReadLine(10s));
  std::string word;
  int minX = 0, minY = 0;
  ASSERT_TRUE(line >> word >> minX >> minY && word == "minimize") << "the program never said where its button is";

  const std::u16string title = u"Vesperine tray";
  std::vector<Window> found;
  ASSERT_TRUE(Eventually([&] { return !(found = win::x11::FindTopLevelWindows(X(), nullptr, &title)).empty(); }))
      << "the window never appeared";
  const Window form = found[0];
  ASSERT_TRUE(WaitMapped(form));
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(Icons().empty()) << "no icon before the first minimise";

  Xdotool({"mousemove", std::to_string(minX), std::to_string(minY), "click", "1"});
  ASSERT_TRUE(Eventually([&] { return !Viewable(form); })) << "the minimise button did not hide the window";
  Window icon = 0;
  ASSERT_TRUE(Eventually([&] { return (icon = DockedIcon()) != 0; })) << "the icon never docked in the tray";

  ClickOn(icon);
  EXPECT_TRUE(Eventually([&] { return Viewable(form); })) << "a click on the icon brings the window back";
  EXPECT_TRUE(Eventually([&] { return DockedIcon() != 0; })) << "the icon stays";

  Session().KillTray();
  ASSERT_TRUE(Session().StartTray());
  EXPECT_TRUE(Eventually([&] { return DockedIcon() != 0; })) << "a restarted tray host gets the icon again";
  EXPECT_EQ(Icons().size(), 1u);
}

}  // namespace
