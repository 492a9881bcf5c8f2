/*
 * Tests the parsing of gradient descriptions and the painting of the points they yield. Modes 0
 * and 1 paint vertical and horizontal bands one after another, each sized by its percentage, while
 * mode 2 spreads the points' colours over a mesh of triangles. Small bitmaps with exact expected
 * values pin down rounding, clipping and band borders. Larger pictures are compared with stored
 * images.
 */
#include <string>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "skin/paint/Gradients.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace painttest;

TEST(Gradients, ParseGradientData) {
  const struct {
    std::string text;
    TsGradArray points;
  } cases[] = {
      {"16777215;12632256;99;1;0;12632256;12632256;0;1;0", {{0xFFFFFF, 0xC0C0C0, 99, 1}, {0xC0C0C0, 0xC0C0C0, 0, 1}}},
      {"1;2;3;0;9;7;7", {{1, 2, 3, 0}}},  // the last two words are no whole point
      {"0;255;150;0;0", {{0, 255, 100, 0}}},
      {"", {}},
      {" ", {}},
      {"1;2;3;4", {}},
  };
  for (const auto& c : cases) {
    // The array starts with a leftover point, so even empty text must clear it instead of adding
    // to it.
    TsGradArray points{{9, 9, 9, 9}};
    ParseGradientData(c.text, points);
    ASSERT_EQ(points.size(), c.points.size()) << c.text;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].Color1, c.points[i].Color1) << c.text;
      EXPECT_EQ(points[i].Color2, c.points[i].Color2) << c.text;
      EXPECT_EQ(points[i].Percent, c.points[i].Percent) << c.text;
      EXPECT_EQ(points[i].Mode, c.points[i].Mode) << c.text;
    }
  }
  TsGradArray points;
  // Text that is no number and a number out of range raise different exceptions; here a percentage
  // of -1 is the latter.
  EXPECT_THROW(ParseGradientData("1;2;x;0;0", points), cl::EConvertError);
  EXPECT_THROW(ParseGradientData("1;2;-1;0;0", points), cl::ERangeError);
}

TEST(Gradients, VerticalBandsRowByRow) {
  // Two bands of 50 percent over 100 rows: 0 .. 50 and 50 .. 99, row 50 repainted by the second.
  auto bmp = Make24(4, 100, [](int, int) { return 0; });
  const TsGradArray points{{Grey(0), Grey(100), 50, 0}, {Grey(200), Grey(0), 50, 0}};
  PaintGradient(bmp.get(), {0, 0, 4, 100}, points, 0, 0);
  // The first band climbs 100 over 50 steps, 2 a row. The second has only 49 steps, from row 50 to
  // row 99, so that the last row reaches its end colour exactly: row 51 is 200 - 200 / 49, rounded
  // to 196.
  const struct { int row, value; } rows[] = {{0, 0}, {1, 2}, {25, 50}, {49, 98}, {50, 200}, {51, 196}, {99, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ(PixelAt(*bmp, 0, r.row), Grey(r.value)) << "row " << r.row;
    EXPECT_EQ(PixelAt(*bmp, 3, r.row), Grey(r.value)) << "row " << r.row;
  }
}

TEST(Gradients, HalvesGoToTheEvenNeighbour) {
  // 0 to 255 over two steps: the middle row is 127.5 -> 128. Across 10 columns a band of 25
  // percent ends at column nearest(2.5) = 2.
  auto tall = Make24(2, 3, [](int, int) { return 0; });
  PaintGradient(tall.get(), {0, 0, 2, 3}, {{Grey(0), Grey(255), 100, 0}}, 0, 0);
  EXPECT_EQ(PixelAt(*tall, 1, 1), Grey(128));
  auto wide = Make24(10, 2, [](int, int) { return 0; });
  PaintGradient(wide.get(), {0, 0, 10, 2}, {{Grey(10), Grey(30), 25, 1}, {Grey(90), Grey(90), 75, 1}}, 0, 0);
  // The first band covers columns 0 to 2 as 10, 20, 30, but the second starts at column 2 and
  // replaces the 30 with 90.
  const int expected[10] = {10, 20, 90, 90, 90, 90, 90, 90, 90, 90};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(PixelAt(*wide, x, 1), Grey(expected[x])) << x;
}

TEST(Gradients, ClippedAndThinAreas) {
  auto bmp = Make24(6, 5, [](int, int) { return Grey(7); });
  // An area one row high has no distance to blend over and takes the first colour.
  PaintGradient(bmp.get(), {-4, 4, 40, 5}, {{Grey(60), Grey(90), 100, 0}}, 0, 0);  // one row, past both sides
  for (int x = 0; x < 6; ++x) EXPECT_EQ(PixelAt(*bmp, x, 4), Grey(60));
  EXPECT_EQ(PixelAt(*bmp, 0, 3), Grey(7));
  // Four columns are asked for but only column 5 lies on the bitmap. Rows -3 to -1 are cut off as
  // well, so painting covers rows 0 to 2 and leaves row 3 alone.
  PaintGradient(bmp.get(), {5, -3, 9, 3}, {{Grey(40), Grey(90), 100, 1}}, 0, 0);  // one column
  EXPECT_EQ(PixelAt(*bmp, 5, 0), Grey(40));
  EXPECT_EQ(PixelAt(*bmp, 5, 3), Grey(7));
  EXPECT_EQ(PixelAt(*bmp, 4, 0), Grey(7));
  PaintGradient(bmp.get(), {0, 0, 6, 5}, {{Grey(1), Grey(2), 100, 3}}, 0, 0);  // no such mode
  EXPECT_EQ(PixelAt(*bmp, 2, 2), Grey(7));
}

TEST(Gradients, MeshWithTwoPointsRepeatsTheLast) {
  auto bmp = Make24(20, 16, [](int, int) { return 0; });
  // Only the first colour of a mesh point shows in the result: the second is black here, yet the
  // pixels checked below are pure blue.
  PaintGradient(bmp.get(), {0, 0, 20, 16}, {{Rgb(255, 0, 0), 0, 0, 2}, {Rgb(0, 0, 255), 0, 0, 2}}, 0, 0);
  // The triangles (1, 2, 3) and (4, 1, 3) have one colour at all their corners.
  EXPECT_EQ(PixelAt(*bmp, 18, 14), Rgb(0, 0, 255));
  EXPECT_EQ(PixelAt(*bmp, 2, 15), Rgb(0, 0, 255));
  // Near the top left the red first point still has influence, so the pixel cannot be pure blue.
  EXPECT_NE(PixelAt(*bmp, 1, 1), Rgb(0, 0, 255));
}

TEST(Gradients, Pictures) {
  const struct {
    const char* name;
    TsGradArray points;
  } cases[] = {
      {"vertical", {{Rgb(250, 240, 220), Rgb(40, 80, 160), 60, 0}, {Rgb(20, 30, 60), Rgb(200, 90, 30), 40, 0}}},
      {"horizontal",
       {{Rgb(0, 0, 0), Rgb(255, 255, 255), 33, 1},
        {Rgb(255, 0, 0), Rgb(0, 255, 0), 33, 1},
        {Rgb(0, 0, 255), Rgb(250, 250, 0), 34, 1}}},
      {"mesh",
       {{Rgb(255, 0, 0), 0, 0, 2},
        {Rgb(255, 255, 255), 0, 0, 2},
        {Rgb(0, 255, 0), 0, 0, 2},
        {Rgb(0, 0, 255), 0, 0, 2},
        {Rgb(40, 40, 40), 0, 0, 2}}},
  };
  for (const auto& c : cases) {
    // The area painted below leaves a border of four pixels on each side. Its magenta background
    // makes any painting outside the area visible in the comparison.
    auto bmp = Make24(64, 48, [](int, int) { return Rgb(255, 0, 255); });
    PaintGradient(bmp.get(), {4, 4, 60, 44}, c.points, 0, 0);
    // The case name is part of the stored image's file name, so renaming a case means renaming its
    // picture too.
    EXPECT_TRUE(vesp::test::MatchesGolden(bmp->Handle(), std::string("skin/paint/gradient-") + c.name + ".png"));
  }
}

}  // namespace

}  // namespace skin::test
