/*
 * Keeps one docked icon window for each pair of hwnd and id, and passes the mouse messages of
 * those windows on to the tray's event handlers. Add builds a window, fills it and docks it before
 * it joins m_icons, the list that Modify, Remove and WindowOf search by the same pair. HandleEvent
 * offers an X event to the icons first and then to the owner watch, whose news of a new tray
 * empties the list.
 */
#include "platform/display/x11/X11Tray.h"

#include <algorithm>

#include "platform/display/x11/XConnection.h"
#include "platform/display/x11/XTrayIcon.h"
#include "platform/display/x11/XTrayOwnerWatch.h"
#include "platform/gdi/IconPixels.h"
#include "platform/window/Metrics.h"

#include <X11/Xlib.h>

namespace win::x11 {

struct X11Tray::Shown {
  HWND hwnd;
  UINT id;
  std::unique_ptr<XTrayIcon> window;
};

X11Tray::X11Tray(XConnection& connection)
    : m_connection(connection), m_watch(std::make_unique<XTrayOwnerWatch>(connection)) {}

X11Tray::~X11Tray() = default;

X11Tray::Shown* X11Tray::Find(HWND hwnd, UINT id) {
  const auto found =
      std::find_if(m_icons.begin(), m_icons.end(), [&](const auto& s) { return s->hwnd == hwnd && s->id == id; });
  return found == m_icons.end() ? nullptr : found->get();
}

unsigned long X11Tray::WindowOf(HWND hwnd, UINT id) const {
  for (const auto& shown : m_icons)
    if (shown->hwnd == hwnd && shown->id == id) return shown->window->Id();
  return 0;
}

void X11Tray::Show(Shown& shown, const TrayIcon& icon) {
  shown.window->SetTip(icon.tip);
  IconPixels pixels = ReadIconPixels(icon.icon);
  shown.window->SetIcon(pixels.width, pixels.height, std::move(pixels.argb));
}

bool X11Tray::Add(const TrayIcon& icon) {
  // Refusing a pair that is already listed keeps it unique in m_icons, so Find has at most one
  // match.
  if (m_watch->Owner() == None || Find(icon.hwnd, icon.id)) return false;
  const HWND hwnd = icon.hwnd;
  const UINT id = icon.id;
  auto shown = std::make_unique<Shown>();
  shown->hwnd = hwnd;
  shown->id = id;
  // The callback outlives this call, so it copies hwnd and id instead of holding the icon
  // reference. The mouse handler is looked up at each message, so one set later still takes
  // effect.
  shown->window =
      std::make_unique<XTrayIcon>(m_connection, GetDoubleClickTime(), [hwnd, id](UINT message, int x, int y) {
        if (const auto mouse = GetTrayEvents().mouse) mouse(hwnd, id, message, POINT{x, y});
      });
  Show(*shown, icon);
  // On failure the local pointer destroys the window and m_icons is unchanged.
  if (!shown->window->Dock(m_watch->Owner())) return false;
  m_icons.push_back(std::move(shown));
  return true;
}

bool X11Tray::Modify(const TrayIcon& icon) {
  Shown* shown = Find(icon.hwnd, icon.id);
  if (!shown) return false;
  Show(*shown, icon);
  return true;
}

void X11Tray::Remove(HWND hwnd, UINT id) {
  std::erase_if(m_icons, [&](const auto& s) { return s->hwnd == hwnd && s->id == id; });
}

bool X11Tray::HandleEvent(const XEvent& event) {
  for (const auto& shown : m_icons)
    if (shown->window->HandleEvent(event)) return true;
  switch (m_watch->HandleEvent(event)) {
    case XTrayOwnerWatch::Change::Appeared:
      // The list must be empty before the handler runs: Add refuses a listed pair, so a program
      // adding its icon again from there would be turned down.
      m_icons.clear();
      if (const auto restarted = GetTrayEvents().restarted) restarted();
      return true;
    case XTrayOwnerWatch::Change::Vanished: return true;
    case XTrayOwnerWatch::Change::Unchanged: return false;
  }
  return false;
}

}  // namespace win::x11
