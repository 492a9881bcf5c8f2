#pragma once
// Timers on the clock in force (platform/clock). Ticks are queued only when the loop looks for
// messages and one is due, at most one per timer; callbacks run only from DispatchMessage; killing a
// timer drops its queued tick.
#include <cstdint>
#include <optional>

#include "platform/window/WindowTypes.h"

namespace win {

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
DWORD GetTickCount();

namespace wm {
std::optional<std::uint64_t> NextTimerDue();
void QueueDueTimers();
bool IsTimerAlive(HWND hwnd, UINT_PTR id);
void KillWindowTimers(HWND hwnd);
}  // namespace wm

}  // namespace win
