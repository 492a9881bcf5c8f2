/*
 * Checks FillRectByTexture by painting onto paper-coloured targets and examining the pixels and
 * the rectangle passed in, which the call overwrites with the part it left, or with -1 in each
 * edge when nothing is left. The fixture builds a small master bitmap holding a computed texture
 * and installs a lookup that hands it out for a single manager pointer, so expected colours come
 * from a formula instead of a skin. A parameterised suite then pictures modes 0 to 14 against
 * golden files.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/MasterBitmap.h"
#include "skin/paint/Textures.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace painttest;

constexpr cl::TColor kPaper = 0x405060;
constexpr cl::TColor kRemainder = 0x30C0F0;  // what the caller paints into the uncovered part

// The texture sits at (3, 2) of the master bitmap, 10 x 12, inside a frame of other pixels.
constexpr cl::TRect kTexture{3, 2, 13, 14};
// With x in 0 .. 9 and y in 0 .. 11 the first two components reach at most 185 and 179, so they
// fit a byte, no two texels are alike, and a tile shifted by one pixel fails.
cl::TColor TextureAt(int x, int y) { return Rgb(x * 20 + 5, y * 16 + 3, (x + y) * 7 & 0xFF); }

class Textures : public ::testing::Test {
 protected:
  void SetUp() override {
    s_master = Make24(20, 18, [](int x, int y) {
      const bool in = x >= kTexture.left && x < kTexture.right && y >= kTexture.top && y < kTexture.bottom;
      return in ? TextureAt(x - kTexture.left, y - kTexture.top) : cl::TColor{0x0000FF};
    });
    // The lambda captures nothing and reads the bitmap through the class, which is why s_master is
    // static.
    SetMasterBitmapLookup([](const TsSkinManager* m) { return m == Manager() ? s_master.get() : nullptr; });
    m_mask.Manager = Manager();
    m_mask.R = kTexture;
    m_mask.ImgType = itisaTexture;
  }
  void TearDown() override {
    SetMasterBitmapLookup(nullptr);
    s_master.reset();
  }
  // The address serves only as a non-null key for the lookup to compare. No TsSkinManager lives
  // there, so it must not be dereferenced.
  static TsSkinManager* Manager() { return reinterpret_cast<TsSkinManager*>(&s_master); }

  static inline std::unique_ptr<cl::TBitmap> s_master;
  TsMaskData m_mask;
};

std::string RectText(const cl::TRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST_F(Textures, TiledModesPlaceEveryTile) {
  // The target's R is (4, 3, 29, 43): 25 wide, 40 high. Tiles repeat from an anchor over an area.
  const cl::TRect r{4, 3, 29, 43};
  // The edges follow from the 10 x 12 tile: mode 7's column starts at 29 - 10 = 19, mode 6's row
  // at 43 - 12 = 31. Mode 10 ends at 3 + 36 = 39, as a fourth row would reach 51, yet it reports
  // nothing left.
  const struct {
    int mode;
    cl::TRect area;
    int anchorX, anchorY;
    cl::TRect remaining;
  } cases[] = {
      {0, r, 4, 3, {-1, -1, -1, -1}},  // columns at 4, 14 and a last one 5 wide at 24
      {2, {4, 3, 29, 15}, 4, 3, {4, 15, 29, 43}},
      {3, {4, 3, 14, 43}, 4, 3, {14, 3, 29, 43}},
      {6, {4, 31, 29, 43}, 4, 31, {4, 3, 29, 31}},  // rows 28 .. 39 of R
      {7, {19, 3, 29, 43}, 19, 3, {4, 3, 19, 43}},
      {8, r, 4, 3, {19, 3, 29, 43}},  // tiled all over, the right band reported
      {9, r, 4, 3, {19, 3, 29, 43}},
      {10, {4, 3, 29, 39}, 4, 3, {-1, -1, -1, -1}},  // whole rows while one fits above the bottom
      {11, r, 4, 3, {19, 3, 29, 43}},
      {14, r, 4, 3, {19, 3, 29, 43}},
  };
  for (const auto& c : cases) {
    auto target = Make24(33, 46, [](int, int) { return kPaper; });
    cl::TRect rect = r;
    FillRectByTexture(target->Canvas(), rect, nullptr, m_mask, c.mode);
    EXPECT_EQ(RectText(rect), RectText(c.remaining)) << "mode " << c.mode;
    for (int y = 0; y < 46; ++y)
      for (int x = 0; x < 33; ++x) {
        const bool in = x >= c.area.left && x < c.area.right && y >= c.area.top && y < c.area.bottom;
        // Inside the area x and y are not below the anchor, so neither remainder is negative. For
        // mode 7 the pixel (28, 42) wants texel (9, 3), from 9 % 10 and 39 % 12.
        const cl::TColor want = in ? TextureAt((x - c.anchorX) % 10, (y - c.anchorY) % 12) : kPaper;
        ASSERT_EQ(PixelAt(*target, x, y), want) << "mode " << c.mode << " at " << x << "," << y;
      }
  }
}

TEST_F(Textures, NothingWithoutTextureOrManager) {
  auto target = Make24(8, 8, [](int, int) { return kPaper; });
  cl::TRect rect{0, 0, 8, 8};
  TsMaskData noManager = m_mask;
  noManager.Manager = nullptr;
  FillRectByTexture(target->Canvas(), rect, nullptr, noManager, 0);
  TsMaskData empty = m_mask;
  empty.R = {5, 5, 5, 9};  // zero wide: would never advance
  FillRectByTexture(target->Canvas(), rect, nullptr, empty, 0);
  empty.R = {9, 5, 5, 9};  // reversed
  FillRectByTexture(target->Canvas(), rect, nullptr, empty, 10);
  EXPECT_EQ(RectText(rect), "0,0,8,8");
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(PixelAt(*target, x, y), kPaper);
  // The modes end at 14, so 15 is the first value rejected.
  EXPECT_THROW(FillRectByTexture(target->Canvas(), rect, nullptr, m_mask, 15), cl::ERangeError);
}

TEST_F(Textures, GraphicIsTiledWhole) {
  auto picture = Make24(3, 2, Pattern);
  auto target = Make24(12, 9, [](int, int) { return kPaper; });
  // At 8 x 5 the rectangle is no multiple of the 3 x 2 picture, so the last column and row of
  // tiles must be clipped.
  cl::TRect rect{1, 2, 9, 7};
  FillRectByTexture(target->Canvas(), rect, picture.get(), m_mask, 4);  // the mode is not used
  EXPECT_EQ(RectText(rect), "-1,-1,-1,-1");
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool in = x >= 1 && x < 9 && y >= 2 && y < 7;
      ASSERT_EQ(PixelAt(*target, x, y), in ? Pattern((x - 1) % 3, (y - 2) % 2) : kPaper) << x << "," << y;
    }
}

// Every mode on its own picture: the texture's fill and, in the caller's colour, what it left.
class TextureModePictures : public Textures, public ::testing::WithParamInterface<int> {};

TEST_P(TextureModePictures, MatchesGolden) {
  auto target = Make24(40, 36, [](int, int) { return kPaper; });
  cl::TRect rect{3, 3, 37, 33};
  FillRectByTexture(target->Canvas(), rect, nullptr, m_mask, GetParam());
  // A left edge of -1 marks that nothing remains, so there is no rectangle to paint.
  if (rect.left != -1) FillRectColor(target->Canvas()->Handle(), rect, kRemainder);
  char name[64];
  std::snprintf(name, sizeof name, "skin/paint/texture-mode-%02d.png", GetParam());
  EXPECT_TRUE(vesp::test::MatchesGolden(target->Handle(), name));
}

INSTANTIATE_TEST_SUITE_P(Modes, TextureModePictures, ::testing::Range(0, 15),
                         [](const ::testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

}  // namespace

}  // namespace skin::test
