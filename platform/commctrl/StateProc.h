#pragma once
// The window procedure shape the common controls share: the state made at WM_NCCREATE, held for
// the whole message (a parent may destroy the control while it is notified), dropped at
// WM_NCDESTROY; everything in between goes to the control's own dispatcher.
#include "platform/controls/ControlStore.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"

namespace win::commctrl {

template <typename State, typename Dispatcher>
LRESULT RunWithState(controls::ControlStore<State>& states, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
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

}  // namespace win::commctrl
