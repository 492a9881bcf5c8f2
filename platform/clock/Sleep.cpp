/*
 * Turns a relative pause into a deadline on the clock in force.
 */
#include "platform/clock/Sleep.h"

#include "platform/clock/Clock.h"

namespace win {

void Sleep(DWORD milliseconds) {
  Clock& clock = CurrentClock();
  clock.SleepUntil(clock.NowMs() + milliseconds);
}

}  // namespace win
