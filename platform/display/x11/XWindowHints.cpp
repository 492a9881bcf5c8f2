/*
 * Tells the window manager about a window through the ICCCM, EWMH and Motif properties and
 * messages, and reads back what it reports. Most functions write one property and leave flushing
 * to the caller; IconifyWindow and ActivateWindow flush themselves. State changes take one of two
 * routes: before mapping the property is edited directly, afterwards a client message on the root
 * asks the window manager to make the change.
 */
#include "platform/display/x11/XWindowHints.h"

#include <unistd.h>

#include "platform/display/x11/XConnection.h"
#include "platform/system/CodePage.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace win::x11 {
namespace {

constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
constexpr long kSourceApplication = 1;

// The event names the window concerned but is sent to the root with the substructure masks, since
// a window manager selects SubstructureRedirect there and so receives it.
void SendToRoot(XConnection& connection, Window window, Atom type, const long (&data)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(connection.Get(), connection.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

void SetNoDecorations(XConnection& connection, Window window) {
  // flags, functions, decorations, input mode, status; flag 2 says "decorations are given".
  const long hints[5] = {2, 0, 0, 0, 0};
  const Atom atom = connection.Intern("_MOTIF_WM_HINTS");
  XChangeProperty(connection.Get(), window, atom, atom, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
}

// Sets the UTF-8 name for desktops that follow EWMH and the older WM_NAME as Latin-1 for the
// others. In the latter, code units from 0x100 up become '?', so a character made of a surrogate
// pair shows as two.
void SetWindowTitle(XConnection& connection, Window window, const std::u16string& title) {
  const std::string utf8 = WideToUtf8(title);
  XChangeProperty(connection.Get(), window, connection.Intern("_NET_WM_NAME"), connection.Intern("UTF8_STRING"), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
  std::string latin1;
  for (char16_t c : title) latin1 += c < 0x100 ? static_cast<char>(c) : '?';
  XChangeProperty(connection.Get(), window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
}

// The property holds width, height and then the pixels row by row, so a 16 x 16 icon takes 258
// items. A size that doesn't fit the pixel count removes the icon instead of publishing a broken
// one.
void SetWindowIcon(XConnection& connection, Window window, int width, int height,
                   const std::vector<std::uint32_t>& argb) {
  const Atom atom = connection.Intern("_NET_WM_ICON");
  if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height) {
    XDeleteProperty(connection.Get(), window, atom);
    return;
  }
  // Format-32 properties are arrays of long on the client side.
  std::vector<long> data;
  data.reserve(argb.size() + 2);
  data.push_back(width);
  data.push_back(height);
  for (std::uint32_t pixel : argb) data.push_back(static_cast<long>(pixel));
  XChangeProperty(connection.Get(), window, atom, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

void SetWindowClass(XConnection& connection, Window window, const std::string& name, const std::string& className) {
  XClassHint hint{};
  // XClassHint takes non-const pointers, hence the local copies; they need to live just until
  // XSetClassHint returns.
  std::string nameCopy = name, classCopy = className;
  hint.res_name = nameCopy.data();
  hint.res_class = classCopy.data();
  XSetClassHint(connection.Get(), window, &hint);
}

void SetWindowPid(XConnection& connection, Window window) {
  // Must be a long, not a pid_t: Xlib reads format-32 data as longs, which are 8 bytes on 64-bit
  // systems.
  const long pid = getpid();
  XChangeProperty(connection.Get(), window, connection.Intern("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
}

void SetWindowType(XConnection& connection, Window window, const char* type) {
  const Atom atom = connection.Intern(type);
  XChangeProperty(connection.Get(), window, connection.Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&atom), 1);
}

// Writes the state property directly, which suits a window that isn't mapped yet. Append mode
// keeps states that were set earlier.
void SetToolWindow(XConnection& connection, Window window) {
  SetWindowType(connection, window, "_NET_WM_WINDOW_TYPE_UTILITY");
  const long states[2] = {static_cast<long>(connection.Intern("_NET_WM_STATE_SKIP_TASKBAR")),
                          static_cast<long>(connection.Intern("_NET_WM_STATE_SKIP_PAGER"))};
  XChangeProperty(connection.Get(), window, connection.Intern("_NET_WM_STATE"), XA_ATOM, 32, PropModeAppend,
                  reinterpret_cast<const unsigned char*>(states), 2);
}

// The caller must pass the true mapped state, as it selects the route: a mapped window's state
// property belongs to the window manager, which changes it on request.
void SetWindowState(XConnection& connection, Window window, const char* name, bool on, bool mapped) {
  const Atom state = connection.Intern("_NET_WM_STATE");
  const Atom wanted = connection.Intern(name);
  if (mapped) {
    SendToRoot(connection, window, state,
               {on ? kNetWmStateAdd : kNetWmStateRemove, static_cast<long>(wanted), 0, kSourceApplication, 0});
    return;
  }
  // Before mapping the window manager reads the property itself; keep the other states.
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> states;
  if (XGetWindowProperty(connection.Get(), window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    const long* atoms = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      // Dropping the wanted atom first and adding it again at the end if on keeps it from
      // appearing twice: {ABOVE, MODAL} with ABOVE on becomes {MODAL, ABOVE}, and with ABOVE off
      // {MODAL}.
      if (static_cast<Atom>(atoms[i]) != wanted) states.push_back(atoms[i]);
    }
    XFree(data);
  }
  if (on) states.push_back(static_cast<long>(wanted));
  XChangeProperty(connection.Get(), window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

void SetKeepAbove(XConnection& connection, Window window, bool above, bool mapped) {
  SetWindowState(connection, window, "_NET_WM_STATE_ABOVE", above, mapped);
  // The state alone may go unanswered when no window manager runs, so a visible window is also
  // raised once.
  if (above && mapped) XRaiseWindow(connection.Get(), window);
}

// A parent of 0 removes the hint, so the window no longer belongs to another.
void SetTransientFor(XConnection& connection, Window window, Window parent) {
  if (parent)
    XSetTransientForHint(connection.Get(), window, parent);
  else
    XDeleteProperty(connection.Get(), window, XA_WM_TRANSIENT_FOR);
}

// A window manager reads the initial state when the window leaves the withdrawn state, so this
// must come before mapping. XSetWMHints replaces the whole hint set, which is why the input hint
// is given again here.
void SetStartIconic(XConnection& connection, Window window, bool iconic) {
  XWMHints hints{};
  hints.flags = InputHint | StateHint;
  hints.input = True;
  hints.initial_state = iconic ? IconicState : NormalState;
  XSetWMHints(connection.Get(), window, &hints);
}

long ReadWmState(XConnection& connection, Window window) {
  const Atom wmState = connection.Intern("WM_STATE");
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Stays the answer when the property is missing or has another type, as for a window no manager
  // has taken over. Otherwise the first item is the state.
  long state = WithdrawnState;
  if (XGetWindowProperty(connection.Get(), window, wmState, 0, 2, False, wmState, &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    if (count >= 1 && format == 32) state = reinterpret_cast<const long*>(data)[0];
    XFree(data);
  }
  return state;
}

bool WindowManagerRunning(XConnection& connection) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool running = false;
  if (XGetWindowProperty(connection.Get(), connection.Root(), connection.Intern("_NET_SUPPORTING_WM_CHECK"), 0, 1,
                         False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data) {
    // Requires exactly one window id in the root's property; without the property the answer is
    // false.
    running = count == 1;
    XFree(data);
  }
  return running;
}

void IconifyWindow(XConnection& connection, Window window) {
  XIconifyWindow(connection.Get(), window, connection.Screen());
  XFlush(connection.Get());
}

void ActivateWindow(XConnection& connection, Window window) {
  XMapRaised(connection.Get(), window);
  SendToRoot(connection, window, connection.Intern("_NET_ACTIVE_WINDOW"), {kSourceApplication, CurrentTime, 0, 0, 0});
  // Without a window manager nobody answers the request above; take the focus directly then.
  XWindowAttributes attributes{};
  // XSetInputFocus raises BadMatch on a window that isn't viewable, as when mapping is still
  // waiting for the window manager. The trap covers a window that is unmapped between this check
  // and the call.
  if (XGetWindowAttributes(connection.Get(), window, &attributes) && attributes.map_state == IsViewable) {
    XErrorTrap trap(connection.Get());
    XSetInputFocus(connection.Get(), window, RevertToParent, CurrentTime);
  }
  XFlush(connection.Get());
}

}  // namespace win::x11
