/*
 * Checks the arithmetic behind a skinned tab control: which side and kind a window style means,
 * how far a tab is painted beyond its item, which row it is in, and where the window divides into
 * strip and frame. The functions take plain values, so no control is created. Each side has cases
 * of its own, because the growth and the row count are not mirrored exactly from one side to
 * another.
 */
#include <gtest/gtest.h>

#include "platform/commctrl/TabControl.h"
#include "skin/adapters/TabGeometry.h"

namespace skin::test {
namespace {

TEST(TabGeometryTest, SideAndKindComeFromTheStyle) {
  using namespace win;
  EXPECT_EQ(TabSideOfStyle(0), TabSide::Top);
  // The platform gives TCS_BOTTOM and TCS_RIGHT the same bit, so it is TCS_VERTICAL that decides
  // whether the bit means bottom or right.
  EXPECT_EQ(TabSideOfStyle(TCS_BOTTOM), TabSide::Bottom);
  EXPECT_EQ(TabSideOfStyle(TCS_VERTICAL), TabSide::Left);
  EXPECT_EQ(TabSideOfStyle(TCS_VERTICAL | TCS_RIGHT), TabSide::Right);
  EXPECT_EQ(TabKindOfStyle(TCS_MULTILINE), TabKind::Tabs);
  EXPECT_EQ(TabKindOfStyle(TCS_BUTTONS), TabKind::Buttons);
  EXPECT_EQ(TabKindOfStyle(TCS_FLATBUTTONS), TabKind::FlatButtons);
  // With both button styles set, the flat one wins.
  EXPECT_EQ(TabKindOfStyle(TCS_BUTTONS | TCS_FLATBUTTONS), TabKind::FlatButtons);
}

TEST(TabGeometryTest, TabsReachIntoTheBodyAndTheSelectionIsLarger) {
  const cl::TRect item{10, 2, 60, 20};
  struct Case {
    TabSide side;
    TabKind kind;
    bool active;
    cl::TRect expected;
  };
  // At the top, the item 10, 2, 60, 20 ends 4 lower at 24 and 1 earlier at 59 when inactive;
  // selected, it grows by 2 on all four sides. The other sides use different amounts, and buttons
  // keep the item's rectangle even when active.
  const Case cases[] = {
      {TabSide::Top, TabKind::Tabs, false, {10, 2, 59, 24}},
      {TabSide::Top, TabKind::Tabs, true, {8, 0, 62, 22}},
      {TabSide::Bottom, TabKind::Tabs, false, {10, 0, 59, 20}},
      {TabSide::Bottom, TabKind::Tabs, true, {8, -1, 62, 21}},
      {TabSide::Left, TabKind::Tabs, false, {10, 1, 63, 20}},
      {TabSide::Left, TabKind::Tabs, true, {9, 0, 63, 21}},
      {TabSide::Right, TabKind::Tabs, false, {8, 1, 59, 20}},
      {TabSide::Right, TabKind::Tabs, true, {7, 0, 61, 22}},
      {TabSide::Top, TabKind::Buttons, true, item},
      {TabSide::Bottom, TabKind::FlatButtons, false, item},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << " kind " << static_cast<int>(c.kind)
                                    << (c.active ? " active" : ""));
    EXPECT_EQ(TabPaintRect(item, c.side, c.kind, c.active), c.expected);
  }
  // An item without width comes back unchanged. Growing it as a selected tab would turn it into a
  // visible rectangle 4 wide.
  const cl::TRect empty{10, 2, 10, 20};
  EXPECT_EQ(TabPaintRect(empty, TabSide::Top, TabKind::Tabs, true), empty);
}

TEST(TabGeometryTest, EveryRowOfTheStripIsNumberedFromTheOutsideIn) {
  const cl::TRect strip{100, 50, 200, 110};
  struct Case {
    TabSide side;
    cl::TRect item;
    int rows;
    int expected;
  };
  // Only the position across the rows counts. At the top, items 18 high at 52, 70 and 88 in a
  // strip from 50 are rows 1, 2 and 3. On the right and at the bottom the numbers run backwards:
  // with three rows, an item at the strip's left edge, 100, is row 3 and one at 136 is row 1.
  const Case cases[] = {
      {TabSide::Top, {2, 52, 50, 70}, 1, 1},     {TabSide::Top, {2, 52, 50, 70}, 3, 1},
      {TabSide::Top, {2, 70, 50, 88}, 3, 2},     {TabSide::Top, {2, 88, 50, 106}, 3, 3},
      {TabSide::Left, {102, 2, 120, 50}, 2, 1},  {TabSide::Left, {120, 2, 138, 50}, 2, 2},
      {TabSide::Right, {100, 2, 118, 50}, 3, 3}, {TabSide::Right, {136, 2, 154, 50}, 3, 1},
      {TabSide::Bottom, {2, 50, 50, 68}, 2, 2},  {TabSide::Bottom, {2, 68, 50, 86}, 2, 1},
      {TabSide::Top, {2, 106, 50, 124}, 3, 4},  // below the strip's rows: not drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(c.side) << " at " << c.item.left << ","
                                    << c.item.top);
    EXPECT_EQ(TabRowOf(c.item, strip, c.side, c.rows), c.expected);
  }
}

TEST(TabGeometryTest, TheWindowSplitsIntoFrameAndStripAtThePage) {
  struct Case {
    TabSide side;
    cl::TRect page, frame, tabs;
  };
  // The frame reaches 4 pixels above the page for tabs at the top, so a page from 24 gives a split
  // at 20, but only 1 pixel towards the tabs on the other sides. Strip and frame meet without gap
  // or overlap and fill the 200 by 100 window.
  const Case cases[] = {
      {TabSide::Top, {4, 24, 196, 96}, {0, 20, 200, 100}, {0, 0, 200, 20}},
      {TabSide::Bottom, {4, 4, 196, 76}, {0, 0, 200, 77}, {0, 77, 200, 100}},
      {TabSide::Left, {30, 4, 196, 96}, {29, 0, 200, 100}, {0, 0, 29, 100}},
      {TabSide::Right, {4, 4, 170, 96}, {0, 0, 171, 100}, {171, 0, 200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    const TabAreas areas = SplitAtPage(200, 100, c.page, c.side);
    EXPECT_EQ(areas.Frame, c.frame);
    EXPECT_EQ(areas.Tabs, c.tabs);
  }
}

}  // namespace
}  // namespace skin::test
