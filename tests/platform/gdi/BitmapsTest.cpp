/*
 * Checks how bitmaps lie in memory and what they report about themselves: row padding and order,
 * palette indices, initial bits, depth, empty sizes and refused headers. A typical test creates a
 * bitmap, draws or reads through a memory DC, and compares with the raw bytes or with what
 * GetObject returns. Before a DC or bitmap is deleted, the object that was selected at first is
 * put back, because GDI does not delete a bitmap that a DC still holds.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win {
namespace {

// A negative height asks for a top-down section. The caller may leave out the pixel pointer, in
// which case a local takes the address. At most 256 colours fit.
HBITMAP MakeDib(int width, int height, int bits, void** pixels = nullptr, const RGBQUAD* colours = nullptr,
                int colourCount = 0) {
  // BITMAPINFO declares room for a single colour, so this struct puts a full table right behind
  // the header and is passed in its place.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } info{};
  info.header.biWidth = width;
  info.header.biHeight = height;
  info.header.biBitCount = static_cast<WORD>(bits);
  info.header.biClrUsed = static_cast<DWORD>(colourCount);
  for (int i = 0; i < colourCount; ++i) info.colours[i] = colours[i];
  void* ignored = nullptr;
  return CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, pixels ? pixels : &ignored,
                          nullptr, 0);
}

TEST(Bitmaps, DibSectionsPadRowsToFourBytesAndReportThemThroughGetObject) {
  struct Case {
    int width;
    int bits;
    LONG stride;
  };
  // The stride is the row's bits rounded up to a multiple of 32. For example, 33 pixels at 1 bit
  // need 64 bits, or 8 bytes, and 5 pixels at 24 bits need 120, rounded to 128, or 16 bytes.
  const Case cases[] = {{1, 1, 4}, {33, 1, 8}, {7, 4, 4}, {9, 4, 8}, {5, 8, 8}, {3, 24, 12}, {5, 24, 16}, {3, 32, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " pixels at " << c.bits << " bits");
    void* bits = nullptr;
    HBITMAP bitmap = MakeDib(c.width, -2, c.bits, &bits);
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm;
    // The size of the buffer chooses the answer: a BITMAP here, the longer DIBSECTION below. The
    // return value is the number of bytes written.
    ASSERT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(bm.bmWidth, c.width);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_EQ(bm.bmWidthBytes, c.stride);
    EXPECT_EQ(bm.bmBitsPixel, c.bits);
    EXPECT_EQ(bm.bmBits, bits);
    DIBSECTION ds;
    ASSERT_EQ(GetObject(bitmap, sizeof ds, &ds), static_cast<int>(sizeof(DIBSECTION)));
    EXPECT_EQ(ds.dsBmih.biSizeImage, static_cast<DWORD>(c.stride * 2));
    EXPECT_EQ(ds.dsBmih.biHeight, -2) << "a top-down section keeps its negative height";
    // A null buffer asks how much room is needed, and the answer is the size of a BITMAP even for
    // a section.
    EXPECT_EQ(GetObject(bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(GetObject(bitmap, sizeof(BITMAP) - 1, &bm), 0) << "a short buffer gets nothing";
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

TEST(Bitmaps, RowOrderDecidesWhereRowZeroLies) {
  // Pixel (0, 0) drawn through a DC lands in the first bytes of a top-down section and in the last
  // row of a bottom-up one.
  for (const bool topDown : {true, false}) {
    test::TestCanvas canvas(2, 3, 24, topDown, RGB(0, 0, 0));
    SetPixel(canvas.Dc(), 0, 0, RGB(10, 20, 30));
    const auto* bytes = static_cast<const std::uint8_t*>(canvas.Bits());
    // Two pixels of three bytes are padded to a stride of 8. With three rows stored bottom-up, the
    // top row is the last one and starts at byte 16.
    const std::size_t firstRowOfPixelZero = topDown ? 0 : 2 * 8;
    EXPECT_EQ(bytes[firstRowOfPixelZero + 0], 30) << "blue first";
    EXPECT_EQ(bytes[firstRowOfPixelZero + 1], 20);
    EXPECT_EQ(bytes[firstRowOfPixelZero + 2], 10);
    // The view of a bottom-up bitmap has a negative stride, so stepping down one row moves
    // backwards in memory.
    EXPECT_EQ(canvas.View().stride, topDown ? 8 : -8);
  }
}

TEST(Bitmaps, PaletteBitmapsReadThroughTheirColourTableAndTakeTheNearestEntry) {
  // RGBQUAD lists blue, green, red, so the four entries are black, red, green and blue.
  const RGBQUAD colours[4] = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
  for (const int bits : {4, 8}) {
    void* pixels = nullptr;
    HBITMAP bitmap = MakeDib(4, -1, bits, &pixels, colours, 4);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // SetPixel returns the colour really stored, not the one asked for. RGB(250, 10, 0) is off
    // from red by 5 and 10, far closer than to the other entries, so index 1 is written.
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(250, 10, 0)), RGB(255, 0, 0)) << "nearest entry is red";
    EXPECT_EQ(SetPixel(dc, 3, 0, RGB(0, 0, 200)), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    if (bits == 8) {
      EXPECT_EQ(bytes[0], 1);
      EXPECT_EQ(bytes[3], 3);
    } else {
      EXPECT_EQ(bytes[0], 0x10) << "the first pixel is the high nibble";
      // Pixel 3 has index 3 in the low nibble of the second byte; pixel 2 above it was never drawn
      // and stays 0.
      EXPECT_EQ(bytes[1], 0x03);
    }
    RGBQUAD table[8]{};
    // Reading starts at entry 1, so red comes first in the result. Eight entries are returned
    // although the bitmap was given four: the table has the full size for its depth.
    EXPECT_EQ(GetDIBColorTable(dc, 1, 8, table), 8u);
    EXPECT_EQ(table[0].rgbRed, 255);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
}

// CreateBitmap takes rows padded to two bytes, unlike the four of a DIB section. Each row here is
// the high nibble of its first byte, the second byte being padding. A 1 reads as white and a 0 as
// black.
TEST(Bitmaps, MonochromeBitmapsTakeTheirInitialBitsInWordAlignedRows) {
  const std::uint8_t bits[] = {0xA0, 0x00, 0x50, 0x00};  // 4 x 2: 1010 / 0101
  HBITMAP bitmap = CreateBitmap(4, 2, 1, 1, bits);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(GetPixel(dc, x, 0), (x % 2 == 0) ? RGB(255, 255, 255) : RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, x, 1), (x % 2 == 1) ? RGB(255, 255, 255) : RGB(0, 0, 0));
  }
  BITMAP bm;
  GetObject(bitmap, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidthBytes, 2);
  EXPECT_EQ(bm.bmBits, nullptr) << "device bitmaps do not show their bits";
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(Bitmaps, CompatibleBitmapsFollowTheDcTheyAreMadeFor) {
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP fromFreshDc = CreateCompatibleBitmap(memory, 4, 4);
  BITMAP bm;
  GetObject(fromFreshDc, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1) << "a fresh memory DC holds a monochrome bitmap";
  HBITMAP screenLike = CreateCompatibleBitmap(nullptr, 4, 4);
  GetObject(screenLike, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  // With a 32-bit bitmap selected, the same DC that gave a monochrome bitmap before now gives a
  // 32-bit one: the selected bitmap decides, not the DC.
  HGDIOBJ old = SelectObject(memory, screenLike);
  HBITMAP fromColourDc = CreateCompatibleBitmap(memory, 4, 4);
  GetObject(fromColourDc, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  SelectObject(memory, old);
  DeleteDC(memory);
  for (HBITMAP b : {fromFreshDc, screenLike, fromColourDc}) EXPECT_TRUE(DeleteObject(b));
}

// One size that is not positive empties both: 5 x 0 reports a width of 0 as well. Creation still
// succeeds, and so does filling, though there is no pixel to fill or read.
TEST(Bitmaps, ZeroOrNegativeSizesGiveEmptyBitmapsThatDrawNothing) {
  struct Case {
    int width;
    int height;
  };
  for (const Case c : {Case{0, 5}, Case{5, 0}, Case{-3, 4}, Case{0, 0}}) {
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, c.width, c.height);
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm;
    GetObject(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 0);
    EXPECT_EQ(bm.bmHeight, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT r{0, 0, 10, 10};
    EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), NULLREGION);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  // The pointer starts as something other than null, so that finding null afterwards proves the
  // call wrote it.
  void* bits = reinterpret_cast<void*>(1);
  HBITMAP empty = MakeDib(0, 10, 32, &bits);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(bits, nullptr);
  DeleteObject(empty);
}

TEST(Bitmaps, BadHeadersAreRefused) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 4;
  info.bmiHeader.biHeight = 4;
  void* bits = nullptr;
  // A depth of 16 is refused along with the nonsensical ones; the sections made in the tests above
  // have 1, 4, 8, 24 or 32 bits.
  for (const WORD depth : {0, 2, 7, 16, 48}) {
    info.bmiHeader.biBitCount = depth;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << depth;
  }
  // The depth returns to one that is accepted elsewhere, so that the compression is what gets
  // refused. It is then reset in turn before the size is tried.
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RLE8;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  info.bmiHeader.biCompression = BI_RGB;
  // At 24 bits this would take 3 * 2^40 bytes, far more than a 32-bit size can hold.
  info.bmiHeader.biWidth = 1 << 20;
  info.bmiHeader.biHeight = 1 << 20;
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << "absurd size";
  EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

// The dimension is a note attached to the bitmap and independent of its pixels: a 2 x 2 bitmap
// keeps 16 x 9. It begins as 0 x 0, and old is preset to -1 to show that it was written.
TEST(Bitmaps, BitmapDimensionIsKeptAsGiven) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 2, 2);
  SIZE old{-1, -1};
  EXPECT_TRUE(SetBitmapDimensionEx(bitmap, 16, 9, &old));
  EXPECT_EQ(old, (SIZE{0, 0}));
  SIZE now;
  EXPECT_TRUE(GetBitmapDimensionEx(bitmap, &now));
  EXPECT_EQ(now, (SIZE{16, 9}));
  DeleteObject(bitmap);
  EXPECT_FALSE(GetBitmapDimensionEx(bitmap, &now)) << "dead handle";
}

}  // namespace
}  // namespace win
