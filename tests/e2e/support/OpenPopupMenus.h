#pragma once
// The program's popup menus ("#32768") that the server shows, in stacking order (a submenu above
// its parent).
#include <string>
#include <vector>

#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XWindowDirectory.h"

#include <X11/Xlib.h>

namespace e2e {

inline std::vector<Window> OpenPopupMenus(win::x11::XConnection& x) {
  const std::string cls = "#32768";
  std::vector<Window> viewable;
  for (Window w : win::x11::FindTopLevelWindows(x, &cls, nullptr)) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(x.Get(), w, &a) && a.map_state == IsViewable) viewable.push_back(w);
  }
  return viewable;
}

}  // namespace e2e
