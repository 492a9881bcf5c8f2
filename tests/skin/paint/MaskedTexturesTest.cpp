#include <string>

#include "skin/paint/MaskedTextures.h"
#include "tests/skin/paint/SkinPaintFixture.h"

namespace skin::test {

namespace {

using namespace painttest;

class MaskedTextures : public SkinPaintTest {};

std::string RectText(const cl::TRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST_F(MaskedTextures, TilingByMode) {
  // The masked texture: 4 x 4 green over a mask of 0. R is 10 x 7 at (3, 2).
  auto parent = Make24(40, 40, Pattern);
  const cl::TColor green = Rgb(0, 180, 0);
  const struct {
    const char* name;
    int mode;
    cl::TRect tiles;  // painted green; the rest of R shows the parent (mode 10) or stays
    bool parentBands;
  } cases[] = {
      {"mode 0 covers R", 0, {3, 2, 13, 9}, false},
      {"mode 10 whole tiles", 10, {3, 2, 11, 6}, true},
  };
  for (const auto& c : cases) {
    auto bmp = Make24(16, 12, [](int, int) { return Grey(0); });
    cl::TRect r{3, 2, 13, 9};
    TileMaskedTexture(bmp.get(), r, MakeCacheRef(parent.get(), 1, 1), s_skin->ma[masked], c.mode);
    EXPECT_EQ(RectText(r), "-1,-1,-1,-1") << c.name;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool inR = x >= 3 && x < 13 && y >= 2 && y < 9;
        const bool tile = x >= c.tiles.left && x < c.tiles.right && y >= c.tiles.top && y < c.tiles.bottom;
        const cl::TColor want = tile ? green : inR && c.parentBands ? Pattern(1 + x, 1 + y) : Grey(0);
        ASSERT_EQ(PixelAt(*bmp, x, y), want) << c.name << " at " << x << "," << y;
      }
  }
}

TEST_F(MaskedTextures, OtherModesAndEmptyTexturesDoNothing) {
  TsMaskData empty = s_skin->ma[masked];
  empty.R = {18, 0, 18, 0};
  TsMaskData noImages = s_skin->ma[masked];
  noImages.ImageCount = 0;
  const struct {
    const TsMaskData* mask;
    int mode;
  } cases[] = {{&s_skin->ma[masked], 5}, {&empty, 0}, {&empty, 10}, {&noImages, 0}};
  for (const auto& c : cases) {
    auto bmp = Make24(16, 12, [](int, int) { return Grey(0); });
    cl::TRect r{3, 2, 13, 9};
    TileMaskedTexture(bmp.get(), r, EmptyCacheRef, *c.mask, c.mode);
    EXPECT_EQ(RectText(r), "3,2,13,9");
    EXPECT_EQ(PixelAt(*bmp, 5, 5), Grey(0));
  }
}

}  // namespace

}  // namespace skin::test
