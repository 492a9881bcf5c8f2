#include "platform/controls/ControlPaint.h"

#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {

HBRUSH AskControlColors(HWND hwnd, HDC dc, UINT msg) {
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(hwnd), msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  return brush ? brush : GetSysColorBrush(COLOR_3DFACE);
}

HGDIOBJ SelectControlFont(HDC dc, HFONT font) {
  return SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
}

void DrawControlText(HDC dc, const std::u16string& text, RECT r, UINT format, bool enabled) {
  if (text.empty()) return;
  const int mode = SetBkMode(dc, TRANSPARENT);
  const int count = static_cast<int>(text.size());
  if (enabled) {
    DrawTextW(dc, text.c_str(), count, &r, format);
  } else {
    const COLORREF old = SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    RECT shadow{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    DrawTextW(dc, text.c_str(), count, &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), count, &r, format);
    SetTextColor(dc, old);
  }
  SetBkMode(dc, mode);
}

std::u16string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return text;
}

bool PointInClient(HWND hwnd, LPARAM lp) {
  RECT c;
  GetClientRect(hwnd, &c);
  const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  return x >= c.left && x < c.right && y >= c.top && y < c.bottom;
}

void NotifyParent(HWND hwnd, WORD code) {
  SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), code),
               reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace win::controls
