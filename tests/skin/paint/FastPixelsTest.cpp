/*
 * Tests direct pixel access to 24-bit and 32-bit bitmaps, the weighted blend of one bitmap into
 * another, and the helpers that create bitmaps and copy single channels. An accessor must be
 * attached to a bitmap before its pixels are used, and the result of Attach tells whether that
 * worked. For a blend, the weight and both rectangles are set after attaching and before
 * BlendRect. Results are mostly read back through PixelAt, independently of the accessor under
 * test.
 */
#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "skin/paint/FastPixels.h"
#include "skin/paint/PaintBitmaps.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

TEST(FastPixels, AttachNeedsTwoByTwo) {
  struct Case {
    int w, h;
    bool attached;
  };
  const Case cases[] = {{1, 5, false}, {5, 1, false}, {2, 2, true}, {7, 3, true}};
  for (const auto& c : cases) {
    auto b24 = NewBitmap24(c.w, c.h);
    auto b32 = NewBitmap32(c.w, c.h);
    TacFast24 f24;
    // A stale width is planted so that a refused Attach must reset it to 0 and not merely leave it
    // alone.
    f24.Width = 99;
    TacFast32 f32;
    EXPECT_EQ(f24.Attach(b24.get()), c.attached) << c.w << "x" << c.h;
    EXPECT_EQ(f32.Attach(b32.get()), c.attached) << c.w << "x" << c.h;
    EXPECT_EQ(f24.Width, c.attached ? c.w : 0);
    EXPECT_EQ(f32.Height, c.attached ? c.h : 0);
  }
  TacFast24 f;
  f.Width = 5;
  // A null bitmap is an ordinary refusal with a false result, whereas a wrong pixel format throws.
  EXPECT_FALSE(f.Attach(nullptr));
  EXPECT_EQ(f.Width, 0);
}

TEST(FastPixels, WrongFormatFailsTheAssertion) {
  auto b32 = NewBitmap32(4, 4);
  auto b24 = NewBitmap24(4, 4);
  TacFast24 f24;
  TacFast32 f32;
  try {
    f24.Attach(b32.get());
    // FAIL records the failure and returns from the test, so the handler below sees only what
    // Attach throws.
    FAIL() << "no exception";
  } catch (const cl::EAssertionFailed& e) {
    EXPECT_STREQ(e.what(), "Bitmap format is not supported");
  }
  EXPECT_THROW(f32.Attach(b24.get()), cl::EAssertionFailed);
}

TEST(FastPixels, RowsAndBytesOfABottomUpBitmap) {
  auto bmp = Make24(5, 4, Pattern);
  TacFast24 f;
  ASSERT_TRUE(f.Attach(bmp.get()));
  // Rows of a bottom-up bitmap run backwards in memory: row 1 lies at a lower address than row 0,
  // so the step from one row to the next is negative.
  EXPECT_LT(f.RowDelta, 0);
  EXPECT_LT(f.Pixel(0, 1), f.Pixel(0, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(f.GetPixel(x, y), Pattern(x, y)) << x << "," << y;
}

TEST(FastPixels, AlphaTravelsInTheTopByte) {
  auto bmp = NewBitmap32(3, 3);
  TacFast32 f;
  ASSERT_TRUE(f.Attach(bmp.get()));
  f.SetPixel(1, 2, static_cast<cl::TColor>(0x80123456));
  // GetPixel drops the alpha that SetPixel stored, so the full value has to be read through
  // PixelAt.
  EXPECT_EQ(f.GetPixel(1, 2), 0x123456);
  EXPECT_EQ(static_cast<std::uint32_t>(PixelAt(*bmp, 1, 2)), 0x80123456u);
}

TEST(FastPixels, BlendRectFormula) {
  struct Case {
    int src, dst, weight, expected;
  };
  // The two weights add up to 255 but the sum is divided by 256, so even equal inputs can lose
  // one: (255 * 255 + 127) shr 8 = 254. The last row gives (17 * 191 + 230 * 64 + 127) shr 8 = 70.
  const Case cases[] = {
      {200, 100, 128, 149},  // (200 * 127 + 100 * 128 + 127) shr 8
      {255, 0, 0, 254},      // weight 0 falls just short of the source
      {0, 255, 255, 254},    // weight 255 just short of the destination
      {255, 255, 255, 254}, {17, 230, 64, 70},
  };
  for (const auto& c : cases) {
    auto src = Make24(3, 3, [&](int, int) { return Rgb(c.src, c.src, c.src); });
    auto dst = Make24(3, 3, [&](int, int) { return Rgb(c.dst, c.dst, c.dst); });
    TacFastSum24 f;
    ASSERT_TRUE(f.Attach(src.get(), dst.get()));
    f.Weight = static_cast<std::uint8_t>(c.weight);
    f.DstRect = {0, 0, 3, 3};
    f.SrcRect = {0, 0, 3, 3};
    f.BlendRect();
    EXPECT_EQ(PixelAt(*dst, 1, 1), Rgb(c.expected, c.expected, c.expected)) << c.src << " over " << c.dst;
  }
}

TEST(FastPixels, BlendRectAlignsBottomAndLeftAndStaysInside) {
  // Wide enough for the vector path and its tail; weight 0 shows where each source pixel went.
  auto src = Make24(40, 12, Pattern);
  auto dst = Make24(50, 20, [](int, int) { return Rgb(1, 2, 3); });
  TacFastSum24 f;
  ASSERT_TRUE(f.Attach(src.get(), dst.get()));
  // The accessor reports the area common to both bitmaps: the smaller width and the smaller
  // height.
  EXPECT_EQ(f.Width, 40);
  EXPECT_EQ(f.Height, 12);
  f.Weight = 0;
  f.DstRect = {5, 3, 36, 10};  // 31 x 7
  // The size comes from DstRect. Seven rows ending at source bottom 11 are rows 4 to 10, so
  // destination row 3 takes source row 4, and column 5 takes column 2. The absurd Top and Right
  // would break the result if they were used.
  f.SrcRect = {2, 99, 0, 11};  // only Left and Bottom count
  f.BlendRect();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 50; ++x) {
      const bool inside = x >= 5 && x < 36 && y >= 3 && y < 10;
      cl::TColor expected = Rgb(1, 2, 3);
      if (inside) {
        const cl::TColor s = Pattern(x - 3, y + 1);
        // At weight 0 a channel up to 127 comes through unchanged and a higher one loses 1: 127
        // stays 127, 128 becomes 127.
        const auto near = [](int v) { return (v * 255 + 127) >> 8; };
        expected = Rgb(near(s & 0xFF), near(s >> 8 & 0xFF), near(s >> 16 & 0xFF));
      }
      ASSERT_EQ(PixelAt(*dst, x, y), expected) << x << "," << y;
    }
}

TEST(FastPixels, BlendRectWithinOneBitmapReadsBeforeItWrites) {
  // One pixel to the right over itself: walking from the right end, every source byte is read
  // before the blend reaches it, so the row moves instead of smearing its first pixel.
  auto bmp = Make24(6, 2, Pattern);
  TacFastSum24 f;
  ASSERT_TRUE(f.Attach(bmp.get(), bmp.get()));
  f.Weight = 0;
  f.DstRect = {1, 0, 6, 2};
  f.SrcRect = {0, 0, 5, 2};
  f.BlendRect();
  const auto near = [](cl::TColor s) {
    const auto g = [](int v) { return (v * 255 + 127) >> 8; };
    return Rgb(g(s & 0xFF), g(s >> 8 & 0xFF), g(s >> 16 & 0xFF));
  };
  for (int y = 0; y < 2; ++y) {
    // Column 0 lies outside DstRect and must keep its exact value, without even the rounding loss
    // of the blend.
    EXPECT_EQ(PixelAt(*bmp, 0, y), Pattern(0, y));
    for (int x = 1; x < 6; ++x) EXPECT_EQ(PixelAt(*bmp, x, y), near(Pattern(x - 1, y))) << x << "," << y;
  }
}

TEST(FastPixels, SumNeedsBothBitmaps) {
  auto big = NewBitmap24(4, 4);
  auto thin = NewBitmap24(1, 4);
  TacFastSum24 f;
  // Either bitmap can cause the refusal: here the destination is one pixel wide, below it the
  // source is null.
  EXPECT_FALSE(f.Attach(big.get(), thin.get()));
  EXPECT_FALSE(f.Attach(nullptr, big.get()));
}

TEST(PaintBitmaps, NewBitmapLikeTakesSizeAndFormatOnly) {
  auto original = Make32(10, 20, [](int, int) { return static_cast<cl::TColor>(0xFF00FF00); });
  auto like = NewBitmapLike(*original);
  EXPECT_EQ(like->PixelFormat(), cl::pf32bit);
  EXPECT_EQ(like->Width(), 10);
  EXPECT_EQ(like->Height(), 20);
  // The original is filled with opaque green, so a zero pixel proves that its contents were not
  // copied.
  EXPECT_EQ(PixelAt(*like, 3, 3), 0);
  auto b24 = NewBitmap24(3, 7);
  EXPECT_EQ(b24->PixelFormat(), cl::pf24bit);
  EXPECT_EQ(b24->HandleType(), cl::bmDIB);
}

TEST(PaintBitmaps, CopyByteChannelBothWays) {
  // The additions reach at most 5 + 32 = 37, so the low byte stays below 0x6A and never carries
  // into green or alpha.
  auto wide = Make32(6, 3, [](int x, int y) { return static_cast<cl::TColor>(0x11223344 + x + y * 16); });
  auto narrow = std::make_unique<cl::TBitmap>();
  narrow->SetPixelFormat(cl::pf8bit);
  narrow->SetSize(6, 3);
  // The last argument is the direction: 1 copies from the 32-bit bitmap to the 8-bit one, 0 copies
  // back.
  CopyByteChannel(wide.get(), narrow.get(), 3, 1);  // alpha out
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(static_cast<std::uint8_t*>(narrow->ScanLine(y))[x], 0x11);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x)
      static_cast<std::uint8_t*>(narrow->ScanLine(y))[x] = static_cast<std::uint8_t>(x * 40 + y);
  CopyByteChannel(wide.get(), narrow.get(), 1, 0);  // into green
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) {
      const auto p = static_cast<std::uint32_t>(PixelAt(*wide, x, y));
      EXPECT_EQ(p >> 8 & 0xFF, static_cast<std::uint32_t>(x * 40 + y));
      // The mask leaves out green, so this checks that the other three channels survived the
      // write.
      EXPECT_EQ(p & 0xFFFF00FFu, (0x11223344u + x + y * 16) & 0xFFFF00FFu);
    }
}

TEST(PaintBitmaps, CopyByteChannelKeepsToTheSmallerBitmap) {
  auto wide = Make32(9, 5, [](int, int) { return 0; });
  auto narrow = std::make_unique<cl::TBitmap>();
  narrow->SetPixelFormat(cl::pf8bit);
  narrow->SetSize(2, 2);
  std::fill_n(static_cast<std::uint8_t*>(narrow->ScanLine(0)), 2, 0xAB);
  CopyByteChannel(wide.get(), narrow.get(), 0, 0);  // under ASan a stray read shows
  // Channel 0 is the first byte of a pixel in memory, which is blue. A TColor holds blue in bits
  // 16 to 23, hence the shift.
  EXPECT_EQ(PixelAt(*wide, 1, 0), 0x000000AB << 16);
  EXPECT_EQ(PixelAt(*wide, 2, 0), 0);
  CopyByteChannel(wide.get(), narrow.get(), 4, 0);  // no such channel
  EXPECT_EQ(PixelAt(*wide, 0, 1), 0);
}

}  // namespace

}  // namespace skin::test
