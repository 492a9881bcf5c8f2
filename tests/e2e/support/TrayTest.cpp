/*
 * Works a tray icon from the outside, through X requests and simulated clicks. Icons walks the
 * window tree for windows of the right name, DockedIcon picks the one a tray has taken in, and
 * ClickOn and ShowsPicture act on it in screen coordinates. ExpectTrayRoundTrip chains these into
 * one scenario, with Eventually between the steps because the server and the other programs react
 * in their own time.
 */
#include "tests/e2e/support/TrayTest.h"

#include <algorithm>
#include <thread>

#include <X11/Xutil.h>

namespace e2e {

void TrayTest::ClickAt(int rootX, int rootY) {
  Xdotool({"mousemove", std::to_string(rootX), std::to_string(rootY), "click", "1"});
}

// Sleeps between looks and runs no message loop. The last call after the deadline catches a
// condition that came true during the final sleep.
bool TrayTest::Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

bool TrayTest::Viewable(Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(X().Get(), window, &attributes) && attributes.map_state == IsViewable;
}

// Goes through the whole tree, since a docked icon sits somewhere inside the tray's windows and
// not under the root. A window that cannot be queried ends its branch quietly.
void TrayTest::FindIcons(Window parent, std::vector<Window>& found) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(X().Get(), parent, &root, &up, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    XClassHint hint{};
    if (XGetClassHint(X().Get(), children[i], &hint)) {
      if (hint.res_name && std::string(hint.res_name) == "tray") found.push_back(children[i]);
      // Xlib allocates the two strings separately, so each is freed.
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
    FindIcons(children[i], found);
  }
  if (children) XFree(children);
}

std::vector<Window> TrayTest::Icons() {
  std::vector<Window> found;
  FindIcons(X().Root(), found);
  return found;
}

Window TrayTest::DockedIcon() {
  for (Window icon : Icons()) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(X().Get(), icon, &root, &parent, &children, &count)) continue;
    if (children) XFree(children);
    // A parent other than the root means a tray took the window in; being viewable means it also
    // shows it.
    if (parent != root && Viewable(icon)) return icon;
  }
  return 0;
}

void TrayTest::ClickOn(Window window) {
  int x = 0, y = 0;
  Window child = 0;
  // Four pixels in from the corner, so the click lands inside even a small icon.
  XTranslateCoordinates(X().Get(), window, X().Root(), 4, 4, &x, &y, &child);
  ClickAt(x, y);
}

bool TrayTest::ShowsPicture(Window window) {
  XWindowAttributes a{};
  int x = 0, y = 0;
  Window child = 0;
  if (!XGetWindowAttributes(X().Get(), window, &a)) return false;
  if (!XTranslateCoordinates(X().Get(), window, X().Root(), 0, 0, &x, &y, &child)) return false;
  const win::Surface shot = Screenshot(x, y, a.width, a.height);
  // Compares the three colour bytes of each pixel with those of the first and ignores the fourth.
  // One flat colour gives false; a single differing pixel is enough for true.
  for (std::size_t i = 4; i + 3 < shot.pixels.size(); i += 4)
    if (!std::equal(shot.pixels.begin() + i, shot.pixels.begin() + i + 3, shot.pixels.begin())) return true;
  return false;
}

void TrayTest::ExpectTrayRoundTrip(Window form, const std::function<void()>& minimise) {
  EXPECT_TRUE(Icons().empty()) << "no icon before the first minimise";
  minimise();
  ASSERT_TRUE(Eventually([&] { return !Viewable(form); })) << "the minimise button did not hide the window";
  Window icon = 0;
  // Stores the window inside the condition, so `icon` is the very one that was seen docked.
  ASSERT_TRUE(Eventually([&] { return (icon = DockedIcon()) != 0; })) << "the icon never docked in the tray";
  EXPECT_TRUE(Eventually([&] { return ShowsPicture(icon); })) << "the docked icon shows nothing";

  ClickOn(icon);
  EXPECT_TRUE(Eventually([&] { return Viewable(form); })) << "a click on the icon brings the window back";
  EXPECT_TRUE(Eventually([&] { return DockedIcon() != 0; })) << "the icon stays";

  Session().KillTray();
  ASSERT_TRUE(Session().StartTray());
  EXPECT_TRUE(Eventually([&] { return DockedIcon() != 0; })) << "a restarted tray host gets the icon again";
  // Counts docked and undocked icons alike, so a window left over from before the restart would
  // show up here.
  EXPECT_EQ(Icons().size(), 1u);
}

}  // namespace e2e
