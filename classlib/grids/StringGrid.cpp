/*
 * Keeps a grid of strings and paints it, with one TGridAxis for the columns and one for the rows
 * deciding what lies where. Keys, mouse and the Col and Row setters meet in MoveCurrent, which
 * asks OnSelectCell, derives the selection from the current cell and its anchor, and scrolls the
 * cell into view. Scrolling goes through ScrollTo, which clamps the first cells and refreshes the
 * bars. The fixed counts must stay below the total counts, since the clamps here rely on at least
 * one scrollable column and row.
 */
#include "classlib/grids/StringGrid.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/TypInfo.h"
#include "platform/Api.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/Gdi.h"

namespace cl {
namespace {

// GetKeyState sets the sign bit while a key is down; the low bit is only its toggle state, so a
// plain test against zero would mistake one for the other.
bool KeyHeld(int key) { return win::GetKeyState(key) < 0; }

// What code that knows a grid only by its class name may read and write by name.
const bool g_published =
    (PublishProperties(TStringGrid::StaticClass(),
                       {OrdProperty("FixedColor", &TStringGrid::FixedColor, &TStringGrid::SetFixedColor)}),
     true);

}  // namespace

// The default sizes come before the counts because new cells take the default size. CountsChanged
// comes last, once counts, fixed cells and first cells are set, and gives m_cells its 5 by 5
// strings. No window is needed yet: UpdateScrollBars returns without one, and CreateWnd calls it
// again later.
TStringGrid::TStringGrid(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(csCaptureMouse | csOpaque | csDoubleClicks | csClickEvents);
  SetBounds(0, 0, 320, 120);
  SetTabStop(true);
  SetColor(clWindow);
  m_cols.SetDefaultSize(64);
  m_rows.SetDefaultSize(24);
  m_cols.SetCount(5);
  m_rows.SetCount(5);
  m_cols.SetFixed(1);
  m_rows.SetFixed(1);
  m_cols.SetFirst(1);
  m_rows.SetFirst(1);
  UpdateLines();
  CountsChanged();
}

TStringGrid::~TStringGrid() = default;

// ---- properties

void TStringGrid::CountsChanged() {
  // Texts inside the new bounds stay and added cells start empty; what is cut off is lost. Going
  // from 5 columns to 3 and back to 5 leaves columns 3 and 4 empty.
  m_cells.resize(static_cast<std::size_t>(RowCount()));
  for (auto& row : m_cells) row.resize(static_cast<std::size_t>(ColCount()));
  // The current cell and the view stay inside the grid.
  m_cols.SetFirst(std::clamp(m_cols.First(), FixedCols(), std::max(ColCount() - 1, FixedCols())));
  // std::clamp needs its low bound not above its high one, hence the inner max.
  m_rows.SetFirst(std::clamp(m_rows.First(), FixedRows(), std::max(RowCount() - 1, FixedRows())));
  m_col = std::clamp(m_col, FixedCols(), ColCount() - 1);
  m_row = std::clamp(m_row, FixedRows(), RowCount() - 1);
  // The anchor returns to the current cell, so a change of counts shrinks a range to that one
  // cell.
  m_anchor = {m_col, m_row};
  UpdateSelection();
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetColCount(int count) {
  // One scrollable column has to remain, so a count equal to FixedCols is refused as well. The
  // throw comes before any change and leaves the grid as it was.
  if (count <= FixedCols()) throw EInvalidGridOperation(SFixedColTooBig);
  m_cols.SetCount(count);
  CountsChanged();
}

void TStringGrid::SetRowCount(int count) {
  if (count <= FixedRows()) throw EInvalidGridOperation(SFixedRowTooBig);
  m_rows.SetCount(count);
  CountsChanged();
}

void TStringGrid::SetFixedCols(int count) {
  // Zero fixed columns are allowed. With 5 columns the highest count accepted is 4.
  if (count < 0 || count >= ColCount()) throw EInvalidGridOperation(SFixedColTooBig);
  m_cols.SetFixed(count);
  CountsChanged();
}

void TStringGrid::SetFixedRows(int count) {
  if (count < 0 || count >= RowCount()) throw EInvalidGridOperation(SFixedRowTooBig);
  m_rows.SetFixed(count);
  CountsChanged();
}

void TStringGrid::CheckCell(int col, int row) const {
  if (!InGrid(col, row)) throw EInvalidGridOperation(SIndexOutOfRange);
}

String TStringGrid::Cells(int col, int row) const {
  CheckCell(col, row);
  return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, const String& text) {
  CheckCell(col, row);
  m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  // Without a window there is nothing to repaint. For a cell that is scrolled out CellRect is
  // empty, so no pixel is invalidated. The background needs no erasing, as Paint fills the cell
  // anew.
  if (HandleAllocated()) {
    const TRect r = CellRect(col, row);
    win::InvalidateRect(Handle(), &r, win::FALSE);
  }
}

int TStringGrid::ColWidths(int col) const {
  // Row 0 stands in for the row that CheckCell also tests; it exists because the row count stays
  // above the fixed count.
  CheckCell(col, 0);
  return m_cols.Size(col);
}

void TStringGrid::SetColWidths(int col, int width) {
  CheckCell(col, 0);
  m_cols.SetSize(col, width);
  // The width decides how many columns fit, so the bars and possibly LeftCol are worked out again
  // before the repaint.
  UpdateScrollBars();
  Invalidate();
}

int TStringGrid::RowHeights(int row) const {
  CheckCell(0, row);
  return m_rows.Size(row);
}

void TStringGrid::SetRowHeights(int row, int height) {
  CheckCell(0, row);
  m_rows.SetSize(row, height);
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetDefaultColWidth(int width) {
  m_cols.SetDefaultSize(width);
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  m_rows.SetDefaultSize(height);
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetGridLineWidth(int width) {
  // A negative width counts as 0. The axes get their width from UpdateLines, since the options
  // have a say in it.
  m_gridLineWidth = std::max(width, 0);
  UpdateLines();
}

// Lines take room only where the options draw them between the scrollable cells.
void TStringGrid::UpdateLines() {
  m_cols.SetLineWidth((m_options & goVertLine) ? m_gridLineWidth : 0);
  m_rows.SetLineWidth((m_options & goHorzLine) ? m_gridLineWidth : 0);
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::SetOptions(TGridOptions options) {
  m_options = options;
  // goRowSelect changes how far the selection reaches, so it is derived again before UpdateLines
  // starts the repaint.
  UpdateSelection();
  UpdateLines();
}

void TStringGrid::SetScrollBars(TScrollStyle style) {
  // The style reaches the window through CreateParams, so a change rebuilds the window; an equal
  // value returns early to spare that.
  if (style == m_scrollBars) return;
  m_scrollBars = style;
  RecreateWnd();
}

void TStringGrid::SetFixedColor(TColor color) {
  m_fixedColor = color;
  Invalidate();
}

// ---- current cell and selection

void TStringGrid::SetCol(int col) {
  // Assigning a bad column throws, while MoveCurrent by itself would clamp it. If OnSelectCell
  // refuses the move, the current cell stays and no exception tells the caller.
  if (col < FixedCols() || col >= ColCount()) throw EInvalidGridOperation(SIndexOutOfRange);
  MoveCurrent(col, m_row, false);
}

void TStringGrid::SetRow(int row) {
  if (row < FixedRows() || row >= RowCount()) throw EInvalidGridOperation(SIndexOutOfRange);
  MoveCurrent(m_col, row, false);
}

void TStringGrid::SetSelection(const TGridRect& selection) {
  // The corners may come in any order. Left 4, Top 3, Right 2, Bottom 1 becomes columns 2 to 4 and
  // rows 1 to 3, with (2, 1) as current cell and (4, 3) as anchor. OnSelectCell is not asked on
  // this path.
  const int left = std::min(selection.Left, selection.Right), right = std::max(selection.Left, selection.Right);
  const int top = std::min(selection.Top, selection.Bottom), bottom = std::max(selection.Top, selection.Bottom);
  if (left < FixedCols() || right >= ColCount() || top < FixedRows() || bottom >= RowCount())
    throw EInvalidGridOperation(SIndexOutOfRange);
  // The current cell is the selection's top-left corner; its anchor the opposite one.
  m_anchor = {right, bottom};
  m_col = left;
  m_row = top;
  UpdateSelection();
  ScrollIntoView(m_col, m_row);
  Invalidate();
}

void TStringGrid::MoveCurrent(int col, int row, bool extend) {
  // Callers may pass a cell past the edge, such as a page beyond the last row. It is clamped
  // before OnSelectCell sees it, so handlers get only scrollable cells inside the grid.
  col = std::clamp(col, FixedCols(), ColCount() - 1);
  row = std::clamp(row, FixedRows(), RowCount() - 1);
  // Without a handler the move is allowed. A refusal returns before current cell, anchor or view
  // has changed.
  bool canSelect = true;
  CallEvent(OnSelectCell, this, col, row, canSelect);
  if (!canSelect) return;
  m_col = col;
  m_row = row;
  // Extending leaves the anchor where it was: from (2, 2), Shift+Right makes (3, 2) current and
  // selects columns 2 to 3. Without goRangeSelect the anchor follows each move and the selection
  // stays one cell.
  if (!extend || !(m_options & goRangeSelect)) m_anchor = {col, row};
  UpdateSelection();
  ScrollIntoView(col, row);
  Invalidate();
}

void TStringGrid::UpdateSelection() {
  // The current cell may lie on either side of the anchor, so min and max put the corners in
  // order. Whoever changes m_col, m_row or m_anchor has to call this afterwards.
  m_selection = {std::min<int>(m_col, m_anchor.x), std::min<int>(m_row, m_anchor.y), std::max<int>(m_col, m_anchor.x),
                 std::max<int>(m_row, m_anchor.y)};
  // Row selection widens the columns to all scrollable ones but keeps the rows, so several rows
  // can still be selected.
  if (m_options & goRowSelect) {
    m_selection.Left = FixedCols();
    m_selection.Right = ColCount() - 1;
  }
}

TGridDrawState TStringGrid::StateOf(int col, int row) const {
  // Fixed cells carry no other flag, even when the whole row is selected.
  if (col < FixedCols() || row < FixedRows()) return gdFixed;
  TGridDrawState state = 0;
  const bool focused = col == m_col && row == m_row;
  // gdFocused depends on the window's focus as well as on the cell, which is why WndProc repaints
  // when focus comes or goes.
  if (focused && Focused()) state |= gdFocused;
  const bool inSelection =
      col >= m_selection.Left && col <= m_selection.Right && row >= m_selection.Top && row <= m_selection.Bottom;
  // The current cell shows as selected only when asked to, or as part of a selected row.
  if (inSelection && (!focused || (m_options & (goDrawFocusSelected | goRowSelect)))) state |= gdSelected;
  return state;
}

// ---- scrolling

int TStringGrid::VisibleColCount() { return m_cols.VisibleCount(ClientWidth()); }
int TStringGrid::VisibleRowCount() { return m_rows.VisibleCount(ClientHeight()); }

void TStringGrid::SetLeftCol(int col) { ScrollTo(col, TopRow()); }
void TStringGrid::SetTopRow(int row) { ScrollTo(LeftCol(), row); }

void TStringGrid::ScrollTo(int leftCol, int topRow) {
  // Callers pass unchecked targets, such as one line before the first cell, and rely on these
  // clamps.
  leftCol = std::clamp(leftCol, FixedCols(), m_cols.MaxFirst(ClientWidth()));
  topRow = std::clamp(topRow, FixedRows(), m_rows.MaxFirst(ClientHeight()));
  // This early return also ends the mutual calls with UpdateScrollBars, which comes back here only
  // while a first cell lies beyond its highest value.
  if (leftCol == LeftCol() && topRow == TopRow()) return;
  m_cols.SetFirst(leftCol);
  m_rows.SetFirst(topRow);
  UpdateScrollBars();
  Invalidate();
}

void TStringGrid::ScrollIntoView(int col, int row) {
  auto firstFor = [](TGridAxis& axis, int index, int extent) {
    if (index < axis.First()) return index;
    // Step the first cell on until the cell fits whole behind it.
    const int saved = axis.First();
    // VisibleCount measures from First, so the axis is moved for each try and put back before
    // ScrollTo compares old and new. With First 1, three cells fitting at each step and index 5,
    // the tries 1 and 2 reach only cells 3 and 4, and 3 reaches 5. A cell larger than the view
    // ends the loop as first cell itself.
    int first = saved;
    while (first < index) {
      axis.SetFirst(first);
      if (index < first + axis.VisibleCount(extent)) break;
      ++first;
    }
    axis.SetFirst(saved);
    return first;
  };
  ScrollTo(firstFor(m_cols, col, ClientWidth()), firstFor(m_rows, row, ClientHeight()));
}

void TStringGrid::UpdateScrollBars() {
  if (!HandleAllocated()) return;
  const win::HWND window = Handle();
  auto update = [&](int bar, const TGridAxis& axis, bool wanted, int extent) {
    const int scrollable = axis.Count() - axis.Fixed();
    // A bar is needed only if the last cell cannot be shown whole while the view stands at the
    // first scrollable cell.
    const bool needed = wanted && axis.MaxFirst(extent) > axis.Fixed();
    win::ShowScrollBar(window, bar, needed);
    if (!needed) return;
    win::SCROLLINFO info;
    info.fMask = win::SIF_RANGE | win::SIF_PAGE | win::SIF_POS;
    info.nMin = 0;
    // Bar positions count scrollable cells from 0, so position 0 means First equals Fixed. With 20
    // equal columns, 1 fixed and 5 fitting, nMax is 18 and nPage 5. Windows then stops the thumb
    // at 14, which is First 15 and shows columns 15 to 19.
    info.nMax = scrollable - 1;
    info.nPage = static_cast<win::UINT>(axis.VisibleCount(extent));
    info.nPos = axis.First() - axis.Fixed();
    win::SetScrollInfo(window, bar, &info, win::TRUE);
  };
  // A bar that comes or goes changes the room the other direction has: twice settles it.
  for (int pass = 0; pass < 2; ++pass) {
    update(win::SB_HORZ, m_cols, m_scrollBars == ssHorizontal || m_scrollBars == ssBoth, ClientWidth());
    update(win::SB_VERT, m_rows, m_scrollBars == ssVertical || m_scrollBars == ssBoth, ClientHeight());
  }
  // Fewer or smaller cells, or more room: the view shows as many cells as it can.
  const int leftCol = std::min(LeftCol(), m_cols.MaxFirst(ClientWidth()));
  const int topRow = std::min(TopRow(), m_rows.MaxFirst(ClientHeight()));
  if (leftCol != LeftCol() || topRow != TopRow()) ScrollTo(leftCol, topRow);
}

void TStringGrid::Scroll(TGridAxis& axis, int bar, int code, int thumb) {
  const int extent = bar == win::SB_HORZ ? ClientWidth() : ClientHeight();
  // The new first cell may fall outside the range here, as with SB_BOTTOM, which names the count
  // itself; ScrollTo brings it back to the highest first cell. The codes for up and down have the
  // same values as those for left and right, so one switch serves both bars.
  int first = axis.First();
  switch (code) {
    case win::SB_LINEUP: --first; break;
    case win::SB_LINEDOWN: ++first; break;
    case win::SB_PAGEUP: first -= axis.VisibleCount(extent); break;
    case win::SB_PAGEDOWN: first += axis.VisibleCount(extent); break;
    case win::SB_TOP: first = axis.Fixed(); break;
    case win::SB_BOTTOM: first = axis.Count(); break;
    case win::SB_THUMBTRACK:
      // Without goThumbTracking the view stands still during the drag and moves on
      // SB_THUMBPOSITION, when the thumb is released.
      if (!(m_options & goThumbTracking)) return;
      first = axis.Fixed() + thumb;
      break;
    case win::SB_THUMBPOSITION: first = axis.Fixed() + thumb; break;
    default: return;
  }
  if (&axis == &m_cols)
    ScrollTo(first, TopRow());
  else
    ScrollTo(LeftCol(), first);
}

// ---- geometry

TRect TStringGrid::CellRect(int col, int row) {
  if (!InGrid(col, row)) return {0, 0, 0, 0};
  const int left = m_cols.Start(col), top = m_rows.Start(row);
  const TRect client = ClientRect();
  // A start of -1 marks a cell scrolled out before First; a start at or past the client edge marks
  // one behind the view. A column that starts at 290 with width 64 in a client area 320 wide is
  // cut to end at 320.
  if (left < 0 || top < 0 || left >= client.right || top >= client.bottom) return {0, 0, 0, 0};
  return {left, top, std::min<int>(left + m_cols.Size(col), client.right),
          std::min<int>(top + m_rows.Size(row), client.bottom)};
}

void TStringGrid::MouseToCell(int x, int y, int& col, int& row) {
  col = m_cols.IndexAt(x, ClientWidth());
  row = m_rows.IndexAt(y, ClientHeight());
  // Both indexes are given or neither, so a point right of the last column yields -1 for the row
  // too.
  if (col < 0 || row < 0) col = row = -1;
}

// ---- painting

void TStringGrid::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  int right = 0, bottom = 0;
  for (int row = 0; row < RowCount(); ++row) {
    const int top = m_rows.Start(row);
    // Hidden cells lie between the fixed ones and First, so they are skipped; past the client edge
    // starts only grow, and the loop can end.
    if (top < 0) continue;
    if (top >= client.bottom) break;
    for (int col = 0; col < ColCount(); ++col) {
      const int left = m_cols.Start(col);
      if (left < 0) continue;
      if (left >= client.right) break;
      const TRect cell{left, top, left + m_cols.Size(col), top + m_rows.Size(row)};
      const TGridDrawState state = StateOf(col, row);
      // DrawCell and its handler may change the canvas font, so each cell starts again from the
      // grid's own.
      canvas.Font()->Assign(Font());
      DrawCell(col, row, cell, state);
      PaintLines(cell, state & gdFixed);
      // These gather how far cells and lines reach. Three columns of 64 with lines of 1 end at
      // 195, and the space from there on is filled after the loops.
      right = std::max<int>(right, cell.right + m_cols.LineWidth());
      bottom = std::max<int>(bottom, cell.bottom + m_rows.LineWidth());
    }
  }
  // What lies beyond the last cells.
  canvas.Brush()->SetColor(Color());
  canvas.FillRect({right, 0, client.right, client.bottom});
  canvas.FillRect({0, bottom, right, client.bottom});
}

void TStringGrid::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
  TCanvas& canvas = *Canvas();
  // With default drawing off nothing fills the cell, and WM_ERASEBKGND erases nothing either, so
  // the OnDrawCell handler has to cover the whole rectangle. With it on, the handler paints over
  // the finished cell.
  if (m_defaultDrawing) {
    const bool fixed = state & gdFixed;
    const bool selected = state & gdSelected;
    canvas.Brush()->SetColor(fixed ? m_fixedColor : selected ? clHighlight : Color());
    if (selected) canvas.Font()->SetColor(clHighlightText);
    canvas.TextRect(rect, rect.left + 2, rect.top + 2, Cells(col, row));
    if (fixed) {
      // DrawEdge takes a rectangle it may alter, so it gets a copy and the handler still receives
      // the original.
      TRect edge = rect;
      win::DrawEdge(canvas.Handle(), &edge, win::BDR_RAISEDINNER, win::BF_RECT);
    }
    if ((state & gdFocused) && !(m_options & goRowSelect)) win::DrawFocusRect(canvas.Handle(), &rect);
  }
  CallEvent(OnDrawCell, this, col, row, rect, state);
}

// The lines right of and below a cell: black between fixed cells, silver between the others.
void TStringGrid::PaintLines(const TRect& cell, bool fixed) {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetColor(fixed ? clBlack : ColorToRGB(Color()) == clSilver ? clGray : clSilver);
  const int vert = m_cols.LineWidth(), horz = m_rows.LineWidth();
  const bool drawVert = (m_options & (fixed ? goFixedVertLine : goVertLine)) != 0;
  const bool drawHorz = (m_options & (fixed ? goFixedHorzLine : goHorzLine)) != 0;
  // The right strip includes the corner and the lower one stops at the cell's edge, so they do not
  // overlap. A cell 0, 0, 64, 24 with lines of 1 gives 64, 0, 65, 25 and 0, 24, 64, 25.
  const TRect right{cell.right, cell.top, cell.right + vert, cell.bottom + horz};
  const TRect below{cell.left, cell.bottom, cell.right, cell.bottom + horz};
  if (drawVert) canvas.FillRect(right);
  if (drawHorz) canvas.FillRect(below);
  // Room for a line that is not drawn shows the grid's colour.
  canvas.Brush()->SetColor(Color());
  if (!drawVert) canvas.FillRect(right);
  if (!drawHorz) canvas.FillRect(below);
}

// ---- input

void TStringGrid::KeyDown(win::WPARAM key) {
  const bool extend = KeyHeld(win::VK_SHIFT);
  const bool control = KeyHeld(win::VK_CONTROL);
  // The target may leave the grid, as with Up in the first row; MoveCurrent clamps it.
  int col = m_col, row = m_row;
  switch (key) {
    case win::VK_UP: --row; break;
    case win::VK_DOWN: ++row; break;
    case win::VK_LEFT: --col; break;
    case win::VK_RIGHT: ++col; break;
    case win::VK_PRIOR: row -= VisibleRowCount(); break;
    case win::VK_NEXT: row += VisibleRowCount(); break;
    case win::VK_HOME:
      col = FixedCols();
      if (control) row = FixedRows();
      break;
    case win::VK_END:
      col = ColCount() - 1;
      if (control) row = RowCount() - 1;
      break;
    case win::VK_TAB:
      // Shift means backwards for Tab, so it does not extend the selection. At the end of a row
      // the clamp holds the cell there instead of moving to the next row.
      if (!(m_options & goTabs)) return;
      col += extend ? -1 : 1;
      MoveCurrent(col, row, false);
      return;
    default: return;
  }
  // In row selection the column stays put, so Left, Right, Home and End do not change it;
  // Ctrl+Home and Ctrl+End still change the row.
  if (m_options & goRowSelect) col = m_col;
  MoveCurrent(col, row, extend);
}

void TStringGrid::MouseDown(TPoint p) {
  if (CanFocus() && !Focused()) SetFocus();
  int col, row;
  MouseToCell(p.x, p.y, col, row);
  // This also catches the -1 of a point outside the cells, even with no fixed ones. Such a click
  // takes the focus but moves nothing and starts no drag.
  if (col < FixedCols() || row < FixedRows()) return;
  MoveCurrent(col, row, KeyHeld(win::VK_SHIFT));
  m_selecting = true;
}

void TStringGrid::MouseMove(TPoint p) {
  if (!m_selecting || !(m_options & goRangeSelect)) return;
  int col, row;
  MouseToCell(p.x, p.y, col, row);
  if (col < 0) return;
  // The test keeps small movements within one cell from asking OnSelectCell again. A fixed cell
  // under the pointer passes, and MoveCurrent clamps it to the nearest scrollable one.
  if (col != m_col || row != m_row) MoveCurrent(col, row, true);
}

void TStringGrid::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  if (m_scrollBars == ssHorizontal || m_scrollBars == ssBoth) params.Style |= win::WS_HSCROLL;
  if (m_scrollBars == ssVertical || m_scrollBars == ssBoth) params.Style |= win::WS_VSCROLL;
  params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TStringGrid::CreateWnd() {
  TCustomControl::CreateWnd();
  // The inherited call has to come first, because UpdateScrollBars does nothing until the window
  // exists. It hides the bars the window style brought but the cells don't need.
  UpdateScrollBars();
}

void TStringGrid::WndProc(TMessage& message) {
  // The coordinates are signed, since a captured mouse can be left of or above the client area.
  // Only the mouse messages use this point.
  const TPoint point{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
  switch (message.Msg) {
    case win::WM_ERASEBKGND:
      // Every pixel of the client area is painted by Paint.
      message.Result = 1;
      return;
    case win::WM_GETDLGCODE:
      // Inside a dialog, arrows and Tab would otherwise move the focus between controls and not
      // reach KeyDown.
      message.Result = win::DLGC_WANTARROWS | ((m_options & goTabs) ? win::DLGC_WANTTAB : 0);
      return;
    case win::WM_KEYDOWN: KeyDown(message.WParam); break;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK: MouseDown(point); break;
    case win::WM_MOUSEMOVE: MouseMove(point); break;
    case win::WM_LBUTTONUP: m_selecting = false; break;
    case win::WM_HSCROLL:
      Scroll(m_cols, win::SB_HORZ, message.WParamLo(), static_cast<short>(message.WParamHi()));
      return;
    case win::WM_VSCROLL:
      Scroll(m_rows, win::SB_VERT, message.WParamLo(), static_cast<short>(message.WParamHi()));
      return;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS: Invalidate(); break;
    default: break;
  }
  TCustomControl::WndProc(message);
  // The bars are worked out after the inherited handling of the new size, since they depend on the
  // client area.
  if (message.Msg == win::WM_SIZE) UpdateScrollBars();
}

}  // namespace cl
