#pragma once
// TStringGrid: a grid of text cells that paints itself. Fixed columns and rows stay in place while
// the others scroll; the current cell (Col, Row) and the selection around it move with the mouse,
// the keyboard and the scroll bars, and each move asks OnSelectCell first. Cells are painted one by
// one: by default their background and text, then OnDrawCell.
#include <vector>

#include "classlib/controls/CustomControl.h"
#include "classlib/grids/GridAxis.h"

namespace cl {

enum TGridOptionFlag : unsigned {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goDrawFocusSelected = 1u << 5,
  goTabs = 1u << 11,
  goRowSelect = 1u << 12,
  goThumbTracking = 1u << 14,
};
using TGridOptions = unsigned;

enum TGridDrawStateFlag : unsigned { gdSelected = 1u << 0, gdFocused = 1u << 1, gdFixed = 1u << 2 };
using TGridDrawState = unsigned;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TGridRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TStringGrid : public TCustomControl {
  CL_CLASS(TStringGrid, TCustomControl)
 public:
  explicit TStringGrid(TComponent* owner);
  ~TStringGrid() override;

  int ColCount() const { return m_cols.Count(); }
  void SetColCount(int count);
  int RowCount() const { return m_rows.Count(); }
  void SetRowCount(int count);
  // EInvalidGridOperation unless fewer than the column (row) count.
  int FixedCols() const { return m_cols.Fixed(); }
  void SetFixedCols(int count);
  int FixedRows() const { return m_rows.Fixed(); }
  void SetFixedRows(int count);

  // EInvalidGridOperation "Grid index out of range" outside the grid.
  String Cells(int col, int row) const;
  void SetCells(int col, int row, const String& text);
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  // A new default applies to every column (row).
  int DefaultColWidth() const { return m_cols.DefaultSize(); }
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return m_rows.DefaultSize(); }
  void SetDefaultRowHeight(int height);
  int GridLineWidth() const { return m_gridLineWidth; }
  void SetGridLineWidth(int width);
  TGridOptions Options() const { return m_options; }
  void SetOptions(TGridOptions options);
  TScrollStyle ScrollBars() const { return m_scrollBars; }
  void SetScrollBars(TScrollStyle style);
  TColor FixedColor() const { return m_fixedColor; }
  void SetFixedColor(TColor color);
  // False leaves each cell's painting to OnDrawCell.
  bool DefaultDrawing() const { return m_defaultDrawing; }
  void SetDefaultDrawing(bool value) {
    m_defaultDrawing = value;
    Invalidate();
  }

  // The current cell; setting it asks OnSelectCell, makes it the whole selection and scrolls it
  // into view. EInvalidGridOperation for a fixed cell or one outside the grid.
  int Col() const { return m_col; }
  void SetCol(int col);
  int Row() const { return m_row; }
  void SetRow(int row);
  TGridRect Selection() const { return m_selection; }
  void SetSelection(const TGridRect& selection);
  // The first scrollable column (row) shown.
  int LeftCol() const { return m_cols.First(); }
  void SetLeftCol(int col);
  int TopRow() const { return m_rows.First(); }
  void SetTopRow(int row);
  // Scrollable columns (rows) shown whole from LeftCol (TopRow).
  int VisibleColCount();
  int VisibleRowCount();

  // A cell's rectangle in client coordinates, cut to the client area; empty for a cell not shown.
  TRect CellRect(int col, int row);
  // The cell at a client point; -1 and -1 outside the cells.
  void MouseToCell(int x, int y, int& col, int& row);

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Paint() override;
  void DrawCell(int col, int row, const TRect& rect, TGridDrawState state);

 private:
  void PaintLines(const TRect& cell, bool fixed);
  TGridDrawState StateOf(int col, int row) const;
  // Moves the current cell when OnSelectCell allows it; extend keeps the selection's anchor.
  void MoveCurrent(int col, int row, bool extend);
  void UpdateSelection();
  void ScrollIntoView(int col, int row);
  void ScrollTo(int leftCol, int topRow);
  void UpdateScrollBars();
  void UpdateLines();
  void Scroll(TGridAxis& axis, int bar, int code, int thumb);
  void KeyDown(win::WPARAM key);
  void MouseDown(TPoint p);
  void MouseMove(TPoint p);
  bool InGrid(int col, int row) const { return col >= 0 && col < ColCount() && row >= 0 && row < RowCount(); }
  void CheckCell(int col, int row) const;
  void CountsChanged();

  TGridAxis m_cols;
  TGridAxis m_rows;
  std::vector<std::vector<String>> m_cells;  // [row][col]
  int m_gridLineWidth = 1;
  TGridOptions m_options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  TScrollStyle m_scrollBars = ssBoth;
  TColor m_fixedColor = clBtnFace;
  bool m_defaultDrawing = true;
  int m_col = 1;
  int m_row = 1;
  TPoint m_anchor{1, 1};
  TGridRect m_selection{1, 1, 1, 1};
  bool m_selecting = false;
};

}  // namespace cl
