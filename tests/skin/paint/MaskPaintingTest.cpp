#include <string>

#include <gtest/gtest.h>

#include "skin/data/sMaskData.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/MasterBitmap.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace painttest;

constexpr cl::TColor kKey = 0xFF00FF;
constexpr cl::TColor kPaper = 0x203040;

TEST(NineSlice, SqueezeTakesTheOddPixelByTheExcess) {
  const struct {
    int size, first, second, wantFirst, wantSecond;
  } cases[] = {
      {15, 10, 10, 8, 7},  // excess 5: 2 off each, 1 more off the second
      {15, 10, 11, 7, 8},  // excess 6: 3 off each, nothing left between them
      {20, 5, 5, 5, 5},    // fits
      {3, 2, 2, 2, 1},     // excess 1
      {4, 0, 10, 0, 4},    // the first would go negative
      {4, 10, 0, 4, 0},   {2, 7, 9, 0, 2},
  };
  for (const auto& c : cases) {
    int first = c.first, second = c.second;
    SqueezeBorders(c.size, first, second);
    EXPECT_EQ(first, c.wantFirst) << c.size << ": " << c.first << "+" << c.second;
    EXPECT_EQ(second, c.wantSecond) << c.size << ": " << c.first << "+" << c.second;
    if (c.first + c.second > c.size) {
      EXPECT_EQ(first + second, c.size);
    }
  }
}

// Images 12 x 9 side by side (three states); every pixel differs from its neighbours and carries its
// state in the red channel. Border widths: left 3, top 2, right 4, bottom 3; centre 5 x 4.
constexpr int kW = 12, kH = 9;
cl::TColor ImagePixel(int state, int x, int y) { return Rgb(state * 80 + 10, x * 20 + 5, y * 25 + 3); }

class NineSlicePainting : public ::testing::Test {
 protected:
  void SetUp() override {
    // Below the images lies their transparency mask: all 0, so masked pieces are exact copies.
    s_master = Make24(1 + 3 * kW, 2 + 2 * kH, [](int x, int y) {
      const int ix = x - 1, iy = y - 2;
      if (ix < 0 || iy < 0) return cl::TColor{0x00FF00};
      if (iy >= kH) return cl::TColor{0};
      return ImagePixel(ix / kW, ix % kW, iy);
    });
    SetMasterBitmapLookup([](const TsSkinManager* m) { return m == Manager() ? s_master.get() : nullptr; });
    mask = {};
    mask.Manager = Manager();
    mask.R = {1, 2, 1 + 3 * kW, 2 + kH};
    mask.ImageCount = 3;
    mask.WL = 3;
    mask.WT = 2;
    mask.WR = 4;
    mask.WB = 3;
    mask.DrawMode = DrawModeFillCentre;
  }
  void TearDown() override {
    SetMasterBitmapLookup(nullptr);
    s_master.reset();
  }
  static TsSkinManager* Manager() { return reinterpret_cast<TsSkinManager*>(&s_master); }
  void UseTransparencyMask() {
    mask.MaskType = 1;
    mask.R.bottom = 2 + 2 * kH;
  }

  static inline std::unique_ptr<cl::TBitmap> s_master;
  TsMaskData mask;
};

// The pixel that tiled nine-slice painting puts at (x, y) of R, with border widths l, t, r, b.
cl::TColor Tiled(int state, const cl::TRect& R, int l, int t, int r, int b, int x, int y) {
  const int cw = kW - 7, ch = kH - 5;
  const int ix = x < R.left + l ? x - R.left : x >= R.right - r ? kW - (R.right - x) : 3 + (x - R.left - l) % cw;
  const int iy = y < R.top + t ? y - R.top : y >= R.bottom - b ? kH - (R.bottom - y) : 2 + (y - R.top - t) % ch;
  return ImagePixel(state, ix, iy);
}

TEST_F(NineSlicePainting, TiledPiecesLandWhereTheyBelong) {
  const struct {
    const char* name;
    cl::TRect r;
    int state, l, t, r_, b;
    bool masked;
  } cases[] = {
      {"large", {2, 3, 41, 33}, 1, 3, 2, 4, 3, false},
      {"large masked", {2, 3, 41, 33}, 1, 3, 2, 4, 3, true},
      {"state past the last image", {0, 0, 20, 15}, 5, 3, 2, 4, 3, false},
      {"exact image size", {4, 4, 16, 13}, 2, 3, 2, 4, 3, true},
      {"squeezed", {5, 6, 10, 9}, 0, 2, 1, 3, 2, false},  // 5 wide: 2 + 3; 3 high: 1 + 2
      {"squeezed masked", {5, 6, 10, 9}, 0, 2, 1, 3, 2, true},
      {"two pixels", {1, 1, 3, 3}, 0, 1, 1, 1, 1, false},
  };
  for (const auto& c : cases) {
    if (c.masked) UseTransparencyMask();
    auto bmp = Make24(44, 36, [](int, int) { return kPaper; });
    PaintSkinRect(bmp.get(), c.r, true, EmptyCacheRef, mask, c.state, false);
    const int image = std::min(c.state, 2);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 44; ++x) {
        const bool in = x >= c.r.left && x < c.r.right && y >= c.r.top && y < c.r.bottom;
        const cl::TColor want = in ? Tiled(image, c.r, c.l, c.t, c.r_, c.b, x, y) : kPaper;
        ASSERT_EQ(PixelAt(*bmp, x, y), want) << c.name << " at " << x << "," << y;
      }
    SetUp();
  }
}

TEST_F(NineSlicePainting, DrawModeBitsAndDegenerateMasks) {
  const cl::TRect r{2, 2, 30, 20};
  const cl::TColor centre = PixelAt(*s_master, 1 + 3, 2 + 2);  // image 0, first centre pixel
  const struct {
    const char* name;
    int drawMode, state, imageCount;
    bool filling;
    cl::TColor atCorner, atCentre;
  } cases[] = {
      {"fill", DrawModeFillCentre, 0, 3, true, ImagePixel(0, 0, 0), centre},
      {"no filling asked", DrawModeFillCentre, 0, 3, false, ImagePixel(0, 0, 0), kPaper},
      {"centre bit missing", 0, 0, 3, true, ImagePixel(0, 0, 0), kPaper},
      {"not in state 0", DrawModeNoNormal | DrawModeFillCentre, 0, 3, true, kPaper, kPaper},
      {"state 1 of the same", DrawModeNoNormal | DrawModeFillCentre, 1, 3, true, ImagePixel(1, 0, 0),
       ImagePixel(1, 3, 2)},
      {"no images", DrawModeFillCentre, 0, 0, true, kPaper, kPaper},
  };
  for (const auto& c : cases) {
    mask.DrawMode = static_cast<std::uint16_t>(c.drawMode);
    mask.ImageCount = static_cast<std::uint16_t>(c.imageCount);
    auto bmp = Make24(32, 22, [](int, int) { return kPaper; });
    PaintSkinRect(bmp.get(), r, c.filling, EmptyCacheRef, mask, c.state, false);
    EXPECT_EQ(PixelAt(*bmp, 2, 2), c.atCorner) << c.name;
    EXPECT_EQ(PixelAt(*bmp, 5, 4), c.atCentre) << c.name;
  }
  // Empty areas and masks without a manager paint nothing; one pixel wide or high is painted.
  mask.DrawMode = DrawModeFillCentre;
  mask.ImageCount = 3;
  TsMaskData orphan = mask;
  orphan.Manager = nullptr;
  const struct {
    const TsMaskData* m;
    cl::TRect area;
    cl::TColor at22, at23;
  } small[] = {
      {&mask, {2, 2, 2, 20}, kPaper, kPaper},
      {&orphan, r, kPaper, kPaper},
      {&mask, {2, 2, 3, 20}, ImagePixel(1, 11, 0), ImagePixel(1, 11, 1)},  // all right border
      {&mask, {2, 2, 30, 3}, ImagePixel(1, 0, 8), kPaper},                 // all bottom border
  };
  for (const auto& c : small) {
    auto bmp = Make24(32, 22, [](int, int) { return kPaper; });
    PaintSkinRect(bmp.get(), c.area, true, EmptyCacheRef, *c.m, 1, false);
    EXPECT_EQ(PixelAt(*bmp, 2, 2), c.at22) << c.area.right << "," << c.area.bottom;
    EXPECT_EQ(PixelAt(*bmp, 2, 3), c.at23) << c.area.right << "," << c.area.bottom;
  }
}

TEST_F(NineSlicePainting, APictureWithAlphaPaintsWholePixelsOntoThirtyTwoBits) {
  // The images as a 32-bit picture of the mask's own, each pixel's alpha telling where it came from.
  const auto alphaOf = [](int x, int y) { return static_cast<cl::TColor>(((x * 7 + y * 3) & 0xFF) << 24); };
  mask.Bmp = std::shared_ptr<cl::TBitmap>(
      Make32(1 + 3 * kW, 2 + kH, [&](int x, int y) { return PixelAt(*s_master, x, y) | alphaOf(x, y); }).release());
  const cl::TRect r{2, 3, 41, 33};
  auto bmp = Make32(44, 36, [](int, int) { return cl::TColor{0}; });
  PaintSkinRect(bmp.get(), r, true, EmptyCacheRef, mask, 1, false);
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 44; ++x) {
      const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      cl::TColor want = 0;
      if (in) {
        // Where the tiled pixel came from in the picture: the one with that colour in image 1.
        const cl::TColor colour = Tiled(1, r, 3, 2, 4, 3, x, y);
        for (int sy = 2; sy < 2 + kH; ++sy)
          for (int sx = 1 + kW; sx < 1 + 2 * kW; ++sx)
            if (PixelAt(*s_master, sx, sy) == colour) want = colour | alphaOf(sx, sy);
      }
      ASSERT_EQ(PixelAt(*bmp, x, y), want) << x << "," << y;
    }
  // A 32-bit picture never paints onto 24 bits.
  auto plain = Make24(44, 36, [](int, int) { return kPaper; });
  PaintSkinRect(plain.get(), r, true, EmptyCacheRef, mask, 1, false);
  EXPECT_EQ(PixelAt(*plain, 10, 10), kPaper);
}

TEST_F(NineSlicePainting, KeyPixelsOfCornersShowTheParent) {
  // The top-left pixel of image 0 becomes the key colour.
  std::uint8_t* first = static_cast<std::uint8_t*>(s_master->ScanLine(2)) + 3;
  first[0] = 0xFF, first[1] = 0x00, first[2] = 0xFF;
  auto parent = Make24(50, 50, Pattern);
  CacheRef notReady;
  notReady.FillColor = 0x00AA55;
  const struct {
    const char* name;
    CacheRef ci;
    bool update;
    cl::TColor want;
  } cases[] = {
      {"parent", MakeCacheRef(parent.get(), 7, 9), true, Pattern(7 + 2, 9 + 2)},
      {"ready, not updated", MakeCacheRef(parent.get(), 7, 9), false, kPaper},
      {"fill colour", notReady, false, 0x00AA55},
  };
  for (const auto& c : cases) {
    auto bmp = Make24(32, 22, [](int, int) { return kPaper; });
    PaintSkinRect(bmp.get(), {2, 2, 30, 20}, false, c.ci, mask, 0, c.update);
    EXPECT_EQ(PixelAt(*bmp, 2, 2), c.want) << c.name;
    EXPECT_EQ(PixelAt(*bmp, 3, 2), ImagePixel(0, 1, 0)) << c.name;
  }
}

TEST_F(NineSlicePainting, DrawMaskImagePicksTheStateAndCutsAtTheEdges) {
  const struct {
    const char* name;
    cl::TPoint at;
    int state;
    int firstColumn, firstRow;  // of the image, drawn at the bitmap's column / row max(0, at)
  } cases[] = {
      {"inside", {4, 5}, 1, 0, 0},
      {"left of the bitmap", {-3, 0}, 0, 3, 0},
      {"above", {2, -4}, 2, 0, 4},
      {"past the last state", {0, 0}, 5, 0, 0},
  };
  for (const auto& c : cases) {
    auto bmp = Make24(20, 16, [](int, int) { return kPaper; });
    DrawMaskImage(bmp.get(), c.at, c.state, 1, mask, EmptyCacheRef);
    const int image = std::min(c.state, 2);
    const int x0 = std::max(0, c.at.x), y0 = std::max(0, c.at.y);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 20; ++x) {
        const int ix = x - x0 + c.firstColumn, iy = y - y0 + c.firstRow;
        const bool in = x >= x0 && y >= y0 && ix < kW && iy < kH;
        ASSERT_EQ(PixelAt(*bmp, x, y), in ? ImagePixel(image, ix, iy) : kPaper) << c.name << " " << x << "," << y;
      }
  }
  // A mask whose own bitmap is smaller than its rectangle draws nothing; nor does one without images.
  TsMaskData own = mask;
  own.Bmp = std::shared_ptr<cl::TBitmap>(Make24(10, 10, Pattern).release());
  TsMaskData none = mask;
  none.ImageCount = 0;
  for (const TsMaskData* m : {&own, &none}) {
    auto bmp = Make24(20, 16, [](int, int) { return kPaper; });
    DrawMaskImage(bmp.get(), {0, 0}, 0, 1, *m, EmptyCacheRef);
    EXPECT_EQ(PixelAt(*bmp, 0, 0), kPaper);
  }
}

// Golden pictures of every draw mode and state, stretched and tiled, squeezed and large.
TEST_F(NineSlicePainting, Pictures) {
  for (int masked = 0; masked < 2; ++masked) {
    if (masked) UseTransparencyMask();
    for (int drawMode = 0; drawMode < 8; ++drawMode) {
      mask.DrawMode = static_cast<std::uint16_t>(drawMode);
      auto bmp =
          Make24(140, 70, [](int x, int y) { return (x / 5 + y / 5) % 2 ? Rgb(200, 200, 200) : Rgb(120, 120, 120); });
      // A plain area in state 0, two squeezed ones and a large one in the other states.
      const struct {
        cl::TRect r;
        int state;
      } areas[] = {
          {{2, 2, 60, 40}, 0}, {{64, 2, 72, 7}, 1}, {{76, 2, 83, 10}, 2}, {{88, 2, 137, 67}, 1}, {{2, 44, 80, 67}, 2}};
      for (const auto& a : areas) PaintSkinRect(bmp.get(), a.r, true, EmptyCacheRef, mask, a.state, false);
      const std::string name = std::string("skin/paint/nine-slice-") + (masked ? "masked-" : "") + "mode-" +
                               std::to_string(drawMode) + ".png";
      EXPECT_TRUE(vesp::test::MatchesGolden(bmp->Handle(), name));
    }
  }
}

}  // namespace

}  // namespace skin::test
