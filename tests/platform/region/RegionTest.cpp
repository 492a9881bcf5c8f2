/*
 * Tests Region against a plain grid of booleans. Random regions are painted onto the grid, the set
 * operation or rectangle test is repeated pixel by pixel, and the two answers must agree.
 * ExpectCanonical also checks the form of the rectangle list, since equal sets are expected to
 * have equal lists. The later tests use small hand-made shapes for equality, copying, moving,
 * bounds and edges.
 */
#include <array>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/region/Region.h"

namespace win {
namespace {

constexpr int kGrid = 24;
using Pixels = std::array<std::array<bool, kGrid>, kGrid>;

// Turns the rectangle list into pixels, with right and bottom excluded, and reports a pixel
// covered twice. Coordinates index the array directly, so a region must lie within 0 to kGrid.
Pixels Paint(const Region& region) {
  Pixels p{};
  for (const RECT& r : region.Rects())
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        EXPECT_FALSE(p[y][x]) << "rectangles overlap at " << x << "," << y;
        p[y][x] = true;
      }
  return p;
}

Region RandomRegion(std::mt19937& rng) {
  std::uniform_int_distribution<int> coord(0, kGrid - 1), count(0, 4);
  Region region;
  for (int n = count(rng); n > 0; --n) {
    int x0 = coord(rng), x1 = coord(rng), y0 = coord(rng), y1 = coord(rng);
    // Adding 1 to the larger coordinate keeps each rectangle at least one pixel wide and high: 7
    // and 3 give 3 to 8. The largest edge is 23 + 1 = 24, still within the grid. A count of 0
    // gives an empty region.
    region.Unite(Region(RECT{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1}));
  }
  return region;
}

// Bands share top and bottom, are sorted, never touch within a band, and adjacent equal bands merge.
void ExpectCanonical(const Region& region) {
  const auto& rects = region.Rects();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    ASSERT_LT(rects[i].left, rects[i].right);
    ASSERT_LT(rects[i].top, rects[i].bottom);
    if (i == 0) continue;
    // Comparing neighbours is enough for the order of the whole list: either both are in one band,
    // or the second starts at or below the first one's bottom.
    const RECT& a = rects[i - 1];
    const RECT& b = rects[i];
    if (a.top == b.top) {
      EXPECT_EQ(a.bottom, b.bottom);
      EXPECT_LT(a.right, b.left) << "spans in a band must be sorted and not touch";
    } else {
      EXPECT_GE(b.top, a.bottom);
    }
  }
}

TEST(Region, SetOperationsMatchAPixelModel) {
  struct Case {
    // The operation paired with its truth function for a single pixel, given whether it is in a
    // and in b.
    Region::Op op;
    bool (*keep)(bool, bool);
  };
  const Case cases[] = {
      {Region::Op::And, [](bool a, bool b) { return a && b; }},
      {Region::Op::Or, [](bool a, bool b) { return a || b; }},
      {Region::Op::Diff, [](bool a, bool b) { return a && !b; }},
      {Region::Op::Xor, [](bool a, bool b) { return a != b; }},
  };
  // A constant seed repeats the same regions on each run, so a failing round can be reproduced.
  std::mt19937 rng(1234);
  for (int round = 0; round < 200; ++round) {
    const Region a = RandomRegion(rng), b = RandomRegion(rng);
    const Pixels pa = Paint(a), pb = Paint(b);
    for (const Case& c : cases) {
      const Region result = Region::Combine(a, b, c.op);
      ExpectCanonical(result);
      const Pixels pr = Paint(result);
      for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
          ASSERT_EQ(pr[y][x], c.keep(pa[y][x], pb[y][x])) << "op " << int(c.op) << " at " << x << "," << y;
          // Contains must agree with the rectangle list, as it answers for a point without going
          // through Paint.
          ASSERT_EQ(result.Contains(x, y), pr[y][x]);
        }
      // Written into one of its own operands, the result is the same.
      Region intoA = a, intoB = b;
      // Source and destination are the same object here, so Combine must not overwrite rectangles
      // it has yet to read. Copies are used because a and b serve the remaining operations.
      Region::Combine(intoA, b, c.op, intoA);
      Region::Combine(a, intoB, c.op, intoB);
      EXPECT_EQ(intoA.Rects(), result.Rects()) << "op " << int(c.op) << " into its first operand";
      EXPECT_EQ(intoB.Rects(), result.Rects()) << "op " << int(c.op) << " into its second operand";
    }
  }
}

TEST(Region, RectTestsMatchAPixelModel) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> edge(0, kGrid);
  for (int round = 0; round < 500; ++round) {
    const Region region = RandomRegion(rng);
    const Pixels pixels = Paint(region);
    const RECT r{edge(rng), edge(rng), edge(rng), edge(rng)};  // often empty or inside out: those meet nothing
    bool meets = false;
    // For an empty or inside-out rectangle, such as left 9 and right 4, the loops do not run and
    // the expected answer stays false.
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) meets = meets || pixels[y][x];
    ASSERT_EQ(region.Intersects(r), meets) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

TEST(Region, MadeFromAListIsTheUnionOfItsRectangles) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> edge(0, kGrid), count(0, 8);
  for (int round = 0; round < 300; ++round) {
    std::vector<RECT> rects;
    Region united;
    for (int n = count(rng); n > 0; --n) {
      const RECT r{edge(rng), edge(rng), edge(rng), edge(rng)};  // overlapping, empty and inside-out ones too
      rects.push_back(r);
      // The reference is built one union at a time, so the list constructor is checked against
      // United, whatever the order or overlap of the input.
      united = united.United(Region(r));
    }
    const Region listed(rects);
    ExpectCanonical(listed);
    ASSERT_EQ(listed, united);
    // Compares the lists as well as the regions, so the constructor must arrive at the same
    // division into rectangles.
    ASSERT_EQ(listed.Rects(), united.Rects());
  }
}

TEST(Region, EqualSetsHaveEqualListsWhateverTheirHistory) {
  // An L shape built two ways.
  const Region byUnion = Region(RECT{0, 0, 10, 5}).United(Region(RECT{0, 5, 4, 10}));
  // Cutting out the lower right corner leaves 0-10 across the top five rows and 0-4 across the
  // lower five, the same two bands as the union.
  const Region byDiff = Region(RECT{0, 0, 10, 10}).Subtracted(Region(RECT{4, 5, 10, 10}));
  EXPECT_EQ(byUnion, byDiff);
  EXPECT_EQ(byUnion.GetKind(), Region::Kind::Complex);
  // Two halves that join make one rectangle again.
  const Region joined = Region(RECT{0, 0, 5, 8}).United(Region(RECT{5, 0, 9, 8}));
  EXPECT_EQ(joined.GetKind(), Region::Kind::Simple);
  EXPECT_EQ(joined.Rects().front(), (RECT{0, 0, 9, 8}));
  // Both cover columns 2 to 6 and meet at row 3, so the bands merge into {2, 0, 6, 7}.
  const Region stacked = Region(RECT{2, 0, 6, 3}).United(Region(RECT{2, 3, 6, 7}));
  EXPECT_EQ(stacked.GetKind(), Region::Kind::Simple);
}

TEST(Region, CopiesAreIndependentAndMovesHandOver) {
  const Region l = Region(RECT{0, 0, 10, 5}).United(Region(RECT{0, 5, 4, 10}));
  Region copy = l;
  copy.Offset(1, 1);
  EXPECT_EQ(l.Bounds(), (RECT{0, 0, 10, 10})) << "changing a copy leaves the original";
  copy = l;
  EXPECT_EQ(copy, l);
  const Region& self = copy;
  // Assignment to itself through a reference; the contents must survive it.
  copy = self;
  EXPECT_EQ(copy, l);
  Region moved = std::move(copy);
  EXPECT_EQ(moved, l);
  copy = Region(RECT{1, 1, 2, 2});  // a moved-from region takes a new value
  EXPECT_EQ(copy.GetKind(), Region::Kind::Simple);
  // `moved` still holds the L shape, so this also checks that move assignment replaces the old
  // rectangles.
  moved = std::move(copy);
  EXPECT_EQ(moved.Rects(), (std::vector<RECT>{{1, 1, 2, 2}}));
}

TEST(Region, BoundsKindOffsetAndRectTest) {
  Region r = Region(RECT{2, 3, 6, 5}).United(Region(RECT{10, 8, 12, 20}));
  EXPECT_EQ(r.Bounds(), (RECT{2, 3, 12, 20}));
  r.Offset(-2, 7);
  // The parts are now {0, 10, 4, 12} and {8, 15, 10, 27}; the bounds span both and the gap between
  // them.
  EXPECT_EQ(r.Bounds(), (RECT{0, 10, 10, 27}));
  EXPECT_TRUE(r.Contains(0, 10));
  EXPECT_FALSE(r.Contains(4, 10)) << "right and bottom edges are outside";
  EXPECT_TRUE(r.Intersects(RECT{3, 11, 9, 16}));
  // This one lies within the bounds but fills only the gap: it starts at the first part's right
  // edge, 4, and ends at the second's left edge, 8.
  EXPECT_FALSE(r.Intersects(RECT{4, 10, 8, 15})) << "touching is not intersecting";
  EXPECT_FALSE(r.Intersects(RECT{5, 5, 5, 30})) << "an empty rectangle meets nothing";
  EXPECT_EQ(Region(RECT{5, 5, 5, 9}).GetKind(), Region::Kind::Null);
  EXPECT_EQ(Region().Bounds(), (RECT{}));
}

}  // namespace
}  // namespace win
