/*
 * Reads a window's text and draws it in a given rectangle. The two functions share nothing but the
 * string, and drawing puts the DC's text colour and background mode back as they were.
 */
#include "platform/controls/ControlCaption.h"

#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/WindowLong.h"

namespace win::controls {

std::u16string CaptionOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  // The buffer has one character more for the terminator; cutting it to the count really copied
  // removes that and any unused tail.
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return text;
}

void DrawCaption(HDC dc, const std::u16string& text, RECT r, UINT format, bool enabled) {
  if (text.empty()) return;
  const int mode = SetBkMode(dc, TRANSPARENT);
  const int count = static_cast<int>(text.size());
  if (enabled) {
    DrawTextW(dc, text.c_str(), count, &r, format);
  } else {
    const COLORREF old = SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    // The light copy lies one pixel right and down and must be drawn first, so the grey text
    // covers it and only an edge shows.
    RECT shadow{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    DrawTextW(dc, text.c_str(), count, &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), count, &r, format);
    SetTextColor(dc, old);
  }
  SetBkMode(dc, mode);
}

}  // namespace win::controls
