#pragma once
// Cleanup that belongs to a scope: it runs however the scope is left, by return or by exception,
// so no code path repeats it by hand.
#include <exception>
#include <utility>

namespace win {

// Runs a scope's cleanup. A cleanup that raises on a plain exit raises to the caller as it would
// written out. One that raises while an exception unwinds the scope is dropped: the exception that
// ended the scope is the one the caller must see, and a second one in flight would end the program.
template <typename Cleanup>
void RunScopeCleanup(Cleanup& cleanup, int exceptionsAtEntry) {
  if (std::uncaught_exceptions() <= exceptionsAtEntry) {
    cleanup();
    return;
  }
  try {
    cleanup();
  } catch (...) {
  }
}

// Runs its cleanup when the scope ends.
template <typename Cleanup>
class ScopeGuard {
 public:
  explicit ScopeGuard(Cleanup cleanup) : m_cleanup(std::move(cleanup)) {}
  ~ScopeGuard() noexcept(false) { RunScopeCleanup(m_cleanup, m_exceptionsAtEntry); }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

 private:
  Cleanup m_cleanup;
  int m_exceptionsAtEntry = std::uncaught_exceptions();
};

// A scope guard that undoes half-done work: the work dismisses it once it has succeeded, so the
// cleanup runs only when the scope is left before that (by an exception).
template <typename Cleanup>
class DismissableScopeGuard {
 public:
  explicit DismissableScopeGuard(Cleanup cleanup) : m_cleanup(std::move(cleanup)) {}
  ~DismissableScopeGuard() noexcept(false) {
    if (m_armed) RunScopeCleanup(m_cleanup, m_exceptionsAtEntry);
  }
  DismissableScopeGuard(const DismissableScopeGuard&) = delete;
  DismissableScopeGuard& operator=(const DismissableScopeGuard&) = delete;

  void Dismiss() { m_armed = false; }

 private:
  Cleanup m_cleanup;
  bool m_armed = true;
  int m_exceptionsAtEntry = std::uncaught_exceptions();
};

// Sets a variable (a re-entrancy flag, a process-wide switch) for the length of a scope and gives
// it back the value it had before.
template <typename T>
class TemporaryChange {
 public:
  TemporaryChange(T& variable, T value) : m_variable(variable), m_old(std::exchange(variable, std::move(value))) {}
  ~TemporaryChange() { m_variable = std::move(m_old); }
  TemporaryChange(const TemporaryChange&) = delete;
  TemporaryChange& operator=(const TemporaryChange&) = delete;

 private:
  T& m_variable;
  T m_old;
};

}  // namespace win
