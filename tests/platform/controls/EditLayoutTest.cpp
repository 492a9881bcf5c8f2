/*
 * Tests line breaking and the edit's text model without any window. BreakLines turns text into
 * records that hold a start, a visible length and the start of the next line; a table checks both
 * what shows and that the records join without gaps. The fixed character width lets each expected
 * break be worked out by hand. The last test takes EditText through its limit, undo and word
 * steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/EditLayout.h"
#include "platform/controls/EditText.h"

namespace win::controls {
namespace {

// Every character is 10 pixels wide, so widths read as character counts.
int Measure(std::u16string_view text) { return static_cast<int>(text.size()) * 10; }

// Cuts by length and not by next, so blanks and break characters that a line uses up without
// showing them are left out.
std::vector<std::u16string> Visible(std::u16string_view text, const std::vector<EditLine>& lines) {
  std::vector<std::u16string> out;
  for (const EditLine& line : lines) out.emplace_back(text.substr(line.start, line.length));
  return out;
}

struct LayoutCase {
  const char* name;
  std::u16string text;
  bool multiLine;
  int width;
  std::vector<std::u16string> lines;
};

class BreakLinesTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BreakLinesTable, LinesAreWhatShows) {
  const LayoutCase& c = GetParam();
  const auto lines = BreakLines(c.text, c.multiLine, c.width, Measure);
  EXPECT_EQ(Visible(c.text, lines), c.lines);
  // For "aaa   bbb" the first line shows three characters but its next is 6, where "bbb" starts.
  // Even empty text needs one line, since back() requires one.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].next, lines[i + 1].start) << i;
  EXPECT_EQ(lines.back().next, c.text.size());
}

// At 10 pixels a character, width 70 holds "aaa bbb" exactly, so a line that just fits is not
// wrapped. Width 0 turns wrapping off, and a width below one character still takes one per line,
// so breaking makes progress.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesTable,
    ::testing::Values(LayoutCase{"SingleLineKeepsBreaks", u"a\r\nb", false, 0, {u"a\r\nb"}},
                      LayoutCase{"HardBreaks", u"one\r\ntwo\r\n", true, 0, {u"one", u"two", u""}},
                      LayoutCase{"LoneLineFeed", u"a\nb", true, 0, {u"a", u"b"}},
                      LayoutCase{"EmptyLines", u"\r\n\r\n", true, 0, {u"", u"", u""}},
                      LayoutCase{"WrapAfterBlank", u"aaa bbb ccc", true, 70, {u"aaa bbb", u"ccc"}},
                      LayoutCase{"BlanksStayOnTheLineTheyEnd", u"aaa   bbb", true, 40, {u"aaa", u"bbb"}},
                      LayoutCase{"LongWordIsCut", u"abcdefghij", true, 40, {u"abcd", u"efgh", u"ij"}},
                      LayoutCase{"WrapInsideAParagraphOnly", u"aa bb\r\ncc dd", true, 30, {u"aa", u"bb", u"cc", u"dd"}},
                      LayoutCase{"NarrowerThanOneCharacter", u"ab", true, 5, {u"a", u"b"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(EditLayout, APositionBelongsToTheLineItStarts) {
  const std::u16string text = u"aaa bbb";
  const auto lines = BreakLines(text, true, 40, Measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(LineOfPosition(lines, 3), 0u);
  EXPECT_EQ(LineOfPosition(lines, 4), 1u) << "the soft break's position starts the next line";
  EXPECT_EQ(LineOfPosition(lines, 7), 1u);
}

TEST(EditText, LimitUndoAndWords) {
  EditText t;
  t.SetLimit(5);
  EXPECT_TRUE(t.SetText(u"abcdefg").truncated);
  EXPECT_EQ(t.Text(), u"abcde");
  EXPECT_FALSE(t.Modified());
  t.Select(1, 5);
  // With "bcde" replaced only "a" stays, which leaves room for four of the five units. Four would
  // keep the \r without its \n, so the cut falls back to "xyz".
  auto change = t.Replace(u"xyz\r\n");
  EXPECT_TRUE(change.truncated);
  EXPECT_EQ(t.Text(), u"axyz") << "a line break is never cut in half";
  EXPECT_EQ(t.Caret(), 4u);
  EXPECT_TRUE(t.Modified());
  EXPECT_TRUE(t.Undo());
  EXPECT_EQ(t.Text(), u"abcde");
  EXPECT_EQ(t.SelStart(), 1u);
  EXPECT_EQ(t.SelEnd(), 5u) << "undo brings the selection back too";
  EXPECT_TRUE(t.Undo());
  EXPECT_EQ(t.Text(), u"axyz") << "undoing twice redoes";
  t.Select(2, 2);
  EXPECT_FALSE(t.Replace(u"").changed) << "deleting nothing changes nothing";

  EditText words;
  words.SetText(u"one two  three");
  // Words start at 0, 4 and 9, and the double blank counts as one gap. Position 14 is the end of
  // the text.
  EXPECT_EQ(words.NextWord(0), 4u);
  EXPECT_EQ(words.NextWord(4), 9u);
  EXPECT_EQ(words.PreviousWord(9), 4u);
  EXPECT_EQ(words.PreviousWord(14), 9u);
  EXPECT_EQ(words.PreviousWord(3), 0u);
}

}  // namespace
}  // namespace win::controls
