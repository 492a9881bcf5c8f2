/*
 * Runs timers against a virtual clock, so that tick times are exact and no test waits in real
 * time. Run moves the clock and pumps the messages, and the handlers note what they see in the
 * test's local variables. The timers share one window and are told apart by number, which lets one
 * test post WM_TIMER by hand. Active is checked apart from the ticks, since it can stay set while
 * none come.
 */
#include "tests/classlib/controls/ControlFixture.h"
#include "tray/SimpleTimer.h"

using namespace cl;

namespace tray::test {
namespace {

class SimpleTimerTest : public cl::test::ControlTest {
 protected:
  // Lets ms pass on the virtual clock in steps of one millisecond, handling what falls due.
  void Run(unsigned ms) {
    // One jump of 1000 would let each handler read the end of the jump instead of the time at
    // which its tick fell due.
    for (unsigned i = 0; i < ms; ++i) {
      clock.Advance(1);
      Pump();
    }
  }
  std::uint64_t Now() const { return clock.NowMs(); }
};

TEST_F(SimpleTimerTest, TimersShareOneWindowThatLivesWhileAnyTimerDoes) {
  EXPECT_EQ(SimpleTimerWindow(), nullptr);
  std::vector<std::pair<char, std::uint64_t>> ticks;
  const std::uint64_t start = Now();
  auto a = std::make_unique<TSimpleTimer>(300, [&](TObject*) { ticks.emplace_back('a', Now() - start); });
  auto b = std::make_unique<TSimpleTimer>(500, [&](TObject*) { ticks.emplace_back('b', Now() - start); });
  const win::HWND window = SimpleTimerWindow();
  ASSERT_TRUE(win::IsWindow(window));
  EXPECT_NE(a->Identifier(), b->Identifier());
  EXPECT_FALSE(a->Active()) << "made, not started";
  ASSERT_TRUE(a->Start());
  ASSERT_TRUE(b->Start());
  Run(1000);
  // In 1000 ms the 300 ms timer fits three times, at 300, 600 and 900, and the 500 ms timer twice.
  EXPECT_EQ(ticks,
            (std::vector<std::pair<char, std::uint64_t>>{{'a', 300}, {'b', 500}, {'a', 600}, {'a', 900}, {'b', 1000}}));

  a.reset();
  EXPECT_EQ(SimpleTimerWindow(), window) << "the second timer still needs the window";
  ticks.clear();
  // start is unchanged, so times count on from 1000 and the next tick of b reads 1500.
  Run(500);
  EXPECT_EQ(ticks, (std::vector<std::pair<char, std::uint64_t>>{{'b', 1500}}));
  b.reset();
  EXPECT_EQ(SimpleTimerWindow(), nullptr);
  EXPECT_FALSE(win::IsWindow(window));

  TSimpleTimer again;
  EXPECT_TRUE(win::IsWindow(SimpleTimerWindow())) << "a new timer makes a new window";
  EXPECT_EQ(again.Interval(), 1000u);
}

TEST_F(SimpleTimerTest, AutoDisableTicksOnceAndIsStoppedInsideItsHandler) {
  std::vector<bool> activeInHandler;
  TSimpleTimer timer(100, nullptr);
  timer.SetOnTimer([&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    activeInHandler.push_back(timer.Active());
  });
  timer.SetAutoDisable(true);
  timer.SetActive(true);
  EXPECT_TRUE(timer.Active());
  Run(1000);
  // The single false says two things: only one tick came in 1000 ms, and the timer was already
  // stopped when the handler ran.
  EXPECT_EQ(activeInHandler, (std::vector<bool>{false}));
  EXPECT_FALSE(timer.Active());
  timer.SetActive(true);
  Run(250);
  EXPECT_EQ(activeInHandler.size(), 2u) << "each start gives one tick";
}

TEST_F(SimpleTimerTest, IntervalZeroOrNoHandlerPausesTicksWhileActiveStaysSet) {
  int ticks = 0;
  TSimpleTimer timer(200, [&](TObject*) { ++ticks; });
  ASSERT_TRUE(timer.Start());
  Run(400);
  ASSERT_EQ(ticks, 2);

  timer.SetInterval(0);
  Run(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(timer.Active());
  // A new interval sets the system timer again without another Start: 1000 ms at 500 give two more
  // ticks, 2 + 2 = 4.
  timer.SetInterval(500);
  Run(1000);
  EXPECT_EQ(ticks, 4) << "ticks every 500 ms again";

  timer.SetOnTimer(nullptr);
  EXPECT_TRUE(timer.Active());
  timer.SetOnTimer([&](TObject*) { ++ticks; });
  Run(1000);
  EXPECT_EQ(ticks, 4) << "a new handler alone does not set the system timer again";
  // Setting Active again, though it is already true, sets the system timer; the 500 ms count from
  // here.
  timer.SetActive(true);
  Run(500);
  EXPECT_EQ(ticks, 5);

  timer.SetActive(false);
  Run(1000);
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(timer.Active());
}

TEST_F(SimpleTimerTest, StartWithIntervalZeroFailsAndLeavesTheTimerStopped) {
  int ticks = 0;
  TSimpleTimer timer(0, [&](TObject*) { ++ticks; });
  EXPECT_FALSE(timer.Start());
  EXPECT_FALSE(timer.Active());
  // SetActive returns no result, so a failed start shows only in Active staying false.
  timer.SetActive(true);
  EXPECT_FALSE(timer.Active());
  Run(100);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(timer.Stop(true)) << "no system timer to kill";
}

TEST_F(SimpleTimerTest, TicksForTimersThatAreGoneOrNeverWereAreDropped) {
  int kept = 0, gone = 0;
  TSimpleTimer keeper(1000, [&](TObject*) { ++kept; });
  auto leaving = std::make_unique<TSimpleTimer>(1000, [&](TObject*) { ++gone; });
  // Taken while the timer still lives; the number is needed after it is gone.
  const win::UINT_PTR stale = leaving->Identifier();
  leaving.reset();
  // A tick that was already queued, one with a number no timer has, and a small address-like value.
  for (win::UINT_PTR id : {stale, stale + 1000, win::UINT_PTR{0x10}, ~win::UINT_PTR{0}})
    win::PostMessageA(SimpleTimerWindow(), win::WM_TIMER, id, 0);
  Pump();
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(kept, 0);
  // keeper was never started and the clock stands still: the number in the message alone picks the
  // handler.
  win::PostMessageA(SimpleTimerWindow(), win::WM_TIMER, keeper.Identifier(), 0);
  Pump();
  EXPECT_EQ(kept, 1);
}

TEST_F(SimpleTimerTest, ATimerMayBeFreedByItsOwnHandler) {
  std::unique_ptr<TSimpleTimer> timer;
  int ticks = 0;
  timer = std::make_unique<TSimpleTimer>(100, [&](TObject*) {
    ++ticks;
    // Comes last in the handler, because the function being run may go together with the timer
    // that holds it.
    timer.reset();
  });
  timer->Start();
  Run(500);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(SimpleTimerWindow(), nullptr);
}

}  // namespace
}  // namespace tray::test
