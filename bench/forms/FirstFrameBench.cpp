// Start of the program to its first painted frame on an X display: from starting the process to the
// moment its main window shows the program's own pixels all over. The root window is painted one
// colour first, so a pixel of that colour inside the window is one the program has not painted yet.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/registry/Registry.h"
#include "tests/e2e/support/ChildProcess.h"

#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRootColour = 0x123456;
const std::string kProgram = VESP_BINARY_DIR "/app/vesperine";

win::x11::XConnection* g_x = nullptr;

// The main window once it is viewable, else 0.
Window ViewableMainWindow() {
  const std::string cls = "TRSSTreeForm";
  for (Window w : win::x11::FindTopLevelWindows(*g_x, &cls, nullptr)) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(g_x->Get(), w, &a) && a.map_state == IsViewable) return w;
  }
  return 0;
}

// Whether the screen shows no pixel of the root's colour in the middle band of the window (its
// corners may be cut away by the window's shape).
bool Painted(Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(g_x->Get(), w, &a) || a.width < 16 || a.height < 16) return false;
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(g_x->Get(), w, g_x->Root(), 0, 0, &x, &y, &child);
  XImage* image = XGetImage(g_x->Get(), g_x->Root(), x + 8, y + 8, a.width - 16, a.height - 16, AllPlanes, ZPixmap);
  if (!image) return false;
  bool painted = true;
  for (int row = 0; row < image->height && painted; ++row)
    for (int col = 0; col < image->width && painted; ++col)
      painted = (XGetPixel(image, col, row) & 0xFFFFFF) != kRootColour;
  XDestroyImage(image);
  return painted;
}

void StartToFirstFrame(benchmark::State& state) {
  XSetWindowBackground(g_x->Get(), g_x->Root(), kRootColour);
  XClearWindow(g_x->Get(), g_x->Root());
  XSync(g_x->Get(), False);
  for (auto _ : state) {
    e2e::ChildProcess program({kProgram}, e2e::ChildProcess::Options{.quiet = true});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    Window w = 0;
    while (!(w = ViewableMainWindow()) || !Painted(w)) {
      if (std::chrono::steady_clock::now() > deadline || !program.Running()) {
        state.SkipWithError("the main window was never painted");
        return;
      }
      std::this_thread::sleep_for(1ms);
    }
    state.PauseTiming();
    program.Stop();
    state.ResumeTiming();
  }
}

BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  auto x = win::x11::XConnection::Open();
  if (!x) {
    std::fprintf(stderr,
                 "first_frame_bench needs an X display; run it as\n"
                 "  scripts/with-xvfb build/default/bench/forms/first_frame_bench\n");
    return 77;
  }
  g_x = x.get();
  // The program keeps its feed list in the current folder and its registry and lock where it is told.
  char folder[] = "/tmp/vesp-first-frame-XXXXXX";
  if (!mkdtemp(folder) || chdir(folder) != 0) return 1;
  setenv("VESPERINE_REGISTRY", (std::string(folder) + "/registry.sqlite3").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", folder, 1);
  // A known user: the program starts straight into its main window instead of asking for one.
  win::HKEY key = nullptr;
  if (win::RegCreateKeyExA(win::HKEY_CURRENT_USER, "Software\\Yahoo\\Pager", 0, nullptr, 0, win::KEY_ALL_ACCESS,
                           nullptr, &key, nullptr) != 0)
    return 1;
  const char id[] = "alice";
  win::RegSetValueExA(key, "Yahoo! User ID", 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(id), sizeof id);
  win::RegCloseKey(key);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
