/*
 * Draws small 32-bit pictures over 24-bit ones with BlendImage32 and compares the pixels with
 * values worked out by hand or by repeating the formula ((s - d) * a + d * 256) >> 8 per channel.
 * Each case fills its bitmaps through a function of x and y, makes one call and reads the
 * destination back with PixelAt. The cache reference decides what happens to fuchsia pixels, and
 * the last argument adds the mirrored rows below. Destinations are built anew per case, since a
 * blend changes them.
 */
#include <gtest/gtest.h>

#include "classlib/graphics/Colors.h"
#include "skin/paint/BlendImage32.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

// The alpha byte is 0, so where fuchsia counts as an ordinary pixel it leaves the destination as
// it was.
constexpr cl::TColor kKey = 0x00FF00FF;

cl::TColor Argb(int a, cl::TColor rgb) {
  // The shift is done unsigned because an alpha of 128 or more reaches the sign bit; rgb must have
  // a zero top byte, or its bits would mix into the alpha.
  return static_cast<cl::TColor>(static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(rgb));
}

TEST(BlendImage32, AlphaAndTransparency) {
  const struct {
    int s, d, alpha, transparency, out;
  } cases[] = {
      {200, 100, 255, 0, 199},                              // (100 * 255 + 100 * 256) shr 8
      {200, 100, 0, 0, 100},     {200, 100, 200, 50, 139},  // alpha 100: (100 * 100 + 25600) shr 8
      {200, 100, 255, 100, 100},                            // fully transparent
      {0, 255, 255, 0, 0},
  };
  // The last case shows the truncation at its limit: (0 - 255) * 255 + 255 * 256 = 255, which
  // shifts down to 0.
  for (const auto& c : cases) {
    auto src = Make32(2, 2, [&](int, int) { return Argb(c.alpha, Grey(c.s)); });
    auto dst = Make24(2, 2, [&](int, int) { return Grey(c.d); });
    BlendImage32({0, 0, 2, 2}, {0, 0, 2, 2}, dst.get(), src.get(), EmptyCacheRef, false, cl::clNone, c.transparency,
                 false);
    EXPECT_EQ(PixelAt(*dst, 1, 1), Grey(c.out)) << c.s << " a" << c.alpha << " t" << c.transparency;
  }
}

TEST(BlendImage32, WideRowsFollowTheFormulaEverywhere) {
  // Rows long enough for the four-pixel steps and their tail, every alpha value on the way.
  const auto source = [](int x, int y) { return Argb((x * 11 + y * 3) & 0xFF, Pattern(x, y)); };
  const auto below = [](int x, int y) { return Pattern(y + 5, x * 3); };
  for (int transparency : {0, 37, 100}) {
    // 23 pixels make five steps of four and a tail of three; the larger destination keeps row 0
    // and columns 0 and 24 outside the rectangle, where a stray write would show.
    auto src = Make32(23, 5, source);
    auto dst = Make24(25, 6, below);
    BlendImage32({1, 1, 24, 6}, {0, 0, 23, 5}, dst.get(), src.get(), EmptyCacheRef, false, cl::clNone, transparency,
                 false);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 25; ++x) {
        cl::TColor expected = below(x, y);
        if (x >= 1 && x < 24 && y >= 1) {
          const auto s = static_cast<std::uint32_t>(source(x - 1, y - 1));
          // Transparency thins the alpha first, with truncation: 254 at 37 gives 254 * 63 / 100 =
          // 160.
          const int a = static_cast<int>(s >> 24) * (100 - transparency) / 100;
          const auto d = static_cast<std::uint32_t>(below(x, y));
          expected = 0;
          for (int shift = 0; shift <= 16; shift += 8) {
            const int sc = static_cast<int>(s >> shift & 0xFF), dc = static_cast<int>(d >> shift & 0xFF);
            // The difference may be negative, but with a at most 255 the sum stays at or above 0,
            // so the shift gives a plain byte that does not disturb the other channels.
            expected |= (((sc - dc) * a + dc * 256) >> 8) << shift;
          }
        }
        ASSERT_EQ(PixelAt(*dst, x, y), expected) << "transparency " << transparency << " at " << x << "," << y;
      }
  }
}

TEST(BlendImage32, KeyPixelsAndTheParentBackground) {
  // Key pixels at columns 0 .. 2, an opaque grey at column 3.
  auto src = Make32(4, 1, [](int x, int) { return x == 3 ? Argb(255, Grey(9)) : kKey; });
  // Columns 0 .. 5 and rows 0 .. 2 exist here; with offsets (1, 2) the key pixel at column x takes
  // the parent's pixel (x + 1, 2).
  auto parent = Make24(6, 3, Pattern);
  const struct {
    const char* name;
    CacheRef ci;
    bool update;
    cl::TColor expected[4];
  } cases[] = {
      // Not ready: fuchsia is blended like any pixel, by its alpha of 0.
      {"not ready", EmptyCacheRef, true, {Grey(50), Grey(50), Grey(50), Grey(9)}},
      {"ready: key left out", MakeCacheRef(parent.get(), 1, 2), false, {Grey(50), Grey(50), Grey(50), Grey(9)}},
      {"ready and updated",
       MakeCacheRef(parent.get(), 1, 2),
       true,
       {Pattern(1, 2), Pattern(2, 2), Pattern(3, 2), Grey(9)}},
      // Column 2 + 4 lies past the parent's right edge: that key pixel stays, the row goes on.
      {"past the parent's edge",
       MakeCacheRef(parent.get(), 4, 2),
       true,
       {Pattern(4, 2), Pattern(5, 2), Grey(50), Grey(9)}},
      {"above the parent", MakeCacheRef(parent.get(), 0, -1), true, {Grey(50), Grey(50), Grey(50), Grey(9)}},
  };
  for (const auto& c : cases) {
    auto dst = Make24(4, 1, [](int, int) { return Grey(50); });
    BlendImage32({0, 0, 4, 1}, {0, 0, 4, 1}, dst.get(), src.get(), c.ci, c.update, cl::clNone, 0, false);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(*dst, x, 0), c.expected[x]) << c.name << " " << x;
  }
  // An opaque fuchsia is no key pixel when nothing is ready: it is drawn.
  auto opaque = Make32(2, 2, [](int, int) { return Argb(255, cl::clFuchsia); });
  auto dst = Make24(2, 2, [](int, int) { return 0; });
  BlendImage32({0, 0, 2, 2}, {0, 0, 2, 2}, dst.get(), opaque.get(), EmptyCacheRef, true, cl::clNone, 0, false);
  EXPECT_EQ(PixelAt(*dst, 1, 1), Rgb(254, 0, 254));
}

TEST(BlendImage32, RecolouringLeavesThePictureAlone) {
  auto src = Make32(2, 2, [](int x, int) { return x ? kKey : Argb(255, Rgb(30, 60, 91)); });
  auto dst = Make24(2, 2, [](int, int) { return Grey(0); });
  BlendImage32({0, 0, 2, 2}, {0, 0, 2, 2}, dst.get(), src.get(), MakeCacheRef(dst.get(), 0, 0), false, Rgb(255, 128, 3),
               0, false);
  // grey 60; red 60, green 60 * 128 / 255 = 30.1, blue 0.7 -> 1; then blended at alpha 255.
  EXPECT_EQ(PixelAt(*dst, 0, 0), Rgb(59, 29, 0));
  // The colour and the alpha of the source must both survive, so recolouring may not write into
  // the picture it reads.
  EXPECT_EQ(static_cast<std::uint32_t>(PixelAt(*src, 0, 0)), static_cast<std::uint32_t>(Argb(255, Rgb(30, 60, 91))));
}

TEST(BlendImage32, ClippingMovesBothStarts) {
  auto src = Make32(6, 4, [](int x, int y) { return Argb(255, Pattern(x, y)); });
  const auto near = [](cl::TColor s) {
    const auto f = [](int v) { return (v * 255) >> 8; };  // over black at alpha 255
    return Rgb(f(s & 0xFF), f(s >> 8 & 0xFF), f(s >> 16 & 0xFF));
  };
  // Cutting a negative edge off one rectangle moves the start of the other by the same amount: a
  // source origin of (-1, -2) puts source pixel (0, 0) at destination (1, 2).
  const struct {
    const char* name;
    cl::TRect dst, src, covered;
    int shiftX, shiftY;
  } cases[] = {
      {"negative destination", {-2, -1, 4, 3}, {0, 0, 6, 4}, {0, 0, 4, 3}, -2, -1},
      {"negative source", {0, 0, 5, 5}, {-1, -2, 6, 4}, {1, 2, 5, 5}, 1, 2},
      {"past the far edges", {3, 2, 13, 12}, {0, 0, 10, 10}, {3, 2, 5, 4}, 3, 2},
  };
  for (const auto& c : cases) {
    auto dst = Make24(5, 4, [](int, int) { return 0; });
    BlendImage32(c.dst, c.src, dst.get(), src.get(), EmptyCacheRef, false, cl::clNone, 0, false);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        const bool in = x >= c.covered.left && x < c.covered.right && y >= c.covered.top && y < c.covered.bottom;
        EXPECT_EQ(PixelAt(*dst, x, y), in ? near(Pattern(x - c.shiftX, y - c.shiftY)) : 0)
            << c.name << " " << x << "," << y;
      }
  }
}

TEST(BlendImage32, ReflectionFadesBelow) {
  // A 3-row rectangle of an 8-row picture: the mirror starts at the rectangle's next-to-last row.
  auto src = Make32(1, 8, [](int, int y) { return Argb(255, Grey(30 * y)); });
  auto dst = Make24(1, 10, [](int, int) { return 0; });
  BlendImage32({0, 0, 1, 3}, {0, 2, 1, 5}, dst.get(), src.get(), EmptyCacheRef, false, cl::clNone, 0, true);
  // Alpha 255 thins to 85, then fades by 63 a row: 85, 85 * 192 / 255 = 64 ...
  EXPECT_EQ(PixelAt(*dst, 0, 3), 0);                   // the row right below is skipped
  EXPECT_EQ(PixelAt(*dst, 0, 4), Grey(90 * 85 >> 8));  // source row 3
  EXPECT_EQ(PixelAt(*dst, 0, 5), Grey(60 * 64 >> 8));  // source row 2, the rectangle's top
  // Source row 1 is 30 and at alpha 85 * 129 / 255 = 43 would show as 5, so a mirror running past
  // the rectangle's top would be caught.
  EXPECT_EQ(PixelAt(*dst, 0, 6), 0);                   // nothing from above the rectangle
}

TEST(BlendImage32, ReflectionOfAOneRowPicture) {
  auto src = Make32(3, 1, [](int, int) { return Argb(255, 0xFFFFFF); });
  auto dst = Make24(3, 4, [](int, int) { return 0; });
  // One row has no next-to-last row to mirror, so row 2, where a reflection would begin, stays
  // black.
  BlendImage32({0, 0, 3, 1}, {0, 0, 3, 1}, dst.get(), src.get(), EmptyCacheRef, false, cl::clNone, 0, true);
  EXPECT_EQ(PixelAt(*dst, 0, 0), Grey(254));
  EXPECT_EQ(PixelAt(*dst, 0, 2), 0);
}

}  // namespace

}  // namespace skin::test
