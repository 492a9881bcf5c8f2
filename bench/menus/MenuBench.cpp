// Goals: the main window's system menu from the click on its title icon to its painted popup in
// under 5 ms; one item's hover repaint in under 0.2 ms. The main window runs headless, skinned by its
// stored skin; the popup is the skinned one, opened through the real press on the icon.
#include <chrono>
#include <deque>
#include <functional>

#include <benchmark/benchmark.h>

#include "bench/forms/MainWindowFixture.h"
#include "classlib/menus/PopupList.h"
#include "platform/display/InputEvent.h"
#include "platform/menus/MenuTracking.h"
#include "platform/menus/MenuTypes.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/support/TitleIcon.h"

namespace {

using Clock = std::chrono::steady_clock;

win::HeadlessDisplay& Screen() { return static_cast<win::HeadlessDisplay&>(win::CurrentDisplay()); }

void Click(win::POINT p) {
  Screen().Press(win::InputEvent::Button::Left, p.x, p.y);
  Screen().Release(win::InputEvent::Button::Left, p.x, p.y);
  cl::Application->ProcessMessages();
}

// A press and release on the title icon. Clicks that follow each other quickly alternate between two
// points of the icon farther apart than a double click may stray, so that none is taken for a double
// click (which closes the window).
void ClickIcon(win::POINT icon) {
  static bool onLeft = false;
  onLeft = !onLeft;
  const int step = win::GetSystemMetrics(win::SM_CXDOUBLECLK) / 2 + 1;
  Click({onLeft ? icon.x - step : icon.x + step, icon.y});
}

void BM_SystemMenuClickToPaintedPopup(benchmark::State& state) {
  bench::SharedMainWindow();
  const win::POINT icon = vesp::test::TitleIconPoint(app::RSSTreeForm->Handle());
  if (icon.x < 0) return state.SkipWithError("no title icon");
  for (auto _ : state) {
    Clock::time_point painted{};
    // The menu loop's first idle moment comes once the popup is painted.
    skin::test::MenuScript script;
    script.steps = {[&] { painted = Clock::now(); }};
    const auto start = Clock::now();
    ClickIcon(icon);
    if (painted == Clock::time_point{}) return state.SkipWithError("the menu never opened");
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
  }
  state.SetLabel("Time: wall clock from the press to the painted popup");
}

void BM_ItemHoverRepaint(benchmark::State& state) {
  bench::SharedMainWindow();
  const win::POINT icon = vesp::test::TitleIconPoint(app::RSSTreeForm->Handle());
  if (icon.x < 0) return state.SkipWithError("no title icon");
  win::HWND popup = nullptr;
  win::RECT item{};
  skin::test::MenuScript script;
  script.steps = {[&] {
                    // The mouse onto the second item ("Move"), which turns hot.
                    popup = win::FindWindowA("#32768", nullptr);
                    const auto menu = reinterpret_cast<win::HMENU>(win::SendMessageA(popup, win::MN_GETHMENU, 0, 0));
                    win::GetMenuItemRect(nullptr, menu, 1, &item);
                    Screen().MoveMouse((item.left + item.right) / 2, (item.top + item.bottom) / 2);
                  },
                  [&] {
                    // What the loop does for each item the hover changes: the item's rectangle
                    // invalidated and painted at once.
                    win::RECT r = item;
                    win::MapWindowPoints(nullptr, popup, reinterpret_cast<win::POINT*>(&r), 2);
                    for (auto _ : state) {
                      win::InvalidateRect(popup, &r, win::FALSE);
                      win::UpdateWindow(popup);
                    }
                  }};
  ClickIcon(icon);
  if (!script.steps.empty()) return state.SkipWithError("the menu never opened");
  state.SetLabel("Time: wall clock, CPU: this process");
}

BENCHMARK(BM_SystemMenuClickToPaintedPopup)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemHoverRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
