/*
 * Pins the string helpers, whose positions count from 1, so that 0 can mean "no such word". Words
 * are runs of characters outside the delimiter set, and the paired variants of a function are held
 * to the same word rules.
 */
#include <gtest/gtest.h>

#include "skin/data/WordUtils.h"

namespace skin::test {

namespace {

TEST(WordUtils, WordsSplitOnAnyDelimiter) {
  const auto blank = CharSet(" ");
  const auto rectSeps = CharSet(" (),");
  struct Case {
    const char* s;
    TSysCharSet delims;
    int n;
    int start;
    const char* word;
  };
  // In "a#(1, 2,3 ,4)#(3 1)" the words are "a#", "1", "2", "3", "4", "#", "3" and "1". Word 6 is
  // therefore the "#" at position 14, and neighbouring delimiters such as ", " add no empty words.
  const Case cases[] = {
      {"  ab  cd", blank, 2, 7, "cd"},
      {"  ab  cd", blank, 1, 3, "ab"},
      {"ab cd", blank, 3, 0, ""},
      {"ab cd", blank, 0, 0, ""},
      {"", blank, 1, 0, ""},
      {"   ", blank, 1, 0, ""},
      {"a#(1, 2,3 ,4)#(3 1)", rectSeps, 2, 4, "1"},
      {"a#(1, 2,3 ,4)#(3 1)", rectSeps, 6, 14, "#"},
      {"x", CharSet(""), 1, 1, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.s) + " #" + std::to_string(c.n));
    EXPECT_EQ(FindWordStart(c.n, c.s, c.delims), c.start);
    EXPECT_EQ(FindWordStartAlt(c.n, c.s, c.delims), c.start);
    EXPECT_EQ(ExtractWordAt(c.n, c.s, c.delims), c.word);
  }
}

TEST(WordUtils, CountWords) {
  const auto blank = CharSet(" ");
  EXPECT_EQ(CountWords("", blank), 0);
  EXPECT_EQ(CountWords("  ", blank), 0);
  EXPECT_EQ(CountWords(" a  b c ", blank), 3);
  EXPECT_EQ(CountWordsAlt("!a!!b!", CharSet("!")), 2);
}

TEST(WordUtils, ReplaceAllIsLeftToRightWithoutRescanning) {
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  // Each "ab" is replaced once. Searching the inserted text again would find new matches without
  // end.
  EXPECT_EQ(ReplaceAll("abab", "ab", "abab"), "abababab");
  EXPECT_EQ(ReplaceAll("Abc", "a", "x"), "Abc");
  // An empty search text matches nothing and leaves the input as it was.
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("abc", "abc", ""), "");
}

TEST(WordUtils, StripCopyAndIfThen) {
  EXPECT_EQ(StripChar("&Fi&le&&", '&'), "File");
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  // A count running past the end is clipped to what is left.
  EXPECT_EQ(Copy("abcdef", 5, 9), "ef");
  EXPECT_EQ(Copy("abcdef", 7, 1), "");
  EXPECT_EQ(Copy("abcdef", 3, 0), "");
  EXPECT_EQ(IfThenStr(false, "a", "b"), "b");
  EXPECT_EQ(IfThenInt(true, 1, 2), 1);
}

}  // namespace

}  // namespace skin::test
