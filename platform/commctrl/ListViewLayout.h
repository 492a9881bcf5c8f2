#pragma once
// What a list view holds and where its parts lie: items, columns, and the rectangles of cells,
// icons and labels in each of the four views.
#include <string>
#include <vector>

#include "platform/commctrl/ListView.h"
#include "platform/controls/ControlSupport.h"
#include "platform/gdi/SysColors.h"

namespace win::commctrl::listview {

struct Row {
  std::vector<std::u16string> texts;  // by sub-item; 0 is the item's own
  int image = 0;
  LPARAM param = 0;
  UINT state = 0;
  int indent = 0;
};

struct Column {
  int format = LVCFMT_LEFT;
  int width = 0;
  std::u16string text;
  int subItem = 0;
  int image = 0;
};

struct ListData {
  std::vector<Row> rows;
  std::vector<Column> columns;
  HWND header = nullptr;
  HIMAGELIST normal = nullptr, small = nullptr, state = nullptr;
  COLORREF background = GetSysColor(COLOR_WINDOW);
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  COLORREF textBackground = GetSysColor(COLOR_WINDOW);
  HFONT font = nullptr;
  DWORD exStyle = 0;
  int top = 0;  // the first line shown: a row, or a column of the list view
  int anchor = -1;
  bool focused = false;
  bool pressed = false;  // a left press began on the list, NM_CLICK owed at release
};

DWORD View(HWND hwnd);
inline int Count(const ListData& data) { return static_cast<int>(data.rows.size()); }
inline bool Valid(const ListData& data, int i) { return i >= 0 && i < Count(data); }
SIZE IconSize(HIMAGELIST list);
const std::u16string& TextAt(const Row& row, int subItem);

int HeaderHeight(HWND hwnd, const ListData& data);
// The size of one item's cell in the current view.
SIZE CellSize(HWND hwnd, const ListData& data);
// Items per line: a line is a row of cells (icons), a column of cells (list) or one report row.
int PerLine(HWND hwnd, const ListData& data);
int LineCount(HWND hwnd, const ListData& data);
// Whole lines that fit in the window.
int LinesPerPage(HWND hwnd, const ListData& data);
std::vector<RECT> ColumnRects(const ListData& data);
RECT Bounds(HWND hwnd, const ListData& data, int i);
RECT IconRect(HWND hwnd, const ListData& data, int i);
RECT LabelRect(HWND hwnd, const ListData& data, int i);
RECT SubItemRect(HWND hwnd, const ListData& data, int i, int column);
// The item under a point and which part of it (LVHT_*); `column` gets the report column.
int HitItem(HWND hwnd, const ListData& data, POINT p, UINT& flags, int* column = nullptr);

}  // namespace win::commctrl::listview
