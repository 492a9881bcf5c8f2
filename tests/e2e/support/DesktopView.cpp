/*
 * Reads window properties over one X connection and turns them into plain vectors, strings and
 * ids. Most queries are thin layers over Longs, for 32-bit items, or Text, for bytes; ClientsOf
 * narrows Clients by Pid, and TaskbarEntriesOf narrows that again by HasState. No answer is kept
 * between calls, so a list and the properties read for its windows may stem from slightly
 * different moments. A property that is absent gives an empty result or 0, not an error.
 */
#include "tests/e2e/support/DesktopView.h"

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace e2e {

std::vector<long> DesktopView::Longs(Window window, const char* property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  // The length counts 32-bit units, so up to 4096 items are read and a longer list is cut there. A
  // property of another type than asked for yields no items.
  if (XGetWindowProperty(m_display, window, XInternAtom(m_display, property, False), 0, 4096, False, type, &actual,
                         &format, &count, &after, &data) == Success &&
      data) {
    // Xlib hands out format 32 data as an array of long, even where long has 64 bits, so the cast
    // must not be to a 32-bit type.
    if (format == 32) values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
    XFree(data);
  }
  return values;
}

std::string DesktopView::Text(Window window, const char* property) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  // Accepts any type, so plain and UTF-8 strings both pass. 1024 units make 4096 bytes at the
  // most.
  if (XGetWindowProperty(m_display, window, XInternAtom(m_display, property, False), 0, 1024, False, AnyPropertyType,
                         &actual, &format, &count, &after, &data) == Success &&
      data) {
    if (format == 8) text.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  return text;
}

std::vector<Window> DesktopView::Clients() {
  const std::vector<long> list = Longs(DefaultRootWindow(m_display), "_NET_CLIENT_LIST", XA_WINDOW);
  return {list.begin(), list.end()};
}

// A client that does not state its process has Pid 0 and so matches no real pid.
std::vector<Window> DesktopView::ClientsOf(pid_t pid) {
  std::vector<Window> found;
  for (Window client : Clients())
    if (Pid(client) == pid) found.push_back(client);
  return found;
}

std::vector<Window> DesktopView::TaskbarEntriesOf(pid_t pid) {
  std::vector<Window> found;
  for (Window client : ClientsOf(pid))
    if (!HasState(client, "_NET_WM_STATE_SKIP_TASKBAR")) found.push_back(client);
  return found;
}

std::vector<Window> DesktopView::Stacking() {
  const std::vector<long> list = Longs(DefaultRootWindow(m_display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
  return {list.begin(), list.end()};
}

// 0 stands both for a missing property and for a manager that announces no active window.
Window DesktopView::ActiveWindow() {
  const std::vector<long> active = Longs(DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return active.empty() ? 0 : static_cast<Window>(active[0]);
}

std::vector<std::string> DesktopView::States(Window window) {
  std::vector<std::string> names;
  for (long atom : Longs(window, "_NET_WM_STATE", XA_ATOM)) {
    char* name = XGetAtomName(m_display, static_cast<Atom>(atom));
    // An atom without a name is left out; the other states still count.
    if (!name) continue;
    names.emplace_back(name);
    XFree(name);
  }
  return names;
}

bool DesktopView::HasState(Window window, const std::string& state) {
  const std::vector<std::string> states = States(window);
  return std::find(states.begin(), states.end(), state) != states.end();
}

std::string DesktopView::Name(Window window) { return Text(window, "_NET_WM_NAME"); }

std::string DesktopView::ClassOf(Window window) { return Text(window, "_VESP_WINDOW_CLASS"); }

Window DesktopView::TransientFor(Window window) {
  Window parent = 0;
  return XGetTransientForHint(m_display, window, &parent) ? parent : 0;
}

// Four numbers when the manager has set them, otherwise empty, so check the size before indexing.
std::vector<long> DesktopView::FrameExtents(Window window) { return Longs(window, "_NET_FRAME_EXTENTS", XA_CARDINAL); }

pid_t DesktopView::Pid(Window window) {
  const std::vector<long> pid = Longs(window, "_NET_WM_PID", XA_CARDINAL);
  return pid.empty() ? 0 : static_cast<pid_t>(pid[0]);
}

// Asks the server, not a property, so it also works for windows no manager lists. The child list
// comes with the answer and has to be freed.
Window DesktopView::ParentOf(Window window) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(m_display, window, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

}  // namespace e2e
