/*
 * Checks when a timer ticks, on a clock that moves only when the test advances it. A table row is
 * a script of waits and setting changes; the test carries it out, pumps messages after each small
 * advance and collects the tick times counted from the start. Further tests cover a handler that
 * throws and a timer freed with its owner.
 */
#include "classlib/extctrls/Timer.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

// One step of a script run against a timer made with interval 1000, enabled, and a handler that
// records the time of each tick.
struct Step {
  enum Kind { Wait, Enable, Disable, Interval, DropHandler, SetHandler } kind;
  // Stays 0 for the kinds that need no number.
  unsigned value = 0;  // milliseconds to wait, or the new interval
};

struct TimerCase {
  const char* name;
  std::vector<Step> script;
  std::vector<std::uint64_t> ticks;  // milliseconds after the start
};

class TimerRules : public ControlTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerRules, TicksFollowTheScript) {
  auto owner = MakeComponent<TComponent>();
  auto* timer = NewComponent<TTimer>(owner.get());
  const std::uint64_t start = clock.NowMs();
  std::vector<std::uint64_t> ticks;
  // Kept in a variable so that a SetHandler step can put the same handler back after DropHandler.
  TNotifyEvent record = [&](TObject* sender) {
    EXPECT_EQ(sender, timer);
    ticks.push_back(clock.NowMs() - start);
  };
  // Without a handler no countdown runs, so it begins here; the clock has not moved since start
  // was read.
  timer->SetOnTimer(record);
  for (const Step& step : GetParam().script) {
    switch (step.kind) {
      // Waits must be multiples of 50, since a wait of 120 would advance the clock by 150.
      case Step::Wait:
        // Small steps: the loop queues at most one tick per look.
        for (unsigned waited = 0; waited < step.value; waited += 50) {
          clock.Advance(50);
          Pump();
        }
        break;
      case Step::Enable: timer->SetEnabled(true); break;
      case Step::Disable: timer->SetEnabled(false); break;
      case Step::Interval: timer->SetInterval(step.value); break;
      case Step::DropHandler: timer->SetOnTimer({}); break;
      case Step::SetHandler: timer->SetOnTimer(record); break;
    }
  }
  EXPECT_EQ(ticks, GetParam().ticks);
}

// A fresh countdown forgets the time already waited. Enabling again at 600 + 100 = 700 gives ticks
// at 1700 and 2700; an interval of 800 set at 600 gives 1400 and 2200; a handler put back at 700
// gives 1700. Where the countdown is kept, the 600 already waited count and the first tick stays
// at 1000.
const TimerCase kTimerCases[] = {
    {"RunsAtItsInterval", {{Step::Wait, 3000}}, {1000, 2000, 3000}},
    {"EnablingAnEnabledTimerKeepsItsCountdown", {{Step::Wait, 600}, {Step::Enable}, {Step::Wait, 1500}}, {1000, 2000}},
    {"DisablingStopsIt", {{Step::Wait, 600}, {Step::Disable}, {Step::Wait, 3000}}, {}},
    {"EnablingADisabledTimerStartsAFreshCountdown",
     {{Step::Wait, 600}, {Step::Disable}, {Step::Wait, 100}, {Step::Enable}, {Step::Wait, 2100}},
     {1700, 2700}},
    {"ANewIntervalRestartsTheCountdown", {{Step::Wait, 600}, {Step::Interval, 800}, {Step::Wait, 1700}}, {1400, 2200}},
    {"TheSameIntervalChangesNothing", {{Step::Wait, 600}, {Step::Interval, 1000}, {Step::Wait, 1500}}, {1000, 2000}},
    {"IntervalZeroStopsIt", {{Step::Wait, 600}, {Step::Interval, 0}, {Step::Wait, 3000}}, {}},
    {"AnIntervalSetWhileDisabledTakesEffectOnEnabling",
     {{Step::Disable}, {Step::Interval, 500}, {Step::Wait, 2000}, {Step::Enable}, {Step::Wait, 1000}},
     {2500, 3000}},
    {"WithoutAHandlerNoCountdownRuns",
     {{Step::DropHandler}, {Step::Wait, 700}, {Step::SetHandler}, {Step::Wait, 1500}},
     {1700}},
};

INSTANTIATE_TEST_SUITE_P(Script, TimerRules, ::testing::ValuesIn(kTimerCases),
                         [](const auto& info) { return std::string(info.param.name); });

class TimerErrors : public ControlTest {};

TEST_F(TimerErrors, AnExceptionInTheHandlerIsShownAndTheTimerGoesOn) {
  auto owner = MakeComponent<TComponent>();
  auto* timer = NewComponent<TTimer>(owner.get());
  timer->SetInterval(100);
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) {
    ++ticks;
    throw EConvertError("'x' is not a valid integer value");
  });
  // Each turn advances by exactly one interval, so five turns give five ticks and, as every tick
  // throws, five boxes.
  for (int i = 0; i < 5; ++i) {
    clock.Advance(100);
    Pump();
  }
  EXPECT_EQ(ticks, 5);
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0].text, "'x' is not a valid integer value.");
}

TEST_F(TimerErrors, AFreedTimerNeverTicksAgain) {
  auto owner = MakeComponent<TComponent>();
  auto* timer = NewComponent<TTimer>(owner.get());
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) { ++ticks; });
  // One millisecond short of the first tick, so the countdown is nearly over when the owner takes
  // the timer with it.
  clock.Advance(999);
  Pump();
  owner.reset();
  clock.Advance(5000);
  Pump();
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace cl::test
