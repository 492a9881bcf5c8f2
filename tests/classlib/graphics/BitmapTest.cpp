/*
 * Checks that a TBitmap keeps its pixels, format and handle consistent through drawing,
 * conversion, resizing, copying and saving. The tests write pixels by one route and read them by
 * another: raw bytes through ScanLine, colours through the canvas, or a plain GDI call on the
 * handle. The two routes order a colour differently, since a TColor has red in its lowest byte
 * while a 24- or 32-bit row stores blue first. Many tests run a table of cases, with SCOPED_TRACE
 * naming the case that failed. Several rely on new pixels being zero, which is black in the
 * formats used.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/text/Text.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

using namespace cl;
using win::RGB;

namespace {

// The format is set while the bitmap has no pixels, so SetSize creates them in that format and
// nothing has to be converted.
std::unique_ptr<TBitmap> MakeBitmap(TPixelFormat format, int width, int height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(format);
  bitmap->SetSize(width, height);
  return bitmap;
}

// The enum value is the index, so the names must stand in the order of TPixelFormat, from pfDevice
// at 0 to pfCustom at 8.
const char* FormatName(TPixelFormat format) {
  static const char* const names[] = {"pfDevice", "pf1bit",  "pf4bit",  "pf8bit",  "pf15bit",
                                      "pf16bit",  "pf24bit", "pf32bit", "pfCustom"};
  return names[format];
}

TEST(Bitmap, ANewBitmapIsAnEmptyDeviceBitmap) {
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
  EXPECT_EQ(bitmap.HandleType(), bmDDB);
  EXPECT_EQ(bitmap.Handle(), nullptr);
  bitmap.SetWidth(5);
  EXPECT_TRUE(bitmap.Empty()) << "one side is not a picture";
  EXPECT_EQ(bitmap.Handle(), nullptr);
  bitmap.SetHeight(3);
  EXPECT_FALSE(bitmap.Empty());
  ASSERT_NE(bitmap.Handle(), nullptr);
  win::BITMAP bm;
  // GetObjectA returns 0 on failure and would leave bm unset, so the test stops here rather than
  // compare garbage.
  ASSERT_GT(win::GetObjectA(bitmap.Handle(), sizeof bm, &bm), 0);
  EXPECT_EQ(bm.bmWidth, 5);
  EXPECT_EQ(bm.bmHeight, 3);
}

// The cache bitmaps: 24-bit DIB sections with bottom-up rows, as the pixel routines address them.
TEST(Bitmap, DibSectionsAreBottomUpAndScanLinesReachTheirRows) {
  for (const TPixelFormat format : {pf24bit, pf32bit}) {
    SCOPED_TRACE(FormatName(format));
    TBitmap bitmap;
    bitmap.SetPixelFormat(format);
    bitmap.SetHandleType(bmDIB);
    bitmap.SetWidth(7);
    bitmap.SetHeight(4);
    EXPECT_EQ(bitmap.HandleType(), bmDIB);
    win::DIBSECTION ds;
    // For a DIB section GetObjectA fills the whole DIBSECTION and returns its size; for a device
    // bitmap it would return only the smaller size of a BITMAP.
    ASSERT_EQ(win::GetObjectA(bitmap.Handle(), sizeof ds, &ds), static_cast<int>(sizeof ds));
    const int bytes = format == pf24bit ? 3 : 4;
    EXPECT_EQ(ds.dsBmih.biBitCount, bytes * 8);
    EXPECT_GT(ds.dsBmih.biHeight, 0) << "bottom-up";
    const auto* row0 = static_cast<std::uint8_t*>(bitmap.ScanLine(0));
    const auto* row1 = static_cast<std::uint8_t*>(bitmap.ScanLine(1));
    // Rows are padded to four bytes: 7 pixels take 21 bytes, so 24, at 24 bits and 28 at 32 bits.
    // With the bottom row stored first, row 0 of the 24-bit bitmap starts 72 bytes into the
    // memory, row 1 at 48 and row 3 at 0.
    EXPECT_EQ(row1 - row0, -ds.dsBm.bmWidthBytes) << "the row distance is negative";
    EXPECT_EQ(static_cast<std::uint8_t*>(bitmap.ScanLine(3)), static_cast<std::uint8_t*>(ds.dsBm.bmBits));

    // A pixel written through the scan line is what the canvas reads, and the other way round.
    auto* row2 = static_cast<std::uint8_t*>(bitmap.ScanLine(2));
    // Pixel 5 starts at byte 15 in the 24-bit row and at byte 20 in the 32-bit one. Blue 0x30
    // becomes the high byte of the TColor and red 0x10 the low one, hence 0x302010 below.
    row2[5 * bytes + 0] = 0x30;  // blue
    row2[5 * bytes + 1] = 0x20;
    row2[5 * bytes + 2] = 0x10;  // red
    EXPECT_EQ(bitmap.Canvas()->Pixels(5, 2), 0x302010);
    bitmap.Canvas()->SetPixel(1, 3, 0x0A0B0C);
    const auto* row3 = static_cast<std::uint8_t*>(bitmap.ScanLine(3));
    EXPECT_EQ(row3[bytes + 0], 0x0A);
    EXPECT_EQ(row3[bytes + 2], 0x0C);
  }
}

TEST(Bitmap, ScanLineOutsideTheRowsRaises) {
  auto bitmap = MakeBitmap(pf24bit, 4, 3);
  TBitmap empty;
  const struct {
    TBitmap* bitmap;
    // With three rows the valid indexes are 0 to 2, so -1 and 3 are the nearest wrong ones on
    // either side. An empty bitmap has no rows, and there even 0 is out of range.
    int row;
  } cases[] = {{bitmap.get(), -1}, {bitmap.get(), 3}, {bitmap.get(), 1000}, {&empty, 0}};
  for (const auto& c : cases) {
    try {
      c.bitmap->ScanLine(c.row);
      // Reached only when ScanLine returned without raising, which counts as a failure.
      ADD_FAILURE() << "row " << c.row;
    } catch (const EInvalidGraphicOperation& e) {
      EXPECT_EQ(e.Message(), "Scan line index out of range");
    }
  }
}

TEST(Bitmap, ScanLineOfADeviceBitmapMakesItA32BitDib) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  bitmap.Canvas()->SetPixel(2, 1, clRed);
  EXPECT_EQ(bitmap.HandleType(), bmDDB);
  // A device bitmap has no row memory to point into, so asking for a scan line converts it first
  // and changes its PixelFormat as a side effect.
  auto* row = static_cast<std::uint8_t*>(bitmap.ScanLine(1));
  EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
  // Pixel 2 starts at byte 8 of the 32-bit row, and its red byte is the third one, at 10.
  EXPECT_EQ(row[2 * 4 + 2], 0xFF) << "the pixels came along";
}

struct ConversionCase {
  TPixelFormat format;
  TColor drawn;
  TColor expected;
};

// Pixels survive a conversion when the new format can hold their colour, and take the nearest
// colour of the new colour table otherwise.
TEST(Bitmap, ChangingThePixelFormatConvertsThePixels) {
  // The nearest colour is the one with the smallest squared distance. For pure red on the grey
  // table that is (255-g)² + 2g², smallest at g = 85, which is 0x555555. 0x0000F0 is 15 away from
  // clRed but 112 from the dark red 0x000080. On black and white, 0xC8 (200) is nearer to 255 and
  // 0x30 (48) nearer to 0.
  const ConversionCase cases[] = {
      {pf32bit, 0x123456, 0x123456}, {pfDevice, 0x123456, 0x123456}, {pf24bit, 0x654321, 0x654321},
      {pf8bit, 0x404040, 0x404040},  {pf8bit, 0x7F7F7F, 0x7F7F7F},   {pf8bit, 0x0000FF, 0x555555},
      {pf4bit, clRed, clRed},        {pf4bit, clNavy, clNavy},       {pf4bit, clSilver, clSilver},
      {pf4bit, 0x0000F0, clRed},     {pf1bit, clWhite, clWhite},     {pf1bit, 0xC8C8C8, clWhite},
      {pf1bit, 0x303030, clBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << FormatName(c.format) << " " << std::hex << c.drawn);
    auto bitmap = MakeBitmap(pf24bit, 3, 2);
    bitmap->Canvas()->Brush()->SetColor(c.drawn);
    bitmap->Canvas()->FillRect(TRect{0, 0, 3, 2});
    bitmap->SetPixelFormat(c.format);
    EXPECT_EQ(bitmap->PixelFormat(), c.format);
    EXPECT_EQ(bitmap->Width(), 3);
    EXPECT_EQ(bitmap->Height(), 2);
    // Going back to 24 bits adds no loss of its own, so what is read here shows what the first
    // conversion did to the colour.
    bitmap->SetPixelFormat(pf24bit);
    EXPECT_EQ(bitmap->Canvas()->Pixels(2, 1), c.expected);
  }
}

// RGBQUAD lists blue, green, red and a reserved byte, so {0, 0, 255, 0} at entry 9 of the
// 16-colour table is bright red. The 8-bit table is a grey ramp in which entry 77 is grey 77.
TEST(Bitmap, IndexedFormatsGetTheirColourTables) {
  const struct {
    TPixelFormat format;
    std::size_t size;
    win::RGBQUAD entry;
    std::size_t at;
  } cases[] = {{pf1bit, 2, {255, 255, 255, 0}, 1}, {pf4bit, 16, {0, 0, 255, 0}, 9}, {pf8bit, 256, {77, 77, 77, 0}, 77}};
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatName(c.format));
    auto bitmap = MakeBitmap(c.format, 2, 2);
    ASSERT_EQ(bitmap->ColorTable().size(), c.size);
    EXPECT_EQ(bitmap->ColorTable()[c.at].rgbRed, c.entry.rgbRed);
    EXPECT_EQ(bitmap->ColorTable()[c.at].rgbBlue, c.entry.rgbBlue);
  }
  EXPECT_TRUE(MakeBitmap(pf24bit, 2, 2)->ColorTable().empty());
}

// The PNG reader sets the table before the size; the pixels then index it.
TEST(Bitmap, AColourTableSetBeforeTheSizeIsTheOneTheRowsUse) {
  TBitmap bitmap;
  bitmap.SetPixelFormat(pf8bit);
  // Only three entries are given; the bitmap fills the table up to the 256 that an 8-bit format
  // can index. Entry 2 has blue 0x33, green 0x22 and red 0x11, which reads as 0x332211 in a
  // TColor.
  std::vector<win::RGBQUAD> table(3);
  table[2] = win::RGBQUAD{0x33, 0x22, 0x11, 0};
  bitmap.SetColorTable(table);
  bitmap.SetSize(4, 2);
  ASSERT_EQ(bitmap.ColorTable().size(), 256u);
  static_cast<std::uint8_t*>(bitmap.ScanLine(1))[3] = 2;
  EXPECT_EQ(bitmap.Canvas()->Pixels(3, 1), 0x332211);
  EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), 0) << "unset entries are black";

  // A new table reaches the pixels already there.
  table[2] = win::RGBQUAD{0, 0, 0xEE, 0};
  // The stored index stays 2 and only its colour changes, so the same pixel now reads as red 0xEE
  // without being written again.
  bitmap.SetColorTable(table);
  EXPECT_EQ(bitmap.Canvas()->Pixels(3, 1), 0x0000EE);
}

TEST(Bitmap, FormatsThePlatformCannotHoldAreRefused) {
  for (const TPixelFormat format : {pf15bit, pf16bit, pfCustom}) {
    TBitmap bitmap;
    try {
      bitmap.SetPixelFormat(format);
      ADD_FAILURE() << FormatName(format);
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), "Invalid pixel format");
    }
    // A refused format must leave the old one in place; here that is the pfDevice of a new bitmap.
    EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
  }
}

TEST(Bitmap, HandleTypeSwitchesBetweenDeviceAndDib) {
  TBitmap bitmap;
  bitmap.SetSize(2, 2);
  bitmap.Canvas()->SetPixel(1, 1, 0x445566);
  // Switching to a DIB picks 32 bits per pixel, and switching back gives up that format for
  // pfDevice. The colour is read after both steps, because each one moves the pixels into another
  // kind of bitmap.
  bitmap.SetHandleType(bmDIB);
  EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
  EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), 0x445566);
  bitmap.SetHandleType(bmDDB);
  EXPECT_EQ(bitmap.PixelFormat(), pfDevice);
  EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), 0x445566);
}

TEST(Bitmap, ResizingKeepsThePixelsThatStillFit) {
  auto bitmap = MakeBitmap(pf32bit, 3, 3);
  // The top byte is alpha, which a TColor read from the canvas does not show, so this test writes
  // and compares whole 32-bit values through ScanLine.
  static_cast<std::uint32_t*>(bitmap->ScanLine(0))[0] = 0x80112233;
  static_cast<std::uint32_t*>(bitmap->ScanLine(2))[2] = 0xFF445566;
  bitmap->SetSize(5, 4);
  // Rows are counted from the top, so growing and shrinking keep the top-left corner, although a
  // bottom-up bitmap stores row 0 last and its place in memory changes with the height.
  EXPECT_EQ(static_cast<std::uint32_t*>(bitmap->ScanLine(0))[0], 0x80112233u) << "alpha kept";
  EXPECT_EQ(static_cast<std::uint32_t*>(bitmap->ScanLine(2))[2], 0xFF445566u);
  EXPECT_EQ(static_cast<std::uint32_t*>(bitmap->ScanLine(3))[4], 0u) << "new pixels are zero";
  bitmap->SetSize(1, 1);
  EXPECT_EQ(static_cast<std::uint32_t*>(bitmap->ScanLine(0))[0], 0x80112233u);
  // A zero side frees the pixels and the handle, even though the other side is still 1.
  bitmap->SetSize(0, 1);
  EXPECT_TRUE(bitmap->Empty());
  EXPECT_EQ(bitmap->Handle(), nullptr);
  EXPECT_EQ(bitmap->PixelFormat(), pf32bit) << "the format outlives the pixels";
}

TEST(Bitmap, TheCanvasFollowsTheBitmapThroughChanges) {
  TBitmap bitmap;
  bitmap.SetSize(4, 4);
  // The pointer is kept across the format change and the resize on purpose: callers may hold on to
  // the canvas, so the bitmap must not replace it.
  TCanvas* canvas = bitmap.Canvas();
  canvas->Brush()->SetColor(clLime);
  canvas->FillRect(TRect{0, 0, 4, 4});
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetSize(6, 6);
  EXPECT_EQ(bitmap.Canvas(), canvas);
  // The rectangle lies wholly outside the old 4 by 4 area, so lime at (5, 5) can only come from
  // drawing on the enlarged bitmap.
  canvas->FillRect(TRect{4, 4, 6, 6});
  EXPECT_EQ(canvas->Pixels(5, 5), clLime) << "the brush stayed and the context holds the new pixels";
  EXPECT_EQ(canvas->Pixels(0, 0), clLime);
}

TEST(Bitmap, DrawingOnTheCanvasChangesTheBitmap) {
  auto bitmap = MakeBitmap(pf24bit, 4, 4);
  // Clears the flag left over from building the bitmap, so that Modified below is due to the
  // drawing. The handler is attached after the set-up for the same reason.
  bitmap->SetModified(false);
  int changes = 0;
  bitmap->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, bitmap.get());
    ++changes;
  };
  bitmap->Canvas()->FillRect(TRect{0, 0, 1, 1});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(bitmap->Modified());
  bitmap->SetSize(5, 5);
  bitmap->SetPixelFormat(pf32bit);
  // One change for the fill, one for the resize and one for the new format make 3; a second
  // notification from inside any of them would break the count.
  EXPECT_EQ(changes, 3);
}

TEST(Bitmap, AssignMakesAnIndependentCopy) {
  auto source = MakeBitmap(pf32bit, 3, 2);
  static_cast<std::uint32_t*>(source->ScanLine(1))[2] = 0x7F010203;
  source->SetTransparentColor(clFuchsia);
  source->SetTransparent(true);
  TBitmap copy;
  copy.Assign(source.get());
  EXPECT_EQ(copy.PixelFormat(), pf32bit);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Height(), 2);
  EXPECT_NE(copy.Handle(), source->Handle());
  EXPECT_EQ(static_cast<std::uint32_t*>(copy.ScanLine(1))[2], 0x7F010203u);
  EXPECT_TRUE(copy.Transparent());
  EXPECT_EQ(copy.TransparentColor(), clFuchsia);
  EXPECT_EQ(copy.TransparentMode(), tmFixed);
  // Changing the source after the copy shows that the two do not share pixels, which the differing
  // handles alone would not prove.
  static_cast<std::uint32_t*>(source->ScanLine(1))[2] = 0;
  EXPECT_EQ(static_cast<std::uint32_t*>(copy.ScanLine(1))[2], 0x7F010203u);

  auto indexed = MakeBitmap(pf8bit, 2, 1);
  static_cast<std::uint8_t*>(indexed->ScanLine(0))[1] = 200;
  // The copy still holds a 32-bit picture here, so Assign has to replace the format as well as the
  // pixels.
  copy.Assign(indexed.get());
  EXPECT_EQ(copy.PixelFormat(), pf8bit);
  EXPECT_EQ(static_cast<std::uint8_t*>(copy.ScanLine(0))[1], 200) << "indexes copied, not matched";

  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  EXPECT_EQ(copy.Handle(), nullptr);

  TFont font;
  // A font is no picture, so the assignment is refused with an exception instead of being ignored.
  EXPECT_THROW(copy.Assign(&font), EConvertError);
}

TEST(Bitmap, DrawCopiesThePictureAtItsSize) {
  auto picture = MakeBitmap(pf24bit, 2, 2);
  picture->Canvas()->SetPixel(0, 0, clRed);
  picture->Canvas()->SetPixel(1, 1, clBlue);
  auto target = MakeBitmap(pf24bit, 5, 5);
  target->Canvas()->Brush()->SetColor(clWhite);
  target->Canvas()->FillRect(TRect{0, 0, 5, 5});
  target->Canvas()->Draw(2, 1, picture.get());
  EXPECT_EQ(target->Canvas()->Pixels(2, 1), clRed);
  EXPECT_EQ(target->Canvas()->Pixels(3, 2), clBlue);
  // This is the picture's own unset pixel (1, 0): its black replaces the white background, since
  // an opaque draw copies the whole rectangle.
  EXPECT_EQ(target->Canvas()->Pixels(3, 1), clBlack);
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clWhite);
  EXPECT_EQ(target->Canvas()->Pixels(4, 3), clWhite);
}

TEST(Bitmap, TransparentDrawingLeavesOutTheKeyColour) {
  const struct {
    const char* name;
    TColor fixed;  // clDefault: the bottom-left pixel decides
    TColor key;
  } cases[] = {{"auto: bottom-left pixel", clDefault, clFuchsia}, {"fixed colour", clLime, clLime}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto picture = MakeBitmap(pf24bit, 3, 2);
    // The fill makes the bottom-left pixel (0, 1) fuchsia, which is the key in the automatic case.
    // In the fixed case lime is the key, and the fuchsia pixels must then be drawn like the rest.
    picture->Canvas()->Brush()->SetColor(clFuchsia);
    picture->Canvas()->FillRect(TRect{0, 0, 3, 2});
    picture->Canvas()->SetPixel(1, 0, clLime);
    picture->Canvas()->SetPixel(2, 0, clNavy);
    picture->SetTransparentColor(c.fixed);
    picture->SetTransparent(true);
    EXPECT_EQ(picture->TransparentColor(), c.key);
    EXPECT_EQ(picture->TransparentMode(), c.fixed == clDefault ? tmAuto : tmFixed);

    auto target = MakeBitmap(pf32bit, 4, 3);
    target->Canvas()->Brush()->SetColor(clYellow);
    target->Canvas()->FillRect(TRect{0, 0, 4, 3});
    target->Canvas()->Draw(1, 1, picture.get());
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 2; ++y) {
        const TColor drawn = picture->Canvas()->Pixels(x, y);
        EXPECT_EQ(target->Canvas()->Pixels(x + 1, y + 1), drawn == c.key ? clYellow : drawn) << x << "," << y;
      }
    }
    EXPECT_EQ(target->Canvas()->Pixels(0, 0), clYellow);

    // Stretched to twice the size, every source pixel covers two by two, keyed alike.
    auto stretched = MakeBitmap(pf24bit, 6, 4);
    stretched->Canvas()->Brush()->SetColor(clYellow);
    stretched->Canvas()->FillRect(TRect{0, 0, 6, 4});
    stretched->Canvas()->StretchDraw(TRect{0, 0, 6, 4}, picture.get());
    for (int x = 0; x < 6; ++x) {
      for (int y = 0; y < 4; ++y) {
        // Halving the coordinate finds the source pixel: target columns 4 and 5 both come from
        // source column 2.
        const TColor drawn = picture->Canvas()->Pixels(x / 2, y / 2);
        EXPECT_EQ(stretched->Canvas()->Pixels(x, y), drawn == c.key ? clYellow : drawn) << x << "," << y;
      }
    }
  }
}

TEST(Bitmap, SetHandleAdoptsAnyDibSection) {
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = 3;
  // The negative height marks the first row in memory as the top one; the bitmap still has to
  // report a Height of 2.
  info.bmiHeader.biHeight = -2;  // top-down
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const win::HBITMAP handle = win::CreateDIBSection(nullptr, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
  // With three pixels in a row, index 3 is the first pixel of row 1. Its red 0xAB, green 0xCD and
  // blue 0xEF come back as 0xEFCDAB, because a TColor has them in the opposite order.
  static_cast<std::uint32_t*>(bits)[3] = 0x00ABCDEF;  // row 1, column 0
  TBitmap bitmap;
  bitmap.SetHandle(handle);
  EXPECT_EQ(bitmap.Handle(), handle);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
  EXPECT_EQ(bitmap.ScanLine(0), bits) << "top-down rows stay where they are";
  EXPECT_EQ(bitmap.Canvas()->Pixels(0, 1), 0xEFCDAB);

  // Releasing hands the section over without destroying it and leaves the bitmap empty, so the
  // test has to delete it itself afterwards.
  EXPECT_EQ(bitmap.ReleaseHandle(), handle);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(win::GetObjectType(handle), win::OBJ_BITMAP) << "the caller owns it now";
  win::DeleteObject(handle);
}

TEST(Bitmap, SaveToStreamWritesABmpFile) {
  // A device bitmap has no fixed layout of its own in a file and is written with 32 bits and no
  // table.
  const struct {
    TPixelFormat format;
    int bits;
    std::size_t tableEntries;
  } cases[] = {{pf24bit, 24, 0}, {pf32bit, 32, 0}, {pf8bit, 8, 256}, {pf1bit, 1, 2}, {pfDevice, 32, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatName(c.format));
    auto bitmap = MakeBitmap(c.format, 5, 3);
    bitmap->Canvas()->SetPixel(0, 0, clWhite);  // top-left: the last row of the file
    TMemoryStream stream;
    bitmap->SaveToStream(stream);
    const auto* bytes = static_cast<const std::uint8_t*>(stream.Memory());
    win::BITMAPFILEHEADER file;
    win::BITMAPINFOHEADER info;
    std::memcpy(&file, bytes, sizeof file);
    std::memcpy(&info, bytes + sizeof file, sizeof info);
    // Rounds a row up to whole groups of 32 bits. Five pixels at 24 bits are 120 bits, so 16
    // bytes; at 8 bits 40 bits become 8 bytes, and at 1 bit 5 bits become 4.
    const std::size_t stride = ((5 * static_cast<std::size_t>(c.bits) + 31) / 32) * 4;
    // The file header is packed: its fields are read into aligned copies.
    const std::uint16_t type = file.bfType;
    const std::uint32_t offBits = file.bfOffBits, fileSize = file.bfSize;
    EXPECT_EQ(type, 0x4D42);
    // 14 bytes of file header, 40 of info header and 4 for each table entry: 54 for 24 bits, 1078
    // for 8 bits with 256 entries. The 8-bit file is then 1078 + 3 * 8 = 1102 bytes long.
    EXPECT_EQ(offBits, 14 + 40 + 4 * c.tableEntries);
    EXPECT_EQ(fileSize, offBits + 3 * stride);
    EXPECT_EQ(stream.Size(), static_cast<Int64>(fileSize));
    EXPECT_EQ(info.biWidth, 5);
    EXPECT_EQ(info.biHeight, 3);
    EXPECT_EQ(info.biBitCount, c.bits);
    // The file stores the bottom row first, so the top one of three follows two whole strides
    // after the start of the pixels.
    const std::uint8_t* topRow = bytes + offBits + 2 * stride;
    EXPECT_NE(topRow[0], 0) << "the white pixel lies in the last row written";
    EXPECT_EQ(bytes[offBits], 0) << "the bottom row is black";
  }
  TBitmap empty;
  TMemoryStream stream;
  // An empty bitmap writes nothing at all, not even a header, which matches loading from an empty
  // stream.
  empty.SaveToStream(stream);
  EXPECT_EQ(stream.Size(), 0);
}

}  // namespace

namespace {

TEST(Bitmap, TheHandleCanBeSelectedElsewhereAfterCanvasUse) {
  auto bitmap = MakeBitmap(pf24bit, 3, 3);
  bitmap->Canvas()->SetPixel(1, 1, clRed);
  const win::HDC dc = win::CreateCompatibleDC(nullptr);
  // GDI lets a bitmap be selected into one memory context at a time, and SelectObject returns null
  // otherwise. Asking for the handle must therefore make the canvas let go of it.
  const win::HGDIOBJ old = win::SelectObject(dc, bitmap->Handle());
  ASSERT_NE(old, nullptr) << "the canvas no longer holds the bitmap";
  EXPECT_EQ(win::GetPixel(dc, 1, 1), RGB(255, 0, 0));
  // The bitmap has to leave this context before the canvas can select it again for the last check.
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  EXPECT_EQ(bitmap->Canvas()->Pixels(1, 1), clRed) << "and the canvas takes it back when used";
}

}  // namespace

namespace {

// A stream whose bytes are not in memory that a reader could borrow: reads go through Read.
class ForwardingStream : public TStream {
 public:
  // Keeps a reference only, so the inner stream must outlive this one. There is no position of its
  // own either: reading here moves the inner stream.
  explicit ForwardingStream(TStream& inner) : m_inner(inner) {}
  Int64 Read(void* buffer, Int64 count) override { return m_inner.Read(buffer, count); }
  Int64 Write(const void* buffer, Int64 count) override { return m_inner.Write(buffer, count); }
  Int64 Seek(Int64 offset, TSeekOrigin origin) override { return m_inner.Seek(offset, origin); }

 private:
  TStream& m_inner;
};

// Every format writes a file that reads back with the same format, pixels and colour table, from a
// memory stream and from any other stream alike.
TEST(BitmapFile, SavedBitmapsLoadBackAlike) {
  for (const TPixelFormat format : {pf1bit, pf4bit, pf8bit, pf24bit, pf32bit}) {
    SCOPED_TRACE(FormatName(format));
    auto bitmap = MakeBitmap(format, 7, 5);
    // Bytes of a row that hold pixels, rounded up and without the padding: 1, 4, 7, 21 and 28 for
    // the five formats. The padding is left out of the comparison below.
    const int bytes = static_cast<int>(((7 * (format == pf1bit    ? 1
                                              : format == pf4bit  ? 4
                                              : format == pf8bit  ? 8
                                              : format == pf24bit ? 24
                                                                  : 32)) +
                                        7) /
                                       8);
    for (int y = 0; y < 5; ++y) {
      auto* row = static_cast<std::uint8_t*>(bitmap->ScanLine(y));
      // The values differ from row to row, so swapped or shifted rows show up: byte 0 is 1 in row
      // 0 and 32 in row 1. Larger sums wrap at 256.
      for (int i = 0; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(31 * y + 7 * i + 1);
    }
    TMemoryStream stream;
    // Two bytes before the picture and two after it make sure that loading starts at the current
    // position, not at 0, and stops at the end of the picture.
    const Byte lead[2] = {'x', 'y'};
    stream.WriteBuffer(lead, 2);
    bitmap->SaveToStream(stream);
    const Int64 end = stream.Position();
    stream.WriteBuffer(lead, 2);
    ForwardingStream forwarding(stream);
    for (TStream* from : {static_cast<TStream*>(&stream), static_cast<TStream*>(&forwarding)}) {
      SCOPED_TRACE(from == &stream ? "memory stream" : "other stream");
      // Rewinds both readers, since the forwarding stream shares this position.
      stream.SetPosition(2);
      TBitmap loaded;
      loaded.LoadFromStream(*from);
      EXPECT_EQ(stream.Position(), end) << "the stream stands after the picture";
      EXPECT_EQ(loaded.PixelFormat(), format);
      EXPECT_EQ(loaded.Width(), 7);
      EXPECT_EQ(loaded.Height(), 5);
      EXPECT_EQ(loaded.ColorTable().size(), bitmap->ColorTable().size());
      for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(std::memcmp(loaded.ScanLine(y), bitmap->ScanLine(y), static_cast<std::size_t>(bytes)), 0)
            << "row " << y;
      }
    }
  }
}

TEST(BitmapFile, DataThatIsNoBitmapRaises) {
  // The first is too short for a file header and the second does not start with BM. The third is a
  // full 14-byte file header with nothing behind it; its length is passed because the zeros would
  // otherwise end the string after BM.
  const std::string cases[] = {"BM", "not a bitmap at all", std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0", 14)};
  for (const auto& bytes : cases) {
    auto bitmap = MakeBitmap(pf24bit, 2, 2);
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
    // Without the rewind the load would start at the end of the data and find nothing, which gives
    // an empty bitmap instead of an error.
    stream.SetPosition(0);
    try {
      bitmap->LoadFromStream(stream);
      ADD_FAILURE() << bytes.size() << " bytes";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), "Bitmap image is not valid");
    }
    EXPECT_EQ(bitmap->Width(), 2) << "the bitmap stays as it was";
  }
  auto bitmap = MakeBitmap(pf24bit, 2, 2);
  TMemoryStream nothing;
  bitmap->LoadFromStream(nothing);
  EXPECT_TRUE(bitmap->Empty()) << "an empty stream is an empty bitmap";
}

TEST(BitmapFile, StretchDrawScalesAndCopyRectToo) {
  auto picture = MakeBitmap(pf24bit, 2, 2);
  picture->Canvas()->SetPixel(0, 0, clRed);
  picture->Canvas()->SetPixel(1, 1, clBlue);
  auto target = MakeBitmap(pf24bit, 6, 6);
  target->Canvas()->StretchDraw(TRect{0, 0, 4, 4}, picture.get());
  EXPECT_EQ(target->Canvas()->Pixels(1, 1), clRed) << "each source pixel covers two by two";
  EXPECT_EQ(target->Canvas()->Pixels(3, 3), clBlue);
  EXPECT_EQ(target->Canvas()->Pixels(3, 0), clBlack);
  EXPECT_EQ(target->Canvas()->Pixels(4, 4), clBlack);

  auto copy = MakeBitmap(pf24bit, 3, 3);
  // Same size on both sides, so this is a plain shift by (1, 1): copy (2, 2) is target (3, 3),
  // which is blue.
  copy->Canvas()->CopyRect(TRect{0, 0, 3, 3}, target->Canvas(), TRect{1, 1, 4, 4});
  EXPECT_EQ(copy->Canvas()->Pixels(0, 0), clRed);
  EXPECT_EQ(copy->Canvas()->Pixels(2, 2), clBlue);
  EXPECT_EQ(copy->Canvas()->Pixels(2, 0), clBlack);
  // Each two-by-two block of the source has a single colour, so the halved result is the same
  // whether pixels are dropped or averaged.
  copy->Canvas()->CopyRect(TRect{0, 0, 2, 2}, target->Canvas(), TRect{0, 0, 4, 4});
  EXPECT_EQ(copy->Canvas()->Pixels(0, 0), clRed) << "halved";
  EXPECT_EQ(copy->Canvas()->Pixels(1, 1), clBlue);
  EXPECT_EQ(copy->Canvas()->Pixels(1, 0), clBlack);
}

}  // namespace

namespace {

// Drawing at a picture's own size copies it exactly, whatever the context's stretch mode.
TEST(BitmapFile, DrawingAtTheOwnSizeIsExactInEveryStretchMode) {
  auto picture = MakeBitmap(pf24bit, 5, 4);
  for (int y = 0; y < 4; ++y) {
    // Gives the 20 pixels different colours, so a misplaced one is noticed. The factor times 5,
    // for x = 4 and y = 0, is 0x1279B23, and the mask cuts it to 0x279B23.
    for (int x = 0; x < 5; ++x)
      picture->Canvas()->SetPixel(x, y, static_cast<TColor>(0x3B1F07 * (x + 5 * y + 1)) & 0xFFFFFF);
  }
  for (const int mode : {win::BLACKONWHITE, win::COLORONCOLOR, win::HALFTONE}) {
    SCOPED_TRACE(mode);
    auto target = MakeBitmap(pf24bit, 7, 6);
    // GDI takes the stretch mode from the destination context, so it is set on the target and not
    // on the picture.
    win::SetStretchBltMode(target->Canvas()->Handle(), mode);
    target->Canvas()->Draw(1, 2, picture.get());
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x)
        EXPECT_EQ(target->Canvas()->Pixels(x + 1, y + 2), picture->Canvas()->Pixels(x, y)) << x << "," << y;
    }
  }
}

}  // namespace

namespace {

// A byte channel kept in an 8-bit bitmap survives a trip through device pixels: the alpha of a
// picture is scaled this way.
TEST(Bitmap, EightBitValuesSurviveATripThroughDevicePixels) {
  auto bitmap = MakeBitmap(pf8bit, 256, 1);
  auto* row = static_cast<std::uint8_t*>(bitmap->ScanLine(0));
  // Values run backwards so that they differ from their column: column 55 holds 200, which is 0xC8
  // in all three channels once the grey table is applied.
  for (int i = 0; i < 256; ++i) row[i] = static_cast<std::uint8_t>(255 - i);
  bitmap->SetPixelFormat(pfDevice);
  EXPECT_EQ(bitmap->Canvas()->Pixels(55, 0), 0xC8C8C8) << "index 200 is grey 200";
  // Each device pixel is now an exact grey of the table, so matching it finds the index it came
  // from.
  bitmap->SetPixelFormat(pf8bit);
  // The conversions replaced the pixel memory, so the earlier pointer must not be used again.
  row = static_cast<std::uint8_t*>(bitmap->ScanLine(0));
  for (int i = 0; i < 256; ++i) ASSERT_EQ(row[i], 255 - i) << i;
}

}  // namespace
