#pragma once
// The popups of the menu being shown, for the popup windows that paint them and for
// GetMenuItemRect (not part of the API).
#include "platform/menus/PopupLayout.h"

namespace win::menus {

// One open popup of the menu being shown.
struct ShownPopup {
  HMENU menu = nullptr;
  HWND owner = nullptr;
  HWND window = nullptr;
  int selected = -1;
  PopupLayout layout;
  unsigned revision = 0;  // the revision of the menu that layout was made of
  bool system = false;
};

// The popup a "#32768" window shows, or nullptr.
const ShownPopup* FindShownPopup(HWND window);
const ShownPopup* FindShownMenu(HMENU menu);
// Called by a "#32768" window as it is created: its creation parameter names its popup when the
// menu loop made it (anything else is ignored).
void AttachPopupWindow(const void* createParam, HWND window);

}  // namespace win::menus
