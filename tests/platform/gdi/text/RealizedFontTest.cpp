#include <climits>

#include <gtest/gtest.h>

#include "platform/gdi/text/FontLibrary.h"
#include "platform/gdi/text/RealizedFont.h"
#include "platform/gdi/text/Utf16.h"
#include "tests/platform/gdi/text/TestFonts.h"
#include "tests/platform/gdi/text/UnicodeCaption.h"

namespace win {
namespace {

using test::MakeLogFont;
using test::TestFont;

TEST(RealizedFontTest, NegativeHeightIsTheEm) {
  for (LONG em : {8, 11, 13, 20, 32}) {
    const TEXTMETRICW& tm = TestFont(-em)->Metrics();
    // A negative height asks for the em, which is the cell height less the internal leading: a
    // request of -11 must give a difference of 11 whatever the leading is.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, em) << em;
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << em;
    EXPECT_GT(tm.tmInternalLeading, 0) << em;
  }
}

TEST(RealizedFontTest, PositiveHeightIsTheCell) {
  for (LONG cell : {13, 16, 20, 30}) {
    const TEXTMETRICW& tm = TestFont(cell)->Metrics();
    EXPECT_EQ(tm.tmHeight, cell) << cell;
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << cell;
  }
  // Height zero asks for the default size, a cell of 16 pixels.
  EXPECT_EQ(TestFont(0)->Metrics().tmHeight, 16);
}

TEST(RealizedFontTest, AbsurdHeightsStayBounded) {
  // INT_MIN has no positive counterpart in 32 bits, so getting the em by plain negation would
  // overflow.
  for (LONG height : {LONG{INT_MIN}, LONG{INT_MAX}, LONG{-100000}}) {
    const TEXTMETRICW& tm = TestFont(height)->Metrics();
    EXPECT_GT(tm.tmHeight, 0);
    EXPECT_LE(tm.tmHeight, 2600);
  }
}

TEST(RealizedFontTest, MetricsDescribeTheRequest) {
  LOGFONTW lf = MakeLogFont(u"Tahoma", -11, FW_BOLD);
  lf.lfItalic = 1;
  lf.lfUnderline = 1;
  lf.lfCharSet = THAI_CHARSET;
  const TEXTMETRICW& tm = FontLibrary::Instance().Realize(lf)->Metrics();
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_NE(tm.tmItalic, 0);
  EXPECT_NE(tm.tmUnderlined, 0);
  // MakeLogFont leaves strike-out at zero, so this shows that the style flags are reported one by
  // one.
  EXPECT_EQ(tm.tmStruckOut, 0);
  EXPECT_EQ(tm.tmCharSet, THAI_CHARSET);
  EXPECT_NE(tm.tmPitchAndFamily & TMPF_TRUETYPE, 0);
  EXPECT_EQ(TestFont()->Metrics().tmWeight, FW_NORMAL);
}

TEST(RealizedFontTest, BoldIsWider) {
  EXPECT_GT(TestFont(-11, FW_BOLD)->Width(u"Vesperine"), TestFont(-11)->Width(u"Vesperine"));
  // The average is a whole number of pixels, so at this size both weights may round to the same
  // value; the string width above must differ.
  EXPECT_GE(TestFont(-11, FW_BOLD)->Metrics().tmAveCharWidth, TestFont(-11)->Metrics().tmAveCharWidth);
}

TEST(RealizedFontTest, SameLogFontSharesOneFont) {
  LOGFONTW a = MakeLogFont(u"Tahoma", -11);
  LOGFONTW b = a;
  b.lfFaceName[10] = u'x';  // after the terminator: not part of the name
  // Compares pointers, so equal requests must return the same object. "Tahoma" fills indexes 0 to
  // 5 and ends at 6, which puts the stray character at 10 outside the name.
  EXPECT_EQ(FontLibrary::Instance().Realize(a), FontLibrary::Instance().Realize(b));
  EXPECT_NE(FontLibrary::Instance().Realize(a), TestFont(-12));
}

// Layout measures pieces of a line separately, so widths must add up: no kerning, no ligatures.
TEST(RealizedFontTest, WidthsAddUp) {
  auto font = TestFont(-13);
  // Pairs such as "AV" and "To" are often kerned and "fi" and "ffl" often become ligatures, so
  // they would show either feature being switched on.
  for (std::u16string_view pair : {u"AV", u"To", u"fi", u"ffl", u"Wa", u"LT"}) {
    int sum = 0;
    for (char16_t ch : pair) sum += font->Width(std::u16string_view(&ch, 1));
    EXPECT_EQ(font->Width(pair), sum) << test::Narrow(pair);
  }
  EXPECT_EQ(font->Width(u""), 0);
}

TEST(RealizedFontTest, CombiningMarksTakeNoWidth) {
  auto font = TestFont(-11);
  EXPECT_EQ(font->Width(u"e\u0301"), font->Width(u"e"));
  EXPECT_EQ(font->Width(u"*\u0321\u034C"), font->Width(u"*"));
}

// The caption must draw as symbols with marks on them, not boxes: every glyph exists in its face,
// and the marks add glyphs but no width. The metric-compatible Tahoma lacks most marks: a mark its
// base's face lacks takes the base along to a face that has both.
TEST(RealizedFontTest, MarksShapeWithoutMissingGlyphs) {
  const std::u16string& caption = test::UnicodeCaption();
  ASSERT_EQ(caption.size(), 73u);
  for (const StandIns standIns : {StandIns::DejaVu, StandIns::MetricCompatible}) {
    FontLibrary::Instance().UseStandIns(standIns);
    auto font = TestFont(-11);
    FontLibrary::Instance().UseStandIns(StandIns::DejaVu);
    for (const std::u16string& text : {caption, std::u16string(u"x\u0301 q\u0303")}) {
      const GlyphRun& run = font->Shape(text);
      ASSERT_FALSE(run.glyphs.empty());
      // Glyph id 0 is the font's missing-character box.
      for (const PlacedGlyph& glyph : run.glyphs) EXPECT_NE(glyph.id, 0u) << test::Narrow(text);

      std::u16string bases;
      for (char16_t ch : text) {
        if (!IsCombiningMark(ch)) bases += ch;
      }
      // Makes sure the text really contains marks; without them the comparisons below would prove
      // nothing.
      ASSERT_LT(bases.size(), text.size());
      EXPECT_GT(run.glyphs.size(), bases.size());
      // Drawn by one face, the marks add no width (moved bases take their new face's width).
      if (standIns == StandIns::DejaVu) {
        EXPECT_EQ(run.advance, font->Width(bases)) << test::Narrow(text);
      }
    }
  }
}

TEST(RealizedFontTest, EscapementInQuarterTurns) {
  // Escapement is in tenths of a degree, so 900 is one quarter turn. Negative angles wrap: -900 +
  // 3600 = 2700, which is 3 turns. A full 3600 comes back to 0, and 890 goes to the nearest
  // quarter, 1.
  const struct {
    LONG escapement;
    int turns;
  } cases[] = {{0, 0}, {900, 1}, {1800, 2}, {2700, 3}, {-900, 3}, {-2700, 1}, {3600, 0}, {890, 1}, {-1800, 2}};
  for (const auto& c : cases) {
    LOGFONTW lf = MakeLogFont(u"Tahoma", -11);
    lf.lfEscapement = c.escapement;
    EXPECT_EQ(FontLibrary::Instance().Realize(lf)->QuarterTurns(), c.turns) << c.escapement;
  }
}

TEST(RealizedFontTest, NonAntialiasedQualityDrawsSolidPixels) {
  LOGFONTW lf = MakeLogFont(u"Tahoma", -13);
  lf.lfQuality = NONANTIALIASED_QUALITY;
  auto mono = FontLibrary::Instance().Realize(lf);
  bool sawInk = false;
  for (const PlacedGlyph& placed : mono->Shape(u"Sample").glyphs) {
    for (std::uint8_t c : placed.source->Glyph(placed.id).coverage) {
      EXPECT_TRUE(c == 0 || c == 255);
      // Blank glyphs would also pass the check above, so at least one solid pixel has to be seen.
      sawInk |= c == 255;
    }
  }
  EXPECT_TRUE(sawInk);

  // The counterpart at default quality: grey pixels must appear here, or the solid pixels above
  // would not be the result of the quality setting.
  bool sawGrey = false;
  for (const PlacedGlyph& placed : TestFont(-13)->Shape(u"Sample").glyphs) {
    for (std::uint8_t c : placed.source->Glyph(placed.id).coverage) sawGrey |= c > 0 && c < 255;
  }
  EXPECT_TRUE(sawGrey);
}

TEST(RealizedFontTest, WebdingsDrawsMenuSymbolsAndFallsBackForOtherCharacters) {
  auto symbols = FontLibrary::Instance().Realize(MakeLogFont(u"Webdings", -13));
  auto sans = TestFont(-13);
  // '0' and '1' are menu symbols and 'x' is not, so the run goes from the symbol face to the sans
  // face and back.
  const GlyphRun& run = symbols->Shape(u"0x1");
  ASSERT_EQ(run.glyphs.size(), 3u);
  EXPECT_EQ(run.glyphs[0].source, run.glyphs[2].source);
  EXPECT_NE(run.glyphs[0].source, run.glyphs[1].source);
  EXPECT_EQ(run.glyphs[1].source, sans->Shape(u"x").glyphs[0].source);
  // The glyph after a symbol starts one symbol width further on, even though it comes from another
  // face.
  EXPECT_EQ(run.glyphs[1].x - run.glyphs[0].x, symbols->Width(u"0"));
  EXPECT_EQ(symbols->Metrics().tmHeight, sans->Metrics().tmHeight);
}

TEST(RealizedFontTest, MissingCharactersComeFromAFaceThatHasThem) {
  const char32_t thaiKoKai = 0x0E01;
  // Fallback can only find a face that is installed, so the test is skipped on a machine without
  // Thai.
  if (!FontLibrary::Instance().Locator().FindCovering(thaiKoKai, 400, false)) {
    GTEST_SKIP() << "no installed font has Thai";
  }
  auto font = TestFont(-13);
  const GlyphRun& run = font->Shape(u"a\u0E01");
  ASSERT_EQ(run.glyphs.size(), 2u);
  EXPECT_NE(run.glyphs[1].id, 0u);
  EXPECT_NE(run.glyphs[0].source, run.glyphs[1].source);
}

}  // namespace
}  // namespace win
