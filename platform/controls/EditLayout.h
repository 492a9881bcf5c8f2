#pragma once
// How an edit's text falls into lines: hard breaks at CR LF (or a lone LF) in a multi-line edit,
// and, with word wrap, soft breaks after the last blank that fits the width (a word longer than the
// width is cut where it no longer fits).
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace win::controls {

struct EditLine {
  std::size_t start = 0;
  std::size_t length = 0;  // the visible characters, without the break
  std::size_t next = 0;    // where the following line starts
};

using MeasureText = std::function<int(std::u16string_view)>;

// wrapWidth <= 0: no soft breaks. A single-line edit is always one line.
std::vector<EditLine> BreakLines(std::u16string_view text, bool multiLine, int wrapWidth, const MeasureText& measure);

// The line holding a text position; a position at a soft break belongs to the line it starts.
std::size_t LineOfPosition(const std::vector<EditLine>& lines, std::size_t position);

}  // namespace win::controls
