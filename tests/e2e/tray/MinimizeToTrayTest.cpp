// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/display/x11/XWindowDirectory.h"
#include "tests/e2e/support/TrayTest.h"

namespace {

using namespace std::chrono_literals;
using e2e::ChildProcess;

const std::string kProgram = VESP_BINARY_DIR "/tools/tray-demo/vesperine-tray-demo";

class MinimizeToTrayE2E : public e2e::TrayTest {};

TEST_F(MinimizeToTrayE2E, MinimisingDocksTheIconAClickBringsTheWindowBackAndARestartedTrayGetsItAgain) {
  ASSERT_TRUE(Session().StartTray());
  ChildProcess program({kProgram}, ChildProcess::Options{.captureOutput = true});
  std::istringstream line(program.ReadLine(10s));
  std::string word;
  int minX = 0, minY = 0;
  // The program's first line must be the word and two numbers, as in "minimize 120 8"; they are
  // the screen point clicked below.
  ASSERT_TRUE(line >> word >> minX >> minY && word == "minimize") << "the program never said where its button is";

  const std::u16string title = u"Vesperine tray";
  std::vector<Window> found;
  // Keeps the matches of the successful look, so `found` is not empty when its first window is
  // taken.
  ASSERT_TRUE(Eventually([&] { return !(found = win::x11::FindTopLevelWindows(X(), nullptr, &title)).empty(); }))
      << "the window never appeared";
  const Window form = found[0];
  ASSERT_TRUE(WaitMapped(form));
  std::this_thread::sleep_for(300ms);
  // The click is handed over as a function, so the round trip decides when to minimise.
  ExpectTrayRoundTrip(form, [&] { ClickAt(minX, minY); });
}

}  // namespace
