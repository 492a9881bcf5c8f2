#pragma once
// Ours and the peer's doing the same job, timed turn by turn inside one benchmark: on a busy machine a
// burst of load slows both sides of the same turn, so the ratio holds where two runs minutes apart
// would swing. The side that goes first changes every turn, so neither always finds the other's
// data in the cache. Times are wall clock (steady_clock), and beside them the thread's processor time.
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>

namespace benchcommon {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

inline double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Reports per turn the medians of both sides in microseconds ("ours_us", "peer_us") and the median
// of the turns' own ratios ("ratio", ours over peer; under 1 means ours is faster), all wall clock;
// and the same in the thread's processor time ("ours_cpu_us", "peer_cpu_us", "cpu_ratio"), which on
// a machine busy with other work leaves out the waits for a processor that swing the wall clock's.
template <class Ours, class Peer>
void Alternate(benchmark::State& state, Ours&& ours, Peer&& peer) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [](auto& job) {
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuMicroseconds();
    job();
    benchmark::ClobberMemory();
    return std::pair{std::chrono::duration<double, std::micro>(Clock::now() - start).count(),
                     ThreadCpuMicroseconds() - cpuStart};
  };
  std::vector<double> oursTimes, peerTimes, ratios, oursCpu, peerCpu, cpuRatios;
  bool oursFirst = true;
  for (auto _ : state) {
    std::pair<double, double> o, p;
    if (oursFirst) {
      o = timed(ours);
      p = timed(peer);
    } else {
      p = timed(peer);
      o = timed(ours);
    }
    oursFirst = !oursFirst;
    oursTimes.push_back(o.first);
    peerTimes.push_back(p.first);
    ratios.push_back(o.first / p.first);
    oursCpu.push_back(o.second);
    peerCpu.push_back(p.second);
    cpuRatios.push_back(o.second / p.second);
  }
  state.counters["ours_us"] = Median(oursTimes);
  state.counters["peer_us"] = Median(peerTimes);
  state.counters["ratio"] = Median(ratios);
  state.counters["ours_cpu_us"] = Median(oursCpu);
  state.counters["peer_cpu_us"] = Median(peerCpu);
  state.counters["cpu_ratio"] = Median(cpuRatios);
}

}  // namespace benchcommon
