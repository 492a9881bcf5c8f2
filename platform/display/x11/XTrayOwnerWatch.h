#pragma once
// Follows who owns the screen's system tray (_NET_SYSTEM_TRAY_S<n>). A tray that starts announces
// itself with a MANAGER client message on the root window; one that goes away destroys its window.
#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

class XTrayOwnerWatch {
 public:
  enum class Change { Unchanged, Appeared, Vanished };

  explicit XTrayOwnerWatch(XConnection& connection);
  Window Owner() const { return m_owner; }
  Atom Selection() const { return m_selection; }
  Change HandleEvent(const XEvent& event);

 private:
  void Follow(Window owner);

  XConnection& m_connection;
  Atom m_selection;
  Atom m_manager;
  Window m_owner = None;
};

}  // namespace win::x11
