/*
 * Checks the conversions between code page 1252, UTF-8 and UTF-16, through the string helpers as
 * well as through the Win32-style calls beneath them. Most tests walk a table or a range of
 * positions, convert in both directions and compare results, reported lengths and last errors.
 * Outputs and the last error are often preset to a value the call must change, so a call that
 * writes nothing cannot pass by luck. The final test covers the last error itself, which the other
 * checks rely on being separate for each thread.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/CodePage.h"
#include "platform/system/LastError.h"

namespace win {
namespace {

// Bytes 1 to 255 make a 255-character text without a NUL. One UTF-16 unit must come out per byte,
// and the way back must be exact both directly and by way of UTF-8.
TEST(CodePage, EveryAnsiByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::u16string wide = AnsiToWide(all);
  ASSERT_EQ(wide.size(), all.size());
  // Set to true so that the later false can only have been written by the call.
  bool usedDefault = true;
  EXPECT_EQ(WideToAnsi(wide, &usedDefault), all);
  EXPECT_FALSE(usedDefault);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

// Long texts go through in blocks: a character that needs more than a copy must be found at any
// place in a block and in the tail after the last whole block.
TEST(CodePage, OneSpecialCharacterAnywhereInALongTextIsConverted) {
  // 21 is two blocks of eight, or one of sixteen, plus a tail of five. Positions 16 to 20
  // therefore test the tail with either block size.
  for (std::size_t at = 0; at < 21; ++at) {
    SCOPED_TRACE(at);
    std::string ansi(21, 'a');
    ansi[at] = '\x80';  // the euro sign in the code page, U+20AC
    std::u16string wide(21, u'a');
    wide[at] = 0x20AC;
    // The euro sign takes three bytes here, so the UTF-8 text has 23 bytes while the other two
    // forms keep 21 units. With at = 20 the second run of letters is empty.
    std::string utf8 = std::string(at, 'a') + "\xE2\x82\xAC" + std::string(20 - at, 'a');
    EXPECT_EQ(AnsiToWide(ansi), wide);
    EXPECT_EQ(WideToAnsi(wide), ansi);
    EXPECT_EQ(Utf8ToWide(utf8), wide);
    std::u16string unmapped = wide;
    unmapped[at] = 0x0416;  // no place in the code page
    bool used = false;
    EXPECT_EQ(WideToAnsi(unmapped, &used), std::string(at, 'a') + "?" + std::string(20 - at, 'a'));
    EXPECT_TRUE(used);
  }
}

// Checked in blocks of eight: a high byte must count in every place of a block and of the tail.
TEST(CodePage, AsciiMeansNoByteAtOrAbove0x80Anywhere) {
  EXPECT_TRUE(IsAscii(""));
  // Lengths up to 19 cover a tail alone, one block with a tail, and two blocks with a tail of up
  // to three bytes. 0x7F is the highest value that still counts as ASCII, and 0x80 the lowest that
  // does not.
  for (std::size_t length = 1; length <= 19; ++length) {
    EXPECT_TRUE(IsAscii(std::string(length, '\x7f'))) << length;
    for (std::size_t at = 0; at < length; ++at) {
      std::string text(length, 'a');
      text[at] = '\x80';
      EXPECT_FALSE(IsAscii(text)) << length << " at " << at;
    }
  }
}

// Bytes such as 0x81 and 0x8D have no character assigned in code page 1252. They map to the
// control character of the same value, which lets them survive a round trip instead of turning
// into the default character.
TEST(CodePage, HighBytesFollowTheCodePageTable) {
  struct Case {
    unsigned char byte;
    char16_t wide;
  };
  const Case cases[] = {
      {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x85, 0x2026}, {0x8A, 0x0160},
      {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x99, 0x2122},
      {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    const char in = static_cast<char>(c.byte);
    // The second element is a marker. The call is told there is room for two units, so only the
    // converted length can keep it from being overwritten.
    WCHAR out[2] = {0, 0x5555};
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, &in, 1, out, 2), 1);
    EXPECT_EQ(out[0], c.wide);
    EXPECT_EQ(out[1], 0x5555) << "nothing beyond the converted length is written";
    char back = 0;
    BOOL used = TRUE;
    // Goes back by the explicit number 1252 after coming in through CP_ACP, so both ways of naming
    // the page must lead to the same table.
    ASSERT_EQ(WideCharToMultiByte(1252, 0, &c.wide, 1, &back, 1, nullptr, &used), 1);
    EXPECT_EQ(static_cast<unsigned char>(back), c.byte);
    EXPECT_EQ(used, FALSE);
  }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeTheDefaultCharacter) {
  struct Case {
    std::u16string wide;
    std::string expected;
    bool usedDefault;
  };
  const Case cases[] = {
      {u"abc", "abc", false},
      {u"\u0E01x", "?x", true},                                  // Thai letter
      {u"\u0100\u20AC", "?\x80", true},                          // A with macron has no best-fit guess
      {u"a\U0001F600b", "a?b", true},                            // a surrogate pair is one character
      {std::u16string(1, char16_t(0xD800)) + u"z", "?z", true},  // lone surrogate
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so the helper has to write the flag in both
    // the true and the false cases.
    bool used = !c.usedDefault;
    EXPECT_EQ(WideToAnsi(c.wide, &used), c.expected);
    EXPECT_EQ(used, c.usedDefault);
    // The buffer has exactly the expected size. An explicit source length adds no terminating NUL,
    // so a full buffer must still succeed.
    std::string out(c.expected.size(), '\0');
    BOOL apiUsed = FALSE;
    const char star = '*';
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, c.wide.data(), static_cast<int>(c.wide.size()), out.data(),
                                  static_cast<int>(out.size()), &star, &apiUsed),
              static_cast<int>(c.expected.size()));
    // No input in the table contains a question mark of its own, so each one in the expected text
    // stands for a replaced character and may be swapped for a star.
    std::string withStar = c.expected;
    for (auto& ch : withStar)
      if (ch == '?') ch = '*';
    EXPECT_EQ(out, withStar) << "the caller's default character replaces \"?\"";
    EXPECT_EQ(apiUsed, c.usedDefault ? TRUE : FALSE);
  }
}

TEST(CodePage, LengthsSizeQueriesAndShortBuffers) {
  // -1 counts and converts the terminating NUL.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  // Filled with ones so that the NUL after "abc" must come from the conversion; without it the
  // string built from the array would run past the end.
  WCHAR wide[4] = {1, 1, 1, 1};
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, wide, 4), 4);
  EXPECT_EQ(std::u16string(wide), u"abc");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9", 2, nullptr, 0), 1);

  SetLastError(ERROR_SUCCESS);
  // "abc" with its NUL needs four units. Three are not enough, and the call answers 0 instead of a
  // partial length.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, wide, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  char narrow[3];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"abc", -1, narrow, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // Three bytes for the euro sign and one for the NUL make 4.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", -1, nullptr, 0, nullptr, nullptr), 4);

  struct Bad {
    UINT codePage;
    DWORD flags;
    int length;
    DWORD error;
  };
  const Bad bad[] = {
      {CP_ACP, 0, 0, ERROR_INVALID_PARAMETER},  // zero-length source
      {CP_ACP, 0, -2, ERROR_INVALID_PARAMETER},
      {437, 0, 3, ERROR_INVALID_PARAMETER},  // code page we do not provide
      {CP_UTF8, MB_PRECOMPOSED, 3, ERROR_INVALID_FLAGS},
      {CP_ACP, 0x1000, 3, ERROR_INVALID_FLAGS},
  };
  // Resetting the last error before each call keeps the code left by one row from satisfying the
  // next.
  for (const auto& b : bad) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(MultiByteToWideChar(b.codePage, b.flags, "abc", b.length, wide, 4), 0);
    EXPECT_EQ(GetLastError(), b.error) << b.codePage << " " << b.flags << " " << b.length;
  }
  BOOL used = FALSE;
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 3, nullptr, &used), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << "UTF-8 takes no default character";
}

// Ill-formed bytes are replaced by the longest valid beginning of a sequence. E2 82 is a proper
// start that was cut short and gives one U+FFFD, while in ED A0 80 the second byte cannot follow
// the first, so all three bytes are replaced singly.
TEST(CodePage, Utf8DecodingReplacesOrRejectsIllFormedInput) {
  struct Case {
    std::string utf8;
    std::u16string lenient;
  };
  const Case cases[] = {
      {"plain", u"plain"},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"a\xC0\xAF"
       "b",
       u"a\uFFFD\uFFFDb"},                                // overlong slash
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE2\x82", u"\uFFFD"},                            // cut short
      {"\x80x", u"\uFFFDx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToWide(c.utf8), c.lenient);
    // No input encodes a genuine U+FFFD, so finding one in the expected text marks the input as
    // ill-formed.
    const bool wellFormed = c.lenient.find(u'\uFFFD') == std::u16string::npos;
    // UTF-8 never yields more UTF-16 units than it has bytes: four bytes give at most a surrogate
    // pair. This size therefore cannot cause a short-buffer error.
    std::u16string out(c.utf8.size() + 1, u'\0');
    SetLastError(ERROR_SUCCESS);
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, c.utf8.data(), static_cast<int>(c.utf8.size()),
                                      out.data(), static_cast<int>(out.size()));
    if (wellFormed) {
      EXPECT_EQ(out.substr(0, static_cast<std::size_t>(n)), c.lenient);
    } else {
      EXPECT_EQ(n, 0);
      EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
    }
    if (wellFormed) {
      EXPECT_EQ(WideToUtf8(c.lenient), c.utf8);
    }
  }
  // A low surrogate without its partner is replaced by U+FFFD, the bytes EF BF BD, in the lenient
  // helper, but refused once WC_ERR_INVALID_CHARS is given.
  const std::u16string lone(1, char16_t(0xDC00));
  EXPECT_EQ(WideToUtf8(lone), "\xEF\xBF\xBD");
  char out[8];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 1, out, 8, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

TEST(CodePage, LocaleReportsTheAnsiCodePage) {
  EXPECT_EQ(GetACP(), 1252u);
  char buffer[6];
  ASSERT_EQ(GetLocaleInfoA(0x0409, LOCALE_IDEFAULTANSICODEPAGE, buffer, 6), 5);
  EXPECT_STREQ(buffer, "1252");
  // The size is four digits and a NUL for this locale as well. The Thai page 874 would need only
  // 4, so the answer does not follow the locale passed in.
  EXPECT_EQ(GetLocaleInfoA(0x041E, LOCALE_IDEFAULTANSICODEPAGE, nullptr, 0), 5);
  EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_IDEFAULTANSICODEPAGE, buffer, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(GetLocaleInfoA(0x0409, 0x2, buffer, 6), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

// The main thread's value must outlive four threads that set their own, and a new thread must
// start at ERROR_SUCCESS, not at a value inherited from its creator.
TEST(LastError, EachThreadKeepsItsOwn) {
  SetLastError(ERROR_ACCESS_DENIED);
  std::vector<DWORD> seen(4);
  std::vector<std::thread> threads;
  for (DWORD i = 0; i < seen.size(); ++i) {
    threads.emplace_back([i, &seen] {
      const DWORD before = GetLastError();
      SetLastError(1000 + i);
      // Gives the other threads a chance to set their error between this thread's write and its
      // read.
      std::this_thread::yield();
      // A wrong starting value is stored as 0, which no expected value of 1000 + i can match. Each
      // thread writes only its own element, and the results are read after the joins, so no lock
      // is needed.
      seen[i] = before == ERROR_SUCCESS ? GetLastError() : 0;
    });
  }
  for (auto& t : threads) t.join();
  for (DWORD i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 1000 + i);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

}  // namespace
}  // namespace win
