#pragma once
// Ours and the peer's doing the same job, timed turn by turn inside one benchmark: on a busy machine a
// burst of load slows both sides of the same turn, so the ratio holds where two runs minutes apart
// would swing. The side that goes first changes every turn, so neither always finds the other's
// data in the cache. Times are wall clock (steady_clock).
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace benchcommon {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Reports per turn the medians of both sides in microseconds ("ours_us", "peer_us") and the median
// of the turns' own ratios ("ratio", ours over peer; under 1 means ours is faster).
template <class Ours, class Peer>
void Alternate(benchmark::State& state, Ours&& ours, Peer&& peer) {
  using Clock = std::chrono::steady_clock;
  const auto timed = [](auto& job) {
    const auto start = Clock::now();
    job();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  };
  std::vector<double> oursTimes, peerTimes, ratios;
  bool oursFirst = true;
  for (auto _ : state) {
    double o = 0, p = 0;
    if (oursFirst) {
      o = timed(ours);
      p = timed(peer);
    } else {
      p = timed(peer);
      o = timed(ours);
    }
    oursFirst = !oursFirst;
    oursTimes.push_back(o);
    peerTimes.push_back(p);
    ratios.push_back(o / p);
  }
  state.counters["ours_us"] = Median(oursTimes);
  state.counters["peer_us"] = Median(peerTimes);
  state.counters["ratio"] = Median(ratios);
}

}  // namespace benchcommon
