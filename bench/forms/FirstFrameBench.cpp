// Start of the program to its first painted frame on an X display: from starting the process to the
// moment its main window shows the program's own pixels all over. The root window is painted one
// colour first, so a pixel of that colour inside the window is one the program has not painted yet.
// The program writes its start-up steps to a trace file (VESPERINE_STARTUP_TRACE), so the run also
// says where the time goes: the medians of each step in milliseconds, wall time, as counters; and
// how much memory the program took at its peak (VmHWM) and holds once started (VmRSS), and how long
// its main thread ran and how long it waited for a processor (cpu_ms, runqueue_ms).
// FIRST_FRAME_PROGRAM names another build of the program to start (to set two builds side by side).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/ScopeGuard.h"
#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/registry/Registry.h"
#include "tests/e2e/support/ChildProcess.h"

#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

constexpr unsigned long kRootColour = 0x123456;
const std::string& Program() {
  static const std::string program = [] {
    const char* other = std::getenv("FIRST_FRAME_PROGRAM");
    return std::string(other && *other ? other : VESP_BINARY_DIR "/app/vesperine");
  }();
  return program;
}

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

std::string g_traceFile;

double Ms(long long nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

long long Nanoseconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// One start split into its steps, in milliseconds: the program's own trace set against the moment
// the process was started and the moment its pixels were seen.
std::map<std::string, double> Steps(long long started, long long seen) {
  std::map<std::string, std::pair<long long, long long>> first;  // the first line of each step
  std::ifstream in(g_traceFile);
  std::string name;
  long long from = 0, to = 0;
  while (in >> name >> from >> to) first.try_emplace(name, from, to);
  const auto span = [&](const char* step) {
    const auto it = first.find(step);
    return it == first.end() ? 0.0 : Ms(it->second.second - it->second.first);
  };
  if (!first.count("main") || !first.count("present")) return {};
  const long long entered = first["main"].first, present = first["present"].first;
  std::map<std::string, double> steps;
  steps["1_to_main_ms"] = Ms(entered - started);
  steps["2_display_ms"] = span("display");
  steps["3_fonts_ms"] = span("fonts");  // the wait for the fonts, which load beside the other steps
  steps["4_skin_ms"] = span("skin");
  // Making the windows and painting them, up to the first frame handed to the X server.
  steps["5_paint_ms"] = Ms(present - entered) - steps["2_display_ms"] - steps["3_fonts_ms"] - steps["4_skin_ms"];
  // The X server showing it, and this benchmark noticing.
  steps["6_shown_ms"] = Ms(seen - present);
  return steps;
}

// The program's main thread so far: time on a processor and time waiting for one, in milliseconds
// (/proc/<pid>/schedstat). On a busy machine the wait is what the other programs cost the start.
std::pair<double, double> SchedulerMilliseconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long onCpu = 0, waiting = 0;
  in >> onCpu >> waiting;
  return {Ms(onCpu), Ms(waiting)};
}

// A size line of /proc/<pid>/status ("VmHWM:", "VmRSS:") in megabytes.
double StatusMegabytes(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string word;
  double kilobytes = 0;
  while (in >> word)
    if (word == field && in >> kilobytes) break;
  return kilobytes / 1024;
}

void StartToFirstFrame(benchmark::State& state) {
  XSetWindowBackground(g_x->Get(), g_x->Root(), kRootColour);
  XClearWindow(g_x->Get(), g_x->Root());
  XSync(g_x->Get(), False);
  std::map<std::string, std::vector<double>> steps;
  for (auto _ : state) {
    std::ofstream(g_traceFile, std::ios::trunc).close();
    const long long started = Nanoseconds(std::chrono::steady_clock::now());
    e2e::ChildProcess program({Program()}, e2e::ChildProcess::Options{.quiet = true});
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    Window w = 0;
    while (!(w = ViewableMainWindow()) || !Painted(w)) {
      if (std::chrono::steady_clock::now() > deadline || !program.Running()) {
        state.SkipWithError("the main window was never painted");
        return;
      }
      std::this_thread::sleep_for(1ms);
    }
    const long long seen = Nanoseconds(std::chrono::steady_clock::now());
    const auto [onCpu, waiting] = SchedulerMilliseconds(program.Pid());
    state.PauseTiming();
    for (const auto& [step, ms] : Steps(started, seen)) steps[step].push_back(ms);
    steps["cpu_ms"].push_back(onCpu);
    steps["runqueue_ms"].push_back(waiting);
    // The program's memory once it has settled: its peak resident size so far and its size now.
    std::this_thread::sleep_for(500ms);
    steps["peak_rss_mb"].push_back(StatusMegabytes(program.Pid(), "VmHWM:"));
    steps["rss_mb"].push_back(StatusMegabytes(program.Pid(), "VmRSS:"));
    program.Stop();
    state.ResumeTiming();
  }
  for (auto& [step, values] : steps) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    state.counters[step] = values[values.size() / 2];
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
  const win::ScopeGuard removeFolder([&folder] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  setenv("VESPERINE_REGISTRY", (std::string(folder) + "/registry.sqlite3").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", folder, 1);
  g_traceFile = std::string(folder) + "/startup-trace";
  setenv("VESPERINE_STARTUP_TRACE", g_traceFile.c_str(), 1);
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
