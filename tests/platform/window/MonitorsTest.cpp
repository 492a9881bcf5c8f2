// The monitors of the screen: which one holds a window, and each one's part of the desktop's work area.
#include <gtest/gtest.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/window/Monitors.h"

namespace win {
namespace {

// The display backend is global, so each test installs a headless display of its own and TearDown
// puts a default one in its place. The fixture keeps a plain pointer to the installed display,
// because SetMonitors and SetWorkArea are called on it directly.
class Monitors : public ::testing::Test {
 protected:
  void SetUp() override {
    auto display = std::make_unique<HeadlessDisplay>(SIZE{1024, 768});
    // The pointer is taken before the move, which leaves the unique_ptr empty. The backend owns
    // the display from then on, so the pointer is for use only until TearDown installs another.
    screen = display.get();
    SetDisplayBackend(std::move(display));
  }
  void TearDown() override { SetDisplayBackend(std::make_unique<HeadlessDisplay>()); }
  static MONITORINFO Info(HMONITOR m) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetMonitorInfoA(m, &info));
    return info;
  }
  HeadlessDisplay* screen = nullptr;
};

TEST_F(Monitors, EachRectangleBelongsToTheMonitorHoldingMostOfIt) {
  screen->SetMonitors({{0, 0, 1024, 768}, {1024, 100, 2304, 1124}});
  const RECT left{0, 0, 1024, 768}, right{1024, 100, 2304, 1124};
  // The larger overlap decides. {1000, 200, 1200, 300} has 24 columns left of x = 1024 and 176
  // right of it, so it belongs to the right monitor; {900, 200, 1100, 300} has 124 against 76 and
  // belongs to the left. The rectangles that touch no monitor show what each flag falls back to.
  const struct {
    const char* name;
    RECT r;
    DWORD flags;
    const RECT* monitor;  // nil: no monitor
  } cases[] = {
      {"wholly on the left", {100, 100, 300, 300}, MONITOR_DEFAULTTONULL, &left},
      {"mostly on the right", {1000, 200, 1200, 300}, MONITOR_DEFAULTTONULL, &right},
      {"mostly on the left", {900, 200, 1100, 300}, MONITOR_DEFAULTTONULL, &left},
      {"below the left one, off every monitor", {100, 900, 200, 1000}, MONITOR_DEFAULTTONULL, nullptr},
      {"off every monitor, nearest", {100, 900, 200, 1000}, MONITOR_DEFAULTTONEAREST, &left},
      {"off every monitor, nearest on the right", {2400, 900, 2500, 1000}, MONITOR_DEFAULTTONEAREST, &right},
      {"off every monitor, the primary", {2400, 900, 2500, 1000}, MONITOR_DEFAULTTOPRIMARY, &left},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HMONITOR m = MonitorFromRect(&c.r, c.flags);
    if (!c.monitor) {
      EXPECT_EQ(m, nullptr);
      continue;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Info(m).rcMonitor, *c.monitor);
  }
  EXPECT_EQ(Info(MonitorFromPoint({1500, 500}, MONITOR_DEFAULTTONULL)).rcMonitor, right);
}

TEST_F(Monitors, EachHasItsPartOfTheWorkAreaAndTheFirstIsPrimary) {
  screen->SetMonitors({{0, 0, 1024, 768}, {1024, 0, 2048, 768}});
  // Each monitor's part is its rectangle cut by this one: y runs from 24 to 740 on both, and x
  // splits at 1024.
  screen->SetWorkArea({0, 24, 2048, 740});  // a panel along the top and the bottom of both
  const MONITORINFO first = Info(MonitorFromPoint({10, 10}, MONITOR_DEFAULTTONULL));
  const MONITORINFO second = Info(MonitorFromPoint({1100, 10}, MONITOR_DEFAULTTONULL));
  EXPECT_EQ(first.rcWork, (RECT{0, 24, 1024, 740}));
  EXPECT_EQ(second.rcWork, (RECT{1024, 24, 2048, 740}));
  EXPECT_EQ(first.dwFlags, MONITORINFOF_PRIMARY);
  EXPECT_EQ(second.dwFlags, 0u);

  // One monitor: the whole screen and its work area.
  screen->SetMonitors({});
  // With an empty list the display's own 1024x768 counts as the single monitor, and even a far
  // point finds it by nearness.
  EXPECT_EQ(Info(MonitorFromPoint({5000, 5000}, MONITOR_DEFAULTTONEAREST)).rcMonitor, (RECT{0, 0, 1024, 768}));
  MONITORINFO small{};
  // One byte short of the structure is enough for the call to be refused.
  small.cbSize = sizeof small - 1;
  EXPECT_FALSE(GetMonitorInfoA(MonitorFromPoint({10, 10}, MONITOR_DEFAULTTONULL), &small));
  MONITORINFO info{};
  info.cbSize = sizeof info;
  EXPECT_FALSE(GetMonitorInfoA(reinterpret_cast<HMONITOR>(7), &info)) << "no seventh monitor";
}

}  // namespace
}  // namespace win
