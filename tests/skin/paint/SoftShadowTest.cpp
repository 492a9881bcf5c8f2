#include <gtest/gtest.h>

#include "skin/paint/SoftShadow.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

TEST(SoftShadow, DarkensTowardsTheMiddle) {
  auto bmp = Make24(30, 20, [](int, int) { return 0xFFFFFF; });
  PaintSoftShadow(bmp.get(), {5, 4, 25, 16}, 40, 0x000000, 4, 3);
  // Outside R: untouched. The middle keeps t = 102 of 256 of white.
  EXPECT_EQ(PixelAt(*bmp, 4, 10), 0xFFFFFF);
  EXPECT_EQ(PixelAt(*bmp, 25, 10), 0xFFFFFF);
  EXPECT_EQ(PixelAt(*bmp, 15, 10), Rgb(101, 101, 101));
  // Along the middle row the shadow only deepens from the edge inwards.
  int last = 256;
  for (int x = 5; x <= 15; ++x) {
    const int v = PixelAt(*bmp, x, 10) & 0xFF;
    EXPECT_LE(v, last) << x;
    last = v;
  }
  EXPECT_GT(PixelAt(*bmp, 5, 10) & 0xFF, 200);
  // The far edges are shaded as the near ones.
  EXPECT_EQ(PixelAt(*bmp, 24, 10), PixelAt(*bmp, 5, 10));
  EXPECT_EQ(PixelAt(*bmp, 15, 15), PixelAt(*bmp, 15, 4));
}

TEST(SoftShadow, WithoutBlurFadesAllOfRAlike) {
  auto bmp = Make24(12, 8, [](int, int) { return 0xFFFFFF; });
  PaintSoftShadow(bmp.get(), {2, 1, 10, 7}, 60, 0x000000, 0, 0);
  // 60 percent of white kept: (255 * 153) shr 8.
  for (int y = 1; y < 7; ++y)
    for (int x = 2; x < 10; ++x) EXPECT_EQ(PixelAt(*bmp, x, y), Grey(152)) << x << "," << y;
  EXPECT_EQ(PixelAt(*bmp, 10, 6), 0xFFFFFF);
  EXPECT_EQ(PixelAt(*bmp, 9, 7), 0xFFFFFF);
}

TEST(SoftShadow, NothingForAnEmptyRectangle) {
  auto bmp = Make24(4, 4, Pattern);
  PaintSoftShadow(bmp.get(), {3, 3, 3, 9}, 0, 0, 2, 2);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(*bmp, x, y), Pattern(x, y));
}

}  // namespace

}  // namespace skin::test
