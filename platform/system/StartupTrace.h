#pragma once
// Where the program's start spends its time, for the start-up benchmark. When the environment
// variable VESPERINE_STARTUP_TRACE names a file, every step appends a line "<step> <from> <to>"
// with both times in nanoseconds of the system's monotonic clock (the clock every process shares,
// so the benchmark can set them against the moment it started the program). Without the variable a
// step costs a clock read and the test of a flag.
#include <chrono>

namespace win::startup {

// A step that ends where the object goes out of scope.
class Step {
 public:
  explicit Step(const char* name);
  ~Step();
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

 private:
  const char* m_name;
  std::chrono::steady_clock::time_point m_from;
};

// A step that is over as soon as it happens (its two times are equal).
void Mark(const char* name);

}  // namespace win::startup
