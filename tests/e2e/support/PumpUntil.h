#pragma once
// Runs this process's message loop until a condition holds or the limit passes, the way a program's
// loop would: messages are dispatched, and in between the loop sleeps on the display back end.
#include <chrono>
#include <functional>

namespace e2e {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace e2e
