// A skinned message box from the call to its first painted frame, headless: the box is made, the skin
// hook takes it over (dialog adapter and child adapters), and the whole window is painted once; the
// clock stops when the box first waits for input, which its owner hears as WM_ENTERIDLE.
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/forms/MainWindowFixture.h"
#include "platform/dialogs/MessageBox.h"
#include "skin/forms/acProvider.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point g_start;
double g_seconds = 0;
bool g_measured = false;
bool g_skinned = false;

win::LRESULT OwnerProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_ENTERIDLE && !g_measured) {
    g_seconds = std::chrono::duration<double>(Clock::now() - g_start).count();
    g_measured = true;
    const auto box = reinterpret_cast<win::HWND>(lp);
    g_skinned = skin::FindProviderOfWindow(box) && skin::FindProviderOfWindow(box)->DialogWnd;
    win::PostMessageA(box, win::WM_COMMAND, win::IDOK, 0);
    return 0;
  }
  return win::DefWindowProcA(wnd, msg, wp, lp);
}

void SkinnedMessageBoxToFirstFrame(benchmark::State& state) {
  bench::SharedMainWindow();
  win::WNDCLASSA wc{};
  wc.lpfnWndProc = OwnerProc;
  wc.lpszClassName = "MessageBoxBenchOwner";
  win::RegisterClassA(&wc);
  const win::HWND owner = win::CreateWindowExA(0, wc.lpszClassName, "Owner", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 100,
                                               100, nullptr, nullptr, nullptr, nullptr);
  for (auto _ : state) {
    g_measured = false;
    g_start = Clock::now();
    win::MessageBoxA(owner, "This program is already running.", "Vesperine", win::MB_OK);
    if (!g_skinned) state.SkipWithError("the box was not skinned");
    state.SetIterationTime(g_seconds);
  }
  win::DestroyWindow(owner);
}
BENCHMARK(SkinnedMessageBoxToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
