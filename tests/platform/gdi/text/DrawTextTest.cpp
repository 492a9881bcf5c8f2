/*
 * Draws text with DrawTextW and DrawTextA onto small canvases and checks the returned height, the
 * rectangle and the pixels. Fixed layouts are compared with stored pictures; the other tests
 * compare two canvases, or compare the bounds of the ink with sizes measured through the same
 * device context. Those expected sizes come from GetTextExtentPoint32W and GetTextMetricsW, so
 * they follow the font instead of being written down.
 */
#include <gtest/gtest.h>

#include "platform/gdi/text/Text.h"
#include "tests/platform/gdi/text/TextCanvas.h"
#include "tests/platform/gdi/text/UnicodeCaption.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using test::MakeLogFont;
using test::TextCanvas;

struct Boxed {
  RECT box;
  UINT format;
  const char16_t* text;
};

TEST(DrawTextTest, Golden) {
  TextCanvas canvas(240, 150, -11);
  HDC dc = canvas.Dc();
  // The boxes do not overlap, so each case can be told apart in the picture. "Spills" has a box
  // only 16 pixels wide and no clipping, and the space from 140 to 180 beside it is left free for
  // what runs over.
  const Boxed cases[] = {
      {{4, 4, 116, 24}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, u"&Centred"},
      {{124, 4, 236, 24},
       DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
       u"A long caption that needs an ellipsis"},
      {{4, 28, 116, 90}, DT_WORDBREAK | DT_CENTER, u"Words wrap onto the next line when they do not fit"},
      {{124, 28, 236, 44}, DT_EXPANDTABS | DT_SINGLELINE, u"Tab\tstops\tx"},
      {{124, 48, 236, 64}, DT_HIDEPREFIX | DT_SINGLELINE, u"&Hidden prefix"},
      {{124, 68, 236, 90}, DT_NOPREFIX | DT_BOTTOM | DT_SINGLELINE, u"A && B & C"},
      {{4, 94, 116, 130}, DT_LEFT, u"First line\r\nSecond &line\nThird"},
      {{124, 94, 140, 110}, DT_SINGLELINE | DT_NOCLIP, u"Spills"},
      {{124, 114, 156, 130}, DT_SINGLELINE, u"Clipped text"},
      {{180, 94, 236, 146}, DT_WORDBREAK | DT_END_ELLIPSIS | DT_CENTER, u"Unbreakablewordhere and more"},
  };
  HBRUSH frame = CreateSolidBrush(RGB(190, 190, 190));
  for (const Boxed& c : cases) {
    FrameRect(dc, &c.box, frame);
    // DrawTextW takes a rectangle it may write to, so it gets a copy; the copy must come back
    // equal because no case here has DT_CALCRECT.
    RECT r = c.box;
    EXPECT_GT(DrawTextW(dc, c.text, -1, &r, c.format), 0);
    EXPECT_EQ(r, c.box) << "drawing leaves the rectangle as it was";
  }
  DeleteObject(frame);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/text/draw-text.png"));
}

// The main window's Unicode label: its 73-unit caption, drawn as the label draws it, with every
// combining mark stacked on its symbol.
TEST(DrawTextTest, UnicodeCaptionGolden) {
  TextCanvas canvas(112, 20, -11);
  LOGFONTW lf = MakeLogFont(u"MS Sans Serif", -11);
  // The character set is part of the record, so it has to be in place before Use takes the record.
  lf.lfCharSet = THAI_CHARSET;
  canvas.Use(lf);
  const std::u16string& caption = test::UnicodeCaption();
  RECT r{4, 3, 108, 17};
  EXPECT_EQ(DrawTextW(canvas.Dc(), caption.c_str(), static_cast<int>(caption.size()), &r,
                      DT_LEFT | DT_NOPREFIX | DT_WORDBREAK),
            13);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/text/unicode-caption.png"));
}

// The system menu's glyphs: "0", "1", "2" and "r" in "Webdings", 10 points.
TEST(DrawTextTest, MenuSymbolsGolden) {
  TextCanvas canvas(80, 20);
  canvas.Use(MakeLogFont(u"Webdings", -13));
  RECT r{2, 0, 78, 20};
  DrawTextW(canvas.Dc(), u"0 1 2 r", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/text/menu-symbols.png"));
}

TEST(DrawTextTest, CalcRectMeasuresWithTheFont) {
  TextCanvas canvas(10, 10, -11);
  SIZE size{};
  GetTextExtentPoint32W(canvas.Dc(), u"Measure me", 10, &size);
  // Starts one pixel wide and with no height, so both far edges must come from the measurement:
  // right becomes 3 + cx and bottom 4 + cy, while the top left corner stays at 3, 4.
  RECT r{3, 4, 4, 4};
  EXPECT_EQ(DrawTextW(canvas.Dc(), u"Measure me", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP),
            size.cy);
  EXPECT_EQ(r, (RECT{3, 4, 3 + size.cx, 4 + size.cy}));
  EXPECT_EQ(canvas.Ink(), RECT{});

  // With no text the width collapses from 100 to 0 and the height is 0, whereas the single space
  // below still counts as one full line.
  RECT empty{0, 0, 100, 0};
  EXPECT_EQ(DrawTextW(canvas.Dc(), u"", -1, &empty, DT_CALCRECT | DT_WORDBREAK), 0);
  EXPECT_EQ(empty, (RECT{0, 0, 0, 0}));
  RECT blank{0, 0, 100, 0};
  EXPECT_EQ(DrawTextW(canvas.Dc(), u" ", -1, &blank, DT_CALCRECT | DT_WORDBREAK), size.cy);

  // External leading only counts when asked for; the test font has none, so the lines stay equal.
  TEXTMETRICW tm{};
  GetTextMetricsW(canvas.Dc(), &tm);
  RECT lines{0, 0, 100, 0};
  EXPECT_EQ(DrawTextW(canvas.Dc(), u"a\nb", -1, &lines, DT_CALCRECT | DT_EXTERNALLEADING),
            2 * (tm.tmHeight + tm.tmExternalLeading));
}

TEST(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
  const RECT box{10, 5, 30, 20};
  for (UINT extra : {0u, DT_NOCLIP}) {
    // A new canvas for each pass, so that the ink of the clipped text cannot mix with that of the
    // unclipped one. Clipped ink must stay within 10 to 30 across; unclipped ink must reach beyond
    // 70.
    TextCanvas canvas(120, 30);
    RECT r = box;
    DrawTextW(canvas.Dc(), u"Much wider than the box", -1, &r, DT_SINGLELINE | extra);
    const RECT ink = canvas.Ink();
    if (extra == 0) {
      EXPECT_GE(ink.left, box.left);
      EXPECT_LE(ink.right, box.right);
    } else {
      EXPECT_GT(ink.right, box.right + 40);
    }
  }
}

TEST(DrawTextTest, PrefixUnderlinesItsCharacter) {
  TextCanvas prefixed(60, 30);
  TextCanvas plain(60, 30);
  RECT a{5, 5, 60, 30};
  RECT b = a;
  DrawTextW(prefixed.Dc(), u"&Ab", -1, &a, DT_SINGLELINE);
  DrawTextW(plain.Dc(), u"Ab", -1, &b, DT_SINGLELINE);
  SIZE capital{};
  GetTextExtentPoint32W(plain.Dc(), u"A", 1, &capital);
  // Starts inside out, so the first differing pixel sets all four edges, and the right and bottom
  // edges are exclusive. If nothing differed, left would stay 60 and the check for 5 would fail.
  RECT differs{60, 30, 0, 0};
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (prefixed.At(x, y) == plain.At(x, y)) continue;
      differs = RECT{std::min<LONG>(differs.left, x), std::min<LONG>(differs.top, y),
                     std::max<LONG>(differs.right, x + 1), std::max<LONG>(differs.bottom, y + 1)};
    }
  }
  TEXTMETRICW tm{};
  GetTextMetricsW(plain.Dc(), &tm);
  EXPECT_EQ(differs.left, 5);
  EXPECT_EQ(differs.right, 5 + capital.cx);
  // The difference must begin at the baseline or lower: with an ascent of 10, say, the first row
  // allowed is 15. A changed pixel in the letters themselves would break this.
  EXPECT_GT(differs.top, 5 + tm.tmAscent - 1);
  EXPECT_LE(differs.bottom, 5 + tm.tmHeight);
}

TEST(DrawTextTest, NarrowTextDrawsAsItsWideForm) {
  TextCanvas narrow(120, 40);
  TextCanvas wide(120, 40);
  RECT a{0, 0, 120, 40};
  RECT b = a;
  // The bytes are read as Windows-1252, where 0x80 is the euro sign, here also the underlined
  // character. A hex escape swallows every hex digit after it, so each one is followed by a space,
  // a "j" or the end.
  EXPECT_EQ(DrawTextA(narrow.Dc(), "Caf\xE9 &\x80 d\xE9j\xE0", -1, &a, DT_CENTER | DT_VCENTER | DT_SINGLELINE),
            DrawTextW(wide.Dc(), u"Caf\u00E9 &\u20AC d\u00E9j\u00E0", -1, &b, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
  EXPECT_TRUE(narrow.SamePixels(wide));
}

TEST(DrawTextTest, CountDrawsTheFirstCharacters) {
  TextCanvas part(80, 20);
  TextCanvas whole(80, 20);
  RECT a{0, 0, 80, 20};
  RECT b = a;
  DrawTextW(part.Dc(), u"Hello", 3, &a, DT_SINGLELINE);
  DrawTextW(whole.Dc(), u"Hel", -1, &b, DT_SINGLELINE);
  EXPECT_TRUE(part.SamePixels(whole));
  TextCanvas narrowPart(80, 20);
  RECT c{0, 0, 80, 20};
  DrawTextA(narrowPart.Dc(), "Hello", 3, &c, DT_SINGLELINE);
  EXPECT_TRUE(narrowPart.SamePixels(whole));
}

TEST(DrawTextTest, IgnoresTheTextAlignmentButKeepsTheBackgroundMode) {
  TextCanvas aligned(80, 20);
  TextCanvas plain(80, 20);
  SetTextAlign(aligned.Dc(), TA_RIGHT | TA_BOTTOM);
  RECT a{2, 2, 80, 20};
  RECT b = a;
  DrawTextW(aligned.Dc(), u"Align", -1, &a, DT_SINGLELINE);
  DrawTextW(plain.Dc(), u"Align", -1, &b, DT_SINGLELINE);
  EXPECT_TRUE(aligned.SamePixels(plain));

  TextCanvas opaque(80, 20);
  SetBkMode(opaque.Dc(), OPAQUE);
  SetBkColor(opaque.Dc(), RGB(0, 0, 255));
  RECT c{2, 2, 80, 20};
  // In opaque mode the background fills the whole text cell and counts as ink, so the ink is
  // exactly the measured size moved to 2, 2.
  DrawTextW(opaque.Dc(), u"Align", -1, &c, DT_SINGLELINE);
  SIZE size{};
  GetTextExtentPoint32W(opaque.Dc(), u"Align", 5, &size);
  EXPECT_EQ(opaque.Ink(), (RECT{2, 2, 2 + size.cx, 2 + size.cy}));
}

TEST(DrawTextTest, BadArgumentsDrawNothing) {
  TextCanvas canvas(20, 20);
  RECT r{0, 0, 20, 20};
  EXPECT_EQ(DrawTextW(nullptr, u"x", -1, &r, 0), 0);
  EXPECT_EQ(DrawTextW(canvas.Dc(), u"x", -1, nullptr, 0), 0);
  EXPECT_EQ(DrawTextW(canvas.Dc(), nullptr, 1, &r, 0), 0);
  // Only -1 asks for the length to be found from the terminator; other negative counts are
  // refused.
  EXPECT_EQ(DrawTextW(canvas.Dc(), u"x", -2, &r, 0), 0);
  EXPECT_EQ(DrawTextA(canvas.Dc(), nullptr, -1, &r, 0), 0);
  EXPECT_EQ(canvas.Ink(), RECT{});
}

}  // namespace
}  // namespace win
