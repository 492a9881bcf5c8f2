#include "app/AppServices.h"
#include "tray/TrayIcon.h"

namespace vesp {

cl::TComponent* CreateTrayIcon(cl::TComponent* owner, const cl::String& hint) {
  return cl::NewMinimizingTrayIcon(owner, hint);
}

}  // namespace vesp
