/*
 * Exercises text drawing and measuring through a device context. Apart from one stored golden
 * picture, many tests draw the same result in two ways on two canvases and compare the pixels,
 * while others check the ink box or single colours. A canvas starts with its font selected and a
 * transparent background, and alignment, colours and modes stay set until changed, so the order of
 * calls inside a test matters.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/Text.h"
#include "tests/platform/gdi/text/TextCanvas.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using test::MakeLogFont;
using test::TextCanvas;

TEST(TextOutTest, Golden) {
  TextCanvas canvas(200, 130);
  HDC dc = canvas.Dc();
  TextOutW(dc, 4, 4, u"Left top", 8);

  SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
  SetTextColor(dc, RGB(0, 0, 200));
  TextOutA(dc, 196, 30, "Right baseline", 14);
  // Alignment stays in the device context, so without this reset the later lines would hang from
  // their right end and baseline.
  SetTextAlign(dc, TA_LEFT | TA_TOP);

  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 230, 0));
  SetTextColor(dc, RGB(120, 0, 0));
  TextOutW(dc, 4, 36, u"Opaque", 6);
  // Back to transparent, or the lines below would also get a yellow cell behind them.
  SetBkMode(dc, TRANSPARENT);

  LOGFONTW lf = MakeLogFont(u"Tahoma", -13, FW_BOLD);
  lf.lfUnderline = 1;
  canvas.Use(lf);
  SetTextColor(dc, RGB(0, 110, 0));
  TextOutW(dc, 4, 56, u"Bold underlined", 15);

  lf = MakeLogFont(u"Tahoma", -13);
  lf.lfItalic = 1;
  lf.lfStrikeOut = 1;
  canvas.Use(lf);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutW(dc, 4, 76, u"Italic struck", 13);

  lf = MakeLogFont(u"Tahoma", -13);
  // -2700 tenths of a degree is the same direction as 900, so the text climbs from y = 126. The
  // -900 used next runs downwards.
  lf.lfEscapement = lf.lfOrientation = -2700;
  canvas.Use(lf);
  TextOutW(dc, 150, 126, u"Upwards", 7);
  lf.lfEscapement = lf.lfOrientation = -900;
  canvas.Use(lf);
  TextOutW(dc, 190, 40, u"Down", 4);

  canvas.Use(MakeLogFont(u"Tahoma", -13));
  SetBkColor(dc, RGB(200, 200, 255));
  const RECT box{4, 100, 70, 116};
  // ETO_OPAQUE fills the box with the background colour even though the background mode is
  // transparent; ETO_CLIPPED then cuts the text at x = 70.
  ExtTextOutW(dc, 6, 101, ETO_OPAQUE | ETO_CLIPPED, &box, u"Clipped by the box", 18, nullptr);

  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/text/text-out.png"));
}

TEST(TextOutTest, NarrowAndWideDrawAlike) {
  TextCanvas narrow(120, 20);
  TextCanvas wide(120, 20);
  // In code page 1252 byte E9 is é and 80 is the euro sign. The space after an escape also ends
  // it, since a hex escape takes in any hex digits that follow.
  EXPECT_TRUE(TextOutA(narrow.Dc(), 2, 2, "Caf\xE9 \x80 5", 8));
  EXPECT_TRUE(TextOutW(wide.Dc(), 2, 2, u"Caf\u00E9 \u20AC 5", 8));
  EXPECT_TRUE(narrow.SamePixels(wide));
  // Two blank canvases would also compare equal, so ink is required.
  EXPECT_NE(narrow.Ink(), RECT{});
}

TEST(TextOutTest, CountLimitsTheText) {
  TextCanvas part(120, 20);
  TextCanvas whole(120, 20);
  // The count, not the terminator, ends the text: 3 stops after "Hel".
  TextOutW(part.Dc(), 2, 2, u"Hello", 3);
  TextOutW(whole.Dc(), 2, 2, u"Hel", 3);
  EXPECT_TRUE(part.SamePixels(whole));
}

TEST(TextOutTest, AdvancesPlaceEachCharacter) {
  TextCanvas spaced(120, 20);
  TextCanvas single(120, 20);
  // The mark's advance counts with its base character.
  const INT advances[] = {14, 0, 14, 14, 14};
  ASSERT_TRUE(ExtTextOutW(spaced.Dc(), 3, 2, 0, nullptr, u"a\u0301bcd", 5, advances));
  const std::u16string pieces[] = {u"a\u0301", u"b", u"c", u"d"};
  // Counts pieces, not UTF-16 units. The advances 14 + 0 put 'b' at 3 + 14 = 17, the same place as
  // i = 1 here.
  for (int i = 0; i < 4; ++i)
    TextOutW(single.Dc(), 3 + i * 14, 2, pieces[i].c_str(), static_cast<int>(pieces[i].size()));
  EXPECT_TRUE(spaced.SamePixels(single));
}

TEST(TextOutTest, OpaqueRectangleWithoutText) {
  TextCanvas canvas(40, 30);
  SetBkColor(canvas.Dc(), RGB(10, 20, 30));
  const RECT box{5, 6, 25, 16};
  // A null string is accepted because the count is zero; the rectangle is filled all the same.
  EXPECT_TRUE(ExtTextOutW(canvas.Dc(), 0, 0, ETO_OPAQUE, &box, nullptr, 0, nullptr));
  EXPECT_EQ(canvas.Ink(), box);
  EXPECT_EQ(canvas.At(5, 6), RGB(10, 20, 30));
  // Right and bottom are exclusive, so the last filled pixel of {5, 6, 25, 16} is (24, 15).
  EXPECT_EQ(canvas.At(24, 15), RGB(10, 20, 30));
}

TEST(TextOutTest, ClippedToTheRectangle) {
  TextCanvas canvas(120, 30);
  const RECT box{10, 0, 30, 30};
  // The text starts at x = 2, eight pixels left of the box, so the left edge has something to cut.
  ExtTextOutW(canvas.Dc(), 2, 4, ETO_CLIPPED, &box, u"Wide text here", 14, nullptr);
  const RECT ink = canvas.Ink();
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 30);
  EXPECT_LT(ink.left, ink.right);
}

TEST(TextOutTest, OpaqueModeFillsTheCell) {
  TextCanvas canvas(100, 30);
  SetBkMode(canvas.Dc(), OPAQUE);
  SetBkColor(canvas.Dc(), RGB(0, 255, 0));
  SIZE size{};
  GetTextExtentPoint32W(canvas.Dc(), u"Cell", 4, &size);
  TextOutW(canvas.Dc(), 5, 7, u"Cell", 4);
  // Green counts as ink, so the ink box is the whole background cell. It must match the measured
  // extent exactly, which ties drawing and measuring together.
  EXPECT_EQ(canvas.Ink(), (RECT{5, 7, 5 + size.cx, 7 + size.cy}));
}

TEST(TextOutTest, UpdateCurrentPositionMovesAlongTheText) {
  TextCanvas canvas(150, 30);
  HDC dc = canvas.Dc();
  gdi::FindDC(dc)->state.currentPosition = POINT{10, 5};
  SetTextAlign(dc, TA_UPDATECP);
  SIZE first{};
  GetTextExtentPoint32W(dc, u"One", 3, &first);
  // The point (90, 90) is below the 30-pixel canvas, so using it by mistake would lose the text.
  TextOutW(dc, 90, 90, u"One", 3);  // x and y are ignored
  EXPECT_EQ(gdi::FindDC(dc)->state.currentPosition, (POINT{10 + first.cx, 5}));
  TextOutW(dc, 0, 0, u"Two", 3);

  TextCanvas expected(150, 30);
  // Drawing the words in one call matches only because widths add up, with no kerning between
  // "One" and "Two".
  TextOutW(expected.Dc(), 10, 5, u"OneTwo", 6);
  EXPECT_TRUE(canvas.SamePixels(expected));
}

TEST(TextOutTest, ViewportOriginMovesTheText) {
  TextCanvas moved(80, 30);
  TextCanvas plain(80, 30);
  // The origin is added to the drawing coordinates: (0, 0) lands on (5, 7), where the plain canvas
  // draws directly.
  SetViewportOrgEx(moved.Dc(), 5, 7, nullptr);
  TextOutW(moved.Dc(), 0, 0, u"Origin", 6);
  TextOutW(plain.Dc(), 5, 7, u"Origin", 6);
  EXPECT_TRUE(moved.SamePixels(plain));
}

TEST(TextOutTest, BottomUpTwentyFourBitBitmaps) {
  TextCanvas packed(80, 20, -13, 24, false);
  TextCanvas plain(80, 20);
  // The three channels differ, so swapped red and blue bytes would show.
  SetTextColor(packed.Dc(), RGB(200, 50, 10));
  SetTextColor(plain.Dc(), RGB(200, 50, 10));
  TextOutW(packed.Dc(), 3, 2, u"Rows", 4);
  TextOutW(plain.Dc(), 3, 2, u"Rows", 4);
  EXPECT_TRUE(packed.SamePixels(plain));
}

TEST(TextOutTest, MonochromeBitmapTakesBlackAndWhite) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateBitmap(60, 20, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(dc, mono);
  // A bitmap created without initial bits has undefined contents, so it is painted white before
  // the black pixels are counted.
  PatBlt(dc, 0, 0, 60, 20, WHITENESS);
  SetBkMode(dc, TRANSPARENT);
  EXPECT_TRUE(TextOutW(dc, 2, 2, u"Mono", 4));
  int black = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      EXPECT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255));
      black += c == RGB(0, 0, 0);
    }
  }
  EXPECT_GT(black, 10);
  // The bitmap has to be selected out before it is deleted, since GDI does not delete one that a
  // device context still holds.
  SelectObject(dc, old);
  DeleteObject(mono);
  DeleteDC(dc);
}

TEST(TextOutTest, BadArgumentsFail) {
  TextCanvas canvas(10, 10);
  SIZE size{};
  EXPECT_FALSE(TextOutW(nullptr, 0, 0, u"x", 1));
  EXPECT_FALSE(TextOutW(canvas.Dc(), 0, 0, u"x", -1));
  EXPECT_FALSE(TextOutA(canvas.Dc(), 0, 0, nullptr, 3));
  // Null text fails with a positive count but succeeds with zero, as there is nothing to read.
  EXPECT_TRUE(TextOutW(canvas.Dc(), 0, 0, nullptr, 0));
  EXPECT_FALSE(ExtTextOutW(canvas.Dc(), 0, 0, 0, nullptr, nullptr, 2, nullptr));
  EXPECT_FALSE(GetTextExtentPoint32W(canvas.Dc(), u"x", -1, &size));
  EXPECT_FALSE(GetTextExtentPoint32W(canvas.Dc(), u"x", 1, nullptr));
  EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "x", 1, &size));
  EXPECT_FALSE(GetTextMetricsW(nullptr, nullptr));
  // Neither the failed calls nor the empty one may leave a pixel behind.
  EXPECT_EQ(canvas.Ink(), RECT{});
}

TEST(TextExtentTest, MeasuresWithTheSelectedFont) {
  TextCanvas canvas(10, 10, -11);
  TEXTMETRICA narrow{};
  TEXTMETRICW wide{};
  ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &narrow));
  ASSERT_TRUE(GetTextMetricsW(canvas.Dc(), &wide));
  EXPECT_EQ(narrow.tmHeight, wide.tmHeight);
  EXPECT_EQ(narrow.tmAscent, wide.tmAscent);
  EXPECT_EQ(narrow.tmAveCharWidth, wide.tmAveCharWidth);
  EXPECT_EQ(wide.tmHeight - wide.tmInternalLeading, 11);

  // Starts at -1 so that an output left unwritten would be noticed; empty text must give width 0
  // but the full line height.
  SIZE empty{-1, -1};
  ASSERT_TRUE(GetTextExtentPoint32W(canvas.Dc(), u"", 0, &empty));
  EXPECT_EQ(empty.cx, 0);
  EXPECT_EQ(empty.cy, wide.tmHeight);

  SIZE a{}, b{}, ab{}, narrowAb{};
  GetTextExtentPoint32W(canvas.Dc(), u"Tahoma", 6, &a);
  GetTextExtentPoint32W(canvas.Dc(), u" text", 5, &b);
  GetTextExtentPoint32W(canvas.Dc(), u"Tahoma text", 11, &ab);
  GetTextExtentPoint32A(canvas.Dc(), "Tahoma text", 11, &narrowAb);
  // Splitting a line must not change its width. The space belongs to the second piece, so it is
  // counted once.
  EXPECT_EQ(ab.cx, a.cx + b.cx);
  EXPECT_EQ(ab, narrowAb);

  // Turned fonts measure along their baseline.
  LOGFONTW lf = MakeLogFont(u"Tahoma", -11);
  lf.lfEscapement = 900;
  canvas.Use(lf);
  SIZE turned{};
  GetTextExtentPoint32W(canvas.Dc(), u"Tahoma text", 11, &turned);
  // A quarter turn does not swap cx and cy: the width is still the length along the text.
  EXPECT_EQ(turned, ab);
}

}  // namespace
}  // namespace win
