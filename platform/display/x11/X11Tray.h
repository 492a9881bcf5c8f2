#pragma once
// The freedesktop system tray as the notification area: one docked XTrayIcon per icon. A tray that
// starts after the one holding the icons went knows none of them: the icons are dropped and the
// shell is told, so that programs add them again.
#include <memory>
#include <vector>

#include "platform/display/TrayHost.h"

union _XEvent;

namespace win::x11 {

class XConnection;
class XTrayIcon;
class XTrayOwnerWatch;

class X11Tray final : public TrayHost {
 public:
  explicit X11Tray(XConnection& connection);
  ~X11Tray() override;

  bool Add(const TrayIcon& icon) override;
  bool Modify(const TrayIcon& icon) override;
  void Remove(HWND hwnd, UINT id) override;

  // True when the event belonged to an icon or told of the tray's owner.
  bool HandleEvent(const _XEvent& event);
  // The X window of an icon, 0 when it is not shown.
  unsigned long WindowOf(HWND hwnd, UINT id) const;

 private:
  struct Shown;
  Shown* Find(HWND hwnd, UINT id);
  void Show(Shown& shown, const TrayIcon& icon);

  XConnection& m_connection;
  std::unique_ptr<XTrayOwnerWatch> m_watch;
  std::vector<std::unique_ptr<Shown>> m_icons;
};

}  // namespace win::x11
