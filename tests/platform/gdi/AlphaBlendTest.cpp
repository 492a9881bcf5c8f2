/*
 * Checks AlphaBlend against results worked out by hand and, for clipping and scaling, against
 * StretchBlt. One table of pixels and blend settings feeds two tests: one fills a whole row with a
 * single case, the other mixes cases within a row. A table of rectangles then pushes the blit over
 * the edges of source and destination. Source pixels are written straight into the bitmap's
 * memory, since a COLORREF carries no alpha.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win {
namespace {

using test::TestCanvas;

// AC_SRC_OVER is 0, so passing it as the format means that the source's own alpha is not used and
// the constant alone sets the strength.
BLENDFUNCTION Blend(BYTE constantAlpha, BYTE format) {
  BLENDFUNCTION b;
  b.BlendOp = AC_SRC_OVER;
  b.SourceConstantAlpha = constantAlpha;
  b.AlphaFormat = format;
  return b;
}

// The expected value is the full 32-bit pixel, alpha included; the 24-bit runs compare just its
// lower three bytes.
struct BlendCase {
  const char* name;
  std::uint32_t source, destination;
  BYTE constantAlpha, format;
  std::uint32_t expected;
};

// Pixels as 0xAARRGGBB. Each product of two bytes is divided by 255 and rounded.
const BlendCase kBlendCases[] = {
    // 0x40 + 200 * 127 / 255 (99.6) = 164; alpha 128 + 255 * 127 / 255 = 255.
    {"half transparent", 0x80404040, 0xFFC8C8C8, 255, AC_SRC_ALPHA, 0xFFA4A4A4},
    {"fully transparent", 0x00000000, 0x12345678, 255, AC_SRC_ALPHA, 0x12345678},
    {"opaque", 0xFF102030, 0x12345678, 255, AC_SRC_ALPHA, 0xFF102030},
    // The constant scales the whole premultiplied pixel first: white becomes 0x80808080.
    {"opaque at half strength", 0xFFFFFFFF, 0xFF000000, 128, AC_SRC_ALPHA, 0xFF808080},
    {"no strength", 0xFF102030, 0x12345678, 0, AC_SRC_ALPHA, 0x12345678},
    // Colours above their alpha are not premultiplied; the sums stop at 255 instead of spilling.
    {"overbright source", 0x10FFFFFF, 0x00808080, 255, AC_SRC_ALPHA, 0x10FFFFFF},
    // Without per-pixel alpha: (s * 128 + d * 127) / 255 per channel.
    {"constant half", 0x00FF0000, 0x000000FF, 128, AC_SRC_OVER, 0x0080007F},
    // (128 * 64 + 64 * 191) / 255 = 80.06; 200 * 64 / 255 = 50.2; 100 * 64 / 255 = 25.1; 50 * 64 / 255 = 12.55.
    {"constant quarter", 0x80C86432, 0x40000000, 64, AC_SRC_OVER, 0x5032190D},
};

// Rows of nine pixels: groups of four take the vector path, the ninth the single-pixel one.
TEST(AlphaBlend, BlendsPixelsByTheTable) {
  for (const int dstBits : {24, 32})
    for (const BlendCase& c : kBlendCases) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << dstBits << " bits");
      TestCanvas source(9, 1, 32), target(9, 1, dstBits);
      for (int x = 0; x < 9; ++x) {
        static_cast<std::uint32_t*>(source.Bits())[x] = c.source;
        // The target may have three bytes per pixel, so it cannot be filled through a 32-bit
        // pointer as the source is.
        gdi::WritePixel(target.View(), x, 0, c.destination);
      }
      EXPECT_TRUE(AlphaBlend(target.Dc(), 0, 0, 9, 1, source.Dc(), 0, 0, 9, 1, Blend(c.constantAlpha, c.format)));
      // A 24-bit destination has no alpha to keep: colours come out as over an alpha of 0.
      const std::uint32_t mask = dstBits == 32 ? 0xFFFFFFFF : 0x00FFFFFF;
      for (int x = 0; x < 9; ++x) EXPECT_EQ(target.Raw(x, 0) & mask, c.expected & mask) << "pixel " << x;
    }
}

// A blend that decides for a group of four from one of its pixels would pass the uniform rows
// above; here neighbours differ in alpha.
TEST(AlphaBlend, MixedPixelsInOneGroupBlendEachOnItsOwn) {
  std::vector<const BlendCase*> full;
  // One call takes one BLENDFUNCTION, so only the cases that share full strength and per-pixel
  // alpha can stand in the same row. The table has four of them, which makes a row of eight
  // pixels.
  for (const BlendCase& c : kBlendCases)
    if (c.constantAlpha == 255 && c.format == AC_SRC_ALPHA) full.push_back(&c);
  const int n = static_cast<int>(full.size());
  TestCanvas source(n * 2, 1, 32), target(n * 2, 1, 32);
  for (int x = 0; x < n * 2; ++x) {
    // With n = 4 the first round takes cases 0, 1, 2, 3 and the second 1, 2, 3, 0: pixel 4 gives
    // (4 + 1) % 4 = 1. Each case thus meets two different positions in a group.
    const BlendCase& c = *full[(x + x / n) % n];  // the second round in another order
    static_cast<std::uint32_t*>(source.Bits())[x] = c.source;
    gdi::WritePixel(target.View(), x, 0, c.destination);
  }
  AlphaBlend(target.Dc(), 0, 0, n * 2, 1, source.Dc(), 0, 0, n * 2, 1, Blend(255, AC_SRC_ALPHA));
  for (int x = 0; x < n * 2; ++x)
    EXPECT_EQ(target.Raw(x, 0), full[(x + x / n) % n]->expected) << full[(x + x / n) % n]->name;
}

// The target starts in a known colour, and its first pixel is read after the refusals to show that
// they drew nothing.
TEST(AlphaBlend, RefusesWhatItCannotDo) {
  TestCanvas source(2, 2, 32), rgb(2, 2, 24), target(2, 2, 32, true, RGB(1, 2, 3));
  BLENDFUNCTION otherOp = Blend(255, AC_SRC_ALPHA);
  otherOp.BlendOp = 1;
  EXPECT_FALSE(AlphaBlend(target.Dc(), 0, 0, 2, 2, source.Dc(), 0, 0, 2, 2, otherOp));
  EXPECT_FALSE(AlphaBlend(target.Dc(), 0, 0, 2, 2, source.Dc(), 0, 0, 2, 2, Blend(255, 0x02)));
  EXPECT_FALSE(AlphaBlend(target.Dc(), 0, 0, 2, 2, rgb.Dc(), 0, 0, 2, 2, Blend(255, AC_SRC_ALPHA)))
      << "per-pixel alpha needs a 32-bit source";
  // Negative extents mirror the picture in StretchBlt, but are refused here for the destination
  // and, in the next call, for the source.
  EXPECT_FALSE(AlphaBlend(target.Dc(), 2, 0, -2, 2, source.Dc(), 0, 0, 2, 2, Blend(255, AC_SRC_ALPHA)));
  EXPECT_FALSE(AlphaBlend(target.Dc(), 0, 0, 2, 2, source.Dc(), 0, 2, 2, -2, Blend(255, AC_SRC_ALPHA)));
  EXPECT_FALSE(AlphaBlend(target.Dc(), 0, 0, 2, 2, nullptr, 0, 0, 2, 2, Blend(255, AC_SRC_ALPHA)));
  EXPECT_EQ(target.At(0, 0), RGB(1, 2, 3));
  // The same 24-bit source is accepted once no per-pixel alpha is asked for.
  EXPECT_TRUE(AlphaBlend(target.Dc(), 0, 0, 2, 2, rgb.Dc(), 0, 0, 2, 2, Blend(100, AC_SRC_OVER)));
}

struct ClipCase {
  const char* name;
  int x, y, w, h, sx, sy, sw, sh;
};

// Destination 7 x 6, source 5 x 4, each case against another edge, scaled or not.
const ClipCase kClipCases[] = {
    {"inside", 1, 1, 3, 2, 1, 1, 3, 2},
    {"destination left and top", -2, -1, 6, 4, 0, 0, 3, 2},
    {"destination right and bottom", 4, 3, 6, 6, 1, 1, 3, 3},
    {"source left and top", 0, 0, 6, 6, -1, -2, 3, 3},
    {"source right and bottom", 0, 0, 7, 6, 3, 2, 4, 4},
    {"reduced past every edge", -1, -1, 9, 8, -2, -2, 9, 8},
    {"wholly outside", 7, 0, 2, 2, 0, 0, 2, 2},
};

// Blending opaque pixels at full strength is a plain copy, so StretchBlt with SRCCOPY must give
// the same colours and can serve as the reference for clipping and scaling.
TEST(AlphaBlend, IsClippedLikeStretchBltAtEveryEdge) {
  for (const int mode : {COLORONCOLOR, HALFTONE})
    for (const int dstBits : {24, 32})
      for (const ClipCase& c : kClipCases) {
        SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode << ", " << dstBits << " bits");
        TestCanvas source(5, 4, 32);
        auto* pixels = static_cast<std::uint32_t*>(source.Bits());
        // The 20 pixels all differ, so a shift by one pixel shows up. No channel leaves its byte:
        // at i = 19 red is 228 and green 29. The alpha of 0xFF keeps the blend a copy.
        for (int i = 0; i < 20; ++i) pixels[i] = 0xFF000000u | (i * 12u) << 16 | (200u - i * 9u) << 8 | 77u;
        TestCanvas blended(7, 6, dstBits, false, RGB(1, 1, 1)), stretched(7, 6, dstBits, false, RGB(1, 1, 1));
        // Both destinations get the same stretch mode, otherwise the scaled cases could differ for
        // a reason other than clipping.
        SetStretchBltMode(blended.Dc(), mode);
        SetStretchBltMode(stretched.Dc(), mode);
        // Success is required even for the rectangle wholly outside, where nothing is drawn.
        ASSERT_TRUE(AlphaBlend(blended.Dc(), c.x, c.y, c.w, c.h, source.Dc(), c.sx, c.sy, c.sw, c.sh,
                               Blend(255, AC_SRC_ALPHA)));
        StretchBlt(stretched.Dc(), c.x, c.y, c.w, c.h, source.Dc(), c.sx, c.sy, c.sw, c.sh, SRCCOPY);
        for (int y = 0; y < 6; ++y)
          for (int x = 0; x < 7; ++x) ASSERT_EQ(blended.At(x, y), stretched.At(x, y)) << x << "," << y;
      }
}

// Halftone stretching from two pixels to four places the centre of target pixel 1 a quarter of the
// way from the first source pixel to the second. Alpha is interpolated along with the colours:
// 0xFF / 4 rounds to 0x40 and 0x80 / 4 is 0x20.
TEST(AlphaBlend, ScalesPremultipliedPixelsBeforeBlending) {
  TestCanvas source(2, 1, 32);
  auto* pixels = static_cast<std::uint32_t*>(source.Bits());
  pixels[0] = 0x00000000;
  pixels[1] = 0xFF808080;
  TestCanvas target(4, 1, 32);
  for (int i = 0; i < 4; ++i) static_cast<std::uint32_t*>(target.Bits())[i] = 0xFFFFFFFF;
  SetStretchBltMode(target.Dc(), HALFTONE);
  AlphaBlend(target.Dc(), 0, 0, 4, 1, source.Dc(), 0, 0, 2, 1, Blend(255, AC_SRC_ALPHA));
  // Pixel 1 is a quarter of the opaque grey: 0x40202020, over white 0x20 + 255 * 191 / 255.
  EXPECT_EQ(target.Raw(0, 0), 0xFFFFFFFFu);
  // 0x20 + 191 = 223, or 0xDF. The outer pixels lie beyond the source centres, so they take the
  // end pixels unmixed: white shows through at 0 and the grey covers it at 3.
  EXPECT_EQ(target.Raw(1, 0), 0xFFDFDFDFu);
  EXPECT_EQ(target.Raw(3, 0), 0xFF808080u);
}

}  // namespace
}  // namespace win
