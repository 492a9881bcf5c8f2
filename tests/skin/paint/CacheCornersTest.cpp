#include <gtest/gtest.h>

#include "skin/data/sMaskData.h"
#include "skin/paint/CacheCorners.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

constexpr cl::TColor kKey = 0xFF00FF;
constexpr cl::TColor kCache = 0x0A0B0C;

// A border with a bitmap of its own and no transparency mask: read as three 6 x 6 images over their
// mask. Only image 1 has key pixels, one in the outermost pixel of each corner (widths 2).
TsMaskData OwnBorder() {
  TsMaskData m;
  m.Bmp = std::shared_ptr<cl::TBitmap>(Make24(18, 12, [](int x, int y) {
                                         const int ix = x % 6, image = x / 6;
                                         const bool outer = (ix == 0 || ix == 5) && (y == 0 || y == 5);
                                         return image == 1 && outer ? kKey : Rgb(90, 0, 0);
                                       }).release());
  m.R = {0, 0, 5, 5};  // replaced by the whole bitmap
  m.ImageCount = 1;
  m.WL = m.WT = m.WR = m.WB = 2;
  m.Manager = reinterpret_cast<TsSkinManager*>(&m);
  return m;
}

TEST(CacheCorners, KeyPixelsOfTheChosenCornersTakeTheBackground) {
  const TsMaskData border = OwnBorder();
  auto parent = Make24(40, 40, Pattern);
  CacheRef fill;
  fill.FillColor = 0x00AA55;
  const struct {
    const char* name;
    int state, corners;
    bool ready;
    cl::TColor topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {"all, from the parent", 1, AllCorners, true, Pattern(3, 4), Pattern(3 + 19, 4), Pattern(3, 4 + 13),
       Pattern(22, 17)},
      {"two corners", 1, CornerTopLeft | CornerBottomRight, true, Pattern(3, 4), kCache, kCache, Pattern(22, 17)},
      {"fill colour", 1, CornerBottomLeft | CornerTopRight, false, kCache, 0x00AA55, 0x00AA55, kCache},
      {"image without key pixels", 0, AllCorners, true, kCache, kCache, kCache, kCache},
      {"state past the last image", 9, AllCorners, true, kCache, kCache, kCache, kCache},
  };
  for (const auto& c : cases) {
    auto cache = Make24(20, 14, [](int, int) { return kCache; });
    RefreshCornerPixels(cache.get(), 20, 14, border, c.state, c.corners,
                        c.ready ? MakeCacheRef(parent.get(), 3, 4) : fill);
    EXPECT_EQ(PixelAt(*cache, 0, 0), c.topLeft) << c.name;
    EXPECT_EQ(PixelAt(*cache, 19, 0), c.topRight) << c.name;
    EXPECT_EQ(PixelAt(*cache, 0, 13), c.bottomLeft) << c.name;
    EXPECT_EQ(PixelAt(*cache, 19, 13), c.bottomRight) << c.name;
    EXPECT_EQ(PixelAt(*cache, 1, 0), kCache) << c.name;
    EXPECT_EQ(PixelAt(*cache, 18, 13), kCache) << c.name;
  }
  // A background that ends before the control's right side leaves those pixels.
  auto cache = Make24(20, 14, [](int, int) { return kCache; });
  auto small = Make24(10, 10, Pattern);
  RefreshCornerPixels(cache.get(), 20, 14, border, 1, AllCorners, MakeCacheRef(small.get(), 0, 0));
  EXPECT_EQ(PixelAt(*cache, 0, 0), Pattern(0, 0));
  EXPECT_EQ(PixelAt(*cache, 19, 0), kCache);
  EXPECT_EQ(PixelAt(*cache, 0, 13), kCache);
}

}  // namespace

}  // namespace skin::test
