/*
 * Builds the tray icon through the tray unit, so the main window's code needs no tray header.
 */
#include "app/AppServices.h"
#include "tray/TrayIcon.h"

namespace app {

cl::TComponent* CreateTrayIcon(cl::TComponent* owner, const cl::String& hint) {
  return tray::NewMinimizingTrayIcon(owner, hint);
}

}  // namespace app
