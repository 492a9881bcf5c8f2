/*
 * Paints skin sections into small 24-bit bitmaps and reads single pixels back to pin down what the
 * item painters put where. The base fixture supplies the loaded skin and the manager link;
 * SkinItems adds the two-state border to the first section, so a test starts from a background
 * plus a ring. Expected colours come from the section data, from Ring, or from the parent pixels
 * that a transparent section lets through. Target bitmaps start in one known colour, so an
 * untouched pixel can be told from a painted one.
 */
#include "classlib/graphics/Canvas.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/SkinItems.h"
#include "tests/skin/paint/SkinPaintFixture.h"

namespace skin::test {

namespace {

using namespace painttest;

class SkinItems : public SkinPaintTest {
 protected:
  void SetUp() override {
    // The base must run first: it creates gd[0], which Section() refers to, and sets border, which
    // is -1 until then.
    SkinPaintTest::SetUp();
    Section().BorderIndex = border;
  }
  // Has to match the ring formula in MasterPixel: state 1 gives Rgb(200, 100, 0).
  static cl::TColor Ring(int state) { return Rgb(200, state * 100, 0); }
};

constexpr cl::TRect kR{2, 2, 20, 14};
const cl::TColor kBlue = Rgb(0, 0, 255);

TEST_F(SkinItems, CornersGoUnderTheBorderAndKeyPixelsShowTheBackground) {
  Section().ImgTL = corner;
  Section().ImgBR = corner;
  auto bmp = Make24(24, 16, [](int, int) { return Grey(0); });
  PaintSkinItem(0, "SECTION", MakeCacheRef(bmp.get(), 0, 0), false, 0, kR, {0, 0}, bmp.get());
  const cl::TColor bg = Section().Color;
  // The 3 x 3 corner images cover 2..4 both ways at the top left and 17..19 by 11..13 at the
  // bottom right. The ring takes 2 pixels on each side, which leaves just (4, 4) and (17, 11) of
  // them uncovered.
  const struct {
    int x, y;
    cl::TColor want;
  } points[] = {
      {2, 2, bg},       // key of both the corner image and the border
      {3, 2, Ring(0)},  // the border covers the corner image
      {4, 4, kBlue},    // the corner image where the border leaves the inside free
      {5, 5, bg},       // the inside, not filled
      {17, 11, bg},     // the bottom-right corner image's key pixel; the border hides the rest
      {16, 11, bg},    {19, 13, Ring(0)}, {20, 14, Grey(0)},  // outside R
  };
  for (const auto& p : points) EXPECT_EQ(PixelAt(*bmp, p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST_F(SkinItems, BorderNotInState0WhenItsDrawModeSaysSo) {
  s_skin->ma[border].DrawMode = DrawModeNoNormal;
  for (int state : {0, 1}) {
    auto bmp = Make24(24, 16, [](int, int) { return Grey(0); });
    PaintSkinItem(0, "SECTION", EmptyCacheRef, false, state, kR, {0, 0}, bmp.get());
    EXPECT_EQ(PixelAt(*bmp, 3, 2), state == 0 ? Section().Color : Ring(1)) << state;
  }
}

TEST_F(SkinItems, NothingOutsideTheBitmapOrWithoutSection) {
  // In a 24 x 16 bitmap these have a left below 0, a right past 24, a bottom past 16 and a width
  // of 0. (5, 5) lies inside the first three, so clipping them instead of refusing them would show
  // there.
  const cl::TRect areas[] = {{-1, 2, 20, 14}, {2, 2, 25, 14}, {2, 2, 20, 17}, {2, 2, 2, 14}};
  for (const cl::TRect& r : areas) {
    auto bmp = Make24(24, 16, [](int, int) { return Grey(9); });
    PaintSkinItem(0, "SECTION", EmptyCacheRef, true, 0, r, {0, 0}, bmp.get());
    CacheRef ci;
    PaintSkinItemQuick(0, border, -1, -1, 0, ci, true, 0, r, {0, 0}, bmp.get());
    EXPECT_EQ(PixelAt(*bmp, 5, 5), Grey(9)) << r.left << "," << r.right << "," << r.bottom;
  }
  auto bmp = Make24(24, 16, [](int, int) { return Grey(9); });
  PaintSkinItem(5, "SECTION", EmptyCacheRef, true, 0, kR, {0, 0}, bmp.get());
  EXPECT_EQ(PixelAt(*bmp, 5, 5), Grey(9));
}

TEST_F(SkinItems, ByNameFallsBackAndPaintsOverTheSourceContext) {
  s_skin->gd[1].Color = Rgb(7, 7, 70);
  auto bmp = Make24(10, 8, [](int, int) { return Grey(0); });
  // The result is the index of the section that was painted: 1 for the fallback, 0 when the first
  // name is found, -1 when neither is.
  EXPECT_EQ(PaintSkinItemByName(bmp.get(), "MISSING", "OTHER", 0, nullptr, {0, 0}, Grey(50), nullptr), 1);
  EXPECT_EQ(PixelAt(*bmp, 4, 4), Rgb(7, 7, 70));
  EXPECT_EQ(PaintSkinItemByName(bmp.get(), "SECTION", "OTHER", 0, nullptr, {0, 0}, Grey(50), nullptr), 0);
  EXPECT_EQ(PaintSkinItemByName(bmp.get(), "MISSING", "ALSO MISSING", 0, nullptr, {0, 0}, Grey(50), nullptr), -1);

  // A fully transparent section shows what the source context holds from the offset on.
  s_skin->gd[1].Transparency = 100;
  auto source = Make24(30, 30, Pattern);
  auto target = Make24(10, 8, [](int, int) { return Grey(0); });
  EXPECT_EQ(PaintSkinItemByName(target.get(), "OTHER", "", 0, nullptr, {6, 3}, Grey(50), source->Canvas()->Handle()),
            1);
  // The offset is added to the target position: 6 + 2 and 3 + 1.
  EXPECT_EQ(PixelAt(*target, 2, 1), Pattern(8, 4));
  // Without one the fill colour stands for it.
  EXPECT_EQ(PaintSkinItemByName(target.get(), "OTHER", "", 0, nullptr, {6, 3}, Grey(50), nullptr), 1);
  EXPECT_EQ(PixelAt(*target, 2, 1), Grey(50));
}

TEST_F(SkinItems, ToDCPaintsOnlyR) {
  auto canvasBmp = Make24(24, 16, [](int, int) { return Grey(3); });
  PaintSkinItemToDC(0, "SECTION", EmptyCacheRef, false, 1, kR, {0, 0}, canvasBmp->Canvas()->Handle());
  EXPECT_EQ(PixelAt(*canvasBmp, 3, 2), Ring(1));
  EXPECT_EQ(PixelAt(*canvasBmp, 6, 6), Section().HotColor);
  // The right edge is exclusive, so x = 20 is the first column outside R.
  EXPECT_EQ(PixelAt(*canvasBmp, 20, 6), Grey(3));
  EXPECT_EQ(PixelAt(*canvasBmp, 1, 1), Grey(3));
}

TEST_F(SkinItems, QuickPaintsBackgroundAndBorderAndPutsTheReferenceBack) {
  auto parent = Make24(40, 40, Pattern);
  Section().Transparency = 100;
  auto bmp = Make24(24, 16, [](int, int) { return Grey(0); });
  CacheRef ci = MakeCacheRef(parent.get(), 1, 2);
  PaintSkinItemQuick(0, border, -1, -1, 0, ci, false, 0, kR, {3, 4}, bmp.get());
  EXPECT_EQ(ci.X, 1);
  EXPECT_EQ(ci.Y, 2);
  // Both sums start from the reference's 1, 2 plus the offset 3, 4. The last term is 6 - R.left =
  // 4 for the inside and the bitmap coordinate 2 for the key pixel.
  EXPECT_EQ(PixelAt(*bmp, 6, 6), Pattern(1 + 3 + 4, 2 + 4 + 4));  // the parent behind the inside
  EXPECT_EQ(PixelAt(*bmp, 2, 2), Pattern(1 + 3 + 2, 2 + 4 + 2));  // the border's key pixel
  EXPECT_EQ(PixelAt(*bmp, 3, 2), Ring(0));
}

}  // namespace

}  // namespace skin::test
