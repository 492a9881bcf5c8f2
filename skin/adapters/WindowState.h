#pragma once
// What the skinned pictures of buttons and statics read of their window, and holding its redrawing
// while a message changes it.
#include "platform/Types.h"

namespace skin {

class TsSkinManager;

win::DWORD WindowStyle(win::HWND Wnd);
// The window is the default manager's hot window (the one under the mouse).
bool IsHotWindow(win::HWND Wnd);
// The default manager when it may make Wnd its hot window now (it is not designing and Wnd is
// enabled); nil otherwise.
TsSkinManager* HotWindowKeeper(win::HWND Wnd);

// The window does not redraw itself while the guard lives (WM_SETREDRAW 0, then 1), so that only the
// skinned picture made afterwards reaches the screen.
class TRedrawHold {
 public:
  explicit TRedrawHold(win::HWND Wnd);
  ~TRedrawHold();
  TRedrawHold(const TRedrawHold&) = delete;
  TRedrawHold& operator=(const TRedrawHold&) = delete;

 private:
  win::HWND m_wnd;
};

}  // namespace skin
