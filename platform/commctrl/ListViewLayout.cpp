/*
 * Works out where the cells, icons and labels of a list view lie, from the window's style and
 * client size and the contents of ListData. Layout results are not cached, so a change to rows,
 * columns or font shows up in the next call. CellSize and PerLine set the grid, Bounds places item
 * i on it less the lines scrolled off in data.top, and IconRect and LabelRect cut their parts out
 * of Bounds. HitItem tests a point against those same rectangles, so what is hit agrees with what
 * they describe.
 */
#include "platform/commctrl/ListViewLayout.h"

#include <algorithm>

#include "platform/commctrl/Header.h"
#include "platform/controls/ControlSupport.h"
#include "platform/gdi/text/Text.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::commctrl::listview {

using controls::Client;
using controls::Style;

namespace {

// Least width of a large-icon cell, so that a label has room even beside a narrow or absent image.
constexpr int kIconCellWidth = 75;
// Added to the measured text in both CellSize and LabelRect; a larger value in LabelRect alone
// could push labels against the cell's edge.
constexpr int kLabelPadding = 6;

int TextHeight(const ListData& data) { return controls::TextMeasure(controls::ControlFont(data.font)).Height(); }

}  // namespace

DWORD View(HWND hwnd) { return Style(hwnd) & LVS_TYPEMASK; }

// The sizes start at zero, so a list that yields none gives 0 x 0, which CellSize reads as no
// image to leave room for.
SIZE IconSize(HIMAGELIST list) {
  int cx = 0, cy = 0;
  ImageList_GetIconSize(list, &cx, &cy);
  return {cx, cy};
}

// Returns a reference, so the empty string for a missing sub-item is static and outlives the call.
// A reference into the row holds only until its texts change.
const std::u16string& TextAt(const Row& row, int subItem) {
  static const std::u16string none;
  return subItem >= 0 && subItem < static_cast<int>(row.texts.size()) ? row.texts[static_cast<std::size_t>(subItem)]
                                                                      : none;
}

int HeaderHeight(HWND hwnd, const ListData& data) {
  // The header's own style, not whether it is on screen: a list laid out in a form not yet shown
  // has its header as well, and counts a page without it would show no bar once the form shows.
  if (View(hwnd) != LVS_REPORT || !data.header || !(GetWindowLongW(data.header, GWL_STYLE) & WS_VISIBLE)) return 0;
  RECT r;
  // Screen coordinates serve here without conversion, since only the difference is used.
  GetWindowRect(data.header, &r);
  return r.bottom - r.top;
}

namespace {

// Measures each row's own text, so one CellSize call in the small icon and list views costs time
// in proportion to the number of rows.
int MaxLabelWidth(const ListData& data) {
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  int width = 0;
  for (const Row& row : data.rows) width = std::max(width, measure.Width(TextAt(row, 0)));
  return width;
}

}  // namespace

// Large icons 32 wide give max(75, 48) = 75, and 64 wide give 80. In the list view a longest label
// of 40 with 16-wide images gives 40 + 18 + 6 + 12 = 76. The report view returns width 0, because
// Bounds takes the row's width from the columns.
SIZE CellSize(HWND hwnd, const ListData& data) {
  const SIZE small = IconSize(data.small);
  const int textHeight = TextHeight(data);
  switch (View(hwnd)) {
    case LVS_ICON: {
      const SIZE normal = IconSize(data.normal);
      return {std::max<LONG>(kIconCellWidth, normal.cx + 16), normal.cy + textHeight + 10};
    }
    case LVS_SMALLICON:
    case LVS_LIST:
      return {MaxLabelWidth(data) + (small.cx ? small.cx + 2 : 0) + kLabelPadding + 12,
              std::max<LONG>(textHeight, small.cy) + 3};
    default: return {0, std::max<LONG>(textHeight, small.cy) + 3};
  }
}

// Never below 1, as LineCount and Bounds divide by it; the inner max guards against a cell of size
// 0.
int PerLine(HWND hwnd, const ListData& data) {
  const RECT client = Client(hwnd);
  const SIZE cell = CellSize(hwnd, data);
  switch (View(hwnd)) {
    case LVS_REPORT: return 1;
    case LVS_LIST: return std::max(1, static_cast<int>(client.bottom / std::max<LONG>(cell.cy, 1)));
    default: return std::max(1, static_cast<int>(client.right / std::max<LONG>(cell.cx, 1)));
  }
}

int LineCount(HWND hwnd, const ListData& data) {
  const int per = PerLine(hwnd, data);
  // Rounds up: 10 items at 4 per line give (10 + 3) / 4 = 3 lines, and an empty list gives 0.
  return (Count(data) + per - 1) / per;
}

int LinesPerPage(HWND hwnd, const ListData& data) {
  const RECT client = Client(hwnd);
  const SIZE cell = CellSize(hwnd, data);
  // Lines of the list view are columns of cells and run across, so the width is divided here and
  // the height below.
  if (View(hwnd) == LVS_LIST) return std::max(1, static_cast<int>(client.right / std::max<LONG>(cell.cx, 1)));
  return std::max(1, static_cast<int>((client.bottom - HeaderHeight(hwnd, data)) / std::max<LONG>(cell.cy, 1)));
}

std::vector<RECT> ColumnRects(const ListData& data) {
  std::vector<RECT> out;
  int x = 0;
  for (std::size_t i = 0; i < data.columns.size(); ++i) {
    RECT r{x, 0, x + data.columns[i].width, 0};
    // The rectangle already holds a running sum of the stored widths, such as 0 to 60 and 60 to
    // 100 for widths 60 and 40. A header, if there is one, may overwrite it with its own figures.
    if (data.header) SendMessageW(data.header, HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    out.push_back(r);
    x += data.columns[i].width;
  }
  return out;
}

RECT Bounds(HWND hwnd, const ListData& data, int i) {
  const SIZE cell = CellSize(hwnd, data);
  const int per = PerLine(hwnd, data);
  const int line = i / per - data.top, along = i % per;
  switch (View(hwnd)) {
    case LVS_REPORT: {
      int right = 0;
      // Takes the greatest right edge instead of the last one, so the columns need not lie in
      // index order.
      for (const RECT& r : ColumnRects(data)) right = std::max(right, static_cast<int>(r.right));
      const int y = HeaderHeight(hwnd, data) + line * cell.cy;
      return {0, y, right, y + cell.cy};
    }
    case LVS_LIST: return {line * cell.cx, along * cell.cy, (line + 1) * cell.cx, (along + 1) * cell.cy};
    default: return {along * cell.cx, line * cell.cy, (along + 1) * cell.cx, (line + 1) * cell.cy};
  }
}

RECT IconRect(HWND hwnd, const ListData& data, int i) {
  const RECT b = Bounds(hwnd, data, i);
  if (View(hwnd) == LVS_ICON) {
    const SIZE normal = IconSize(data.normal);
    const int left = (b.left + b.right - normal.cx) / 2;
    return {left, b.top + 2, left + normal.cx, b.top + 2 + normal.cy};
  }
  const SIZE small = IconSize(data.small);
  // Each indent level moves the icon by one small image: indent 2 with 16-wide images starts 2 +
  // 32 = 34 from the cell. The index must be valid, as the row is read unchecked.
  const int left = b.left + 2 + data.rows[static_cast<std::size_t>(i)].indent * small.cx;
  return {left, b.top, left + small.cx, b.bottom};
}

RECT LabelRect(HWND hwnd, const ListData& data, int i) {
  const RECT b = Bounds(hwnd, data, i);
  const RECT icon = IconRect(hwnd, data, i);
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  const int width = measure.Width(TextAt(data.rows[static_cast<std::size_t>(i)], 0)) + kLabelPadding;
  switch (View(hwnd)) {
    case LVS_ICON: {
      // A label wider than its cell is cut to the cell, then centred under the icon.
      const int w = std::min<int>(width, b.right - b.left);
      const int left = (b.left + b.right - w) / 2;
      return {left, icon.bottom + 2, left + w, b.bottom};
    }
    case LVS_REPORT: {
      const std::vector<RECT> columns = ColumnRects(data);
      const int right = columns.empty() ? b.right : static_cast<int>(columns.front().right);
      // The max keeps the label from turning inside out when the first column is narrower than the
      // indent and icon.
      return {icon.right, b.top, std::max<int>(icon.right, right), b.bottom};
    }
    default: return {icon.right, b.top, std::min<int>(icon.right + width, b.right), b.bottom};
  }
}

RECT SubItemRect(HWND hwnd, const ListData& data, int i, int column) {
  // Column 0 means the label without its icon; other columns must exist, as the index is not
  // checked below.
  if (column == 0) return LabelRect(hwnd, data, i);
  const RECT b = Bounds(hwnd, data, i);
  const RECT c = ColumnRects(data)[static_cast<std::size_t>(column)];
  return {c.left, b.top, c.right, b.bottom};
}

int HitItem(HWND hwnd, const ListData& data, POINT p, UINT& flags, int* column) {
  const RECT client = Client(hwnd);
  flags = 0;
  // Outside flags can combine, for instance above and to the left. The header counts as above the
  // items.
  if (p.y < HeaderHeight(hwnd, data)) flags |= LVHT_ABOVE;
  if (p.y >= client.bottom) flags |= LVHT_BELOW;
  if (p.x < 0) flags |= LVHT_TOLEFT;
  if (p.x >= client.right) flags |= LVHT_TORIGHT;
  if (flags) return -1;
  // With full row selection, a point anywhere in a report row counts as being on the label.
  const bool fullRow = View(hwnd) == LVS_REPORT && (data.exStyle & LVS_EX_FULLROWSELECT);
  for (int i = 0; i < Count(data); ++i) {
    if (!controls::PointIn(Bounds(hwnd, data, i), p)) continue;
    if (column) {
      *column = 0;
      const auto columns = ColumnRects(data);
      for (std::size_t c = 0; c < columns.size(); ++c)
        if (p.x >= columns[c].left && p.x < columns[c].right) *column = static_cast<int>(c);
    }
    if (controls::PointIn(IconRect(hwnd, data, i), p))
      flags = LVHT_ONITEMICON;
    else if (controls::PointIn(LabelRect(hwnd, data, i), p) || fullRow)
      flags = LVHT_ONITEMLABEL;
    else
      continue;
    return i;
  }
  flags = LVHT_NOWHERE;
  return -1;
}

}  // namespace win::commctrl::listview
