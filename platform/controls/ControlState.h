#pragma once
// The per-window state of a standard control: made at WM_NCCREATE, owned by the window and released
// with it. A handler holds its own reference for the length of a message, so a parent that destroys
// the control while it is being notified leaves the handler working on live memory.
#include <memory>

#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"
#include "platform/window/WindowOwned.h"

namespace win::controls {

// The window procedure shape the controls share: the state is made at WM_NCCREATE (which the
// dispatcher then sees, to fill it in) and held for the whole message; WM_NCDESTROY and windows
// without state get the default procedure.
template <typename State, typename Dispatcher>
LRESULT RunWithState(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Dispatcher dispatch) {
  if (msg == WM_NCCREATE) AttachToWindow(hwnd, std::make_shared<State>());
  const auto state = FindWindowOwned<State>(hwnd);
  if (!state || msg == WM_NCDESTROY) return DefWindowProcW(hwnd, msg, wp, lp);
  return dispatch(hwnd, *state, msg, wp, lp);
}

}  // namespace win::controls
