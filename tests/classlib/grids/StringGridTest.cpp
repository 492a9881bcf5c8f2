/*
 * Exercises TStringGrid from cell geometry and index checks to selection, scrolling and painting.
 * The fixture places a default grid without scroll bars on a shown form, and each test then
 * changes only what it needs. Key and mouse events go in through the screen, and Pump has to run
 * before their effect is checked. Selections are written as left column, top row, right column,
 * bottom row, with both ends included.
 */
#include "classlib/grids/StringGrid.h"
#include "platform/controls/ScrollInfo.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace cl::test {
namespace {

using Button = win::InputEvent::Button;
using Log = std::vector<String>;

class StringGridTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 400, 300);
    grid = NewComponent<TStringGrid>(form.get());
    grid->SetParent(form.get());
    // Scroll bars would take room from the client area and so change which cells are cut off or
    // visible.
    grid->SetScrollBars(ssNone);
    Pump();
  }

  void Key(win::UINT key) {
    screen->KeyDown(key);
    screen->KeyUp(key);
    Pump();
  }

  // The key goes down and up while Shift is held, and one Pump then handles all four events
  // together.
  void ShiftKey(win::UINT key) {
    screen->KeyDown(win::VK_SHIFT);
    screen->KeyDown(key);
    screen->KeyUp(key);
    screen->KeyUp(win::VK_SHIFT);
    Pump();
  }

  // CellRect gives client coordinates, which the screen's mouse calls cannot use directly. The
  // cell must be in view, because a hidden one has an empty rectangle and would yield the client
  // area's corner. For cell 2,1 of the default grid the client point is (162, 37).
  TPoint Middle(int col, int row) {
    const TRect r = grid->CellRect(col, row);
    return grid->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }

  TOwned<TForm> form;
  // A plain pointer, since the grid is created with the form as its owner.
  TStringGrid* grid = nullptr;
};

TEST_F(StringGridTest, CellsSitBehindTheirLinesAndPointsFindThem) {
  // Default: 5 x 5 cells of 64 x 24 with one fixed row and column and 1-pixel lines.
  grid->SetColWidths(2, 30);
  struct Case {
    int col, row;
    TRect rect;
  };
  // Each column starts one line after the end of the previous one: column 1 at 64 + 1 = 65, column
  // 2 at 129 + 1 = 130, and column 3 at 161 because column 2 is only 30 wide. Row 4 starts at 4 *
  // 25 = 100 and would end at 124, but the client area stops at 116.
  const Case cells[] = {
      {0, 0, {0, 0, 64, 24}},     {1, 1, {65, 25, 129, 49}},
      {2, 1, {130, 25, 160, 49}}, {3, 4, {161, 100, 225, 116}},  // cut at the bottom of the client area
      {5, 0, {0, 0, 0, 0}},                                      // outside the grid
  };
  for (const Case& c : cells) {
    SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
    EXPECT_EQ(grid->CellRect(c.col, c.row), c.rect);
  }
  struct Point {
    int x, y, col, row;
  };
  // A line belongs to the cell before it, so (64, 24) is still cell 0,0 and (65, 25) is the first
  // point of 1,1. Past the last column or row both results are -1, even when the other coordinate
  // would hit a cell.
  const Point points[] = {{0, 0, 0, 0},    {64, 24, 0, 0},  {65, 25, 1, 1},    {159, 30, 2, 1},  {160, 49, 2, 1},
                          {161, 50, 3, 2}, {280, 10, 4, 0}, {300, 10, -1, -1}, {10, 125, -1, -1}};
  for (const Point& p : points) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    int col = 0, row = 0;
    grid->MouseToCell(p.x, p.y, col, row);
    EXPECT_EQ(col, p.col);
    EXPECT_EQ(row, p.row);
  }
  // Without vertical lines the columns close up.
  grid->SetOptions(grid->Options() & ~goVertLine);
  // Column 2 now starts at 64 + 64 = 128, while row 1 stays at 25 because the horizontal lines
  // remain.
  EXPECT_EQ(grid->CellRect(2, 1), (TRect{128, 25, 158, 49}));
  grid->SetGridLineWidth(3);
  // Only the horizontal lines are left to grow, so row 1 moves to 24 + 3 = 27 and column 1 stays
  // at 64.
  EXPECT_EQ(grid->CellRect(1, 1), (TRect{64, 27, 128, 51}));
}

TEST_F(StringGridTest, CountsGuardTheFixedCellsAndKeepTheTexts) {
  grid->SetCells(4, 4, "corner");
  grid->SetCells(0, 1, "head");
  grid->SetRowCount(10);
  grid->SetColCount(8);
  EXPECT_EQ(grid->Cells(4, 4), "corner");
  EXPECT_EQ(grid->Cells(7, 9), "");
  // Row 9 disappears when the count drops to 3, which forces the current row back to the last one,
  // 2.
  grid->SetRow(9);
  grid->SetRowCount(3);
  EXPECT_EQ(grid->Row(), 2) << "the current row stays inside the grid";
  EXPECT_EQ(grid->Cells(0, 1), "head");

  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // These cases rest on the state reached above: 8 columns and 3 rows, with one fixed of each.
  // Column 8 and row 3 are therefore one past the end, and column 0 is refused as current because
  // it is fixed.
  const Case errors[] = {
      {[&] { grid->SetFixedCols(8); }, "Fixed column count must be less than column count"},
      {[&] { grid->SetColCount(1); }, "Fixed column count must be less than column count"},
      {[&] { grid->SetFixedRows(3); }, "Fixed row count must be less than row count"},
      {[&] { grid->Cells(8, 0); }, "Grid index out of range"},
      {[&] { grid->SetCells(0, -1, "x"); }, "Grid index out of range"},
      {[&] { grid->SetCol(0); }, "Grid index out of range"},
      {[&] { grid->SetRow(3); }, "Grid index out of range"},
      {[&] {
         grid->SetSelection({1, 1, 8, 2});
       },
       "Grid index out of range"},
  };
  for (const Case& c : errors) {
    SCOPED_TRACE(c.message);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGridOperation& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  grid->SetFixedCols(0);
  grid->SetCol(0);
  EXPECT_EQ(grid->Col(), 0) << "without fixed columns the first column can be current";
}

TEST_F(StringGridTest, TheKeyboardMovesTheCurrentCellAndShiftWidensTheSelection) {
  grid->SetRowCount(20);
  grid->SetFocus();
  Log asked;
  bool refuse = false;
  // The handler is asked with the target cell before the move, and its answer decides whether the
  // move happens.
  grid->OnSelectCell = [&](TObject*, int col, int row, bool& canSelect) {
    asked.push_back(IntToStr(col) + "," + IntToStr(row));
    canSelect = !refuse;
  };
  Key(win::VK_DOWN);
  Key(win::VK_RIGHT);
  EXPECT_EQ(asked, (Log{"1,2", "2,2"}));
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 2, 2}));
  // The cell where the range began, 2,2, stays put while the current cell moves on to 3,3.
  ShiftKey(win::VK_DOWN);
  ShiftKey(win::VK_RIGHT);
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 3, 3}));
  EXPECT_EQ(grid->Col(), 3);
  // The move starts from the current cell 3,3, not from the range's first cell, and so ends at
  // 2,3.
  Key(win::VK_LEFT);
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 3, 2, 3})) << "a plain move drops the range";

  refuse = true;
  Key(win::VK_UP);
  EXPECT_EQ(grid->Row(), 3) << "OnSelectCell said no";
  refuse = false;

  // Moving below the last whole row scrolls; Ctrl+End goes to the last cell.
  const int visible = grid->VisibleRowCount();
  // The fixed row and its line take 25 of the 116 client pixels. The remaining 91 hold three rows
  // of 25, and the 16 left over show part of a fourth, which does not count.
  EXPECT_EQ(visible, 3) << "120 pixels less the frame hold the fixed row and three others";
  // A page is the number of whole visible rows: row 3 becomes 6, and rows 4 to 6 fill the view.
  Key(win::VK_NEXT);
  EXPECT_EQ(grid->Row(), 3 + visible);
  EXPECT_EQ(grid->TopRow(), grid->Row() - visible + 1);
  // Key pumps before it returns, so End is handled while Control is still down.
  screen->KeyDown(win::VK_CONTROL);
  Key(win::VK_END);
  screen->KeyUp(win::VK_CONTROL);
  EXPECT_EQ(grid->Col(), 4);
  EXPECT_EQ(grid->Row(), 19);
  EXPECT_EQ(grid->TopRow(), 20 - visible);
  EXPECT_EQ(grid->CellRect(1, 1), (TRect{0, 0, 0, 0})) << "scrolled out of view";

  // Selecting rows: the selection covers every scrollable column, and a range is rows.
  grid->SetOptions(grid->Options() | goRowSelect);
  ShiftKey(win::VK_UP);
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 18, 4, 19}));
  Key(win::VK_LEFT);
  EXPECT_EQ(grid->Col(), 4) << "left and right do not move a row selection";

  // Tab moves between cells only when the options say so.
  grid->SetOptions(grid->Options() & ~goRowSelect);
  // Home goes to column 1, the first one that is not fixed, and stays in row 18.
  Key(win::VK_HOME);
  Key(win::VK_TAB);
  EXPECT_EQ(grid->Col(), 1) << "without goTabs the key is not the grid's";
  grid->SetOptions(grid->Options() | goTabs);
  Key(win::VK_TAB);
  EXPECT_EQ(grid->Col(), 2);
  ShiftKey(win::VK_TAB);
  EXPECT_EQ(grid->Col(), 1);
  // Shift with Tab means backwards here and does not widen the selection as it does with the
  // arrows.
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 18, 1, 18}));
}

TEST_F(StringGridTest, TheMouseChoosesACellAndDragsARange) {
  Log asked;
  grid->OnSelectCell = [&](TObject*, int col, int row, bool&) { asked.push_back(IntToStr(col) + "," + IntToStr(row)); };
  const TPoint from = Middle(2, 1);
  const TPoint to = Middle(3, 3);
  screen->Press(Button::Left, from.x, from.y);
  screen->MoveMouse(to.x, to.y);
  screen->Release(Button::Left, to.x, to.y);
  Pump();
  EXPECT_TRUE(grid->Focused());
  // One question at the press and one when the drag reaches another cell. The release adds none.
  EXPECT_EQ(asked, (Log{"2,1", "3,3"}));
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 3, 3}));
  EXPECT_EQ(grid->Col(), 3);

  const TPoint fixed = Middle(0, 2);
  screen->Click(Button::Left, fixed.x, fixed.y);
  Pump();
  EXPECT_EQ(asked.size(), 2u) << "a fixed cell is never current";
  // Without range selection a drag only moves the current cell at the press.
  grid->SetOptions(grid->Options() & ~goRangeSelect);
  screen->Press(Button::Left, from.x, from.y);
  screen->MoveMouse(to.x, to.y);
  screen->Release(Button::Left, to.x, to.y);
  Pump();
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 1, 2, 1}));
}

TEST_F(StringGridTest, ScrollBarsAppearWhenTheCellsDoNotFitAndScrollTheView) {
  grid->SetScrollBars(ssBoth);
  const win::HWND window = grid->Handle();
  // Reads the style bits from the window on each call, because the bars come and go as the grid
  // changes.
  auto shown = [&](win::LONG bit) { return (win::GetWindowLongA(window, win::GWL_STYLE) & bit) != 0; };
  EXPECT_TRUE(shown(win::WS_HSCROLL)) << "five columns and their lines need 325 pixels, more than 316";
  // Five columns need 5 * 65 = 325 pixels and five rows 5 * 25 = 125, so both fit into this size.
  grid->SetBounds(0, 0, 360, 140);
  EXPECT_FALSE(shown(win::WS_HSCROLL));
  EXPECT_FALSE(shown(win::WS_VSCROLL));
  grid->SetRowCount(30);
  ASSERT_TRUE(shown(win::WS_VSCROLL));
  win::SCROLLINFO info;
  info.fMask = win::SIF_ALL;
  ASSERT_TRUE(win::GetScrollInfo(window, win::SB_VERT, &info));
  // Scroll positions count only the 29 rows below the fixed one, from 0 to 28. Position 0 is
  // therefore TopRow 1, and the thumb position 10 further down leads to TopRow 11.
  EXPECT_EQ(info.nMax, 28);
  EXPECT_EQ(static_cast<int>(info.nPage), grid->VisibleRowCount());
  EXPECT_EQ(info.nPos, 0);

  grid->Perform(win::WM_VSCROLL, win::SB_LINEDOWN, 0);
  EXPECT_EQ(grid->TopRow(), 2);
  EXPECT_EQ(grid->CellRect(1, 2).top, 25) << "the row after the fixed one";
  grid->Perform(win::WM_VSCROLL, win::MAKEWPARAM(win::SB_THUMBTRACK, 10), 0);
  EXPECT_EQ(grid->TopRow(), 2) << "no thumb tracking by default";
  grid->Perform(win::WM_VSCROLL, win::MAKEWPARAM(win::SB_THUMBPOSITION, 10), 0);
  EXPECT_EQ(grid->TopRow(), 11);
  grid->Perform(win::WM_VSCROLL, win::SB_BOTTOM, 0);
  EXPECT_EQ(grid->TopRow(), 30 - grid->VisibleRowCount());
  ASSERT_TRUE(win::GetScrollInfo(window, win::SB_VERT, &info));
  EXPECT_EQ(info.nPos, grid->TopRow() - 1);
  grid->SetTopRow(0);
  EXPECT_EQ(grid->TopRow(), 1) << "the view never starts inside the fixed rows";

  // All three rows fit again, so the bar goes and the view returns to the first scrollable row.
  grid->SetRowCount(3);
  EXPECT_FALSE(shown(win::WS_VSCROLL));
  EXPECT_EQ(grid->TopRow(), 1);
}

TEST_F(StringGridTest, CellsArePaintedOneByOneWithTheirStates) {
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetSelection({1, 1, 2, 2});
  grid->SetFocus();
  Pump();
  std::vector<std::pair<String, TGridDrawState>> drawn;
  grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState state) {
    EXPECT_EQ(rect, grid->CellRect(col, row));
    drawn.push_back({IntToStr(col) + "," + IntToStr(row), state});
  };
  grid->SetCells(2, 2, "X");
  win::test::TestCanvas canvas(grid->Width(), grid->Height());
  grid->PaintTo(canvas.Dc(), 0, 0);
  // Painting runs along each row from the top. The current cell 1,1 reports gdFocused alone,
  // although it lies in the selection, and the rest of the range reports gdSelected.
  const std::vector<std::pair<String, TGridDrawState>> expected = {
      {"0,0", gdFixed},    {"1,0", gdFixed}, {"2,0", gdFixed},    {"0,1", gdFixed},   {"1,1", gdFocused},
      {"2,1", gdSelected}, {"0,2", gdFixed}, {"1,2", gdSelected}, {"2,2", gdSelected}};
  EXPECT_EQ(drawn, expected);

  // Without default drawing the grid leaves the cells to the handler.
  grid->SetDefaultDrawing(false);
  grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState) {
    if (col == 2 && row == 2) {
      grid->Canvas()->Brush()->SetColor(clRed);
      grid->Canvas()->FillRect(rect);
    }
  };
  // The green background shows which pixels the grid left alone.
  win::test::TestCanvas own(grid->Width(), grid->Height(), 32, true, win::RGB(0, 255, 0));
  grid->PaintTo(own.Dc(), 0, 0);
  // The client area lands at the canvas origin.
  const TRect cell = grid->CellRect(2, 2);
  EXPECT_EQ(own.At(cell.left + 3, cell.top + 3), win::RGB(255, 0, 0));
  // This point lies inside cell 1,1, which the handler skips.
  EXPECT_EQ(own.At(70, 35), win::RGB(0, 255, 0)) << "nothing painted the other cells";
}

TEST_F(StringGridTest, GoldenPicture) {
  grid->SetBounds(0, 0, 250, 110);
  grid->SetColCount(4);
  grid->SetRowCount(6);
  grid->SetDefaultColWidth(56);
  grid->SetDefaultRowHeight(20);
  grid->SetColWidths(0, 30);
  // Six rows of 21 pixels need 126, more than the control's height of 110, so the picture includes
  // a working scroll bar.
  grid->SetScrollBars(ssVertical);
  grid->SetCells(1, 0, "Title");
  grid->SetCells(2, 0, "Link");
  grid->SetCells(3, 0, "Date");
  for (int row = 1; row < 6; ++row) {
    grid->SetCells(0, row, IntToStr(row));
    grid->SetCells(1, row, "Item " + IntToStr(row));
  }
  // The range spans filled and empty cells and leaves other cells unselected, so one picture
  // covers these looks.
  grid->SetSelection({1, 2, 2, 3});
  grid->SetFocus();
  Pump();
  win::test::TestCanvas canvas(grid->Width(), grid->Height());
  // The non-client flag brings the frame and the scroll bar into the picture along with the cells.
  grid->Perform(win::WM_PRINT, reinterpret_cast<win::WPARAM>(canvas.Dc()),
                win::PRF_NONCLIENT | win::PRF_CLIENT | win::PRF_ERASEBKGND);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "classlib/grids/stringgrid.png"));
}

}  // namespace
}  // namespace cl::test
