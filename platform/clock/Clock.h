#pragma once
// The time source of the message loop and its timers. The real clock is monotonic; tests install a
// VirtualClock and move time on by hand, so timers fire exactly when a test says.
#include <cstdint>

namespace win {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t NowMs() const = 0;
  // Lets the time pass until `deadline` while nothing else can happen (the loop found no work).
  virtual void SleepUntil(std::uint64_t deadline) = 0;
  virtual bool IsVirtual() const { return false; }
  // How long, in real milliseconds, `delay` of this clock's time lasts (a clock may run faster).
  virtual std::uint64_t RealDelay(std::uint64_t delay) const { return delay; }
};

class MonotonicClock final : public Clock {
 public:
  std::uint64_t NowMs() const override;
  void SleepUntil(std::uint64_t deadline) override;
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(std::uint64_t start = 1000) : m_now(start) {}
  std::uint64_t NowMs() const override { return m_now; }
  void SleepUntil(std::uint64_t deadline) override { Set(deadline); }
  bool IsVirtual() const override { return true; }
  void Advance(std::uint64_t ms) { m_now += ms; }
  void Set(std::uint64_t now) {
    if (now > m_now) m_now = now;
  }

 private:
  std::uint64_t m_now;
};

// The clock in force; the monotonic one unless a test installed another (nullptr restores it).
Clock& CurrentClock();
void SetClock(Clock* clock);

}  // namespace win
