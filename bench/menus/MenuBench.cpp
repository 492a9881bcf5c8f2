// Goals: the main window's system menu from the click on its title icon to its painted popup in
// under 5 ms; one item's hover repaint in under 0.2 ms. The main window runs headless, skinned by its
// stored skin; the popup is the skinned one.
#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

#include "bench/forms/MainWindowFixture.h"
#include "classlib/menus/PopupList.h"
#include "platform/display/InputEvent.h"
#include "platform/menus/MenuTracking.h"
#include "platform/menus/MenuTypes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs Step at the menu loop's first idle moment (the popup is painted by then) and closes the menu.
class IdleStep {
 public:
  explicit IdleStep(std::function<void()> Step) : m_step(std::move(Step)), m_window(cl::PopupList->Window()) {
    Current() = this;
    m_saved = win::SetWindowLongPtrA(m_window, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Proc));
  }
  ~IdleStep() {
    win::SetWindowLongPtrA(m_window, win::GWL_WNDPROC, m_saved);
    Current() = nullptr;
  }
  IdleStep(const IdleStep&) = delete;
  IdleStep& operator=(const IdleStep&) = delete;

 private:
  static IdleStep*& Current() {
    static IdleStep* current = nullptr;
    return current;
  }
  static win::LRESULT Proc(win::HWND w, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
    IdleStep* s = Current();
    if (msg == win::WM_ENTERIDLE && wp == win::MSGF_MENU && s && s->m_step) {
      auto step = std::move(s->m_step);
      s->m_step = nullptr;
      step();
      win::EndMenu();
    }
    return win::CallWindowProcA(reinterpret_cast<win::WNDPROC>(s->m_saved), w, msg, wp, lp);
  }
  std::function<void()> m_step;
  win::HWND m_window;
  win::LONG_PTR m_saved = 0;
};

// A screen point on the main window's title icon.
win::POINT TitleIcon() {
  const win::HWND wnd = app::RSSTreeForm->Handle();
  win::RECT r;
  win::GetWindowRect(wnd, &r);
  for (int y = r.top; y < r.top + 40; ++y)
    for (int x = r.left; x < r.left + 40; ++x)
      if (win::SendMessageA(wnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(x, y)) == win::HTSYSMENU) return {x, y};
  return {-1, -1};
}

win::HeadlessDisplay& Screen() { return static_cast<win::HeadlessDisplay&>(win::CurrentDisplay()); }

void Click(win::POINT p) {
  Screen().Press(win::InputEvent::Button::Left, p.x, p.y);
  Screen().Release(win::InputEvent::Button::Left, p.x, p.y);
  cl::Application->ProcessMessages();
}

void BM_SystemMenuClickToPaintedPopup(benchmark::State& state) {
  bench::SharedMainWindow();
  const win::POINT icon = TitleIcon();
  if (icon.x < 0) return state.SkipWithError("no title icon");
  for (auto _ : state) {
    const auto start = Clock::now();
    Clock::time_point painted{};
    IdleStep step([&] { painted = Clock::now(); });
    Click(icon);
    if (painted == Clock::time_point{}) return state.SkipWithError("the menu never opened");
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
  }
}

void BM_ItemHoverRepaint(benchmark::State& state) {
  bench::SharedMainWindow();
  const win::POINT icon = TitleIcon();
  if (icon.x < 0) return state.SkipWithError("no title icon");
  bool ran = false;
  IdleStep step([&] {
    const win::HWND popup = win::FindWindowA("#32768", nullptr);
    const auto menu = reinterpret_cast<win::HMENU>(win::SendMessageA(popup, win::MN_GETHMENU, 0, 0));
    win::RECT item{};
    win::GetMenuItemRect(nullptr, menu, 1, &item);
    win::POINT a{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    win::ScreenToClient(popup, &a);
    win::RECT client{};
    win::GetClientRect(popup, &client);
    const win::RECT row{client.left, a.y - 1, client.right, a.y + 1};
    for (auto _ : state) {
      win::InvalidateRect(popup, &row, win::FALSE);
      win::UpdateWindow(popup);
    }
    ran = true;
  });
  Click(icon);
  if (!ran) state.SkipWithError("the menu never opened");
}

BENCHMARK(BM_SystemMenuClickToPaintedPopup)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemHoverRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
