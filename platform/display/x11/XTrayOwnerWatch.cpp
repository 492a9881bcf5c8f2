/*
 * Tracks the window that owns the screen's tray selection and reports when a tray appears or
 * vanishes. The constructor looks up the current owner, and HandleEvent keeps it up to date from
 * events on the root and on the owner's window; both go through Follow to watch a new owner.
 */
#include "platform/display/x11/XTrayOwnerWatch.h"

#include <string>

#include "platform/display/x11/XConnection.h"

namespace win::x11 {

XTrayOwnerWatch::XTrayOwnerWatch(XConnection& connection)
    : m_connection(connection),
      m_selection(connection.Intern("_NET_SYSTEM_TRAY_S" + std::to_string(connection.Screen()))),
      m_manager(connection.Intern("MANAGER")) {
  Display* display = connection.Get();
  XWindowAttributes root{};
  XGetWindowAttributes(display, connection.Root(), &root);
  // XSelectInput replaces this client's whole mask on the root, so the events already selected
  // there are added back in.
  XSelectInput(display, connection.Root(), root.your_event_mask | StructureNotifyMask);
  XGrabServer(display);  // so the owner can't vanish between the lookup and the watch
  Follow(XGetSelectionOwner(display, m_selection));
  XUngrabServer(display);
  XFlush(display);
}

void XTrayOwnerWatch::Follow(Window owner) {
  m_owner = owner;
  if (owner == None) return;
  XErrorTrap trap(m_connection.Get());
  XSelectInput(m_connection.Get(), owner, StructureNotifyMask);
  if (trap.Failed()) m_owner = None;
}

// A new tray replacing a known one is reported as Appeared, without a Vanished before it.
XTrayOwnerWatch::Change XTrayOwnerWatch::HandleEvent(const XEvent& event) {
  if (event.type == ClientMessage && event.xclient.window == m_connection.Root() &&
      event.xclient.message_type == m_manager && static_cast<Atom>(event.xclient.data.l[1]) == m_selection) {
    Follow(static_cast<Window>(event.xclient.data.l[2]));
    return m_owner != None ? Change::Appeared : Change::Unchanged;
  }
  if (event.type == DestroyNotify && m_owner != None && event.xdestroywindow.window == m_owner) {
    m_owner = None;
    return Change::Vanished;
  }
  return Change::Unchanged;
}

}  // namespace win::x11
