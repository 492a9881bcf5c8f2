/*
 * Prepares a DC for a control and draws its text: the parent is asked for colours and a brush, the
 * font is selected, then the text is drawn plain or embossed. Text drawing restores the colour and
 * mode it changes, while the colours and font set by the other two stay in the DC.
 */
#include "platform/controls/ControlPaint.h"

#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"

namespace win::controls {

HBRUSH AskControlColors(HWND hwnd, HDC dc, UINT msg) {
  // The defaults go in before the parent is asked, so colours it sets while answering remain.
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(hwnd), msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  return brush ? brush : GetSysColorBrush(COLOR_3DFACE);
}

// Returns the object selected before, which the caller needs to restore the DC.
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
    // The light copy, one pixel right and down, goes under the grey one.
    RECT shadow{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    DrawTextW(dc, text.c_str(), count, &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), count, &r, format);
    SetTextColor(dc, old);
  }
  SetBkMode(dc, mode);
}

}  // namespace win::controls
