/*
 * Checks the blending routines for 24-bit bitmaps against results worked out by hand, by a
 * repeated formula or by tracing where a source pixel lands. Two kinds of arithmetic appear: the
 * routines taking a percent or a factor round to nearest with halves to the even number, while the
 * cross-fade, the tint and AlphaBlendRect work in integers and drop the low 8 bits. Rectangles
 * differ too: FadeRect and BlendBitmapByFactor include the right and bottom edge, AlphaBlendRect
 * leaves them out. Expected values depend on both differences.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Colors.h"
#include "skin/paint/Blends.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

// The percent is the share of the picture that remains; the colour supplies the rest. Halves go to
// the even neighbour, which is why 50.5 falls and 51.5 rises.
TEST(Blends, FadeRectFormula) {
  const struct {
    int channel, percent, colour, faded;
  } cases[] = {
      {101, 50, 0, 50},    // 50.5 -> 50
      {103, 50, 0, 52},    // 51.5 -> 52
      {77, 100, 200, 77},  // the picture
      {77, 0, 200, 200},   // the colour
      {10, 30, 250, 178},  // 3 + 175
  };
  for (const auto& c : cases) {
    auto bmp = Make24(3, 3, [&](int, int) { return Grey(c.channel); });
    FadeRect(bmp.get(), {0, 0, 2, 2}, static_cast<std::uint8_t>(c.percent), Grey(c.colour));
    EXPECT_EQ(PixelAt(*bmp, 2, 2), Grey(c.faded)) << c.channel << " at " << c.percent;
  }
}

// Rows long enough for the 32-pixel blocks and a remainder, every channel value, every percent and
// colours whose halves fall either way: each byte as the formula gives it.
TEST(Blends, FadeRectOnWideRowsKeepsTheFormula) {
  // Two blocks of 32 pixels and a remainder of 11.
  const int width = 75;
  // 37 is odd, so modulo 256 each byte of the row gets a value of its own, and a swapped channel
  // or shifted pixel shows.
  const auto value = [](int x, int ch) { return (x * 3 + ch) * 37 % 256; };
  for (const cl::TColor colour : {0x000000, 0xFFFFFF, 0x336699, 0x010203}) {
    for (int percent = 0; percent <= 100; ++percent) {
      auto bmp = Make24(width, 2, [&](int x, int) { return Rgb(value(x, 2), value(x, 1), value(x, 0)); });
      FadeRect(bmp.get(), {0, 0, width - 1, 0}, static_cast<std::uint8_t>(percent), colour);
      const double p = percent / 100.0;
      for (int x = 0; x < width; ++x) {
        int faded[3];  // blue, green, red
        for (int ch = 0; ch < 3; ++ch) {
          // A TColor keeps red in its low byte while ch counts from blue, so blue needs a shift of
          // 16 and red none.
          const int c = static_cast<int>(static_cast<std::uint32_t>(colour) >> (8 * (2 - ch)) & 0xFF);
          faded[ch] = static_cast<int>(std::nearbyint(value(x, ch) * p + c * (1 - p)));
        }
        ASSERT_EQ(PixelAt(*bmp, x, 0), Rgb(faded[2], faded[1], faded[0])) << percent << "% at " << x;
        ASSERT_EQ(PixelAt(*bmp, x, 1), Rgb(value(x, 2), value(x, 1), value(x, 0))) << "row below, " << x;
      }
    }
  }
}

TEST(Blends, FadeRectIsClosedAndClipped) {
  auto bmp = Make24(6, 5, Pattern);
  // Percent 0 replaces the pixels outright; clipping cuts columns -3 .. 40 to 0 .. 5, and both row
  // 2 and row 3 are filled.
  FadeRect(bmp.get(), {-3, 2, 40, 3}, 0, cl::clBtnFace);  // a system colour is looked up
  const cl::TColor face = cl::ColorToRGB(cl::clBtnFace);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(PixelAt(*bmp, x, y), y == 2 || y == 3 ? face : Pattern(x, y)) << x << "," << y;
  auto single = Make24(1, 1, [](int, int) { return 0; });
  FadeRect(single.get(), {0, 0, 0, 0}, 0, 0x123456);
  EXPECT_EQ(PixelAt(*single, 0, 0), 0x123456);
}

TEST(Blends, GreyscaleTruncates) {
  auto bmp = Make24(2, 1, [](int x, int) { return x ? Rgb(10, 20, 31) : Rgb(255, 255, 254); });
  MakeGreyscale24(bmp.get());
  EXPECT_EQ(PixelAt(*bmp, 0, 0), Grey(254));
  EXPECT_EQ(PixelAt(*bmp, 1, 0), Grey(20));
}

TEST(Blends, BlendBitmapByFactorFormulaAndKey) {
  // The factor is the destination's share: 200 * 0.6 + 100 * 0.4 = 160. Halves go to even, so 75.5
  // and 76.5 both end at 76.
  const struct {
    int s, d;
    double factor;
    int blended;
  } cases[] = {{100, 51, 0.5, 76}, {100, 53, 0.5, 76}, {100, 0, 0.0, 100}, {100, 0, 1.0, 0}, {200, 100, 0.4, 160}};
  for (const auto& c : cases) {
    auto src = Make24(1, 1, [&](int, int) { return Grey(c.s); });
    auto dst = Make24(1, 1, [&](int, int) { return Grey(c.d); });
    BlendBitmapByFactor(dst.get(), 0, 0, src.get(), {0, 0, 0, 0}, c.factor, 0xFF00FF);
    EXPECT_EQ(PixelAt(*dst, 0, 0), Grey(c.blended)) << c.s << "/" << c.d << " by " << c.factor;
  }
  auto src = Make24(2, 1, [](int x, int) { return x ? cl::clFuchsia : Grey(200); });
  auto keyed = Make24(2, 1, [](int, int) { return Grey(0); });
  BlendBitmapByFactor(keyed.get(), 0, 0, src.get(), {0, 0, 1, 0}, 0.0, cl::clFuchsia);
  EXPECT_EQ(PixelAt(*keyed, 0, 0), Grey(200));
  EXPECT_EQ(PixelAt(*keyed, 1, 0), Grey(0));
  // With its top byte set the key equals no 24-bit pixel, so nothing is left out and the fuchsia
  // is copied.
  BlendBitmapByFactor(keyed.get(), 0, 0, src.get(), {0, 0, 1, 0}, 0.0, static_cast<cl::TColor>(0xFFFF00FF));
  EXPECT_EQ(PixelAt(*keyed, 1, 0), cl::clFuchsia);
}

TEST(Blends, BlendBitmapByFactorPlacement) {
  // Factor 0 copies, so each destination pixel shows which source pixel reached it.
  const struct {
    const char* name;
    int x, y;
    cl::TRect src;
    int shiftX, shiftY;  // destination = source + shift
  } cases[] = {
      {"inside", 2, 1, {0, 0, 3, 2}, 2, 1},
      {"negative source origin", 0, 0, {-2, -1, 3, 2}, 2, 1},
      {"negative destination", -3, -2, {0, 0, 9, 9}, -3, -2},
      {"past both far edges", 5, 4, {0, 0, 30, 30}, 5, 4},
  };
  for (const auto& c : cases) {
    auto src = Make24(8, 6, Pattern);
    auto dst = Make24(7, 5, [](int, int) { return Grey(1); });
    BlendBitmapByFactor(dst.get(), c.x, c.y, src.get(), c.src, 0.0, static_cast<cl::TColor>(0xFF000000));
    // The source's valid part, edges included: an 8 x 6 bitmap ends at column 7 and row 5. The
    // destination's limits come from the loops below.
    const int l = std::max(c.src.left, 0), t = std::max(c.src.top, 0);
    const int r = std::min(c.src.right, 7), b = std::min(c.src.bottom, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) {
        const int sx = x - c.shiftX, sy = y - c.shiftY;
        const bool covered = sx >= l && sx <= r && sy >= t && sy <= b;
        EXPECT_EQ(PixelAt(*dst, x, y), covered ? Pattern(sx, sy) : Grey(1)) << c.name << " " << x << "," << y;
      }
  }
}

TEST(Blends, BlendToColorKeyed) {
  auto bmp = Make24(3, 1, [](int x, int) { return x == 0 ? Grey(101) : x == 1 ? cl::clFuchsia : Rgb(0, 255, 9); });
  BlendToColorKeyed(bmp.get(), Grey(0), cl::clFuchsia, 0.5);
  EXPECT_EQ(PixelAt(*bmp, 0, 0), Grey(50));
  EXPECT_EQ(PixelAt(*bmp, 1, 0), cl::clFuchsia);
  EXPECT_EQ(PixelAt(*bmp, 2, 0), Rgb(0, 128, 4));  // 127.5 -> 128, 4.5 -> 4
}

TEST(Blends, AlphaBlendRectClipsOnBothSides) {
  // Weight 0: the source lands at (3 parts in 255 short of) itself, so placement is visible.
  const auto near = [](cl::TColor s) {
    const auto f = [](int v) { return (v * 255 + 127) >> 8; };
    return Rgb(f(s & 0xFF), f(s >> 8 & 0xFF), f(s >> 16 & 0xFF));
  };
  // A source cut on the left or top starts further right or down in the destination: origin (-3,
  // -2) placed at (0, 0) first shows at (3, 2).
  const struct {
    const char* name;
    cl::TRect src;
    cl::TPoint pos;
    cl::TRect covered;   // in the destination
    int shiftX, shiftY;  // destination = source + shift
  } cases[] = {
      {"inside", {1, 1, 4, 3}, {2, 2}, {2, 2, 5, 4}, 1, 1},
      {"destination left of the bitmap", {0, 0, 8, 6}, {-5, 0}, {0, 0, 3, 6}, -5, 0},
      {"destination above the bitmap", {0, 0, 8, 6}, {1, -4}, {1, 0, 9, 2}, 1, -4},
      {"source origin left and above", {-3, -2, 4, 3}, {0, 0}, {3, 2, 7, 5}, 3, 2},
      {"past the far edges", {0, 0, 99, 99}, {6, 3}, {6, 3, 9, 6}, 6, 3},
      {"nothing left", {0, 0, 8, 6}, {9, 0}, {0, 0, 0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    auto src = Make24(8, 6, Pattern);
    auto dst = Make24(9, 6, [](int, int) { return Grey(3); });
    AlphaBlendRect(dst.get(), src.get(), 0x000000, c.src, c.pos);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) {
        const bool in = x >= c.covered.left && x < c.covered.right && y >= c.covered.top && y < c.covered.bottom;
        const cl::TColor expected = in ? near(Pattern(x - c.shiftX, y - c.shiftY)) : Grey(3);
        ASSERT_EQ(PixelAt(*dst, x, y), expected) << c.name << " " << x << "," << y;
      }
  }
}

TEST(Blends, AlphaBlendRectWeight) {
  auto src = Make24(2, 2, [](int, int) { return Grey(200); });
  auto dst = Make24(2, 2, [](int, int) { return Grey(100); });
  // Weight 128 is the destination's share: (200 * 127 + 100 * 128 + 127) >> 8 = 38327 >> 8 = 149.
  AlphaBlendRect(dst.get(), src.get(), 0x808080, {0, 0, 2, 2}, {0, 0});
  EXPECT_EQ(PixelAt(*dst, 1, 1), Grey(149));
}

TEST(Blends, CrossFade) {
  // Each channel is ((a - b) * weight + b * 256) >> 8, so 256 gives a in full and 255 falls just
  // short: 255 becomes 254.
  const struct {
    int a, b, weight, out;
  } cases[] = {{200, 10, 256, 200}, {200, 10, 0, 10}, {200, 11, 128, 105}, {0, 255, 1, 254}, {255, 0, 255, 254}};
  for (const auto& c : cases) {
    auto a = Make24(3, 2, [&](int, int) { return Grey(c.a); });
    auto b = Make24(3, 2, [&](int, int) { return Grey(c.b); });
    // The marked top byte must come through unchanged, as the fade writes the three colour
    // channels alone.
    auto out = Make32(3, 2, [](int, int) { return static_cast<cl::TColor>(0x7F000000); });
    CrossFadeBitmaps(out.get(), a.get(), b.get(), nullptr, static_cast<std::uint16_t>(c.weight));
    EXPECT_EQ(static_cast<std::uint32_t>(PixelAt(*out, 2, 1)), 0x7F000000u | static_cast<std::uint32_t>(Grey(c.out)))
        << c.a << "/" << c.b << " at " << c.weight;
  }
}

TEST(Blends, CrossFadeByMaskAndSizes) {
  auto a = Make24(4, 3, [](int, int) { return Rgb(200, 200, 200); });
  auto b = Make24(4, 3, [](int, int) { return Rgb(0, 0, 0); });
  auto mask = Make24(4, 3, [](int, int) { return Rgb(0, 128, 255); });
  auto out = Make32(4, 3, [](int, int) { return 0; });
  // With a mask each channel takes its weight from the mask's same channel and the 7 plays no
  // part: 200 * 128 >> 8 = 100, 200 * 255 >> 8 = 199.
  CrossFadeBitmaps(out.get(), a.get(), b.get(), mask.get(), 7);
  EXPECT_EQ(PixelAt(*out, 3, 2), Rgb(0, 100, 199));
  auto other = Make24(4, 2, [](int, int) { return 0; });
  auto untouched = Make32(4, 3, [](int, int) { return 0x010203; });
  CrossFadeBitmaps(untouched.get(), a.get(), other.get(), nullptr, 256);
  EXPECT_EQ(PixelAt(*untouched, 0, 0), 0x010203);
  auto small = Make32(2, 2, [](int, int) { return 0; });
  CrossFadeBitmaps(small.get(), a.get(), b.get(), nullptr, 256);  // stays inside the smaller output
  EXPECT_EQ(PixelAt(*small, 1, 1), Grey(200));
}

TEST(Blends, CrossFadeWideRowsWrapIn16Bits) {
  // Rows long enough for sixteen bytes at a time and a tail; weights past 256 wrap modulo 65536.
  const auto wrap = [](int a, int b, int w) {
    return (static_cast<std::uint16_t>((a - b) * w) + (b << 8)) % 65536 >> 8 & 0xFF;
  };
  for (int weight : {0, 77, 256, 300, 65535}) {
    for (bool masked : {false, true}) {
      auto a = Make24(13, 3, Pattern);
      auto b = Make24(13, 3, [](int x, int y) { return Pattern(y, x + 2); });
      auto mask = Make24(13, 3, [](int x, int y) { return Pattern(x + 7, y * 5); });
      auto out = Make32(13, 3, [](int, int) { return static_cast<cl::TColor>(0x5A000000); });
      CrossFadeBitmaps(out.get(), a.get(), b.get(), masked ? mask.get() : nullptr, static_cast<std::uint16_t>(weight));
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 13; ++x) {
          std::uint32_t expected = 0x5A000000u;
          for (int shift = 0; shift <= 16; shift += 8) {
            const auto ch = [&](cl::TColor c) {
              return static_cast<int>(static_cast<std::uint32_t>(c) >> shift & 0xFF);
            };
            // The mask replaces the weight, so the masked rounds expect the same picture whatever
            // the weight.
            const int w = masked ? ch(Pattern(x + 7, y * 5)) : weight;
            expected |= static_cast<std::uint32_t>(wrap(ch(Pattern(x, y)), ch(Pattern(y, x + 2)), w)) << shift;
          }
          ASSERT_EQ(static_cast<std::uint32_t>(PixelAt(*out, x, y)), expected)
              << "weight " << weight << (masked ? " masked" : "") << " at " << x << "," << y;
        }
    }
  }
}

TEST(Blends, TintByMask) {
  // The mask is the picture's share: (100 - 200) * 128 + 200 * 256 = 38400, which is 150 after the
  // shift; mask 0 leaves the pure colour.
  const struct {
    int c, m, colour, tinted;
  } cases[] = {{100, 255, 200, 100}, {100, 0, 200, 200}, {100, 128, 200, 150}, {255, 255, 0, 254}};
  for (const auto& c : cases) {
    auto bmp = Make24(2, 2, [&](int, int) { return Grey(c.c); });
    auto mask = Make24(2, 2, [&](int, int) { return Grey(c.m); });
    TintByMask(bmp.get(), mask.get(), Grey(c.colour));
    EXPECT_EQ(PixelAt(*bmp, 1, 0), Grey(c.tinted)) << c.c << " under " << c.m;
  }
  auto bmp = Make24(2, 2, [](int, int) { return Grey(9); });
  // One column wider than the bitmap: a mask of another size means no tint at all.
  auto mask = Make24(3, 2, [](int, int) { return 0; });
  TintByMask(bmp.get(), mask.get(), 0xFFFFFF);
  EXPECT_EQ(PixelAt(*bmp, 0, 0), Grey(9));
}

}  // namespace

}  // namespace skin::test
