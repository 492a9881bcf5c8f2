/*
 * Draws small generated pictures through DrawAlphaPicture, PngToIcon and ClearWhitePixels and
 * compares single pixels with values worked out in the test. Drawing tests go through an Easel,
 * whose canvas starts in one flat colour, so a pixel that was wrongly touched stands out. Icon
 * tests take the finished icon apart with IconParts and look at colour, alpha and mask separately.
 * Blended or stretched results are compared within a small tolerance, the others exactly.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "skin/data/PngDrawing.h"
#include "tests/skin/data/png/PngLoad.h"
#include "tests/skin/data/png/PngTestEncoder.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace painttest;

// Alpha goes into the top byte; the shift is done unsigned because an alpha of 128 or more reaches
// the sign bit, as in Argb(128, 0xFFFFFF), which is 0x80FFFFFF.
cl::TColor Argb(int a, cl::TColor rgb) {
  return static_cast<cl::TColor>(static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(rgb));
}
// Shifts 0, 8 and 16 select the colour channels and 24 the alpha.
int Channel(cl::TColor c, int shift) { return (static_cast<std::uint32_t>(c) >> shift) & 0xFF; }
// Compares the three colour channels one by one and ignores the top byte, so alpha needs a check
// of its own.
void ExpectNear(cl::TColor actual, cl::TColor expected, int tolerance, const char* what) {
  for (int shift : {0, 8, 16})
    EXPECT_LE(std::abs(Channel(actual, shift) - Channel(expected, shift)), tolerance)
        << what << std::hex << " got " << actual << " want " << expected;
}

constexpr cl::TColor kCanvas = 0x204060;
constexpr cl::TColor kInk = 0xF0C010;

// A canvas of kCanvas, a picture is drawn onto it, the result read back.
struct Easel {
  // Larger than the rectangles drawn in these tests, which leaves untouched pixels around them to
  // check.
  std::unique_ptr<cl::TBitmap> Target = Make24(16, 12, [](int, int) { return kCanvas; });
  void Draw(cl::TBitmap& picture, const cl::TRect& rect) { DrawAlphaPicture(picture, Target->Canvas(), rect); }
  cl::TColor At(int x, int y) { return PixelAt(*Target, x, y); }
};

TEST(DrawAlphaPicture, PlainFormatsIgnoreAlpha) {
  Easel easel;
  auto picture = Make24(4, 4, [](int x, int y) { return Pattern(x, y); });
  easel.Draw(*picture, {3, 2, 7, 6});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(easel.At(3 + x, 2 + y), Pattern(x, y)) << x << "," << y;
  // The right and bottom edges of a rectangle are exclusive: {3, 2, 7, 6} covers columns 3 to 6
  // and rows 2 to 5, so (7, 6) is already outside.
  EXPECT_EQ(easel.At(2, 2), kCanvas);
  EXPECT_EQ(easel.At(7, 6), kCanvas);
}

TEST(DrawAlphaPicture, OwnSizeBlendsOverTheCanvas) {
  Easel easel;
  // Column 0 transparent, column 1 opaque, column 2 half.
  auto picture = Make32(3, 2, [](int x, int) { return Argb(x == 0 ? 0 : x == 1 ? 255 : 128, kInk); });
  // The rectangle is 3 by 2 like the picture, so no scaling takes part.
  easel.Draw(*picture, {5, 4, 8, 6});
  for (int y = 4; y < 6; ++y) {
    EXPECT_EQ(easel.At(5, y), kCanvas) << "alpha 0 leaves the canvas";
    ExpectNear(easel.At(6, y), kInk, 1, "opaque");
    cl::TColor half = 0;
    // Averages each channel and puts it back in place: the low bytes 0x60 and 0x10 give 0x38, and
    // the whole colour becomes 0x888038. Alpha 128 of 255 is slightly more than half, which the
    // tolerance of 2 absorbs.
    for (int shift : {0, 8, 16}) half |= (Channel(kCanvas, shift) + Channel(kInk, shift)) / 2 << shift;
    ExpectNear(easel.At(7, y), half, 2, "half");
  }
  EXPECT_EQ(easel.At(8, 4), kCanvas);
  EXPECT_EQ(easel.At(5, 6), kCanvas);
}

TEST(DrawAlphaPicture, StretchingScalesColourAndAlphaSeparately) {
  Easel easel;
  // Left half transparent red, right half opaque ink: colour and alpha must land on the same pixels.
  auto picture = Make32(4, 2, [](int x, int) { return x < 2 ? Argb(0, 0x0000FF) : Argb(255, kInk); });
  // Doubles the picture, so its halves meet between columns 5 and 6; those two columns are left
  // out of the colour checks because stretching may mix the halves there.
  easel.Draw(*picture, {2, 2, 10, 6});
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 5; ++x) ExpectNear(easel.At(x, y), kCanvas, 2, "transparent half");
    for (int x = 7; x < 10; ++x) ExpectNear(easel.At(x, y), kInk, 2, "opaque half");
  }
  EXPECT_EQ(easel.At(10, 3), kCanvas);
  EXPECT_EQ(easel.At(5, 6), kCanvas);
}

// The colour and mask bitmaps of an icon, as 32-bit and 1-bit class-library bitmaps.
struct IconParts {
  cl::TBitmap Colour, Mask;
  // Uses the icon up: GetIconInfo hands out copies of both bitmaps, so the icon can be destroyed
  // here and the caller must not use it again.
  explicit IconParts(win::HICON icon) {
    win::ICONINFO info;
    EXPECT_TRUE(win::GetIconInfo(icon, &info));
    Colour.SetHandle(info.hbmColor);
    Mask.SetHandle(info.hbmMask);
    // Fixing the formats lets PixelAt see the alpha byte and lets MaskBit count on one bit per
    // pixel.
    Colour.SetPixelFormat(cl::pf32bit);
    Mask.SetPixelFormat(cl::pf1bit);
    win::DestroyIcon(icon);
  }
  // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1.
  int MaskBit(int x, int y) { return (static_cast<std::uint8_t*>(Mask.ScanLine(y))[x / 8] >> (7 - x % 8)) & 1; }
};

TEST(PngToIcon, AlphaPictureKeepsItsAlphaUnderABlackMask) {
  auto picture = Make32(5, 3, [](int x, int y) { return Argb(x * 60, Pattern(x, y)); });
  const win::HICON icon = PngToIcon(*picture, false);
  ASSERT_NE(icon, nullptr);
  IconParts parts(icon);
  ASSERT_EQ(parts.Colour.Width(), 5);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(PixelAt(parts.Colour, x, y), Argb(x * 60, Pattern(x, y))) << x << "," << y;
      EXPECT_EQ(parts.MaskBit(x, y), 0) << x << "," << y;
    }
}

TEST(PngToIcon, OtherPicturesTakeTheTopLeftColourAsKey) {
  // (0, 0) satisfies the condition, so the top left pixel has kCanvas and makes it the key colour.
  const auto colour = [](int x, int y) { return (x + y) % 3 == 0 ? kCanvas : Pattern(x, y); };
  auto picture = Make24(5, 4, colour);
  auto converted = Make24(5, 4, colour);
  converted->SetPixelFormat(cl::pf32bit);  // what the conversion gives the key pixels
  const win::HICON icon = PngToIcon(*picture, false);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(picture->PixelFormat(), cl::pf32bit) << "converted in place";
  IconParts parts(icon);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const bool key = colour(x, y) == kCanvas;
      // Key pixels keep the alpha that the format conversion gave them, while the others become
      // fully opaque.
      const int alpha = key ? Channel(PixelAt(*converted, x, y), 24) : 255;
      EXPECT_EQ(PixelAt(parts.Colour, x, y), Argb(alpha, colour(x, y))) << x << "," << y;
      EXPECT_EQ(parts.MaskBit(x, y), key ? 0 : 1) << x << "," << y;
    }
}

TEST(PngToIcon, ForcedKeyColourOverridesTheAlpha) {
  // Column 0 is the key and keeps its alpha of 7; the ink differs from the key, so its alpha of 10
  // is replaced by 255.
  auto picture = Make32(3, 3, [](int x, int) { return x == 0 ? Argb(7, kCanvas) : Argb(10, kInk); });
  IconParts parts(PngToIcon(*picture, true));
  EXPECT_EQ(PixelAt(parts.Colour, 0, 1), Argb(7, kCanvas));
  EXPECT_EQ(PixelAt(parts.Colour, 2, 1), Argb(255, kInk));
  EXPECT_EQ(parts.MaskBit(0, 1), 0);
  EXPECT_EQ(parts.MaskBit(2, 1), 1);
}

TEST(ClearWhitePixels, OnlyWhiteOfAnyAlphaBecomesTransparentBlack) {
  // The last three cases each lower one channel by one, so a test of fewer than three channels
  // would fail.
  const struct {
    cl::TColor In, Out;
  } cases[] = {
      {Argb(128, 0xFFFFFF), 0},
      {Argb(255, 0xFFFFFF), 0},
      {Argb(0, 0xFFFFFF), 0},
      {Argb(255, 0xFEFFFF), Argb(255, 0xFEFFFF)},
      {Argb(200, 0xFFFFFE), Argb(200, 0xFFFFFE)},
      {Argb(255, 0xFFFEFF), Argb(255, 0xFFFEFF)},
  };
  for (const auto& c : cases) {
    // Only column 1 holds the case; the columns beside it show that neighbours are left alone.
    auto bitmap = Make32(3, 2, [&](int x, int) { return x == 1 ? c.In : Argb(9, kInk); });
    ClearWhitePixels(bitmap.get());
    EXPECT_EQ(PixelAt(*bitmap, 1, 1), c.Out) << std::hex << c.In;
    EXPECT_EQ(PixelAt(*bitmap, 0, 1), Argb(9, kInk));
  }
  auto plain = Make24(3, 2, [](int, int) { return 0xFFFFFF; });
  ClearWhitePixels(plain.get());
  EXPECT_EQ(PixelAt(*plain, 1, 1), 0xFFFFFF) << "only 32-bit bitmaps change";
}

}  // namespace

}  // namespace skin::test
