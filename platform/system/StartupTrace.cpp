/*
 * Appends timed steps to a trace file chosen by the environment; a Step measures its own lifetime,
 * Mark a single moment.
 */
#include "platform/system/StartupTrace.h"

#include <cstdio>
#include <cstdlib>

namespace win::startup {
namespace {

std::FILE* TraceFile() {
  // The variable is read once, at the first write; later changes to it have no effect.
  static std::FILE* const file = [] {
    const char* path = std::getenv("VESPERINE_STARTUP_TRACE");
    return path && *path ? std::fopen(path, "a") : nullptr;
  }();
  return file;
}

long long Nanoseconds(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

void Write(const char* name, std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
  std::FILE* file = TraceFile();
  if (!file) return;
  std::fprintf(file, "%s %lld %lld\n", name, Nanoseconds(from), Nanoseconds(to));
  // Flushed line by line, so finished steps survive an abrupt end.
  std::fflush(file);
}

}  // namespace

// Only the pointer is kept, so the name must outlive the step.
Step::Step(const char* name) : m_name(name), m_from(std::chrono::steady_clock::now()) {}

Step::~Step() { Write(m_name, m_from, std::chrono::steady_clock::now()); }

void Mark(const char* name) {
  const auto now = std::chrono::steady_clock::now();
  Write(name, now, now);
}

}  // namespace win::startup
