/*
 * Small questions and messages about a control's own window, each answered from the handle alone
 * with no state kept between calls.
 */
#include "platform/controls/ControlWindow.h"

#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {

std::u16string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  // Drops the terminator's place and anything beyond the characters really copied.
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return text;
}

bool PointInClient(HWND hwnd, LPARAM lp) {
  RECT c;
  GetClientRect(hwnd, &c);
  const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  // The right and bottom edges do not count as inside, and signed coordinates let points left of
  // or above the window fail.
  return x >= c.left && x < c.right && y >= c.top && y < c.bottom;
}

void NotifyParent(HWND hwnd, WORD code) {
  SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), code),
               reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace win::controls
