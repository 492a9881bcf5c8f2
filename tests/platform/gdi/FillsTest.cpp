/*
 * Checks solid, pattern and system-colour fills, raster operations, frames, inversion and single
 * pixels on small in-memory bitmaps. The tests paint through the canvas and its DC and compare
 * pixels with a simple model or with values worked out by hand; the two with many overlapping
 * shapes also compare the whole bitmap with a golden image. Rectangles are half-open: left and top
 * belong to them, right and bottom do not.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using test::TestCanvas;

// An empty or reversed rectangle contains no point, which matches what FillRect must paint for
// one.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Every rectangle is cut at the bitmap's edges and never trusted; checked against a per-pixel model
// for both pixel depths and both row orders.
TEST(Fills, FillRectIsClippedAtEveryEdge) {
  // The last rectangle is 4294967294 wide, more than an int holds, so a width computed in int
  // would overflow.
  const RECT cases[] = {
      {-3, 2, 4, 5},     // off the left
      {2, -3, 5, 4},     // off the top
      {6, 2, 20, 5},     // off the right
      {2, 5, 5, 99},     // off the bottom
      {-5, -5, 50, 50},  // all around
      {8, 0, 9, 8},      // wholly outside on the right
      {3, 3, 3, 6},      // empty
      {5, 5, 2, 2},      // reversed: nothing
      {-2147483647, -2147483647, 2147483647, 2147483647},
  };
  for (const int bits : {24, 32})
    for (const bool topDown : {true, false})
      for (const RECT& r : cases) {
        SCOPED_TRACE(testing::Message() << bits << " bits, top-down " << topDown << ", rect " << r.left << "," << r.top
                                        << "," << r.right << "," << r.bottom);
        // A fresh canvas for each of the 36 combinations, so paint from one rectangle cannot hide
        // a miss in the next.
        TestCanvas canvas(8, 7, bits, topDown, RGB(9, 9, 9));
        canvas.Fill(r, RGB(200, 100, 50));
        for (int y = 0; y < 7; ++y)
          for (int x = 0; x < 8; ++x)
            ASSERT_EQ(canvas.At(x, y), Inside(r, x, y) ? RGB(200, 100, 50) : RGB(9, 9, 9)) << x << "," << y;
      }
}

TEST(Fills, FillsWriteAlphaZeroOnThirtyTwoBitBitmaps) {
  TestCanvas canvas(2, 1, 32, true, RGB(0, 0, 0));
  auto* pixels = static_cast<std::uint32_t*>(canvas.Bits());
  pixels[0] = pixels[1] = 0xFF123456;
  canvas.Fill(RECT{0, 0, 1, 1}, RGB(1, 2, 3));
  // The stored word has red above green above blue, the reverse of COLORREF, and the old alpha
  // 0xFF is cleared.
  EXPECT_EQ(pixels[0], 0x00010203u);
  EXPECT_EQ(pixels[1], 0xFF123456u);
}

TEST(Fills, BrushesOfEveryKindAndTheSystemColourShortcut) {
  TestCanvas canvas(4, 1, 24, true, RGB(7, 7, 7));
  HDC dc = canvas.Dc();
  const RECT first{0, 0, 1, 1}, second{1, 0, 2, 1}, third{2, 0, 3, 1}, fourth{3, 0, 4, 1};
  EXPECT_EQ(FillRect(dc, &first, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 0);
  // A system colour index plus one may stand in for a brush handle; the one keeps index 0 apart
  // from a null handle.
  FillRect(dc, &second, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
  SetDCBrushColor(dc, RGB(1, 2, 3));
  FillRect(dc, &third, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  FillRect(dc, &fourth, GetSysColorBrush(COLOR_HIGHLIGHT));
  EXPECT_EQ(canvas.At(0, 0), RGB(7, 7, 7)) << "the null brush paints nothing";
  EXPECT_EQ(canvas.At(1, 0), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(canvas.At(2, 0), RGB(1, 2, 3));
  EXPECT_EQ(canvas.At(3, 0), GetSysColor(COLOR_HIGHLIGHT));
}

TEST(Fills, PatternBrushesRepeatFromTheBrushOrigin) {
  // Each row is padded to two bytes, and the top bit is the leftmost pixel.
  const std::uint8_t bits[] = {0x80, 0, 0x40, 0};  // 2 x 2: white at (0, 0) and (1, 1)
  HBITMAP pattern = CreateBitmap(2, 2, 1, 1, bits);
  HBRUSH brush = CreatePatternBrush(pattern);
  DeleteObject(pattern);  // the brush keeps its own copy
  TestCanvas canvas(4, 2, 32, true, RGB(0, 0, 0));
  const RECT all{0, 0, 4, 2};
  FillRect(canvas.Dc(), &all, brush);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.At(x, y), (x + y) % 2 == 0 ? RGB(255, 255, 255) : 0u) << x << "," << y;
  SetBrushOrgEx(canvas.Dc(), 1, 0, nullptr);
  FillRect(canvas.Dc(), &all, brush);
  // With the origin at x = 1, pattern column 0 falls on pixel 1, and pixel 0 wraps to column 1,
  // which is black in row 0.
  EXPECT_EQ(canvas.At(1, 0), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(0, 0), 0u);
  DeleteObject(brush);
}

TEST(Fills, PatBltAppliesItsRasterOperation) {
  // Worked per byte, PATINVERT is 0x0F ^ 0x33 = 0x3C and PATAND is 0x0F & 0x33 = 0x03.
  struct Case {
    DWORD rop;
    COLORREF expected;
  };
  // Destination 0x0F0F0F, brush 0x333333.
  const Case cases[] = {
      {PATCOPY, RGB(0x33, 0x33, 0x33)},   {PATINVERT, RGB(0x3C, 0x3C, 0x3C)},
      {DSTINVERT, RGB(0xF0, 0xF0, 0xF0)}, {BLACKNESS, RGB(0, 0, 0)},
      {WHITENESS, RGB(255, 255, 255)},    {0x00A000C9 /* PATAND */, RGB(0x03, 0x03, 0x03)},
  };
  for (const Case& c : cases) {
    TestCanvas canvas(3, 3, 24, true, RGB(0x0F, 0x0F, 0x0F));
    HBRUSH brush = CreateSolidBrush(RGB(0x33, 0x33, 0x33));
    HGDIOBJ old = SelectObject(canvas.Dc(), brush);
    // From corner (2, 2) with sizes of -1 this covers the single pixel (1, 1); the corner itself
    // is outside.
    EXPECT_TRUE(PatBlt(canvas.Dc(), 2, 2, -1, -1, c.rop)) << std::hex << c.rop;
    EXPECT_EQ(canvas.At(1, 1), c.expected) << std::hex << c.rop << " (negative sizes reach up and left)";
    EXPECT_EQ(canvas.At(2, 2), RGB(0x0F, 0x0F, 0x0F));
    SelectObject(canvas.Dc(), old);
    DeleteObject(brush);
  }
}

TEST(Fills, FrameRectAndInvertRect) {
  TestCanvas canvas(24, 16, 24, false, RGB(255, 255, 255));
  HDC dc = canvas.Dc();
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 200));
  // A plain frame, one a single pixel wide, one a single pixel high, and two that run over the
  // bitmap's edges.
  const RECT frames[] = {{1, 1, 9, 7}, {11, 1, 12, 5}, {14, 1, 20, 2}, {-2, 9, 4, 20}, {20, 10, 30, 14}};
  for (const RECT& r : frames) FrameRect(dc, &r, blue);
  const RECT inverted{6, 4, 16, 12};
  InvertRect(dc, &inverted);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/frames.png"));
  EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 200));
  EXPECT_EQ(canvas.At(2, 2), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(8, 6), RGB(255, 255, 55)) << "frame pixel inside the inverted area";
  DeleteObject(blue);
}

TEST(Fills, FillsUnderOriginsAndComplexClips) {
  TestCanvas canvas(32, 24, 32, true, RGB(240, 240, 240));
  HDC dc = canvas.Dc();
  SetViewportOrgEx(dc, 4, 2, nullptr);
  IntersectClipRect(dc, 0, 0, 24, 18);
  ExcludeClipRect(dc, 8, 6, 16, 12);
  canvas.Fill(RECT{-10, -10, 40, 40}, RGB(30, 90, 160));
  // The offset from logical to device becomes (4 + 2, 2 + 2) = (6, 4), while the clip stays where
  // it was. The red fill lands on (14, 8)-(20, 24), but the hole hides it above row 14 and the
  // clip ends at row 20, so it shows in (14, 14)-(20, 20).
  SetWindowOrgEx(dc, -2, -2, nullptr);
  canvas.Fill(RECT{8, 4, 14, 20}, RGB(220, 60, 20));
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/fills-clipped.png"));
  // The model: blue inside (4, 2)-(28, 20) less the hole (12, 8)-(20, 14); red at (14, 8)-(20, 24) clipped.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool clip = Inside(RECT{4, 2, 28, 20}, x, y) && !Inside(RECT{12, 8, 20, 14}, x, y);
      COLORREF expected = RGB(240, 240, 240);
      if (clip) expected = Inside(RECT{14, 8, 20, 24}, x, y) ? RGB(220, 60, 20) : RGB(30, 90, 160);
      ASSERT_EQ(canvas.At(x, y), expected) << x << "," << y;
    }
}

TEST(Fills, SetPixelAndGetPixelHonourTheClip) {
  TestCanvas canvas(4, 4, 24);
  HDC dc = canvas.Dc();
  IntersectClipRect(dc, 1, 1, 3, 3);
  EXPECT_EQ(SetPixel(dc, 0, 0, RGB(1, 2, 3)), CLR_INVALID);
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(SetPixel(dc, 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(1, 2, 3));
  // Inside the bitmap but just past the clip, whose right and bottom edges are excluded, so
  // reading fails as drawing does.
  EXPECT_EQ(GetPixel(dc, 3, 3), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, -1, 2), CLR_INVALID);
  EXPECT_TRUE(SetPixelV(dc, 2, 2, RGB(5, 5, 5)));
  EXPECT_FALSE(SetPixelV(dc, 4, 4, RGB(5, 5, 5)));
}

}  // namespace
}  // namespace win
