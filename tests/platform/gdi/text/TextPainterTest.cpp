/*
 * Tests PaintText straight on pixel buffers, without a device context. Draw paints a string on a
 * white 120 by 120 buffer, and the tests compare its ink box with the font's metrics or compare
 * whole buffers. TextPaint carries the alignment, colours and opaque flag while TextTarget carries
 * the pixels and clip, so either can be varied alone. Expected positions are often computed from
 * the font being painted, so they follow its metrics.
 */
#include <gtest/gtest.h>

#include "platform/gdi/text/MenuSymbolFace.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/gdi/text/TextPainter.h"
#include "tests/platform/gdi/text/TestFonts.h"

namespace win {
namespace {

using test::MakeLogFont;
using test::PixelBuffer;
using test::TestFont;

// Fixes the size at -13, so fonts made here differ only in escapement and Turned(0) serves as the
// flat reference.
std::shared_ptr<RealizedFont> Turned(LONG escapement) {
  LOGFONTW lf = MakeLogFont(u"Tahoma", -13);
  lf.lfEscapement = escapement;
  return FontLibrary::Instance().Realize(lf);
}

// The target borrows the buffer's pixels and is finished with before the buffer is returned. Text
// that leaves the 120 by 120 area is cut off, so callers must choose positions with enough room.
PixelBuffer Draw(RealizedFont& font, int x, int y, std::u16string_view text, UINT align = TA_TOP | TA_LEFT) {
  PixelBuffer buffer(120, 120);
  TextTarget target = buffer.Target();
  TextPaint paint;
  paint.align = align;
  PaintText(target, font, x, y, text, paint);
  return buffer;
}

TEST(TextPainterTest, InkStaysInTheCell) {
  auto font = TestFont(-13);
  const TEXTMETRICW& tm = font->Metrics();
  // The samples reach for different edges of the cell: descenders for the bottom, accented
  // capitals for the top, and bars for tall, narrow strokes.
  for (std::u16string_view text : {u"Hello", u"gjpqy", u"\u00C9\u00C0", u"|||"}) {
    const PixelBuffer buffer = Draw(*font, 10, 20, text);
    const RECT ink = buffer.Ink();
    EXPECT_GE(ink.left, 10) << test::Narrow(text);
    EXPECT_LE(ink.right, 10 + font->Width(text)) << test::Narrow(text);
    EXPECT_GE(ink.top, 20) << test::Narrow(text);
    EXPECT_LE(ink.bottom, 20 + tm.tmHeight) << test::Narrow(text);
    EXPECT_LT(ink.left, ink.right) << test::Narrow(text);
  }
}

TEST(TextPainterTest, BaselineSitsAtTheAscent) {
  auto font = TestFont(-13);
  const RECT ink = Draw(*font, 10, 20, u"HHH").Ink();
  EXPECT_EQ(ink.bottom, 20 + font->Metrics().tmAscent);  // flat-bottomed capitals end on the baseline
}

TEST(TextPainterTest, AlignmentMovesTheReferencePoint) {
  auto font = TestFont(-13);
  const TEXTMETRICW& tm = font->Metrics();
  const int width = font->Width(u"Align");
  const PixelBuffer reference = Draw(*font, 20, 30, u"Align");
  // The reference point moves by exactly what the alignment takes back, so the text lands where
  // top-left alignment at (20, 30) put it. Centring uses integer division: a width of 31 moves the
  // point by 15, and the painter has to round the same way.
  const struct {
    UINT align;
    int x, y;
  } cases[] = {
      {TA_BASELINE, 20, 30 + tm.tmAscent},
      {TA_BOTTOM, 20, 30 + tm.tmHeight},
      {TA_RIGHT, 20 + width, 30},
      {TA_CENTER, 20 + width / 2, 30},
      {TA_RIGHT | TA_BASELINE, 20 + width, 30 + tm.tmAscent},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Draw(*font, c.x, c.y, u"Align", c.align).SamePixels(reference)) << c.align;
  }
}

// A turned font draws the same pixels, turned about the reference point.
TEST(TextPainterTest, EscapementTurnsAboutTheReferencePoint) {
  const int ox = 60;
  const int oy = 60;
  const PixelBuffer flat = Draw(*Turned(0), ox, oy, u"Tg");
  const struct {
    LONG escapement;
    int turns;
  } cases[] = {{900, 1}, {1800, 2}, {2700, 3}, {-900, 3}, {-2700, 1}};
  for (const auto& c : cases) {
    const PixelBuffer turned = Draw(*Turned(c.escapement), ox, oy, u"Tg");
    int differences = 0;
    // Offsets of -40 to 39 around 60 stay within 20 to 99 after any turn, so both reads remain
    // inside the buffer.
    for (int py = -40; py < 40; ++py) {
      for (int px = -40; px < 40; ++px) {
        int x = ox + px, y = oy + py;
        // Maps a flat pixel offset to its turned place. The extra -1 is there because a pixel
        // covers a unit square: after one turn, the span px to px + 1 ends up between oy - px - 1
        // and oy - px. Offset (5, 2) from (60, 60) goes to (62, 54).
        switch (c.turns) {
          case 1:
            x = ox + py;
            y = oy - px - 1;
            break;
          case 2:
            x = ox - px - 1;
            y = oy - py - 1;
            break;
          case 3:
            x = ox - py - 1;
            y = oy + px;
            break;
        }
        // One byte is enough, because the text is black on white and its grey levels are equal in
        // the three channels.
        if (flat.At(ox + px, oy + py)[1] != turned.At(x, y)[1]) ++differences;
      }
    }
    EXPECT_EQ(differences, 0) << c.escapement;
    // Rules out a font that ignored the turn, and two blank pictures that would also show no
    // differences.
    EXPECT_FALSE(turned.SamePixels(flat)) << c.escapement;
  }
}

TEST(TextPainterTest, UpwardTextRunsUpFromTheReferencePoint) {
  auto up = Turned(-2700);
  const RECT ink = Draw(*up, 50, 100, u"Upwards").Ink();
  // This font makes one quarter turn, so the text's length runs up from y = 100 and the cell's
  // height runs right from x = 50.
  EXPECT_LE(ink.bottom, 100);
  EXPECT_GE(ink.top, 100 - up->Width(u"Upwards"));
  EXPECT_GE(ink.left, 50);
  EXPECT_LE(ink.right, 50 + up->Metrics().tmHeight);
}

TEST(TextPainterTest, ClipKeepsOtherPixels) {
  auto font = TestFont(-13);
  const PixelBuffer whole = Draw(*font, 10, 10, u"Clipped text");
  PixelBuffer clipped(120, 120);
  // The right edge is exclusive, so columns 30 to 49 may be painted. They must match the unclipped
  // drawing, which means clipping does not shift the text.
  TextTarget target = clipped.Target().ClippedTo(RECT{30, 0, 50, 120});
  PaintText(target, *font, 10, 10, u"Clipped text", TextPaint{});
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      if (x >= 30 && x < 50) {
        ASSERT_TRUE(clipped.SameColour(x, y, whole.At(x, y)[0], whole.At(x, y)[1], whole.At(x, y)[2])) << x << "," << y;
      } else {
        ASSERT_TRUE(clipped.IsWhite(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(TextPainterTest, ClipOutsideThePixelsIsHarmless) {
  PixelBuffer buffer(20, 20);
  TextTarget target = buffer.Target();
  // This clip reaches past the buffer on all four sides, and the text starts at x = -5, so the
  // painter has to limit itself to the view as well.
  target.clip = {RECT{-100, -100, 500, 500}};
  TextPaint paint;
  paint.opaque = true;
  paint.background = RGB(0, 0, 255);
  PaintText(target, *TestFont(-13), -5, 10, u"Far beyond the right edge", paint);
  EXPECT_TRUE(buffer.SameColour(19, 19, 0xFF, 0, 0));
  // The cell starts at y = 10, so row 9 stays white. Row 19 is filled, as an em of 13 reaches
  // beyond it.
  EXPECT_TRUE(buffer.IsWhite(0, 9));
}

TEST(TextPainterTest, OpaqueFillsExactlyTheCell) {
  auto font = TestFont(-13);
  PixelBuffer buffer(120, 60);
  TextTarget target = buffer.Target();
  TextPaint paint;
  paint.color = RGB(0, 0, 0);
  paint.background = RGB(255, 255, 0);
  paint.opaque = true;
  // PaintText returns the width it advanced, which has to agree with Width.
  const int width = PaintText(target, *font, 7, 9, u"Box", paint);
  EXPECT_EQ(width, font->Width(u"Box"));
  const RECT cell{7, 9, 7 + width, 9 + font->Metrics().tmHeight};
  EXPECT_EQ(buffer.Ink(), cell);
  // Yellow is stored as 00 FF FF in blue, green, red order. The two corners show that the fill
  // reaches the first and the last pixel of the cell.
  EXPECT_TRUE(buffer.SameColour(cell.left, cell.top, 0x00, 0xFF, 0xFF));
  EXPECT_TRUE(buffer.SameColour(cell.right - 1, cell.bottom - 1, 0x00, 0xFF, 0xFF));
}

TEST(TextPainterTest, UnderlineAndStrikeOutSpanTheText) {
  LOGFONTW lf = MakeLogFont(u"Tahoma", -13);
  lf.lfUnderline = 1;
  auto underlined = FontLibrary::Instance().Realize(lf);
  const int width = underlined->Width(u"a b");
  const PixelBuffer buffer = Draw(*underlined, 10, 10, u"a b");
  // The baseline is at 10 + tmAscent. The underline offset is counted down from it, while the
  // strike-out offset below is counted up and therefore subtracted.
  const int row = 10 + underlined->Metrics().tmAscent + underlined->Face().underlineOffset;
  // The text contains a space, so an unbroken row shows that the line spans the whole width and
  // not just the letters.
  for (int x = 10; x < 10 + width; ++x) EXPECT_TRUE(buffer.SameColour(x, row, 0, 0, 0)) << x;
  EXPECT_TRUE(buffer.IsWhite(9, row));
  EXPECT_TRUE(buffer.IsWhite(10 + width, row));

  lf.lfUnderline = 0;
  lf.lfStrikeOut = 1;
  auto struck = FontLibrary::Instance().Realize(lf);
  const PixelBuffer strike = Draw(*struck, 10, 10, u"a b");
  const int strikeRow = 10 + struck->Metrics().tmAscent - struck->Face().strikeoutOffset;
  const int blank = 10 + struck->Width(u"a ") - 1;  // inside the gap between the letters
  EXPECT_TRUE(strike.SameColour(blank, strikeRow, 0, 0, 0));
  // The same pixel is white without strike-out, so the black one above comes from the line and not
  // from a letter.
  EXPECT_TRUE(Draw(*TestFont(-13), 10, 10, u"a b").IsWhite(blank, strikeRow));
}

TEST(TextPainterTest, CoverageBlendsTheColourChannelByChannel) {
  auto symbols = FontLibrary::Instance().Realize(MakeLogFont(u"Webdings", -20));
  const GlyphRun& run = symbols->Shape(u"r");
  const GlyphBitmap& glyph = run.glyphs[0].source->Glyph(run.glyphs[0].id);
  PixelBuffer buffer(60, 60, 4, 0);
  TextTarget target = buffer.Target();
  // Gives the blend a known background with three different channels, stored as bytes 10, 20, 30.
  FillTextRect(target, RECT{0, 0, 60, 60}, RGB(30, 20, 10));
  TextPaint paint;
  paint.color = RGB(200, 100, 50);
  PaintText(target, *symbols, 5, 5, u"r", paint);

  const int left = 5 + glyph.left;
  // The baseline is tmAscent below the drawing position, and glyph.top is how far the bitmap's
  // first row stands above the baseline.
  const int top = 5 + symbols->Metrics().tmAscent - glyph.top;
  int partial = 0;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const unsigned a = glyph.At(x, y);
      partial += a > 0 && a < 255;
      // A weighted mean, rounded by the 127. With a = 128, under = 10 and over = 50: (1270 + 6400
      // + 127) / 255 = 30. Coverage 0 keeps the background and 255 gives the text colour exactly.
      auto mix = [a](unsigned under, unsigned over) { return (under * (255 - a) + over * a + 127) / 255; };
      ASSERT_TRUE(buffer.SameColour(left + x, top + y, mix(10, 50), mix(20, 100), mix(30, 200))) << x << "," << y;
    }
  }
  // Coverage of only 0 and 255 would never test the mixing, so some grey pixels must be present.
  EXPECT_GT(partial, 0);
}

TEST(TextPainterTest, TwentyFourBitPixelsMatchThirtyTwo) {
  auto font = TestFont(-13);
  PixelBuffer wide(50, 20, 4);
  // At 3 bytes a pixel, 50 pixels need 150 bytes and the rows are padded to 152, so the painter
  // must step by stride and not by width.
  PixelBuffer packed(50, 20, 3);
  TextTarget a = wide.Target();
  TextTarget b = packed.Target();
  TextPaint paint;
  paint.color = RGB(10, 120, 230);
  PaintText(a, *font, 2, 2, u"Bits", paint);
  PaintText(b, *font, 2, 2, u"Bits", paint);
  EXPECT_TRUE(wide.SamePixels(packed));
  // Two untouched buffers would match as well, so the drawing must have left ink.
  EXPECT_FALSE(wide.Ink().left == wide.Ink().right);
}

}  // namespace
}  // namespace win
