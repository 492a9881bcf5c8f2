/*
 * Turns a string into placed lines without touching a device context: widths come from the
 * caller's measuring function. LayoutDrawText strips the prefixes first, then splits the cleaned
 * text into lines, shortens them if asked and aligns each by its final width. The order matters,
 * because the underline is kept as an index into the cleaned text and is matched against a line's
 * start and shown length only after breaking and shortening.
 */
#include "platform/gdi/text/DrawTextLayout.h"

#include <algorithm>

#include "platform/gdi/text/TextConstants.h"
#include "platform/gdi/text/Utf16.h"

namespace win {
namespace {

constexpr std::size_t kNoUnderline = std::u16string::npos;
constexpr std::u16string_view kEllipsis = u"...";

bool IsBlank(char16_t ch) { return ch == u' ' || ch == u'\t'; }
bool IsBreak(char16_t ch) { return ch == u'\r' || ch == u'\n'; }

struct Cleaned {
  std::u16string text;
  std::size_t underline = kNoUnderline;  // index into text
};

Cleaned RemovePrefixes(std::u16string_view text, UINT format) {
  Cleaned out;
  if ((format & DT_NOPREFIX) != 0) {
    out.text = text;
    return out;
  }
  out.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      out.text += text[i];
      continue;
    }
    // A "&" with nothing after it on its line is dropped, while the break itself is copied by the
    // next pass.
    if (i + 1 >= text.size() || IsBreak(text[i + 1])) continue;
    ++i;
    // The index is taken before x is appended, so "a&bc" gives "abc" with underline 1. A later
    // prefix overwrites it, and "&&" leaves it alone.
    if (text[i] != u'&') out.underline = out.text.size();
    out.text += text[i];
  }
  if ((format & DT_HIDEPREFIX) != 0) out.underline = kNoUnderline;
  return out;
}

// One line of text before placement: a range of the cleaned text, or (after an ellipsis) its own text.
struct LineText {
  std::size_t start = 0;  // in the cleaned text, for the underline
  std::u16string text;
  std::size_t original = 0;  // how many code units of the cleaned text the line still shows
};

class Layout {
 public:
  Layout(UINT format, const DrawTextMetrics& metrics, const MeasureText& measure, int available)
      : m_format(format), m_metrics(metrics), m_measure(measure), m_available(available) {}

  std::vector<DrawTextPiece> Pieces(std::u16string_view line) const {
    std::vector<DrawTextPiece> pieces;
    if ((m_format & DT_EXPANDTABS) == 0) {
      if (!line.empty()) pieces.push_back({std::u16string(line), 0});
      return pieces;
    }
    const int stop = 8 * m_metrics.aveCharWidth;
    int x = 0;
    std::size_t start = 0;
    while (true) {
      const std::size_t tab = line.find(u'\t', start);
      const std::u16string_view chunk =
          line.substr(start, tab == std::u16string_view::npos ? line.size() - start : tab - start);
      if (!chunk.empty()) {
        pieces.push_back({std::u16string(chunk), x});
        x += m_measure(chunk);
      }
      if (tab == std::u16string_view::npos) break;
      // Integer division moves strictly on to the next stop: with stop 48, x 50 gives 96 and so
      // does x 48. A stop of 0 leaves x alone, which avoids a division by zero.
      x = stop > 0 ? (x / stop + 1) * stop : x;
      start = tab + 1;
      if (start == line.size()) pieces.push_back({std::u16string(), x});  // trailing tab still takes space
    }
    return pieces;
  }

  int Width(std::u16string_view line) const {
    const auto pieces = Pieces(line);
    if (pieces.empty()) return 0;
    // Pieces run from left to right, so the end of the last one is the line's width; an empty last
    // piece stands for a trailing tab.
    return pieces.back().x + (pieces.back().text.empty() ? 0 : m_measure(pieces.back().text));
  }

  // Greedy word breaking of one paragraph [begin, end) of text.
  void Break(const std::u16string& text, std::size_t begin, std::size_t end, std::vector<LineText>& lines) const {
    if ((m_format & DT_WORDBREAK) == 0 || (m_format & DT_SINGLELINE) != 0) {
      lines.push_back({begin, text.substr(begin, end - begin), end - begin});
      return;
    }
    std::size_t lineStart = begin;
    while (true) {
      std::size_t fitEnd = std::u16string::npos;
      std::size_t scan = lineStart;
      while (scan < end) {
        std::size_t wordEnd = scan;
        while (wordEnd < end && IsBlank(text[wordEnd])) ++wordEnd;
        while (wordEnd < end && !IsBlank(text[wordEnd])) ++wordEnd;
        const std::u16string_view candidate(text.data() + lineStart, wordEnd - lineStart);
        // The first word is taken unmeasured, so the loop moves forward even when a word is too
        // wide. After that the whole candidate is measured from the line's start, because tab
        // stops depend on it.
        if (fitEnd != std::u16string::npos && Width(candidate) > m_available) break;
        fitEnd = wordEnd;
        scan = wordEnd;
      }
      // Only an empty paragraph gets here without a word, and it still yields one empty line.
      if (fitEnd == std::u16string::npos) fitEnd = end;
      lines.push_back({lineStart, text.substr(lineStart, fitEnd - lineStart), fitEnd - lineStart});
      std::size_t next = fitEnd;
      while (next < end && IsBlank(text[next])) ++next;
      // Blanks left over at the paragraph's end add no line.
      if (next >= end) return;
      lineStart = next;
    }
  }

  // Drops whole characters from the end until the line fits with "..." appended.
  void Ellipsize(LineText& line) const {
    if ((m_format & DT_END_ELLIPSIS) == 0 || Width(line.text) <= m_available) return;
    std::vector<std::size_t> ends;  // the ends of the line's clusters, in order
    for (std::size_t i = 0; i < line.text.size();) {
      i = ClusterEnd(line.text, i);
      ends.push_back(i);
    }
    std::size_t keep = 0;
    for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
      // Tried from the longest prefix down. If no cluster fits beside the dots, keep stays 0 and
      // the line is just "...".
      if (Width(line.text.substr(0, *it) + std::u16string(kEllipsis)) <= m_available) {
        keep = *it;
        break;
      }
    }
    line.text = line.text.substr(0, keep) + std::u16string(kEllipsis);
    // The added dots are not counted, so a prefix character that was cut off gets no underline.
    line.original = keep;
  }

 private:
  UINT m_format;
  // Both are held by reference and must outlive this object, which LayoutDrawText uses only within
  // its own call.
  const DrawTextMetrics& m_metrics;
  const MeasureText& m_measure;
  int m_available;
};

}  // namespace

DrawTextResult LayoutDrawText(std::u16string_view text, const RECT& rect, UINT format, const DrawTextMetrics& metrics,
                              const MeasureText& measure) {
  DrawTextResult result;
  result.bounds = RECT{rect.left, rect.top, rect.left, rect.top};
  if (text.empty()) return result;

  const Cleaned cleaned = RemovePrefixes(text, format);
  const int available = rect.right - rect.left;
  Layout layout(format, metrics, measure, available);

  std::vector<LineText> lines;
  const std::u16string& all = cleaned.text;
  if ((format & DT_SINGLELINE) != 0) {
    layout.Break(all, 0, all.size(), lines);
  } else {
    std::size_t begin = 0;
    while (begin < all.size()) {
      std::size_t end = begin;
      while (end < all.size() && !IsBreak(all[end])) ++end;
      layout.Break(all, begin, end, lines);
      // CR LF counts as one break: in "a\r\nb", end goes from 1 to 2 and begin becomes 3.
      if (end < all.size() && all[end] == u'\r' && end + 1 < all.size() && all[end + 1] == u'\n') ++end;
      begin = end + 1;
    }
    // Reached when cleaning leaves no text, as with a lone "&"; the result is still one line high.
    if (lines.empty()) lines.push_back({0, std::u16string(), 0});  // nothing but a line break
  }

  const int lineHeight = metrics.lineHeight;
  const int total = lineHeight * static_cast<int>(lines.size());
  int y = rect.top;
  if ((format & DT_SINGLELINE) != 0 && (format & DT_CALCRECT) == 0) {
    if ((format & DT_VCENTER) != 0) {
      // A rectangle 40 high with a line height of 16 starts the text 12 down, and the answered
      // height becomes 28.
      y = rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    } else if ((format & DT_BOTTOM) != 0) {
      y = rect.bottom - lineHeight;
    }
  }

  int widest = 0;
  for (auto& line : lines) {
    layout.Ellipsize(line);
    DrawTextLine placed;
    placed.width = layout.Width(line.text);
    placed.pieces = layout.Pieces(line.text);
    placed.y = y;
    if ((format & DT_CENTER) != 0) {
      placed.x = rect.left + (available - placed.width) / 2;
    } else if ((format & DT_RIGHT) != 0) {
      placed.x = rect.right - placed.width;
    } else {
      placed.x = rect.left;
    }
    const std::size_t underline = cleaned.underline;
    if (underline != kNoUnderline && underline >= line.start && underline < line.start + line.original) {
      const std::size_t at = underline - line.start;
      std::size_t units = 1;
      CodePointAt(line.text, at, &units);
      placed.underlined = true;
      placed.underlineX = layout.Width(std::u16string_view(line.text).substr(0, at));
      // Both ends are measured from the line's start, so tabs before the character count: prefix
      // widths of 6 and 13 give an underline 7 wide at 6.
      placed.underlineWidth = layout.Width(std::u16string_view(line.text).substr(0, at + units)) - placed.underlineX;
    }
    widest = std::max(widest, placed.width);
    result.lines.push_back(std::move(placed));
    y += lineHeight;
  }

  result.bounds = RECT{rect.left, rect.top, rect.left + widest, rect.top + total};
  result.height = (format & DT_CALCRECT) != 0 ? total : y - rect.top;
  return result;
}

}  // namespace win
