#pragma once
// One icon docked in the freedesktop system tray: a small window that the tray embeds (XEmbed) after
// a dock request to the tray's owner. Mouse input on it is reported as the mouse message codes the
// tray callback carries (WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, ...).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

#include <X11/Xlib.h>

namespace win::x11 {

class XConnection;

class XTrayIcon {
 public:
  using MouseCallback = std::function<void(UINT mouseMessage, int screenX, int screenY)>;

  // The window exists from here on; it reaches the tray only through Dock.
  XTrayIcon(XConnection& connection, unsigned doubleClickMs, MouseCallback onMouse);
  ~XTrayIcon();
  XTrayIcon(const XTrayIcon&) = delete;
  XTrayIcon& operator=(const XTrayIcon&) = delete;

  Window Id() const { return m_window; }
  // Sends the dock request to the tray's owner; false when there is none.
  bool Dock(Window trayOwner);
  // Straight (not premultiplied) 0xAARRGGBB pixels, rows top-down.
  void SetIcon(int width, int height, std::vector<std::uint32_t> argb);
  void SetTip(const std::u16string& tip);
  // True when the event was for the icon's window.
  bool HandleEvent(const XEvent& event);

 private:
  void Paint();
  void Mouse(UINT message, const XEvent& event);

  XConnection& m_connection;
  unsigned m_doubleClickMs;
  MouseCallback m_onMouse;
  Window m_window = 0;
  int m_width = 0;
  int m_height = 0;
  int m_iconWidth = 0;
  int m_iconHeight = 0;
  std::vector<std::uint32_t> m_icon;
  unsigned m_lastPressButton = 0;
  Time m_lastPressTime = 0;
};

}  // namespace win::x11
