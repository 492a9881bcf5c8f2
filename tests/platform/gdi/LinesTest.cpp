/*
 * Draws GDI lines, rectangles, rounded shapes, focus rectangles and edges on small in-memory
 * canvases and checks which pixels changed. Painted gathers the changed pixels as a set of
 * coordinates and Picture renders them as rows of text; both compare with a background colour, so
 * a pixel drawn in that colour goes unnoticed. The tests share no state, since each builds its own
 * canvas. The last one puts the shapes together and compares the bitmap with a stored image.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using test::TestCanvas;
using Pixels = std::set<std::pair<int, int>>;

Pixels Painted(const TestCanvas& canvas, COLORREF background) {
  Pixels out;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.At(x, y) != background) out.insert({x, y});
  return out;
}

// '#' marks a pixel that differs from the background.
std::vector<std::string> Picture(const TestCanvas& canvas, COLORREF background) {
  std::vector<std::string> rows;
  for (int y = 0; y < canvas.Height(); ++y) {
    std::string row;
    for (int x = 0; x < canvas.Width(); ++x) row += canvas.At(x, y) == background ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

TEST(Lines, LinesLeaveOutTheirEndPoint) {
  struct Case {
    POINT from, to;
    Pixels expected;
  };
  // Direction decides which end is missing: 1 to 5 paints 1-4, while 5 to 1 paints 5-2. A line to
  // its own start paints nothing, and -3 to 2 covers -3 to 1, of which 0 and 1 are on the canvas.
  const Case cases[] = {
      {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
      {{2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
      {{3, 3}, {3, 3}, {}},
      {{-3, 1}, {2, 1}, {{0, 1}, {1, 1}}},  // clipped on the left
  };
  for (const Case& c : cases) {
    TestCanvas canvas(8, 8, 24, true, RGB(255, 255, 255));
    MoveToEx(canvas.Dc(), c.from.x, c.from.y, nullptr);
    EXPECT_TRUE(LineTo(canvas.Dc(), c.to.x, c.to.y));
    EXPECT_EQ(Painted(canvas, RGB(255, 255, 255)), c.expected)
        << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    POINT at;
    GetCurrentPositionEx(canvas.Dc(), &at);
    EXPECT_EQ(at, c.to) << "LineTo moves the current position";
  }
}

TEST(Lines, SteepAndShallowLinesStepOnePixelPerMajorStep) {
  for (const POINT to : {POINT{9, 3}, POINT{3, 9}, POINT{-7, 4}, POINT{2, -9}}) {
    TestCanvas canvas(24, 24, 32, true, RGB(0, 0, 0));
    // Puts logical (0, 0) in the middle of the canvas so that lines with negative ends stay in
    // view; painted pixels are in device coordinates, hence the 12s below.
    SetViewportOrgEx(canvas.Dc(), 12, 12, nullptr);
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    HGDIOBJ old = SelectObject(canvas.Dc(), GetStockObject(WHITE_PEN));
    LineTo(canvas.Dc(), to.x, to.y);
    SelectObject(canvas.Dc(), old);
    const Pixels painted = Painted(canvas, 0);
    // With the end left out, a line has as many pixels as its longer axis has steps: (9, 3) paints
    // 9, at x 0 to 8.
    const int major = std::max(std::abs(to.x), std::abs(to.y));
    EXPECT_EQ(painted.size(), static_cast<std::size_t>(major));
    EXPECT_TRUE(painted.count({12, 12})) << "the start is drawn";
    EXPECT_FALSE(painted.count({12 + to.x, 12 + to.y})) << "the end is not";
    // Every drawn pixel lies within half a pixel of the ideal line (measured across the major axis).
    for (const auto& [x, y] : painted) {
      const double px = x - 12, py = y - 12;
      // Dividing by the longer side keeps the divisor from being zero. For (9, 3) a pixel at px 3
      // should have py 1.
      const double off = std::abs(to.x) >= std::abs(to.y) ? py - px * to.y / to.x : px - py * to.x / to.y;
      EXPECT_LE(std::abs(off), 0.5 + 1e-9) << x << "," << y;
    }
  }
}

TEST(Lines, AnInvertingPolylineDrawnTwiceRestoresThePicture) {
  TestCanvas canvas(12, 10, 24, false, RGB(10, 200, 30));
  HDC dc = canvas.Dc();
  // R2_NOT inverts what is there and ignores the pen colour: 10, 200, 30 becomes 245, 55, 225.
  SetROP2(dc, R2_NOT);
  // A closed frame. Each segment leaves its end to the next one and the last ends on the first
  // start, so no corner is inverted twice; a double inversion would leave a gap. The outline has 7
  // + 9 + 7 + 9 = 32 pixels.
  const POINT frame[5] = {{1, 1}, {1, 8}, {10, 8}, {10, 1}, {1, 1}};
  Polyline(dc, frame, 5);
  // Each corner is inverted exactly once.
  for (const POINT& p : frame) EXPECT_EQ(canvas.At(p.x, p.y), RGB(245, 55, 225)) << p.x << "," << p.y;
  EXPECT_EQ(Painted(canvas, RGB(10, 200, 30)).size(), 2u * (7 + 9));
  Polyline(dc, frame, 5);
  EXPECT_TRUE(Painted(canvas, RGB(10, 200, 30)).empty());
  EXPECT_FALSE(Polyline(dc, frame, 1)) << "one point is no line";
  POINT at;
  GetCurrentPositionEx(dc, &at);
  EXPECT_EQ(at, (POINT{0, 0})) << "Polyline leaves the current position alone";
}

TEST(Lines, NullPenDrawsNothingAndCopyPenUsesThePenColour) {
  TestCanvas canvas(6, 2, 32, true, RGB(0, 0, 0));
  HDC dc = canvas.Dc();
  HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_PEN));
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 6, 0);
  EXPECT_TRUE(Painted(canvas, 0).empty());
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  SelectObject(dc, red);
  MoveToEx(dc, 0, 1, nullptr);
  LineTo(dc, 6, 1);
  EXPECT_EQ(canvas.At(5, 1), RGB(255, 0, 0));
  // Puts the first pen back so that red is no longer selected when it is deleted.
  SelectObject(dc, old);
  DeleteObject(red);
}

TEST(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  struct Case {
    bool pen;
    bool brush;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    TestCanvas canvas(8, 7, 24, true, RGB(255, 255, 255));
    HDC dc = canvas.Dc();
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    SelectObject(dc, c.pen ? GetStockObject(BLACK_PEN) : GetStockObject(NULL_PEN));
    SelectObject(dc, c.brush ? static_cast<HGDIOBJ>(green) : GetStockObject(NULL_BRUSH));
    Rectangle(dc, 1, 1, 7, 6);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 8; ++x) {
        COLORREF expected = RGB(255, 255, 255);
        if (c.pen) {
          const bool inBox = x >= 1 && x < 7 && y >= 1 && y < 6;
          const bool border = inBox && (x == 1 || x == 6 || y == 1 || y == 5);
          if (border)
            expected = RGB(0, 0, 0);
          else if (inBox && c.brush)
            expected = RGB(0, 160, 0);
        } else if (x >= 1 && x < 6 && y >= 1 && y < 5) {
          expected = RGB(0, 160, 0);  // one pixel narrower and shorter without a pen
        }
        ASSERT_EQ(canvas.At(x, y), expected) << x << "," << y << " pen " << c.pen << " brush " << c.brush;
      }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(green);
  }
}

TEST(Shapes, RoundRectCoverageIsPinnedPixelByPixel) {
  TestCanvas canvas(8, 8, 24, true, RGB(255, 255, 255));
  HDC dc = canvas.Dc();
  SelectObject(dc, GetStockObject(NULL_PEN));
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  // Without a pen the shape loses a column and a row, so an 8 by 8 box fills 7 by 7 and leaves
  // column 7 and row 7 blank; the 4 by 4 corners cost one pixel each.
  RoundRect(dc, 0, 0, 8, 8, 4, 4);
  const std::vector<std::string> expected = {
      ".#####..", "#######.", "#######.", "#######.", "#######.", "#######.", ".#####..", "........",
  };
  EXPECT_EQ(Picture(canvas, RGB(255, 255, 255)), expected);

  TestCanvas outlined(9, 7, 24, true, RGB(255, 255, 255));
  SelectObject(outlined.Dc(), GetStockObject(NULL_BRUSH));
  RoundRect(outlined.Dc(), 0, 0, 9, 7, 6, 6);
  const std::vector<std::string> ring = {
      ".#######.", "##.....##", "#.......#", "#.......#", "#.......#", "##.....##", ".#######.",
  };
  EXPECT_EQ(Picture(outlined, RGB(255, 255, 255)), ring);
}

TEST(Shapes, RoundedShapesAreSymmetric) {
  struct Case {
    int w, h, cw, ch;
  };
  // The second case is a full circle; the last two have a corner wider or taller than the box, 20
  // against 7 and 9 against 5, and must still come out symmetric.
  for (const Case c : {Case{11, 9, 6, 4}, Case{12, 12, 12, 12}, Case{7, 15, 20, 3}, Case{16, 5, 5, 9}}) {
    TestCanvas canvas(c.w, c.h, 32, true, RGB(0, 0, 0));
    SelectObject(canvas.Dc(), GetStockObject(WHITE_PEN));
    SelectObject(canvas.Dc(), GetStockObject(GRAY_BRUSH));
    RoundRect(canvas.Dc(), 0, 0, c.w, c.h, c.cw, c.ch);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        ASSERT_EQ(canvas.At(x, y), canvas.At(c.w - 1 - x, y)) << x << "," << y;
        ASSERT_EQ(canvas.At(x, y), canvas.At(x, c.h - 1 - y)) << x << "," << y;
      }
    EXPECT_EQ(canvas.At(c.w / 2, 0), RGB(255, 255, 255)) << "the pen runs along the top";
    EXPECT_EQ(canvas.At(c.w / 2, c.h / 2), RGB(128, 128, 128)) << "the brush fills the middle";
  }
}

TEST(Shapes, FocusRectanglesInvertEveryOtherOutlinePixelAndUndoThemselves) {
  TestCanvas canvas(9, 6, 24, true, RGB(255, 255, 255));
  const RECT r{1, 1, 8, 5};
  DrawFocusRect(canvas.Dc(), &r);
  // Right and bottom are exclusive, so the outline runs at x 1 and 7, y 1 and 4. Its painted
  // pixels have an even x + y, such as (1, 1) and (2, 4); (1, 2) is skipped.
  const std::vector<std::string> expected = {
      ".........", ".#.#.#.#.", ".........", ".#.....#.", "..#.#.#..", ".........",
  };
  EXPECT_EQ(Picture(canvas, RGB(255, 255, 255)), expected);
  DrawFocusRect(canvas.Dc(), &r);
  EXPECT_TRUE(Painted(canvas, RGB(255, 255, 255)).empty());
}

TEST(Shapes, EdgesUseTheSystemColoursAndAdjustTheRectangle) {
  TestCanvas canvas(6, 5, 24, true, RGB(0, 0, 255));
  RECT r{0, 0, 6, 5};
  EXPECT_TRUE(DrawEdge(canvas.Dc(), &r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST));
  // Two edge lines come off each side: 0 + 2, 0 + 2, 6 - 2, 5 - 2. One row of two pixels is left
  // for the face colour.
  EXPECT_EQ(r, (RECT{2, 2, 4, 3}));
  EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(canvas.At(5, 0), GetSysColor(COLOR_3DDKSHADOW)) << "dark sides take the far corners";
  EXPECT_EQ(canvas.At(0, 4), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_3DHILIGHT));
  EXPECT_EQ(canvas.At(4, 3), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(canvas.At(2, 2), GetSysColor(COLOR_3DFACE));
  // Only the chosen side moves the rectangle, and a sunken edge puts shadow outside and dark
  // shadow inside. It paints over the raised edge on the same canvas.
  RECT onlyTop{0, 0, 6, 5};
  DrawEdge(canvas.Dc(), &onlyTop, EDGE_SUNKEN, BF_TOP | BF_ADJUST);
  EXPECT_EQ(onlyTop, (RECT{0, 2, 6, 5}));
  EXPECT_EQ(canvas.At(3, 0), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(canvas.At(3, 1), GetSysColor(COLOR_3DDKSHADOW));
}

TEST(Shapes, AComposedPictureMatchesItsGolden) {
  TestCanvas canvas(64, 48, 24, false, RGB(255, 255, 255));
  HDC dc = canvas.Dc();
  HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
  HPEN wide = CreatePen(PS_SOLID, 3, RGB(160, 0, 0));
  HBRUSH yellow = CreateSolidBrush(RGB(250, 220, 60));
  SelectObject(dc, blue);
  SelectObject(dc, yellow);
  Rectangle(dc, 2, 2, 20, 14);
  RoundRect(dc, 24, 2, 44, 14, 8, 8);
  Ellipse(dc, 48, 2, 62, 16);
  RoundRect(dc, -6, 18, 10, 30, 10, 10);  // clipped on the left
  Ellipse(dc, 56, 40, 72, 56);            // clipped at the bottom right
  SelectObject(dc, wide);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, 14, 18, 40, 34, 12, 12);
  SelectObject(dc, blue);
  const POINT star[] = {{44, 44}, {50, 20}, {56, 44}, {42, 30}, {58, 30}, {44, 44}};
  Polyline(dc, star, 6);
  // A fan from (2, 46): the run grows from 0 to 35 over a height of 10, covering vertical, steep,
  // diagonal (i = 2) and shallow lines.
  for (int i = 0; i < 8; ++i) {
    MoveToEx(dc, 2, 46, nullptr);
    LineTo(dc, 2 + i * 5, 36);
  }
  RECT edge{20, 38, 36, 46};
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
  // Lies just inside the two edge lines and inverts the face pixels there, so it has to be drawn
  // after the edge fills its middle.
  RECT focus{22, 40, 34, 44};
  DrawFocusRect(dc, &focus);
  // Stock objects replace the pen and brush so that neither is still selected when it is deleted.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(blue);
  DeleteObject(wide);
  DeleteObject(yellow);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/shapes.png"));
}

}  // namespace
}  // namespace win
