/*
 * Tests the handle-based region functions: the kind they return, the geometry they produce and how
 * they treat deleted handles. Regions are created from rectangles, changed through their handles
 * and read back with GetRgnBox, PtInRegion or EqualRgn. Each test creates its own handles and
 * deletes them.
 */
#include <gtest/gtest.h>

#include "platform/region/Region.h"
#include "platform/region/RegionApi.h"

namespace win {
namespace {

TEST(RegionApi, CombineReturnsTheKindOfTheResult) {
  struct Case {
    int mode;
    RECT a;
    RECT b;
    int kind;
  };
  // Two squares side by side join into one rectangle under RGN_OR. Under RGN_XOR, spans 0-10 and
  // 5-15 lose the shared 5-10 and leave two pieces, hence complex. RGN_COPY takes only the first
  // source, so the empty second one does not matter.
  const Case cases[] = {
      {RGN_AND, {0, 0, 10, 10}, {20, 20, 30, 30}, NULLREGION}, {RGN_AND, {0, 0, 10, 10}, {5, 5, 15, 15}, SIMPLEREGION},
      {RGN_OR, {0, 0, 10, 10}, {10, 0, 20, 10}, SIMPLEREGION}, {RGN_OR, {0, 0, 10, 10}, {5, 5, 15, 15}, COMPLEXREGION},
      {RGN_DIFF, {0, 0, 10, 10}, {0, 0, 10, 10}, NULLREGION},  {RGN_DIFF, {0, 0, 10, 10}, {0, 0, 5, 10}, SIMPLEREGION},
      {RGN_XOR, {0, 0, 10, 10}, {0, 0, 10, 10}, NULLREGION},   {RGN_XOR, {0, 0, 10, 10}, {5, 0, 15, 10}, COMPLEXREGION},
      {RGN_COPY, {0, 0, 10, 10}, {0, 0, 0, 0}, SIMPLEREGION},
  };
  for (const Case& c : cases) {
    // CombineRgn writes into an existing region, so the destination starts as a valid empty one.
    HRGN a = CreateRectRgnIndirect(&c.a), b = CreateRectRgnIndirect(&c.b), dest = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(dest, a, b, c.mode), c.kind) << "mode " << c.mode;
    RECT box;
    EXPECT_EQ(GetRgnBox(dest, &box), c.kind);
    for (HRGN h : {a, b, dest}) EXPECT_TRUE(DeleteRegion(h));
  }
}

TEST(RegionApi, DestinationMayBeASource) {
  HRGN r = CreateRectRgn(0, 0, 10, 10);
  HRGN hole = CreateRectRgn(3, 3, 6, 6);
  EXPECT_EQ(CombineRgn(r, r, hole, RGN_DIFF), COMPLEXREGION);
  EXPECT_FALSE(PtInRegion(r, 4, 4));
  EXPECT_TRUE(PtInRegion(r, 2, 4));
  // Putting the hole back must merge the pieces into the single full square.
  EXPECT_EQ(CombineRgn(r, r, hole, RGN_OR), SIMPLEREGION);
  HRGN full = CreateRectRgn(0, 0, 10, 10);
  EXPECT_TRUE(EqualRgn(r, full));
  for (HRGN h : {r, hole, full}) DeleteRegion(h);
}

TEST(RegionApi, OffsetSetRectAndRectTests) {
  HRGN r = CreateRectRgn(10, 10, 0, 0);  // corners in either order
  RECT box;
  EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  EXPECT_EQ(OffsetRgn(r, 5, -5), SIMPLEREGION);
  GetRgnBox(r, &box);
  EXPECT_EQ(box, (RECT{5, -5, 15, 5}));
  // The region is now {5, -5, 15, 5} with right and bottom excluded, so its last pixel is (14, 4).
  // The first rectangle starts on that pixel, the second just past it.
  const RECT inside{14, 4, 20, 20}, outside{15, 5, 20, 20};
  EXPECT_TRUE(RectInRegion(r, &inside));
  EXPECT_FALSE(RectInRegion(r, &outside));
  // An empty rectangle empties the region but keeps the handle alive.
  EXPECT_TRUE(SetRectRgn(r, 0, 0, 0, 0));
  EXPECT_EQ(GetRgnBox(r, &box), NULLREGION);
  DeleteRegion(r);
}

TEST(RegionApi, DeadHandlesFailHarmlessly) {
  HRGN r = CreateRectRgn(0, 0, 4, 4);
  HRGN live = CreateRectRgn(0, 0, 4, 4);
  ASSERT_NE(FindRegion(r), nullptr);
  EXPECT_TRUE(DeleteRegion(r));
  EXPECT_FALSE(DeleteRegion(r));
  // Filled with known values to show that a failed GetRgnBox writes nothing.
  RECT box{1, 2, 3, 4};
  EXPECT_EQ(FindRegion(r), nullptr);
  EXPECT_EQ(GetRgnBox(r, &box), ERROR);
  EXPECT_EQ(box, (RECT{1, 2, 3, 4}));
  EXPECT_EQ(CombineRgn(live, r, live, RGN_OR), ERROR);
  // All handles are live here; the unknown mode alone causes the error.
  EXPECT_EQ(CombineRgn(live, live, live, 99), ERROR);
  EXPECT_EQ(OffsetRgn(r, 1, 1), ERROR);
  EXPECT_FALSE(PtInRegion(r, 1, 1));
  EXPECT_FALSE(SetRectRgn(r, 0, 0, 1, 1));
  EXPECT_FALSE(EqualRgn(r, live));
  HRGN next = CreateRectRgn(0, 0, 1, 1);
  EXPECT_NE(next, r) << "handles are never reused";
  DeleteRegion(live);
  DeleteRegion(next);
}

}  // namespace
}  // namespace win
