#include <gtest/gtest.h>

#include "platform/system/CaseFold.h"

namespace win {
namespace {

TEST(CaseFold, LettersOfOneWordMatchWhateverTheirCase) {
  struct Case {
    std::u16string a, b;
    bool equal;
  };
  const Case cases[] = {
      {u"Yahoo! User ID", u"yahoo! user id", true},
      {u"\u00C9t\u00E9", u"\u00E9T\u00C9", true},              // Latin-1
      {u"\u00FF", u"\u0178", true},                            // y with diaeresis lives outside Latin-1 in upper case
      {u"\u0141\u00F3d\u017A", u"\u0142\u00D3D\u0179", true},  // Latin Extended-A, both phases
      {u"\u0160\u0152", u"\u0161\u0153", true},
      {u"\u03A3\u03B1\u03C2", u"\u03C3\u0391\u03A3", true},  // Greek with final sigma
      {u"\u041F\u0451", u"\u043F\u0401", true},              // Cyrillic
      {u"a", u"b", false},
      {u"\u00D7", u"\u00F7", false},  // multiplication and division signs are not a pair
      {u"i", u"\u0131", false},       // dotless i stays apart
      {u"ss", u"\u00DF", false},
      {u"abc", u"abcd", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << static_cast<int>(c.a[0]) << " vs " << static_cast<int>(c.b[0]);
    EXPECT_EQ(FoldCase(c.a) == FoldCase(c.b), c.equal);
  }
  EXPECT_EQ(FoldCaseUtf8("Custom Msgs \xC3\xA9"), FoldCaseUtf8("CUSTOM msgs \xC3\x89"));
}

// The lower case of an edit control's case style undoes the fold letter for letter, so that no
// character changes unless it is one of the folded pairs.
TEST(CaseFold, LowerCaseIsTheFoldTurnedAround) {
  int pairs = 0;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    const auto ch = static_cast<char16_t>(c);
    if (FoldChar(ch) != ch) {
      ++pairs;
      // Final and medial sigma share one capital, whose lower case is the medial form.
      EXPECT_EQ(LowerChar(FoldChar(ch)), ch == 0x3C2 ? 0x3C3 : ch) << static_cast<int>(c);
    }
    if (LowerChar(ch) != ch) {
      EXPECT_EQ(FoldChar(LowerChar(ch)), ch) << static_cast<int>(c);
    }
  }
  EXPECT_GT(pairs, 26 + 30 + 60 + 24 + 48);  // ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic
  EXPECT_EQ(LowerChar(u'\u0130'), u'\u0130') << "dotted capital I has no partner of its own";
}

}  // namespace
}  // namespace win
