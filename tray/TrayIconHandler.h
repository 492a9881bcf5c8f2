#pragma once
// The hidden window every tray icon of the process gets its notifications on, and the table that
// turns an icon's number back into the icon. It lives while any icon does.
#include "platform/window/WindowTypes.h"

namespace tray {

class TTrayIcon;

// Registers the icon (making the window when it is the first) and gives its number.
win::UINT AcquireTrayWindow(TTrayIcon* icon);
// Forgets the icon; the window goes with the last one.
void ReleaseTrayWindow(win::UINT identifier);
// The shared window, or nullptr while no icon exists.
win::HWND TrayIconWindow();

}  // namespace tray
