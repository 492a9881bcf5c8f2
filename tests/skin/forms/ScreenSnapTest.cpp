#include <gtest/gtest.h>

#include "skin/forms/ScreenSnap.h"

namespace skin::test {
namespace {

// A work area below a 24-pixel panel; the window is 300 x 200 unless a case says otherwise.
constexpr win::RECT kWorkArea{0, 24, 1000, 740};

TEST(ScreenSnap, EdgesWithinTheBufferSnapAndTheLeftAndTopOnesWin) {
  const struct {
    const char* name;
    int x, y, width, height;
    int snappedX, snappedY;
  } cases[] = {
      {"right edge 9 px short", 691, 300, 300, 200, 700, 300},
      {"right edge 10 px short", 690, 300, 300, 200, 690, 300},
      {"right edge 9 px beyond", 709, 300, 300, 200, 700, 300},
      {"bottom edge 9 px short", 300, 531, 300, 200, 300, 540},
      {"bottom edge 10 px short", 300, 530, 300, 200, 300, 530},
      {"left edge 9 px in", 9, 300, 300, 200, 0, 300},
      {"left edge 10 px in", 10, 300, 300, 200, 10, 300},
      {"top edge 9 px above", 300, 15, 300, 200, 300, 24},
      {"top edge 10 px below", 300, 34, 300, 200, 300, 34},
      {"corner", 695, 535, 300, 200, 700, 540},
      // Near both sides: the right snap moves it to 5, the left one then to 0.
      {"left beats right", 3, 300, 995, 200, 0, 300},
      {"top beats bottom", 300, 27, 300, 710, 300, 24},
      {"the origin stays", 0, 0, 300, 200, 0, 0},
      {"x 0 alone still snaps", 0, 20, 300, 200, 0, 24},
  };
  for (const auto& c : cases) {
    win::WINDOWPOS pos;
    pos.x = c.x;
    pos.y = c.y;
    pos.cx = 1;  // the window's own size counts, not the one it is given
    pos.cy = 1;
    SnapToWorkArea(pos, kWorkArea, c.width, c.height, 10);
    EXPECT_EQ(pos.x, c.snappedX) << c.name;
    EXPECT_EQ(pos.y, c.snappedY) << c.name;
    EXPECT_EQ(pos.cx, 1) << c.name;
  }
}

}  // namespace
}  // namespace skin::test
