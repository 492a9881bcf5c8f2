/*
 * Empties the message queue before each look at the condition, so `done` sees the effect of what
 * was dispatched and is asked at least once, even with a limit of zero.
 */
#include "tests/e2e/support/PumpUntil.h"

#include "platform/Api.h"
#include "platform/display/DisplayBackend.h"

namespace e2e {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    win::MSG msg;
    while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageW(&msg);
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // A bounded wait, so the deadline is noticed even when no input comes.
    win::CurrentDisplay().WaitForInput(20);
  }
}

}  // namespace e2e
