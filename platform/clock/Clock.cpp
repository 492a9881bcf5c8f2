/*
 * Picks the time source in force: the installed clock if there is one, otherwise a shared
 * steady-clock one.
 */
#include "platform/clock/Clock.h"

#include <chrono>
#include <thread>

namespace win {
namespace {

// Returns a reference so that SetClock can assign through it. The pointer owns nothing, so an
// installed clock must outlive its use.
Clock*& Installed() {
  static Clock* clock = nullptr;
  return clock;
}

}  // namespace

std::uint64_t MonotonicClock::NowMs() const {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void MonotonicClock::SleepUntil(std::uint64_t deadline) {
  const auto now = NowMs();
  // The subtraction is unsigned: a deadline already past would turn into an enormous wait.
  if (deadline > now) std::this_thread::sleep_for(std::chrono::milliseconds(deadline - now));
}

Clock& CurrentClock() {
  static MonotonicClock monotonic;
  Clock* installed = Installed();
  return installed ? *installed : monotonic;
}

void SetClock(Clock* clock) { Installed() = clock; }

}  // namespace win
