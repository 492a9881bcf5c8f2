/*
 * Pins down how ParseIniSections splits lines into named sections and how ReadIniValue and
 * ReadIniNumber look keys up in the result. Parse gives the tests a fresh section list, which they
 * inspect directly or query through the two readers. Lookups ignore letter case but not blanks,
 * and a failed one returns the caller's default.
 */
#include <gtest/gtest.h>

#include "skin/data/IniSections.h"

namespace skin::test {

namespace {

TIniSections Parse(const std::vector<std::string>& lines) {
  TIniSections s;
  ParseIniSections(lines, s);
  return s;
}

TEST(IniSections, HeadersNeedBracketsAtBothEndsOfTheUntrimmedLine) {
  // Lines ahead of the first header, here "x=0" and " [A]", belong to no section and are dropped,
  // as are the comment and the empty line. "[]" opens a section with an empty name.
  const auto s = Parse({"x=0", " [A]", "[B]", "a=1", " [C]", "[D] ", "; c", "", "[]", "k=v", "[", "[E]"});
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].Name, "B");
  EXPECT_EQ(s[0].Lines, (std::vector<std::string>{"a=1", " [C]", "[D] "}));
  EXPECT_EQ(s[1].Name, "");
  EXPECT_EQ(s[1].Lines, (std::vector<std::string>{"k=v", "["}));
  EXPECT_EQ(s[2].Name, "E");
}

TEST(IniSections, ReadingValues) {
  const auto s = Parse({"[A]", "x=1", "KEY = 2", "empty=", "novalue", "a;b=c;d", "[a]", "x=2", "y=3", "[ A ]", "x=4"});
  struct Case {
    const char *section, *key, *expected;
  };
  const Case cases[] = {
      {"A", "X", "1"},                               // first of two sections that differ only in case
      {"a", "x", "1"},          {"A", "y", "dflt"},  // only the first duplicate section is searched
      {"A", "KEY", "dflt"},                          // the name keeps its trailing blank
      {"A", "KEY ", " 2"},                           // and the value its leading one
      {"A", "empty", ""},                            // empty value is not the default
      {"A", "novalue", "dflt"},                      // no "=" never matches
      {"A", "a;b", "c;d"},      {"B", "x", "dflt"}, {" A ", "x", "4"},  // names are untrimmed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ReadIniValue(s, c.section, c.key, "dflt"), c.expected);
  }
}

TEST(IniSections, ReadingNumbers) {
  struct Case {
    const char* value;
    int expected;
  };
  // The default 7 comes back unless the whole text is a number that fits: 2147483648 is one above
  // the top of int. Hex fills the bits instead, so $FFFFFFFF reads as -1.
  const Case cases[] = {{"0x1F", 31},
                        {"0X1f", 31},
                        {"$1F", 31},
                        {"-12", -12},
                        {"0X", 7},
                        {"0x", 7},
                        {"12a", 7},
                        {"", 7},
                        {"1O", 7},
                        {"0", 0},
                        {"$FFFFFFFF", -1},
                        {"2147483648", 7},
                        {"-2147483648", -2147483647 - 1},
                        {"0xZZ", 7},
                        {"+5", 5},
                        {"- 5", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const auto s = Parse({"[S]", std::string("n=") + c.value});
    EXPECT_EQ(ReadIniNumber(s, "s", "N", 7), c.expected);
  }
  EXPECT_EQ(ReadIniNumber(Parse({"[S]"}), "S", "n", -1), -1);
}

TEST(IniSections, ReparsingStartsFromEmpty) {
  TIniSections s;
  ParseIniSections({"[A]", "x=1"}, s);
  // The same container is passed again, so A would still sit at index 0 if the parser only
  // appended.
  ParseIniSections({"[B]"}, s);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].Name, "B");
}

}  // namespace

}  // namespace skin::test
