#pragma once
// The private record of every window of one control class, made with the window and dropped with
// it (WM_NCDESTROY).
#include "platform/Types.h"

#include <unordered_map>

namespace win::controls {

template <typename T>
class ControlStates {
 public:
  T* Find(HWND hwnd) {
    const auto found = m_states.find(hwnd);
    return found == m_states.end() ? nullptr : &found->second;
  }
  T& Make(HWND hwnd) { return m_states[hwnd]; }
  void Drop(HWND hwnd) { m_states.erase(hwnd); }

 private:
  std::unordered_map<HWND, T> m_states;
};

}  // namespace win::controls
