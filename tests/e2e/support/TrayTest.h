#pragma once
// Fixture of the tests that minimise a program into the tray: xdotool input, polling with a
// deadline (the machine may be busy), and the icon windows as the tray host holds them.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/support/XDisplayTest.h"

namespace e2e {

class TrayTest : public XDisplayTest {
 protected:
  static void ClickAt(int rootX, int rootY);
  // Asks `done` again and again until it holds (true) or the limit passes (false).
  static bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(15));
  bool Viewable(Window window);
  // Every icon window of a program (named "tray"), docked or not.
  std::vector<Window> Icons();
  // An icon the tray host took in: reparented away from the root and shown; 0 when none.
  Window DockedIcon();
  void ClickOn(Window window);
  // Whether the window shows a picture rather than one flat colour.
  bool ShowsPicture(Window window);
  // The whole round: `minimise` hides the form into a docked icon with a picture, a click on the
  // icon brings it back, and a restarted tray host gets the one icon again.
  void ExpectTrayRoundTrip(Window form, const std::function<void()>& minimise);

 private:
  void FindIcons(Window parent, std::vector<Window>& found);
};

}  // namespace e2e
