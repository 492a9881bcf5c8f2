/*
 * Maps between text positions and client pixels, and paints the edit from that mapping. Relayout
 * must run first after a change of text, font or size, because the other functions read the lines,
 * line height and format rectangle it stores. ScrollCaretIntoView and ScrollLines then move
 * topLine and xOffset, which SyncScrollBars reports to the bars and PaintEdit draws from.
 * Positions index the display text and the real text alike.
 */
#include "platform/controls/EditView.h"

#include <algorithm>

#include "platform/controls/ControlSupport.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::controls {
namespace {

// The returned function holds a reference, so the TextMeasure must outlive it.
MeasureText Measurer(const TextMeasure& m) {
  return [&m](std::u16string_view t) { return m.Width(t); };
}

bool WrapsWords(HWND hwnd) {
  const DWORD style = EditStyle(hwnd);
  return (style & ES_MULTILINE) && !(style & (ES_AUTOHSCROLL | WS_HSCROLL));
}

int LineTop(const EditState& s, std::size_t line) {
  return s.format.top + (static_cast<int>(line) - static_cast<int>(s.topLine)) * s.lineHeight;
}

// Clamping makes a position inside the line break, or in blanks dropped at a soft break, measure
// as the end of the visible text.
int WidthOf(const TextMeasure& m, const std::u16string& display, const EditLine& line, std::size_t upTo) {
  const std::size_t end = std::clamp(upTo, line.start, line.start + line.length);
  return m.Width(std::u16string_view(display).substr(line.start, end - line.start));
}

}  // namespace

DWORD EditStyle(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

bool IsMultiLine(HWND hwnd) { return (EditStyle(hwnd) & ES_MULTILINE) != 0; }

std::u16string DisplayText(HWND hwnd, const EditState& s) {
  const DWORD style = EditStyle(hwnd);
  // The mask has one character per UTF-16 unit, so line starts and caret positions stay valid for
  // it. A zero passwordChar shows the text itself.
  if ((style & ES_PASSWORD) && !(style & ES_MULTILINE) && s.passwordChar)
    return std::u16string(s.text.Size(), s.passwordChar);
  return s.text.Text();
}

void Relayout(HWND hwnd, EditState& s) {
  const TextMeasure m(s.font);
  // Kept at 1 or more because row calculations divide by it.
  s.lineHeight = std::max(1, m.Height());
  if (!s.customFormat) {
    RECT client;
    GetClientRect(hwnd, &client);
    s.format = {client.left + s.leftMargin, client.top, client.right - s.rightMargin, client.bottom};
    if (!IsMultiLine(hwnd)) {
      // A single line is centred vertically: a client height of 25 and a line height of 16 leave 9
      // spare, so top is 4 and bottom 20.
      const int spare = (client.bottom - client.top) - s.lineHeight;
      s.format.top = client.top + std::max(0, spare / 2);
      s.format.bottom = std::min<LONG>(client.bottom, s.format.top + s.lineHeight);
    }
    if (s.format.right < s.format.left) s.format.right = s.format.left;
  }
  const std::u16string display = DisplayText(hwnd, s);
  // At least 1 when wrapping, since BreakLines takes 0 to mean no soft breaks.
  const int wrap = WrapsWords(hwnd) ? std::max<int>(1, s.format.right - s.format.left) : 0;
  s.lines = BreakLines(display, IsMultiLine(hwnd), wrap, Measurer(m));
  // BreakLines returns at least one line even for empty text, so the subtraction cannot wrap
  // around.
  if (s.topLine >= s.lines.size()) s.topLine = s.lines.size() - 1;
}

int VisibleLines(const EditState& s) {
  // Counts whole lines only: a height of 50 with lines of 16 gives 3.
  return std::max(1, static_cast<int>((s.format.bottom - s.format.top) / std::max(1, s.lineHeight)));
}

std::size_t CaretLine(const EditState& s) { return LineOfPosition(s.lines, s.text.Caret()); }

bool PositionToPoint(HWND hwnd, const EditState& s, std::size_t position, POINT& out) {
  // On failure out is left untouched. On success the point may still lie outside the format
  // rectangle, which ScrollCaretIntoView depends on.
  if (position > s.text.Size() || s.lines.empty()) return false;
  const std::size_t line = LineOfPosition(s.lines, position);
  const TextMeasure m(s.font);
  const std::u16string display = DisplayText(hwnd, s);
  out.x = s.format.left - s.xOffset + WidthOf(m, display, s.lines[line], position);
  out.y = LineTop(s, line);
  return true;
}

std::size_t PositionOnLine(HWND hwnd, const EditState& s, std::size_t lineIndex, int x) {
  if (s.lines.empty()) return 0;
  const EditLine& line = s.lines[std::min(lineIndex, s.lines.size() - 1)];
  const TextMeasure m(s.font);
  const std::u16string display = DisplayText(hwnd, s);
  const int target = x - s.format.left + s.xOffset;
  int previous = 0;
  for (std::size_t i = 1; i <= line.length; ++i) {
    const int width = WidthOf(m, display, line, line.start + i);
    // A click left of a character's middle lands before it, otherwise after it. The halved sum is
    // rounded up, so with edges 10 and 17 the limit is 14: 13 falls before, 14 after.
    if (target < (previous + width) / 2 + (previous + width) % 2) return line.start + i - 1;
    previous = width;
  }
  return line.start + line.length;
}

std::size_t PointToPosition(HWND hwnd, const EditState& s, POINT p, std::size_t* lineOut) {
  int row = 0;
  // Division truncates towards zero, so points above the top need their own formula to give
  // negative rows. With top 4 and height 16, y from 3 down to -12 is row -1, and -13 is row -2. A
  // drag above the text can thus reach earlier lines.
  if (p.y >= s.format.top)
    row = (p.y - s.format.top) / std::max(1, s.lineHeight);
  else
    row = -1 - (s.format.top - p.y - 1) / std::max(1, s.lineHeight);
  const long long wanted = static_cast<long long>(s.topLine) + row;
  const std::size_t line =
      static_cast<std::size_t>(std::clamp<long long>(wanted, 0, static_cast<long long>(s.lines.size()) - 1));
  if (lineOut) *lineOut = line;
  return PositionOnLine(hwnd, s, line, p.x);
}

bool ScrollCaretIntoView(HWND hwnd, EditState& s) {
  bool moved = false;
  if (IsMultiLine(hwnd)) {
    const std::size_t line = CaretLine(s);
    const std::size_t visible = static_cast<std::size_t>(VisibleLines(s));
    if (line < s.topLine)
      s.topLine = line, moved = true;
    else if (line >= s.topLine + visible)
      s.topLine = line - visible + 1, moved = true;
  }
  const DWORD style = EditStyle(hwnd);
  const bool scrollsSideways = !(style & ES_MULTILINE) || (style & (ES_AUTOHSCROLL | WS_HSCROLL));
  if (!scrollsSideways) {
    // Wrapped text does not scroll sideways, so an offset left from before is dropped.
    if (s.xOffset != 0) s.xOffset = 0, moved = true;
    return moved;
  }
  POINT caret;
  if (!PositionToPoint(hwnd, s, s.text.Caret(), caret)) return moved;
  const int width = s.format.right - s.format.left;
  if (caret.x < s.format.left) {
    // Jump back by a third of the width, so that the text before the caret shows.
    s.xOffset = std::max(0, s.xOffset - (s.format.left - caret.x) - width / 3);
    moved = true;
  } else if (caret.x >= s.format.right) {
    // The extra third keeps the next few characters from scrolling again. With width 90 and the
    // caret 5 past the right edge, the offset grows by 36 and the caret ends 31 left of that edge.
    s.xOffset += caret.x - s.format.right + 1 + width / 3;
    moved = true;
  }
  return moved;
}

int ScrollLines(HWND hwnd, EditState& s, int delta) {
  if (!IsMultiLine(hwnd) || s.lines.empty()) return 0;
  // The last page stays full: 20 lines with 5 visible stop at 15. From 14, a delta of 3 therefore
  // moves, and returns, 1.
  const long long last = std::max<long long>(0, static_cast<long long>(s.lines.size()) - VisibleLines(s));
  const long long top = std::clamp<long long>(static_cast<long long>(s.topLine) + delta, 0, last);
  const int moved = static_cast<int>(top - static_cast<long long>(s.topLine));
  s.topLine = static_cast<std::size_t>(top);
  return moved;
}

// A multi-line edit's bars stay (disabled when there is nothing to scroll), as people expect of
// a text box.
void SyncScrollBars(HWND hwnd, const EditState& s) {
  const DWORD style = EditStyle(hwnd);
  if (!(style & ES_MULTILINE)) return;
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  if (s.verticalBar) {
    // The range is inclusive, so the maximum is the count less one. With the page size, 20 lines
    // and 5 visible let the thumb reach 15, the same end ScrollLines uses.
    si.nMax = std::max(0, static_cast<int>(s.lines.size()) - 1);
    si.nPage = static_cast<UINT>(VisibleLines(s));
    si.nPos = static_cast<int>(s.topLine);
    SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
  }
  if (s.horizontalBar) {
    const TextMeasure m(s.font);
    const std::u16string display = DisplayText(hwnd, s);
    int widest = 0;
    // Measures every line of the text, not just the visible ones, so the cost grows with the text.
    for (const EditLine& line : s.lines) widest = std::max(widest, WidthOf(m, display, line, line.start + line.length));
    si.nMax = std::max(0, widest - 1);
    si.nPage = static_cast<UINT>(std::max<LONG>(1, s.format.right - s.format.left));
    si.nPos = s.xOffset;
    SetScrollInfo(hwnd, SB_HORZ, &si, TRUE);
  }
}

void PaintEdit(HWND hwnd, const EditState& s, HDC dc) {
  const DWORD style = EditStyle(hwnd);
  const bool enabled = IsWindowEnabled(hwnd) != FALSE;
  const bool staticLook = (style & ES_READONLY) || !enabled;
  HBRUSH brush =
      AskColours(hwnd, dc, staticLook ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, staticLook ? COLOR_BTNFACE : COLOR_WINDOW);
  // Set after AskColours so that grey wins over a text colour chosen there.
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  RECT client;
  GetClientRect(hwnd, &client);
  // Filled before the clip is narrowed, so the margins get the background too.
  FillRect(dc, &client, brush);

  const DcStateSaver saved(dc);
  IntersectClipRect(dc, s.format.left, s.format.top, s.format.right, s.format.bottom);
  SelectObject(dc, ControlFont(s.font));
  SetBkMode(dc, TRANSPARENT);
  const COLORREF textColour = GetTextColor(dc);
  const TextMeasure m(s.font);
  const std::u16string display = DisplayText(hwnd, s);
  const bool showSelection = s.text.HasSelection() && (s.focused || (style & ES_NOHIDESEL));
  const std::size_t selStart = s.text.SelStart(), selEnd = s.text.SelEnd();
  // One row beyond the whole lines, so a partly visible last row is drawn.
  const std::size_t lastVisible = s.topLine + static_cast<std::size_t>(VisibleLines(s)) + 1;
  for (std::size_t i = s.topLine; i < s.lines.size() && i < lastVisible; ++i) {
    const EditLine& line = s.lines[i];
    const int top = LineTop(s, i);
    const int x0 = s.format.left - s.xOffset;
    const auto* chars = display.data() + line.start;
    TextOutW(dc, x0, top, chars, static_cast<int>(line.length));
    if (!showSelection) continue;
    const std::size_t a = std::clamp(selStart, line.start, line.start + line.length);
    std::size_t b = std::clamp(selEnd, line.start, line.start + line.length);
    // True when the selection runs over the end of this line and characters are hidden there. In
    // "ab\r\ncd" with 1 to 5 selected, the first line highlights "b" plus one average width for
    // the break; the second highlights only "c".
    const bool breakSelected = selEnd > line.start + line.length && selStart <= line.start + line.length &&
                               line.next > line.start + line.length;
    if (a == b && !breakSelected) continue;
    RECT band{x0 + WidthOf(m, display, line, a), top, x0 + WidthOf(m, display, line, b), top + s.lineHeight};
    if (breakSelected) band.right += m.AverageWidth();
    FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    // Drawn over the normal text, starting at the measured left edge of the band; the colour is
    // then put back for the next line.
    TextOutW(dc, band.left, top, display.data() + a, static_cast<int>(b - a));
    SetTextColor(dc, textColour);
  }
  POINT caret;
  // Inverted last, so the caret shows over both plain and highlighted text; the clip still cuts it
  // off outside the format rectangle.
  if (s.focused && PositionToPoint(hwnd, s, s.text.Caret(), caret))
    PatBlt(dc, caret.x, caret.y, 1, s.lineHeight, DSTINVERT);
}

}  // namespace win::controls
