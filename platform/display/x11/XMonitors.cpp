/*
 * Reads the monitor rectangles from the server and caches them until an event reports a new
 * layout. The first Get subscribes to the change events and then reads; later calls return the
 * cache. HandleEvent must see the connection's events, since it alone drops the cache and so makes
 * the next Get read again.
 */
#include "platform/display/x11/XMonitors.h"

#include <algorithm>

#include "platform/display/x11/XConnection.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

namespace win::x11 {

namespace {

// Monitors came with version 1.5.
bool HasRandRMonitors(Display* display) {
  // Major and minor fold into one number: 1.5 gives 105 and passes, 1.4 gives 104 and does not.
  // Without the extension the query fails first.
  int major = 0, minor = 0;
  return XRRQueryVersion(display, &major, &minor) && major * 100 + minor >= 105;
}

std::vector<RECT> RandRMonitors(Display* display, Window root) {
  std::vector<RECT> monitors;
  if (!HasRandRMonitors(display)) return monitors;
  int count = 0;
  XRRMonitorInfo* info = XRRGetMonitors(display, root, True, &count);
  if (!info) return monitors;
  for (int i = 0; i < count; ++i) {
    const RECT r{info[i].x, info[i].y, info[i].x + info[i].width, info[i].y + info[i].height};
    // The primary goes to the front and the others keep the server's order, so A, B, C with B
    // primary becomes B, A, C.
    if (info[i].primary)
      monitors.insert(monitors.begin(), r);
    else
      monitors.push_back(r);
  }
  XRRFreeMonitors(info);
  return monitors;
}

std::vector<RECT> XineramaHeads(Display* display) {
  std::vector<RECT> heads;
  int event = 0, error = 0, count = 0;
  if (!XineramaQueryExtension(display, &event, &error) || !XineramaIsActive(display)) return heads;
  XineramaScreenInfo* info = XineramaQueryScreens(display, &count);
  if (!info) return heads;
  for (int i = 0; i < count; ++i)
    heads.push_back({info[i].x_org, info[i].y_org, info[i].x_org + info[i].width, info[i].y_org + info[i].height});
  XFree(info);
  return heads;
}

// Xinerama is consulted when RandR names fewer than two monitors, and wins only with a longer
// list; on a tie the RandR answer stays.
std::vector<RECT> ReadMonitors(XConnection& connection) {
  std::vector<RECT> monitors = RandRMonitors(connection.Get(), connection.Root());
  if (monitors.size() < 2) {
    std::vector<RECT> heads = XineramaHeads(connection.Get());
    if (heads.size() > monitors.size()) monitors = std::move(heads);
  }
  return monitors;
}

}  // namespace

const std::vector<RECT>& XMonitors::Get() {
  if (m_monitors) return *m_monitors;
  // Watched before the first reading, so that no change between the two goes unheard. Output and
  // mode changes come as RandR's events; monitors another client sets up, and any change of the
  // screen's size, as a configure event of the root.
  if (!m_watching) {
    Display* display = m_x.Get();
    // XSelectInput replaces this client's whole mask on the root, so the present mask is read and
    // extended; otherwise events selected elsewhere on this connection would stop.
    XWindowAttributes root{};
    XGetWindowAttributes(display, m_x.Root(), &root);
    XSelectInput(display, m_x.Root(), root.your_event_mask | StructureNotifyMask);
    int error = 0;
    if (XRRQueryExtension(display, &m_randrEvents, &error))
      XRRSelectInput(display, m_x.Root(), RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    else
      m_randrEvents = -1;
    m_watching = true;
  }
  m_monitors = ReadMonitors(m_x);
  return *m_monitors;
}

bool XMonitors::HandleEvent(XEvent& event) {
  const bool rootConfigured = event.type == ConfigureNotify && event.xconfigure.window == m_x.Root();
  // RandR's event numbers are relative to a base the server assigns, so they mean nothing while
  // the base is -1.
  const bool randr = m_randrEvents >= 0 &&
                     (event.type == m_randrEvents + RRScreenChangeNotify || event.type == m_randrEvents + RRNotify);
  if (!rootConfigured && !randr) return false;
  XRRUpdateConfiguration(&event);  // Xlib's own idea of the screen's size follows
  // This destroys the vector, so a reference obtained from an earlier Get must not be used after
  // this point.
  m_monitors.reset();
  return true;
}

}  // namespace win::x11
