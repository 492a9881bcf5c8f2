#pragma once
// Steps that run one after another on the virtual clock, 10 ms apart, for answering modal forms:
// the form's loop finds no input, lets the time pass, and the next step acts like the user.
#include <deque>
#include <functional>

#include "platform/Api.h"

namespace cl::test {

class TScript {
 public:
  using Step = std::function<void()>;

  static void Run(std::deque<Step> steps) {
    Steps() = std::move(steps);
    Next();
  }
  static void Clear() { Steps().clear(); }
  static bool Done() { return Steps().empty(); }

 private:
  static std::deque<Step>& Steps() {
    static std::deque<Step> steps;
    return steps;
  }
  static void Next() {
    if (!Steps().empty()) win::SetTimer(nullptr, 0, 10, Fire);
  }
  static void Fire(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD) {
    win::KillTimer(nullptr, id);
    if (Steps().empty()) return;
    const Step step = std::move(Steps().front());
    Steps().pop_front();
    step();
    Next();
  }
};

}  // namespace cl::test
