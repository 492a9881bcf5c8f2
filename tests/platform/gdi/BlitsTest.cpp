/*
 * Checks BitBlt by painting sources in which the colour of a pixel encodes its position, so that
 * each target pixel reveals which source pixel it came from. On this rest the tests of clipping,
 * origins and overlapping copies. Others use single pixels to check raster operations, or tiny
 * bitmaps for conversion between monochrome, 24-bit and 32-bit. A composed picture compared with a
 * stored image closes the set.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using test::TestCanvas;

// A source whose every pixel tells where it came from.
COLORREF Marker(int x, int y) { return RGB(10 + x * 20, 10 + y * 20, 77); }

// Painting goes through the DC, so it has to come before a test changes the clip region or origin.
// Coordinates up to 12 keep their colour within a byte (10 + 12 * 20 = 250); beyond that the
// values would wrap.
void PaintMarkers(TestCanvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) SetPixel(canvas.Dc(), x, y, Marker(x, y));
}

struct BlitCase {
  const char* name;
  int x, y, w, h, sx, sy;
};

// Destination 7 x 6, source 5 x 4: every case pushes a different edge of one of them.
const BlitCase kBlitCases[] = {
    {"inside", 1, 1, 3, 2, 1, 1},
    {"destination left", -2, 1, 4, 2, 0, 0},
    {"destination top", 1, -2, 3, 4, 0, 0},
    {"destination right", 5, 1, 4, 2, 0, 0},
    {"destination bottom", 1, 4, 3, 5, 0, 0},
    {"source left", 1, 1, 4, 3, -2, 0},
    {"source top", 1, 1, 4, 3, 0, -3},
    {"source right", 0, 0, 6, 2, 3, 0},
    {"source bottom", 0, 0, 2, 6, 0, 2},
    {"both beyond", -3, -3, 20, 20, -1, -1},
    {"wholly outside", 8, 0, 2, 2, 0, 0},
    {"source wholly outside", 0, 0, 2, 2, 6, 0},
    {"zero width", 0, 0, 0, 3, 0, 0},
    {"negative height", 0, 0, 3, -3, 0, 0},
};

TEST(Blits, BitBltIsClippedAgainstSourceAndDestination) {
  for (const int dstBits : {24, 32})
    for (const int srcBits : {24, 32})
      for (const BlitCase& c : kBlitCases) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << srcBits << " to " << dstBits << " bits");
        // Row order is tied to depth in opposite ways for source and target, so the four pairs of
        // depths also cover the four pairs of top-down and bottom-up.
        TestCanvas source(5, 4, srcBits, srcBits == 24);
        PaintMarkers(source);
        TestCanvas target(7, 6, dstBits, dstBits == 32, RGB(1, 1, 1));
        // The call succeeds even where nothing is copied, as with a zero width or a negative
        // height.
        EXPECT_TRUE(BitBlt(target.Dc(), c.x, c.y, c.w, c.h, source.Dc(), c.sx, c.sy, SRCCOPY));
        for (int y = 0; y < 6; ++y)
          for (int x = 0; x < 7; ++x) {
            // Maps the target pixel back to its source pixel. In the case "destination left", x =
            // 0 gives 0 + 2 + 0 = 2: the two columns cut off are skipped, not squeezed in.
            const int fx = x - c.x + c.sx, fy = y - c.y + c.sy;
            // A pixel changes only if it lies in the target rectangle and its origin lies in the
            // source. The rest keeps the background, whose blue of 1 no marker has.
            const bool copied =
                x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h && fx >= 0 && fx < 5 && fy >= 0 && fy < 4;
            ASSERT_EQ(target.At(x, y), copied ? Marker(fx, fy) : RGB(1, 1, 1)) << x << "," << y;
          }
      }
}

// The source is clipped to its first pixel, yet pixel (3, 3) still arrives. The excluded rectangle
// has exclusive right and bottom edges, so it shields just pixel (1, 1) of the target.
TEST(Blits, TheSourceClipRegionDoesNotMatterButTheDestinationsDoes) {
  TestCanvas source(4, 4);
  PaintMarkers(source);
  IntersectClipRect(source.Dc(), 0, 0, 1, 1);
  TestCanvas target(4, 4, 32, true, RGB(0, 0, 0));
  ExcludeClipRect(target.Dc(), 1, 1, 2, 2);
  BitBlt(target.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(target.At(3, 3), Marker(3, 3));
  EXPECT_EQ(target.At(1, 1), RGB(0, 0, 0));
}

TEST(Blits, OriginsOfBothDcsApply) {
  TestCanvas source(6, 6);
  PaintMarkers(source);
  SetWindowOrgEx(source.Dc(), 2, 1, nullptr);  // logical (2, 1) is pixel (0, 0)
  TestCanvas target(6, 6, 24, false, RGB(0, 0, 0));
  SetViewportOrgEx(target.Dc(), 1, 1, nullptr);
  // Source (3, 2) less the window origin (2, 1) is pixel (1, 1); target (0, 0) plus the viewport
  // origin is also (1, 1). The pixels therefore land on the coordinates they came from.
  BitBlt(target.Dc(), 0, 0, 2, 2, source.Dc(), 3, 2, SRCCOPY);
  EXPECT_EQ(target.At(1, 1), Marker(1, 1));
  EXPECT_EQ(target.At(2, 2), Marker(2, 2));
  EXPECT_EQ(target.At(0, 0), RGB(0, 0, 0));
}

TEST(Blits, OverlappingCopiesWithinOneBitmapReadBeforeTheyWrite) {
  struct Case {
    int dx, dy;
  };
  // The shifts go in different directions because a copy in one fixed order spoils only some of
  // them: moving right by 3, for instance, would overwrite the last column before it is read if
  // pixels were copied left to right.
  for (const Case c : {Case{2, 1}, Case{-2, -1}, Case{1, -2}, Case{-1, 2}, Case{0, 1}, Case{3, 0}}) {
    for (const int bits : {24, 32}) {
      TestCanvas canvas(10, 10, bits);
      PaintMarkers(canvas);
      // The 4 x 4 block starts at 2, so with shifts from -2 to 3 the target stays between 0 and 8,
      // inside the canvas.
      BitBlt(canvas.Dc(), 2 + c.dx, 2 + c.dy, 4, 4, canvas.Dc(), 2, 2, SRCCOPY);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
          ASSERT_EQ(canvas.At(2 + c.dx + x, 2 + c.dy + y), Marker(2 + x, 2 + y)) << c.dx << "," << c.dy;
    }
  }
}

TEST(Blits, RasterOperationsCombineSourceDestinationAndBrush) {
  struct Case {
    DWORD rop;
    COLORREF expected;
  };
  // Source 0x5A (every channel), destination 0x0F, brush 0x33.
  const Case cases[] = {
      {SRCCOPY, RGB(0x5A, 0x5A, 0x5A)},     {SRCPAINT, RGB(0x5F, 0x5F, 0x5F)},  {SRCAND, RGB(0x0A, 0x0A, 0x0A)},
      {SRCINVERT, RGB(0x55, 0x55, 0x55)},   {SRCERASE, RGB(0x50, 0x50, 0x50)},  {NOTSRCCOPY, RGB(0xA5, 0xA5, 0xA5)},
      {NOTSRCERASE, RGB(0xA0, 0xA0, 0xA0)}, {MERGECOPY, RGB(0x12, 0x12, 0x12)}, {MERGEPAINT, RGB(0xAF, 0xAF, 0xAF)},
      {PATPAINT, RGB(0xBF, 0xBF, 0xBF)},    {PATCOPY, RGB(0x33, 0x33, 0x33)},   {DSTINVERT, RGB(0xF0, 0xF0, 0xF0)},
  };
  for (const int bits : {24, 32})
    for (const Case& c : cases) {
      TestCanvas source(1, 1, bits, true, RGB(0x5A, 0x5A, 0x5A));
      TestCanvas target(1, 1, bits, true, RGB(0x0F, 0x0F, 0x0F));
      HBRUSH brush = CreateSolidBrush(RGB(0x33, 0x33, 0x33));
      HGDIOBJ old = SelectObject(target.Dc(), brush);
      BitBlt(target.Dc(), 0, 0, 1, 1, source.Dc(), 0, 0, c.rop);
      EXPECT_EQ(target.At(0, 0), c.expected) << std::hex << c.rop << " at " << std::dec << bits;
      // The brush must leave the DC before it can be deleted.
      SelectObject(target.Dc(), old);
      DeleteObject(brush);
    }
}

TEST(Blits, MonochromeBitmapsMapThroughTextAndBackgroundColours) {
  const std::uint8_t bits[] = {0x40, 0};  // 2 x 1: 0 then 1
  HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
  HDC monoDc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldMono = SelectObject(monoDc, mono);
  TestCanvas colour(2, 1, 24);
  SetTextColor(colour.Dc(), RGB(200, 0, 0));
  SetBkColor(colour.Dc(), RGB(0, 0, 200));
  BitBlt(colour.Dc(), 0, 0, 2, 1, monoDc, 0, 0, SRCCOPY);
  EXPECT_EQ(colour.At(0, 0), RGB(200, 0, 0)) << "zero bits take the text colour";
  EXPECT_EQ(colour.At(1, 0), RGB(0, 0, 200)) << "one bits take the background colour";
  // Back to monochrome: the source's background colour becomes 1, everything else 0.
  SetBkColor(colour.Dc(), RGB(200, 0, 0));
  // Pixel 0 is red, which is now the background colour, so it becomes 1 and reads as white; blue
  // becomes 0. In both directions the colours that count are those of the colour DC.
  BitBlt(monoDc, 0, 0, 2, 1, colour.Dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(monoDc, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(monoDc, 1, 0), RGB(0, 0, 0));
  SelectObject(monoDc, oldMono);
  DeleteDC(monoDc);
  DeleteObject(mono);
}

TEST(Blits, CopiesBetweenDepthsKeepColoursAndThirtyTwoBitCopiesKeepAlpha) {
  TestCanvas a(2, 1, 32);
  // The pixels are written directly to give them an alpha, and the 32-bit copy is checked with
  // Raw, because a COLORREF would not show it.
  auto* pixels = static_cast<std::uint32_t*>(a.Bits());
  pixels[0] = 0x80102030;
  pixels[1] = 0x00405060;
  TestCanvas b(2, 1, 32, false);
  BitBlt(b.Dc(), 0, 0, 2, 1, a.Dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(b.Raw(0, 0), 0x80102030u);
  TestCanvas c(2, 1, 24);
  BitBlt(c.Dc(), 0, 0, 2, 1, a.Dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(c.At(0, 0), RGB(0x10, 0x20, 0x30));
  TestCanvas d(2, 1, 32);
  BitBlt(d.Dc(), 0, 0, 2, 1, c.Dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(d.Raw(1, 0), 0x00405060u) << "24-bit sources arrive with alpha 0";
}

TEST(Blits, AComposedPictureMatchesItsGolden) {
  TestCanvas source(16, 16, 24, false);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) SetPixel(source.Dc(), x, y, RGB(x * 16, y * 16, (x ^ y) * 16));
  TestCanvas target(40, 30, 32, true, RGB(250, 250, 250));
  // Three quarters of the source fall outside the top left corner, leaving its lower right 8 x 8
  // pixels; the next call leaves the upper left 8 x 8 in the opposite corner.
  BitBlt(target.Dc(), -8, -8, 16, 16, source.Dc(), 0, 0, SRCCOPY);
  BitBlt(target.Dc(), 32, 22, 16, 16, source.Dc(), 0, 0, SRCCOPY);
  BitBlt(target.Dc(), 12, 7, 16, 16, source.Dc(), 0, 0, SRCCOPY);
  // Inverts a square inside the picture just drawn: offset 2 in the target meets offset 4 in the
  // source, so it is shifted against its surroundings.
  BitBlt(target.Dc(), 14, 9, 8, 8, source.Dc(), 4, 4, NOTSRCCOPY);
  // Only 6 x 6 pixels remain in the source from (10, 10), so the rest of the 10 x 10 rectangle
  // keeps what was there.
  BitBlt(target.Dc(), 0, 20, 10, 10, source.Dc(), 10, 10, SRCCOPY);
  EXPECT_TRUE(vesp::test::MatchesGolden(target.Bitmap(), "platform/gdi/blits.png"));
}

}  // namespace
}  // namespace win
