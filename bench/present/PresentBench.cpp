// Full-window updates (the skinned window's own size and a full-HD window) sent to the X server,
// through the shared-memory path and through XPutImage.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XPresenter.h"
#include "platform/display/x11/XTopLevelWindow.h"

namespace {

using win::x11::XPresenter;

// Borrowed from the connection that main holds; set before any benchmark runs.
win::x11::XConnection* g_x = nullptr;

void PresentFullWindow(benchmark::State& state, XPresenter::Mode mode) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  if (width > g_x->ScreenWidth() || height > g_x->ScreenHeight()) {
    state.SkipWithError("the screen is smaller than the window");
    return;
  }
  win::x11::XTopLevelOptions options;
  options.bounds = {0, 0, width, height};
  // Keeps a window manager from intercepting the map request, so the window is neither decorated
  // nor resized.
  options.overrideRedirect = true;
  win::x11::XTopLevelWindow window(*g_x, options);
  window.Show();
  // Waits until the server has handled the creation and mapping, so that work does not leak into
  // the first timed updates.
  XSync(g_x->Get(), False);
  XPresenter presenter(*g_x, window.Id(), DefaultVisual(g_x->Get(), g_x->Screen()),
                       DefaultDepth(g_x->Get(), g_x->Screen()), mode);
  win::Surface surface;
  surface.Resize(width, height);
  const win::RECT whole{0, 0, width, height};
  std::uint8_t shade = 0;
  for (auto _ : state) {
    // A fresh picture each time, as after a repaint of the whole window.
    state.PauseTiming();
    // The shade starts at 1 and wraps from 255 to 0, so consecutive pictures always differ.
    // Filling happens with the timer stopped.
    std::fill(surface.pixels.begin(), surface.pixels.end(), ++shade);
    state.ResumeTiming();
    // A single rectangle covering the surface makes every update a full one.
    presenter.Present(win::x11::PixelView::Of(surface), {&whole, 1});
  }
  // Auto may end up without shared memory; such a run is reported as an error rather than as a
  // shared-memory result.
  if (mode == XPresenter::Mode::Auto && !presenter.UsesShm()) state.SkipWithError("MIT-SHM is not available");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(surface.pixels.size()));
}

void BM_PresentShm(benchmark::State& state) { PresentFullWindow(state, XPresenter::Mode::Auto); }
void BM_PresentPutImage(benchmark::State& state) { PresentFullWindow(state, XPresenter::Mode::NoShm); }

// Wall-clock time, because the X server does its share in another process, which this one's CPU
// time would miss.
BENCHMARK(BM_PresentShm)->Args({281, 205})->Args({1920, 1080})->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PresentPutImage)->Args({281, 205})->Args({1920, 1080})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  auto x = win::x11::XConnection::Open();
  if (!x) {
    std::fprintf(stderr,
                 "present_bench needs an X display; run it as\n"
                 "  scripts/with-xvfb --size 1920x1200 build/default/bench/present/present_bench\n");
    // A status other than 0 lets a calling script tell a missing display from a finished run.
    return 77;
  }
  // PresentFullWindow dereferences g_x unchecked, so this must come before the benchmarks run; x
  // stays alive until main returns.
  g_x = x.get();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
