/*
 * Pins down which source pixel or filtered value StretchBlt puts in a destination pixel, and which
 * pixels it must leave alone. Most cases are one pixel high or wide: a table row gives start and
 * signed extent on both sides, Line turns it into a horizontal or vertical blit, and the result is
 * read back as letters or grey values. The stretch mode is set on the destination DC before the
 * blit, because it chooses between nearest-pixel sampling and the tent filter. Targets are usually
 * prefilled with kUntouched, so a stray write shows up. Later tests cover raster operations,
 * monochrome sources, clipping, overlap and extreme extents.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win {
namespace {

using test::TestCanvas;

// Must differ from every colour a case draws, or a written pixel would pass for an untouched one.
// The letters cannot collide with it, since their blue is 40.
constexpr COLORREF kUntouched = RGB(1, 1, 1);

// Letters stand for distinct colours, '.' for a pixel the blit must not touch.
COLORREF Letter(char c) { return c == '.' ? kUntouched : RGB((c - 'A') * 30 + 5, 250 - (c - 'A') * 20, 40); }

// A line of pixels along one axis of a canvas, so that every case runs horizontally and vertically.
struct Line {
  bool vertical;
  COLORREF Get(const TestCanvas& canvas, int i) const { return vertical ? canvas.At(0, i) : canvas.At(i, 0); }
  void Set(TestCanvas& canvas, int i, COLORREF c) const {
    vertical ? SetPixel(canvas.Dc(), 0, i, c) : SetPixel(canvas.Dc(), i, 0, c);
  }
  // Turns the first n pixels back into letters, so that a failure shows the whole line at once. A
  // colour that is neither a letter nor kUntouched, such as a blend of two letters, reads as '?'.
  std::string Read(const TestCanvas& canvas, int n) const {
    std::string s;
    for (int i = 0; i < n; ++i) {
      const COLORREF c = Get(canvas, i);
      char found = '?';
      for (char l = 'A'; l <= 'Z'; ++l)
        if (Letter(l) == c) found = l;
      s += c == kUntouched ? '.' : found;
    }
    return s;
  }
  // Scales along the line only: across it both rectangles start at 0 and are 1 pixel thick. The
  // start and extent go through unchanged, so negative, zero and outlying values reach StretchBlt
  // as the case states them.
  BOOL Stretch(const TestCanvas& dst, int d, int dn, const TestCanvas& src, int s, int sn, DWORD rop = SRCCOPY) const {
    return vertical ? StretchBlt(dst.Dc(), 0, d, 1, dn, src.Dc(), 0, s, 1, sn, rop)
                    : StretchBlt(dst.Dc(), d, 0, dn, 1, src.Dc(), s, 0, sn, 1, rop);
  }
};

// A destination pixel takes the source pixel under its centre, (2i + 1) * sn / (2 * dn) rounded
// down. Three to five gives 0.3, 0.9, 1.5, 2.1 and 2.7, hence AABCC; eight to four gives 1, 3, 5
// and 7, hence BDFH. A negative extent runs down from the start pixel, which is itself included: d
// = 3 with dn = -4 covers pixels 3, 2, 1 and 0.
struct NearestCase {
  const char* name;
  int d, dn, s, sn;
  const char* expected;  // the 10 destination pixels
};

// Source "ABCDEFGH" (8 pixels), destination 10 pixels.
const NearestCase kNearestCases[] = {
    {"same size", 1, 4, 2, 4, ".CDEF....."},
    {"enlarged twice", 0, 8, 0, 4, "AABBCCDD.."},
    {"reduced by half", 0, 4, 0, 8, "BDFH......"},
    {"three to five", 0, 5, 0, 3, "AABCC....."},
    {"mirrored by the destination", 3, -4, 0, 4, "DCBA......"},
    {"mirrored by the source", 0, 4, 3, -4, "DCBA......"},
    {"mirrored twice", 3, -4, 3, -4, "ABCD......"},
    {"mirrored and enlarged", 0, 8, 3, -4, "DDCCBBAA.."},
    {"destination left edge", -2, 8, 0, 4, "BBCCDD...."},
    {"destination right edge", 6, 8, 0, 4, "......AABB"},
    {"mirrored over the destination left edge", 1, -4, 0, 4, "BA........"},
    {"source left edge", 0, 8, -2, 4, "....AABB.."},
    {"source right edge", 0, 8, 6, 4, "GGHH......"},
    {"mirrored over the source right edge", 0, 4, 9, -4, "..HG......"},
    {"wholly outside the destination", 10, 4, 0, 4, ".........."},
    {"wholly outside the source", 0, 4, 8, 4, ".........."},
    {"zero destination extent", 0, 0, 0, 4, ".........."},
    {"zero source extent", 0, 4, 0, 0, ".........."},
};

// Cutting a rectangle at an edge must not change the scale or the phase of the rest. With d = -2
// and dn = 8 the full run is AABBCCDD; its first two pixels fall off the canvas and BBCCDD
// remains. Source pixels outside the bitmap leave their destination pixels untouched in the same
// way: s = -2 enlarged twice leaves four dots before AABB.
TEST(StretchBlt, NearestPixelsAlongBothAxesWithMirroringAndEdges) {
  for (const bool vertical : {false, true})
    for (const int dstBits : {24, 32})
      for (const NearestCase& c : kNearestCases) {
        SCOPED_TRACE(testing::Message() << c.name << (vertical ? ", vertical, " : ", horizontal, ") << dstBits
                                        << " bits");
        const Line line{vertical};
        // 56 - dstBits turns 24 into 32 and 32 into 24, so the blit also converts between pixel
        // depths in both directions.
        TestCanvas source(vertical ? 1 : 8, vertical ? 8 : 1, 56 - dstBits, dstBits == 24);
        for (int i = 0; i < 8; ++i) line.Set(source, i, Letter(static_cast<char>('A' + i)));
        TestCanvas target(vertical ? 1 : 10, vertical ? 10 : 1, dstBits, dstBits == 32, kUntouched);
        SetStretchBltMode(target.Dc(), COLORONCOLOR);
        // The call reports success even when the extent is zero or a rectangle lies wholly outside
        // its bitmap and nothing is drawn.
        EXPECT_TRUE(line.Stretch(target, c.d, c.dn, source, c.s, c.sn));
        EXPECT_EQ(line.Read(target, 10), c.expected);
      }
}

// The unclipped blit would put AABBCCDD on pixels 1 to 8. The excluded range is given in logical
// units after the viewport origin was set, so 2 to 4 means pixels 3 and 4, and the two Bs go
// missing while the Cs and Ds keep their places.
TEST(StretchBlt, TheDestinationClipAndBothOriginsApply) {
  TestCanvas source(8, 1);
  for (int i = 0; i < 8; ++i) SetPixel(source.Dc(), i, 0, Letter(static_cast<char>('A' + i)));
  SetWindowOrgEx(source.Dc(), 10, 0, nullptr);  // logical 10 is pixel 0
  TestCanvas target(10, 1, 32, true, kUntouched);
  SetViewportOrgEx(target.Dc(), 1, 0, nullptr);  // logical 0 is pixel 1
  ExcludeClipRect(target.Dc(), 2, 0, 4, 1);      // pixels 3 and 4
  SetStretchBltMode(target.Dc(), COLORONCOLOR);
  StretchBlt(target.Dc(), 0, 0, 8, 1, source.Dc(), 10, 0, 4, 1, SRCCOPY);
  EXPECT_EQ(Line{false}.Read(target, 10), ".AA..CCDD.");
}

// Source and destination overlap here, so a plain copy in place would read pixels it had already
// written. Moving ABCD one pixel to the right from left to right would spread the first A over the
// whole run and give AAAAA instead of AABCD.
TEST(StretchBlt, AStretchWithinOneBitmapReadsTheOriginalPixels) {
  struct Case {
    int d, dn, s, sn;
    const char* expected;
  };
  const Case cases[] = {{0, 8, 0, 4, "AABBCCDD"}, {1, 4, 0, 4, "AABCD..."}, {4, -4, 0, 4, "ADCBA..."}};
  for (const bool vertical : {false, true})
    for (const Case& c : cases) {
      const Line line{vertical};
      TestCanvas canvas(vertical ? 1 : 8, vertical ? 8 : 1, 32, true, kUntouched);
      for (int i = 0; i < 4; ++i) line.Set(canvas, i, Letter(static_cast<char>('A' + i)));
      SetStretchBltMode(canvas.Dc(), COLORONCOLOR);
      line.Stretch(canvas, c.d, c.dn, canvas, c.s, c.sn);
      EXPECT_EQ(line.Read(canvas, 8), c.expected) << (vertical ? "vertical" : "horizontal");
    }
}

// The operation works on a destination pixel and the source pixel stretched onto it, channel by
// channel.
TEST(StretchBlt, RasterOperationsApplyToTheStretchedSource) {
  TestCanvas source(2, 1, 24, true, RGB(0x5A, 0x5A, 0x5A));
  SetPixel(source.Dc(), 1, 0, RGB(0xFF, 0x00, 0x0F));
  TestCanvas target(4, 1, 32, true, RGB(0x0F, 0x0F, 0x0F));
  SetStretchBltMode(target.Dc(), COLORONCOLOR);
  StretchBlt(target.Dc(), 0, 0, 4, 1, source.Dc(), 0, 0, 2, 1, SRCINVERT);
  // 0x0F xor 0x5A is 0x55. Pixel 2 takes source pixel 1 instead: 0xFF, 0x00 and 0x0F become 0xF0,
  // 0x0F and 0x00.
  EXPECT_EQ(target.At(1, 0), RGB(0x55, 0x55, 0x55));
  EXPECT_EQ(target.At(2, 0), RGB(0xF0, 0x0F, 0x00));
  // This covers pixels 3 and 2 in that order, so pixel 3 takes source pixel 0 and its 0x5A inverts
  // to 0xA5.
  StretchBlt(target.Dc(), 3, 0, -2, 1, source.Dc(), 0, 0, 2, 1, NOTSRCCOPY);
  EXPECT_EQ(target.At(2, 0), RGB(0x00, 0xFF, 0xF0)) << "mirrored: pixel 2 takes source pixel 1";
  EXPECT_EQ(target.At(3, 0), RGB(0xA5, 0xA5, 0xA5));
  // Without a source the brush fills the destination rectangle, a negative extent included.
  HBRUSH brush = CreateSolidBrush(RGB(9, 8, 7));
  HGDIOBJ old = SelectObject(target.Dc(), brush);
  // From x = 1 with width -2 the fill covers pixels 1 and 0. Pixel 2 must keep the value of the
  // previous blit.
  StretchBlt(target.Dc(), 1, 0, -2, 1, nullptr, 0, 0, 0, 0, PATCOPY);
  EXPECT_EQ(target.At(0, 0), RGB(9, 8, 7));
  EXPECT_EQ(target.At(1, 0), RGB(9, 8, 7));
  EXPECT_EQ(target.At(2, 0), RGB(0x00, 0xFF, 0xF0));
  SelectObject(target.Dc(), old);
  DeleteObject(brush);
}

// A 0 bit becomes the text colour and a 1 bit the background colour, both taken from the
// destination DC and not from the monochrome one.
TEST(StretchBlt, MonochromeSourcesTakeTheDestinationColours) {
  // The leftmost pixel is the highest bit, so 0x40 reads 0, 1. The second byte pads the row to the
  // 16-bit boundary that CreateBitmap requires.
  const std::uint8_t bits[] = {0x40, 0};  // 0 then 1
  HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
  HDC monoDc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(monoDc, mono);
  TestCanvas target(4, 1, 24);
  SetTextColor(target.Dc(), RGB(200, 0, 0));
  SetBkColor(target.Dc(), RGB(0, 0, 200));
  SetStretchBltMode(target.Dc(), COLORONCOLOR);
  StretchBlt(target.Dc(), 0, 0, 4, 1, monoDc, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(target.At(1, 0), RGB(200, 0, 0));
  EXPECT_EQ(target.At(2, 0), RGB(0, 0, 200));
  SelectObject(monoDc, old);
  DeleteDC(monoDc);
  DeleteObject(mono);
}

// HALFTONE on grey lines: the values pin the tent filter, its edge handling and its rounding.
struct HalftoneCase {
  const char* name;
  std::vector<int> source;
  int d, dn, s, sn;
  std::vector<int> expected;  // -1: untouched
};

// Worked through for the half reduction of 0, 40, 80, 120: the first pixel is (1 * 0 + 3 * 0 + 3 *
// 40 + 1 * 80) / 8 = 25, where the weight of the missing left neighbour falls on pixel 0. The
// second is (40 + 3 * 80 + 3 * 120 + 120) / 8 = 95.
const HalftoneCase kHalftoneCases[] = {
    // Enlarging is bilinear between pixel centres; beyond the outer centres the edge pixel holds.
    {"enlarged twice", {0, 100, 200}, 0, 6, 0, 3, {0, 25, 75, 125, 175, 200}},
    // Reducing by half weighs four pixels 1:3:3:1; the missing outer ones lend to the edge pixel.
    {"reduced by half", {0, 40, 80, 120}, 0, 2, 0, 4, {25, 95, -1, -1, -1, -1}},
    // Three pixels into one: weights 85, 86, 85 (a third each, rounded along the running sum).
    {"three into one", {0, 90, 180}, 0, 1, 0, 3, {90, -1, -1, -1, -1, -1}},
    {"destination left edge", {0, 100, 200}, -2, 6, 0, 3, {75, 125, 175, 200, -1, -1}},
    {"same size copies", {7, 99, 240}, 1, 3, 0, 3, {-1, 7, 99, 240, -1, -1}},
    {"mirrored", {0, 100, 200}, 5, -6, 0, 3, {200, 175, 125, 75, 25, 0}},
    // Only the source rectangle feeds the filter: the neighbours (0) never bleed in.
    {"a slice of a larger source", {0, 200, 200, 0}, 0, 6, 1, 2, {200, 200, 200, 200, 200, 200}},
    // Pixels that would sample outside the source bitmap are left alone.
    {"beyond the source edge", {0, 100}, 0, 6, 0, 3, {0, 25, 75, 100, -1, -1}},
    {"quantised weights", {0, 255}, 0, 3, 0, 2, {0, 128, 255, -1, -1, -1}},
};

// The target has six pixels whatever the case draws, so the -1 entries also prove that the filter
// writes nothing beyond its rectangle. Source and target share one depth here.
TEST(StretchBlt, HalftoneFiltersWithATentOnBothAxes) {
  for (const bool vertical : {false, true})
    for (const int bits : {24, 32})
      for (const HalftoneCase& c : kHalftoneCases) {
        SCOPED_TRACE(testing::Message() << c.name << (vertical ? ", vertical, " : ", horizontal, ") << bits << " bits");
        const Line line{vertical};
        const int n = static_cast<int>(c.source.size());
        TestCanvas source(vertical ? 1 : n, vertical ? n : 1, bits);
        for (int i = 0; i < n; ++i) line.Set(source, i, RGB(c.source[i], c.source[i], c.source[i]));
        TestCanvas target(vertical ? 1 : 6, vertical ? 6 : 1, bits, true, kUntouched);
        SetStretchBltMode(target.Dc(), HALFTONE);
        line.Stretch(target, c.d, c.dn, source, c.s, c.sn);
        for (int i = 0; i < 6; ++i) {
          const int e = c.expected[i];
          EXPECT_EQ(line.Get(target, i), e < 0 ? kUntouched : RGB(e, e, e)) << "pixel " << i;
        }
      }
}

TEST(StretchBlt, HalftoneCombinesBothAxesAndRoundsOnce) {
  TestCanvas source(2, 2, 32);
  SetPixel(source.Dc(), 0, 0, RGB(0, 0, 0));
  SetPixel(source.Dc(), 1, 0, RGB(100, 100, 100));
  SetPixel(source.Dc(), 0, 1, RGB(200, 200, 200));
  SetPixel(source.Dc(), 1, 1, RGB(100, 100, 100));
  TestCanvas target(4, 4, 24);
  SetStretchBltMode(target.Dc(), HALFTONE);
  StretchBlt(target.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, 2, 2, SRCCOPY);
  // Pixel (1, 1) sits a quarter of the way from the source's top-left centre on both axes:
  // 0.75 * 0.75 * 0 + 0.75 * 0.25 * 100 + 0.25 * 0.75 * 200 + 0.25 * 0.25 * 100 = 62.5, rounded up.
  EXPECT_EQ(target.At(1, 1), RGB(63, 63, 63));
  // The corner pixels lie beyond the outermost source centres on both axes, so they hold the
  // corner colours unmixed.
  EXPECT_EQ(target.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(target.At(3, 3), RGB(100, 100, 100));
  EXPECT_EQ(target.At(0, 3), RGB(200, 200, 200));
}

// Pixel 1 takes a quarter of the opaque pixel: 0.25 * 255 = 63.75 rounds to 0x40, and 0.25 * 128 =
// 32 is 0x20. Pixel 2 takes three quarters, 191.25 and 96, hence 0xBF and 0x60. The values are
// written through Bits() because a COLORREF has no place for alpha.
TEST(StretchBlt, HalftoneFiltersAlphaLikeAColour) {
  TestCanvas source(2, 1, 32);
  auto* pixels = static_cast<std::uint32_t*>(source.Bits());
  pixels[0] = 0x00000000;
  pixels[1] = 0xFF808080;
  TestCanvas target(4, 1, 32);
  SetStretchBltMode(target.Dc(), HALFTONE);
  StretchBlt(target.Dc(), 0, 0, 4, 1, source.Dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(target.Raw(1, 0), 0x40202020u);
  EXPECT_EQ(target.Raw(2, 0), 0xBF606060u);
}

// A clip only chooses which pixels change, and the source rectangle's place in its bitmap only which
// pixels are read: a halftone pixel's value depends on neither, however often the same sizes recur.
TEST(StretchBlt, HalftonePixelsDependOnNeitherTheClipNorWhereTheSourceSits) {
  struct Case {
    const char* name;
    int from, to;  // source and destination lengths on both axes
  };
  const Case cases[] = {{"enlarged", 5, 13}, {"reduced", 13, 5}, {"slightly reduced", 13, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    constexpr int kMargin = 3;
    TestCanvas source(c.from + kMargin, c.from + kMargin, 32, true, RGB(255, 0, 255));
    // The three channels vary differently along x and y, so swapped axes or a shifted sample
    // change the colour.
    const auto shade = [](int x, int y) { return RGB(x * 17 % 256, y * 19 % 256, (x * 5 + y * 11) % 256); };
    TestCanvas whole(c.to, c.to, 32, true, kUntouched);
    SetStretchBltMode(whole.Dc(), HALFTONE);
    for (int y = 0; y < c.from; ++y)
      for (int x = 0; x < c.from; ++x) SetPixel(source.Dc(), x, y, shade(x, y));
    // The reference is drawn once with no clip and the source pattern at (0, 0); the clipped parts
    // below must reproduce it exactly.
    StretchBlt(whole.Dc(), 0, 0, c.to, c.to, source.Dc(), 0, 0, c.from, c.from, SRCCOPY);
    for (int at = 0; at <= kMargin; ++at) {
      // Moves the pattern along the diagonal. Its new surroundings are magenta or remains of the
      // earlier position, so a filter that read past the source rectangle would give other values.
      for (int y = 0; y < c.from; ++y)
        for (int x = 0; x < c.from; ++x) SetPixel(source.Dc(), x + at, y + at, shade(x, y));
      // A 4 x 4 window slides down the diagonal, and a fresh canvas per position keeps earlier
      // parts from hiding a missing write.
      for (int clip = 0; clip + 4 <= c.to; ++clip) {
        TestCanvas part(c.to, c.to, 32, true, kUntouched);
        SetStretchBltMode(part.Dc(), HALFTONE);
        IntersectClipRect(part.Dc(), clip, clip, clip + 4, clip + 4);
        StretchBlt(part.Dc(), 0, 0, c.to, c.to, source.Dc(), at, at, c.from, c.from, SRCCOPY);
        for (int y = 0; y < c.to; ++y)
          for (int x = 0; x < c.to; ++x) {
            const bool inside = x >= clip && x < clip + 4 && y >= clip && y < clip + 4;
            ASSERT_EQ(part.At(x, y), inside ? whole.At(x, y) : kUntouched)
                << "source at " << at << ", clip at " << clip << ", pixel " << x << "," << y;
          }
      }
    }
  }
}

// The rectangle leaves the canvas at the left and at the bottom, and the clip cuts it further.
// Even under HALFTONE an unscaled stretch has to equal the plain copy, so no smoothing may creep
// in at equal sizes.
TEST(StretchBlt, SameSizeMatchesBitBltInEveryModeAndClip) {
  TestCanvas source(9, 7, 24, false);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) SetPixel(source.Dc(), x, y, RGB(x * 28, y * 36, (x * 7 + y * 13) % 256));
  for (const int mode : {COLORONCOLOR, HALFTONE}) {
    TestCanvas copied(8, 8, 32, true, kUntouched), stretched(8, 8, 32, true, kUntouched);
    for (const TestCanvas* canvas : {&copied, &stretched}) {
      IntersectClipRect(canvas->Dc(), 1, 0, 8, 7);
      SetStretchBltMode(canvas->Dc(), mode);
    }
    BitBlt(copied.Dc(), -1, 2, 9, 7, source.Dc(), 0, 0, SRCCOPY);
    StretchBlt(stretched.Dc(), -1, 2, 9, 7, source.Dc(), 0, 0, 9, 7, SRCCOPY);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(stretched.At(x, y), copied.At(x, y)) << mode << " at " << x << "," << y;
  }
}

TEST(StretchBlt, LargeReductionsAndExtremeExtentsStayBounded) {
  // The source has a single colour, so a result that differs from it can only come from weights
  // that do not sum to one.
  TestCanvas source(50, 1, 32, true, RGB(10, 20, 30));
  TestCanvas target(3, 1, 32, true, kUntouched);
  SetStretchBltMode(target.Dc(), HALFTONE);
  StretchBlt(target.Dc(), 0, 0, 1, 1, source.Dc(), 0, 0, 50, 1, SRCCOPY);
  EXPECT_EQ(target.At(0, 0), RGB(10, 20, 30)) << "the weights of fifty pixels still add up to one";
  // A source rectangle far larger than the bitmap: only the pixel that samples the bitmap changes.
  TestCanvas wide(3, 1, 32, true, kUntouched);
  SetStretchBltMode(wide.Dc(), HALFTONE);
  // One target pixel spans about 667 million source pixels. The centre of pixel 1 falls on source
  // pixel 0, while the centres of 0 and 2 lie hundreds of millions of pixels outside. Here (2i +
  // 1) * sn reaches 3 * 2000000000 for the middle pixel, more than 32 bits hold.
  StretchBlt(wide.Dc(), 0, 0, 3, 1, source.Dc(), -1000000000, 0, 2000000000, 1, SRCCOPY);
  EXPECT_EQ(wide.At(0, 0), kUntouched);
  EXPECT_EQ(wide.At(1, 0), RGB(10, 20, 30));
  EXPECT_EQ(wide.At(2, 0), kUntouched);
  // The mirrored run covers pixels 2147483000 down to 1, of which the target holds only 1 and 2.
  // Just the success of the call is checked.
  EXPECT_TRUE(StretchBlt(target.Dc(), 2147483000, 0, -2147483000, 1, source.Dc(), 0, 0, 50, 1, SRCCOPY));
}

}  // namespace
}  // namespace win
