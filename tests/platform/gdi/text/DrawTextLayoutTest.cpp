/*
 * Checks the line breaking, alignment, tabs, prefixes and ellipsis of LayoutDrawText without a
 * real font. The layout gets its measurements from FakeWidth and kMetrics, so positions can be
 * worked out by hand. One parameterised suite turns the resulting lines into short strings with
 * Describe and compares them and the height; the other adds DT_CALCRECT and compares the bounding
 * rectangle. Changing a fake width or metric shifts the expected numbers in both tables.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gdi/text/DrawTextLayout.h"
#include "platform/gdi/text/TextConstants.h"

namespace win {
namespace {

// A font with simple widths: blank 3, "." 2, "W" 9, combining marks 0, everything else 5; lines are
// 10 pixels high, tab stops every 8 x 4 pixels.
int FakeWidth(std::u16string_view text) {
  int width = 0;
  for (char16_t ch : text) {
    if (ch == u' ')
      width += 3;
    else if (ch == u'.')
      width += 2;
    else if (ch == u'W')
      width += 9;
    else if (ch >= 0x300 && ch < 0x370)
      width += 0;
    else
      width += 5;
  }
  return width;
}

// Line height 10 and average character width 4, which puts the tab stops at 32, 64 and so on.
const DrawTextMetrics kMetrics{10, 4};

// Keeps expected strings in plain ASCII: a character from 0x80 up becomes '~', so a combining mark
// still shows as present. Breaks and tabs left in the text pass through unchanged.
std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t ch : text) out += ch < 0x80 ? static_cast<char>(ch) : '~';
  return out;
}

// A line as "x,y text@x text@x", followed by " _x+w" when it carries the prefix underline.
std::vector<std::string> Describe(const DrawTextResult& result) {
  std::vector<std::string> lines;
  for (const auto& line : result.lines) {
    std::string s = std::to_string(line.x) + "," + std::to_string(line.y);
    // A tab starts a new piece, so "a\tb" gives "a@0 b@32". A trailing tab leaves an empty piece
    // that shows as "@32" alone.
    for (const auto& piece : line.pieces) s += " " + Narrow(piece.text) + "@" + std::to_string(piece.x);
    if (line.underlined) s += " _" + std::to_string(line.underlineX) + "+" + std::to_string(line.underlineWidth);
    lines.push_back(s);
  }
  return lines;
}

// Expected lines are in the form Describe gives. The height runs from the rectangle's top to the
// bottom of the last line, so vertical alignment counts: centring 10 pixels in 50 puts the line at
// 20 and gives 30, while a rectangle that starts at y = 5 adds nothing.
struct LayoutCase {
  const char* name;
  std::u16string text;
  RECT rect;
  UINT format;
  std::vector<std::string> lines;
  int height;
  // Lets the test framework print the case name instead of the bytes of the struct.
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class DrawTextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DrawTextLayoutTest, PlacesLines) {
  const LayoutCase& c = GetParam();
  // The width function is handed in, so the layout never needs a DC or a font here.
  const DrawTextResult result = LayoutDrawText(c.text, c.rect, c.format, kMetrics, FakeWidth);
  EXPECT_EQ(Describe(result), c.lines);
  EXPECT_EQ(result.height, c.height);
}

// Wide enough for 20 ordinary letters, so cases that use it wrap or overflow only when they mean
// to.
const RECT kBox{0, 0, 100, 50};

// Alignment halves the free space and drops the fraction towards zero: 100 - 15 gives 42, and 25
// letters of 125 pixels start at -12. A right-aligned "a" with a trailing tab is 32 wide and
// starts at 68. For the ellipsis, 8 letters need 40 of 30 pixels; the dots take 6, so four letters
// fit in the remaining 24 and the line is 26 wide. The dots stay even when they do not fit. A word
// too wide for the box is not split, and blanks at a wrap vanish while leading ones stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextLayoutTest,
    ::testing::Values(
        // Alignment.
        LayoutCase{"Left", u"abc", kBox, DT_SINGLELINE, {"0,0 abc@0"}, 10},
        LayoutCase{"Center", u"abc", kBox, DT_SINGLELINE | DT_CENTER, {"42,0 abc@0"}, 10},
        LayoutCase{"Right", u"abc", RECT{10, 5, 110, 55}, DT_SINGLELINE | DT_RIGHT, {"95,5 abc@0"}, 10},
        LayoutCase{"CenterWiderThanBox",
                   u"aaaaaaaaaaaaaaaaaaaaaaaaa",
                   kBox,
                   DT_SINGLELINE | DT_CENTER,
                   {"-12,0 aaaaaaaaaaaaaaaaaaaaaaaaa@0"},
                   10},
        LayoutCase{"VCenter", u"abc", kBox, DT_SINGLELINE | DT_VCENTER, {"0,20 abc@0"}, 30},
        LayoutCase{"VCenterOddSpace", u"abc", RECT{0, 0, 100, 15}, DT_SINGLELINE | DT_VCENTER, {"0,2 abc@0"}, 12},
        LayoutCase{"Bottom", u"abc", kBox, DT_SINGLELINE | DT_BOTTOM, {"0,40 abc@0"}, 50},
        LayoutCase{"VCenterNeedsSingleLine", u"abc", kBox, DT_VCENTER, {"0,0 abc@0"}, 10},
        // Lines.
        LayoutCase{
            "LineBreaks", u"ab\r\ncd\ne\rf", kBox, DT_LEFT, {"0,0 ab@0", "0,10 cd@0", "0,20 e@0", "0,30 f@0"}, 40},
        LayoutCase{"BreakAtEndAddsNoLine", u"ab\r\n", kBox, DT_LEFT, {"0,0 ab@0"}, 10},
        LayoutCase{"EmptyLineInside", u"a\n\nb", kBox, DT_LEFT, {"0,0 a@0", "0,10", "0,20 b@0"}, 30},
        LayoutCase{"OnlyABreak", u"\n", kBox, DT_LEFT, {"0,0"}, 10},
        LayoutCase{"SingleLineKeepsBreaks", u"a\nb", kBox, DT_SINGLELINE, {"0,0 a\nb@0"}, 10},
        LayoutCase{"LinesCentredEach", u"a\naaa", kBox, DT_CENTER, {"47,0 a@0", "42,10 aaa@0"}, 20},
        // Word breaks.
        LayoutCase{"WordBreak", u"aaa bbb ccc", RECT{0, 0, 40, 50}, DT_WORDBREAK, {"0,0 aaa bbb@0", "0,10 ccc@0"}, 20},
        LayoutCase{
            "WordExactlyFits", u"aaa bbb ccc", RECT{0, 0, 33, 50}, DT_WORDBREAK, {"0,0 aaa bbb@0", "0,10 ccc@0"}, 20},
        LayoutCase{"LongWordStaysWhole",
                   u"aaaaaaaaaa bb",
                   RECT{0, 0, 20, 50},
                   DT_WORDBREAK,
                   {"0,0 aaaaaaaaaa@0", "0,10 bb@0"},
                   20},
        LayoutCase{"BlanksAtBreakDropped", u"aa   bb", RECT{0, 0, 12, 50}, DT_WORDBREAK, {"0,0 aa@0", "0,10 bb@0"}, 20},
        LayoutCase{"LeadingBlanksKept", u"  aa", kBox, DT_WORDBREAK, {"0,0   aa@0"}, 10},
        LayoutCase{
            "BlankParagraph", u"a\n   \nb", RECT{0, 0, 5, 50}, DT_WORDBREAK, {"0,0 a@0", "0,10    @0", "0,20 b@0"}, 30},
        LayoutCase{"WordBreakIgnoredOnSingleLine",
                   u"aaa bbb ccc",
                   RECT{0, 0, 20, 50},
                   DT_WORDBREAK | DT_SINGLELINE,
                   {"0,0 aaa bbb ccc@0"},
                   10},
        LayoutCase{"WordBreakCentred",
                   u"aaa bbb ccc",
                   RECT{0, 0, 40, 50},
                   DT_WORDBREAK | DT_CENTER,
                   {"3,0 aaa bbb@0", "12,10 ccc@0"},
                   20},
        // Tabs.
        LayoutCase{"Tab", u"a\tb", kBox, DT_SINGLELINE | DT_EXPANDTABS, {"0,0 a@0 b@32"}, 10},
        LayoutCase{"TabAfterLongText", u"aaaaaaa\tb", kBox, DT_SINGLELINE | DT_EXPANDTABS, {"0,0 aaaaaaa@0 b@64"}, 10},
        LayoutCase{"TwoTabs", u"\t\tb", kBox, DT_SINGLELINE | DT_EXPANDTABS, {"0,0 b@64"}, 10},
        LayoutCase{"TabNotExpanded", u"a\tb", kBox, DT_SINGLELINE, {"0,0 a\tb@0"}, 10},
        LayoutCase{
            "TrailingTabMovesRightEdge", u"a\t", kBox, DT_SINGLELINE | DT_EXPANDTABS | DT_RIGHT, {"68,0 a@0 @32"}, 10},
        // Prefixes.
        LayoutCase{"PrefixFirst", u"&File", kBox, DT_SINGLELINE, {"0,0 File@0 _0+5"}, 10},
        LayoutCase{"PrefixInside", u"Fi&le", kBox, DT_SINGLELINE, {"0,0 File@0 _10+5"}, 10},
        LayoutCase{"PrefixWideChar", u"a&Wb", kBox, DT_SINGLELINE, {"0,0 aWb@0 _5+9"}, 10},
        LayoutCase{"DoubledAmpersand", u"a&&b", kBox, DT_SINGLELINE, {"0,0 a&b@0"}, 10},
        LayoutCase{"LastPrefixWins", u"&a&b", kBox, DT_SINGLELINE, {"0,0 ab@0 _5+5"}, 10},
        LayoutCase{"LonePrefixAtEnd", u"ab&", kBox, DT_SINGLELINE, {"0,0 ab@0"}, 10},
        LayoutCase{"NoPrefix", u"&File", kBox, DT_SINGLELINE | DT_NOPREFIX, {"0,0 &File@0"}, 10},
        LayoutCase{"HidePrefix", u"&File", kBox, DT_SINGLELINE | DT_HIDEPREFIX, {"0,0 File@0"}, 10},
        LayoutCase{
            "PrefixOnWrappedLine", u"aa &bb", RECT{0, 0, 12, 50}, DT_WORDBREAK, {"0,0 aa@0", "0,10 bb@0 _0+5"}, 20},
        LayoutCase{"PrefixAfterTab", u"a\t&b", kBox, DT_SINGLELINE | DT_EXPANDTABS, {"0,0 a@0 b@32 _32+5"}, 10},
        LayoutCase{"PrefixCentred", u"&ab", kBox, DT_SINGLELINE | DT_CENTER, {"45,0 ab@0 _0+5"}, 10},
        // End ellipsis.
        LayoutCase{
            "EllipsisCuts", u"abcdefgh", RECT{0, 0, 30, 10}, DT_SINGLELINE | DT_END_ELLIPSIS, {"0,0 abcd...@0"}, 10},
        LayoutCase{
            "EllipsisNotNeeded", u"abcdef", RECT{0, 0, 30, 10}, DT_SINGLELINE | DT_END_ELLIPSIS, {"0,0 abcdef@0"}, 10},
        LayoutCase{"EllipsisKeepsMarks",
                   u"ab\u0301cdef",
                   RECT{0, 0, 20, 10},
                   DT_SINGLELINE | DT_END_ELLIPSIS,
                   {"0,0 ab~...@0"},
                   10},
        LayoutCase{"EllipsisInNoRoom", u"abc", RECT{0, 0, 4, 10}, DT_SINGLELINE | DT_END_ELLIPSIS, {"0,0 ...@0"}, 10},
        LayoutCase{"EllipsisDropsCutUnderline",
                   u"abcde&fgh",
                   RECT{0, 0, 30, 10},
                   DT_SINGLELINE | DT_END_ELLIPSIS,
                   {"0,0 abcd...@0"},
                   10},
        LayoutCase{"EllipsisKeepsEarlyUnderline",
                   u"a&bcdefgh",
                   RECT{0, 0, 30, 10},
                   DT_SINGLELINE | DT_END_ELLIPSIS,
                   {"0,0 abcd...@0 _5+5"},
                   10},
        LayoutCase{"EllipsisOnLongWrappedWord",
                   u"aa bbbbbbbbbb",
                   RECT{0, 0, 30, 50},
                   DT_WORDBREAK | DT_END_ELLIPSIS,
                   {"0,0 aa@0", "0,10 bbbb...@0"},
                   20},
        LayoutCase{"EllipsisCentred",
                   u"abcdefgh",
                   RECT{0, 0, 30, 10},
                   DT_SINGLELINE | DT_END_ELLIPSIS | DT_CENTER,
                   {"2,0 abcd...@0"},
                   10},
        // Nothing to draw.
        LayoutCase{"Empty", u"", kBox, DT_SINGLELINE | DT_VCENTER, {}, 0}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The rectangle's left and top stay in the expected bounds; right and bottom come from the text.
// The height equals bottom less top in these cases, unlike the aligned heights of the first suite.
struct CalcCase {
  const char* name;
  std::u16string text;
  RECT rect;
  UINT format;
  RECT bounds;
  int height;
  friend void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }
};

class DrawTextCalcRectTest : public ::testing::TestWithParam<CalcCase> {};

TEST_P(DrawTextCalcRectTest, Bounds) {
  const CalcCase& c = GetParam();
  // DT_CALCRECT is added here so that no table row can forget it. The text and flags otherwise
  // take the same way through the layout.
  const DrawTextResult result = LayoutDrawText(c.text, c.rect, c.format | DT_CALCRECT, kMetrics, FakeWidth);
  EXPECT_EQ(result.bounds, c.bounds);
  EXPECT_EQ(result.height, c.height);
}

// The result may be narrower or wider than the given rectangle. Wrapping "aaa bbb ccc" to 40
// pixels gives a widest line of 33, so the right edge moves from 50 to 10 + 33 = 43; a ten-letter
// word widens a 20 pixel box to 50. Alignment is ignored: centred text keeps its left edge and
// vertical centring leaves the height at 10. A tab counts up to its stop, 32 + 5 = 37, and a
// prefix mark only under DT_NOPREFIX. Empty text collapses to the top-left corner, but a single
// blank still has a line's height.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTextCalcRectTest,
    ::testing::Values(
        CalcCase{"SingleLineGrowsFromNothing", u"abc", RECT{0, 0, 1, 0}, DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP,
                 RECT{0, 0, 15, 10}, 10},
        CalcCase{"SingleLineShrinks", u"abc", RECT{3, 4, 200, 100}, DT_SINGLELINE, RECT{3, 4, 18, 14}, 10},
        CalcCase{"CenterKeepsLeft", u"abc", RECT{10, 0, 110, 0}, DT_SINGLELINE | DT_CENTER, RECT{10, 0, 25, 10}, 10},
        CalcCase{"VCenterGivesPlainHeight", u"abc", RECT{0, 0, 100, 50}, DT_SINGLELINE | DT_VCENTER, RECT{0, 0, 15, 10},
                 10},
        CalcCase{"WrappedToWidestLine", u"aaa bbb ccc", RECT{10, 20, 50, 20}, DT_WORDBREAK, RECT{10, 20, 43, 40}, 20},
        CalcCase{"LongWordWidens", u"aaaaaaaaaa bb", RECT{0, 0, 20, 0}, DT_WORDBREAK, RECT{0, 0, 50, 20}, 20},
        CalcCase{"PrefixNotCounted", u"&File", RECT{0, 0, 0, 0}, DT_SINGLELINE, RECT{0, 0, 20, 10}, 10},
        CalcCase{"PrefixCountedWithNoPrefix", u"&File", RECT{0, 0, 0, 0}, DT_SINGLELINE | DT_NOPREFIX,
                 RECT{0, 0, 25, 10}, 10},
        CalcCase{"TabsCounted", u"a\tb", RECT{0, 0, 0, 0}, DT_SINGLELINE | DT_EXPANDTABS, RECT{0, 0, 37, 10}, 10},
        CalcCase{"EllipsisNarrows", u"abcdefgh", RECT{0, 0, 30, 0}, DT_SINGLELINE | DT_END_ELLIPSIS, RECT{0, 0, 26, 10},
                 10},
        CalcCase{"MultiLine", u"ab\nWWW", RECT{0, 0, 5, 0}, DT_LEFT, RECT{0, 0, 27, 20}, 20},
        CalcCase{"EmptyIsEmpty", u"", RECT{5, 6, 50, 60}, DT_WORDBREAK, RECT{5, 6, 5, 6}, 0},
        CalcCase{"BlankHasAHeight", u" ", RECT{0, 0, 50, 0}, DT_WORDBREAK | DT_NOPREFIX, RECT{0, 0, 3, 10}, 10}),
    [](const ::testing::TestParamInfo<CalcCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win
