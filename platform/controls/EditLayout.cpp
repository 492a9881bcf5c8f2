/*
 * Turns text into a list of index ranges, one per line, without copying characters. BreakLines
 * splits at line feeds and, when a wrap width is set, passes each non-empty paragraph to
 * WrapParagraph, which asks FittingPrefix how much fits. LineOfPosition then searches the finished
 * list.
 */
#include "platform/controls/EditLayout.h"

namespace win::controls {
namespace {

// The most characters of `text` that fit `width`, at least one.
std::size_t FittingPrefix(std::u16string_view text, int width, const MeasureText& measure) {
  // Binary search, relying on the width not shrinking as the prefix grows. Starting at 1 keeps the
  // caller advancing even when one character is too wide. Rounding mid up matters: with high at
  // low + 1, low = mid would otherwise loop forever.
  std::size_t low = 1, high = text.size();
  while (low < high) {
    const std::size_t mid = (low + high + 1) / 2;
    if (measure(text.substr(0, mid)) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

void WrapParagraph(std::u16string_view text, std::size_t offset, int width, const MeasureText& measure,
                   std::vector<EditLine>& out) {
  std::size_t pos = 0;
  while (pos < text.size() && measure(text.substr(pos)) > width) {
    const std::u16string_view rest = text.substr(pos);
    const std::size_t fit = FittingPrefix(rest, width, measure);
    std::size_t cut = fit;
    // Break after the last blank inside the part that fits, keeping the blanks on this line.
    const std::size_t blank = rest.substr(0, fit + 1).find_last_of(u' ');
    // With "hello world" and room for 8 characters, the blank at 5 gives cut 6, so the line gets
    // length 5 and next 6.
    if (blank != std::u16string_view::npos && blank > 0) cut = blank + 1;
    if (fit < rest.size() && rest[fit] == u' ') {
      cut = fit;
      while (cut < rest.size() && rest[cut] == u' ') ++cut;
    }
    std::size_t visible = cut;
    while (visible > 0 && rest[visible - 1] == u' ') --visible;
    out.push_back({offset + pos, visible, offset + pos + cut});
    pos += cut;
  }
  // Trailing blanks may already have used up the paragraph; no empty line is added then.
  if (pos < text.size()) out.push_back({offset + pos, text.size() - pos, offset + text.size()});
}

}  // namespace

std::vector<EditLine> BreakLines(std::u16string_view text, bool multiLine, int wrapWidth, const MeasureText& measure) {
  std::vector<EditLine> lines;
  if (!multiLine) {
    lines.push_back({0, text.size(), text.size()});
    return lines;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t lf = text.find(u'\n', start);
    const std::size_t end = lf == std::u16string_view::npos ? text.size() : lf;
    const std::size_t visibleEnd = (end > start && text[end - 1] == u'\r') ? end - 1 : end;
    const std::u16string_view paragraph = text.substr(start, visibleEnd - start);
    if (wrapWidth > 0 && !paragraph.empty())
      WrapParagraph(paragraph, start, wrapWidth, measure, lines);
    else
      lines.push_back({start, paragraph.size(), start + paragraph.size()});
    if (lf == std::u16string_view::npos) break;
    // For "ab\r\ncd" the first line becomes {0, 2, 4}. A final line feed still yields one more,
    // empty line.
    lines.back().next = lf + 1;
    start = lf + 1;
  }
  return lines;
}

std::size_t LineOfPosition(const std::vector<EditLine>& lines, std::size_t position) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (position < lines[i + 1].start) return i;
  return lines.empty() ? 0 : lines.size() - 1;
}

}  // namespace win::controls
