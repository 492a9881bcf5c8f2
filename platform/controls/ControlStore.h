#pragma once
// The per-window state of a standard control, made at WM_NCCREATE and dropped at WM_NCDESTROY.
// A handler holds its own reference for the length of a message, so a parent that destroys the
// control while it is being notified leaves the handler working on live memory.
#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"

#include <memory>
#include <unordered_map>

namespace win::controls {

template <typename State>
class ControlStore {
 public:
  std::shared_ptr<State> Create(HWND hwnd) {
    auto state = std::make_shared<State>();
    m_states[hwnd] = state;
    return state;
  }
  std::shared_ptr<State> Find(HWND hwnd) const {
    const auto found = m_states.find(hwnd);
    return found == m_states.end() ? nullptr : found->second;
  }
  void Erase(HWND hwnd) { m_states.erase(hwnd); }

 private:
  std::unordered_map<HWND, std::shared_ptr<State>> m_states;
};

// The window procedure shape the controls share: the state is made at WM_NCCREATE (which the
// dispatcher then sees, to fill it in), held for the whole message and dropped at WM_NCDESTROY.
// A window without state gets the default procedure.
template <typename State, typename Dispatcher>
LRESULT RunWithState(ControlStore<State>& states, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                     Dispatcher dispatch) {
  if (msg == WM_NCCREATE) states.Create(hwnd);
  const auto state = states.Find(hwnd);
  if (!state) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    states.Erase(hwnd);
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  return dispatch(hwnd, *state, msg, wp, lp);
}

}  // namespace win::controls
