/*
 * Disables the visible, enabled top-level windows that EnumWindows reports and returns just those,
 * so that EnableTaskWindows does not switch on a window that was already disabled before.
 */
#include "classlib/forms/TaskWindows.h"

#include "platform/window/Activation.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace cl {
namespace {

struct TDisabling {
  win::HWND except;
  TTaskWindowList list;
};

win::BOOL DisableOne(win::HWND window, win::LPARAM data) {
  auto& disabling = *reinterpret_cast<TDisabling*>(data);
  if (window != disabling.except && win::IsWindowVisible(window) && win::IsWindowEnabled(window)) {
    disabling.list.push_back(window);
    win::EnableWindow(window, win::FALSE);
  }
  // FALSE would end the enumeration at this window.
  return win::TRUE;
}

}  // namespace

TTaskWindowList DisableTaskWindows(win::HWND except) {
  TDisabling disabling{except, {}};
  // The callback gets the address of a local, which is valid because EnumWindows returns only
  // after its last callback.
  win::EnumWindows(DisableOne, reinterpret_cast<win::LPARAM>(&disabling));
  return disabling.list;
}

void EnableTaskWindows(const TTaskWindowList& list) {
  for (win::HWND window : list)
    if (win::IsWindow(window)) win::EnableWindow(window, win::TRUE);
}

}  // namespace cl
