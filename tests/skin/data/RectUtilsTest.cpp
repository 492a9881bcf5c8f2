/*
 * Checks the small integer and rectangle helpers on edge values, where rectangles include their
 * left and top edges but not their right and bottom ones.
 */
#include <gtest/gtest.h>

#include "skin/data/RectUtils.h"

namespace skin::test {

namespace {

TEST(RectUtils, ClampAndCompare) {
  EXPECT_EQ(ClampByte(-1), 0);
  EXPECT_EQ(ClampByte(256), 255);
  EXPECT_EQ(ClampByte(17), 17);
  EXPECT_EQ(IntMax(-3, 2), 2);
  EXPECT_EQ(IntMin(-3, 2), -3);
  // Both ends belong to the range, so a range of a single value still contains that value.
  EXPECT_TRUE(IsBetween(5, 5, 5));
  EXPECT_FALSE(IsBetween(4, 5, 9));
}

TEST(RectUtils, SizesOfReversedRectangles) {
  // Right is less than left and bottom less than top: 4 - 10 gives -6 and 5 - 20 gives -15. The
  // optional flag turns such negative sizes into 0.
  const win::RECT r{10, 20, 4, 5};
  EXPECT_EQ(RectWidth(r), -6);
  EXPECT_EQ(RectHeight(r), -15);
  EXPECT_EQ(RectWidth(r, true), 0);
  EXPECT_EQ(RectHeight(r, true), 0);
  EXPECT_EQ(RectWidth(win::RECT{1, 2, 11, 7}, true), 10);
}

TEST(RectUtils, Overlap) {
  struct Case {
    win::RECT a, b;
    bool overlap;
  };
  // Sharing an edge is no overlap, as the edge belongs to just one of the two.
  const Case cases[] = {
      {{0, 0, 10, 10}, {10, 0, 20, 10}, false},  // touching on the right
      {{0, 0, 10, 10}, {0, 10, 10, 20}, false},  // touching below
      {{0, 0, 10, 10}, {-5, -5, 0, 3}, false},   // touching on the left
      {{0, 0, 10, 10}, {9, 9, 20, 20}, true},   {{0, 0, 10, 10}, {2, 2, 3, 3}, true},
      {{0, 0, 10, 10}, {5, 5, 5, 8}, false},  // empty second rectangle
  };
  for (const auto& c : cases) EXPECT_EQ(RectsOverlap(c.a, c.b), c.overlap);
}

TEST(RectUtils, PointInRect) {
  const win::RECT r{2, 3, 6, 8};
  // The point {6, 5} is outside because right is 6, while {5, 7} is the last one inside.
  const struct {
    win::POINT p;
    bool inside;
  } cases[] = {{{2, 3}, true}, {{5, 7}, true}, {{6, 5}, false}, {{4, 8}, false}, {{1, 5}, false}, {{4, 2}, false}};
  for (const auto& c : cases) EXPECT_EQ(PointInRect(r, c.p), c.inside) << c.p.x << "," << c.p.y;
  EXPECT_FALSE(PointInRect(win::RECT{4, 4, 4, 9}, {4, 5})) << "an empty rectangle holds no point";
}

}  // namespace

}  // namespace skin::test
