#pragma once
// The desktop's notification area as a display back end offers it. The shell (Shell_NotifyIcon)
// keeps the icons and decides; a host only shows them and reports what happens to them: mouse
// messages on an icon, and a tray that started anew and knows none of the icons any more.
#include <string>

#include "platform/Types.h"

namespace win {

struct TrayIcon {
  HWND hwnd = nullptr;
  UINT id = 0;
  UINT callbackMessage = 0;  // 0: no callback
  HICON icon = nullptr;
  std::u16string tip;  // at most 127 characters
  UINT version = 0;
};

class TrayHost {
 public:
  virtual ~TrayHost() = default;
  // False when there is no tray to show the icon in.
  virtual bool Add(const TrayIcon& icon) = 0;
  virtual bool Modify(const TrayIcon& icon) = 0;
  virtual void Remove(HWND hwnd, UINT id) = 0;
};

// How a host reaches the shell without depending on it; the shell registers these when it starts.
struct TrayEvents {
  // A mouse message (WM_MOUSEMOVE, WM_LBUTTONDOWN, ...) on an icon, at a screen point.
  void (*mouse)(HWND hwnd, UINT id, UINT mouseMessage, POINT screen) = nullptr;
  // A tray appeared after the one that held the icons went.
  void (*restarted)() = nullptr;
};
void SetTrayEvents(const TrayEvents& events);
const TrayEvents& GetTrayEvents();

}  // namespace win
