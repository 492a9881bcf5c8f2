/*
 * Checks how a spin control's area is divided into two halves and which half the cursor lights up,
 * using plain rectangles and points with no window involved. The expected halves count from the
 * control's own corner, while the cursor and the window rectangle of the second test share one
 * space offset by 100.
 */
#include <gtest/gtest.h>

#include "skin/adapters/SpinHalves.h"

namespace skin::test {
namespace {

TEST(SpinHalvesTest, HalvesSplitTheControlAndShareTheMiddleOfAnOddSize) {
  struct Case {
    int w, h;
    bool vertical;
    cl::TRect first, second;
  };
  // Both halves round up: 15 rows give 8 and 8, so the first covers 0 to 8, the second 7 to 15,
  // and row 7 belongs to both.
  const Case cases[] = {
      {20, 16, true, {0, 0, 20, 8}, {0, 8, 20, 16}},
      {20, 15, true, {0, 0, 20, 8}, {0, 7, 20, 15}},
      {16, 20, false, {0, 0, 8, 20}, {8, 0, 16, 20}},
      {15, 20, false, {0, 0, 8, 20}, {7, 0, 15, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.vertical ? " vertical" : " horizontal"));
    const SpinHalves halves = SpinHalvesOf(c.w, c.h, c.vertical);
    EXPECT_EQ(halves.First, c.first);
    EXPECT_EQ(halves.Second, c.second);
  }
}

TEST(SpinHalvesTest, TheHalfUnderTheCursorIsHotOrPressed) {
  const cl::TRect vertical{100, 100, 120, 115};    // odd height: the upper half ends at row 108
  const cl::TRect horizontal{100, 100, 116, 110};  // the left half ends at column 108
  struct Case {
    const char* what;
    cl::TRect wnd;
    bool vertical;
    cl::TPoint cursor;
    bool pressed;
    int first, second;
  };
  // The states are 0 normal, 1 hot and 2 pressed. Row 107 is the shared row of the odd height and
  // counts for the first half. Right and bottom edges are exclusive, so column 120 is outside and
  // stays normal even with the button down.
  const Case cases[] = {
      {"upper half", vertical, true, {110, 107}, false, 1, 0},
      {"lower half", vertical, true, {110, 108}, false, 0, 1},
      {"lower half pressed", vertical, true, {110, 114}, true, 0, 2},
      {"upper half pressed", vertical, true, {100, 100}, true, 2, 0},
      {"outside", vertical, true, {120, 105}, true, 0, 0},
      {"left half", horizontal, false, {107, 105}, false, 1, 0},
      {"right half pressed", horizontal, false, {108, 105}, true, 0, 2},
      {"below", horizontal, false, {105, 110}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SpinStates states = SpinStatesAt(c.cursor, c.wnd, c.vertical, c.pressed);
    EXPECT_EQ(states.First, c.first);
    EXPECT_EQ(states.Second, c.second);
  }
}

}  // namespace
}  // namespace skin::test
