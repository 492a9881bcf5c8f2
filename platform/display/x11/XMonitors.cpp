#include "platform/display/x11/XMonitors.h"

#include <algorithm>

#include "platform/display/x11/XConnection.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

namespace win::x11 {

namespace {

std::vector<RECT> RandRMonitors(Display* display, Window root) {
  int event = 0, error = 0, major = 0, minor = 0;
  std::vector<RECT> monitors;
  // Monitors came with version 1.5.
  if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor) ||
      major * 100 + minor < 105)
    return monitors;
  int count = 0;
  XRRMonitorInfo* info = XRRGetMonitors(display, root, True, &count);
  if (!info) return monitors;
  for (int i = 0; i < count; ++i) {
    const RECT r{info[i].x, info[i].y, info[i].x + info[i].width, info[i].y + info[i].height};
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

}  // namespace

std::vector<RECT> ReadMonitors(XConnection& connection) {
  std::vector<RECT> monitors = RandRMonitors(connection.Get(), connection.Root());
  if (monitors.size() < 2) {
    std::vector<RECT> heads = XineramaHeads(connection.Get());
    if (heads.size() > monitors.size()) monitors = std::move(heads);
  }
  return monitors;
}

}  // namespace win::x11
