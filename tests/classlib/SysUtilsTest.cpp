/*
 * Pins down number conversion, formatting, letter case and string helpers by tables of inputs and
 * exact results. Conversions are checked through their throwing, optional and default-returning
 * forms, which have to agree on what is valid. The floating point tests change the process-wide
 * DecimalSeparator and put it back, since code that runs later in the process reads the same
 * variable. The letter case tests compare bytes of code page 1252 and, for the platform's own
 * rule, UTF-16 text.
 */
#include <optional>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/SysUtils.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CodePage.h"

using namespace cl;

namespace {

// An empty value means that the text is rejected.
struct IntCase {
  const char* text;
  std::optional<Integer> value;
};

// A sign comes before the dollar, as in "-$10". Hexadecimal may use the full 32 bits, but
// "$100000000" needs 33 and is refused. Leading blanks pass while the trailing one in "12 " does
// not, and "1O" ends in a letter.
TEST(StrToInt, ReadsDecimalAndDollarHexWithinThirtyTwoBits) {
  const IntCase cases[] = {
      {"0", 0},
      {"42", 42},
      {"-17", -17},
      {"+8", 8},
      {"  12", 12},  // leading blanks are skipped
      {"$10", 16},
      {"$ff", 255},
      {"-$10", -16},
      {"$FFFFFFFF", -1},  // a hexadecimal bit pattern wraps
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$100000000", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"12a", std::nullopt},
      {"12 ", std::nullopt},
      {"1O", std::nullopt},
      {"0x10", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryStrToInt(c.text), c.value);
    // No row has the value -99, so getting it back proves that the fallback was used.
    EXPECT_EQ(StrToIntDef(c.text, -99), c.value.value_or(-99));
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value);
    }
  }
}

TEST(StrToInt, RaisesConvertErrorNamingTheText) {
  try {
    StrToInt("abc");
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
    EXPECT_EQ(e.ClassName(), "EConvertError");
    EXPECT_TRUE(e.InheritsFrom(Exception::StaticClass()));
  }
}

TEST(IntToStrAndHex, Formats) {
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
  EXPECT_EQ(IntToStr(0), "0");
  // The second argument is a minimum width: 255 is padded to four digits, while 0x12345 keeps its
  // five although two were asked for.
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(0x12345, 2), "12345");
}

struct FormatCase {
  const char* format;
  std::initializer_list<TVarRec> args;
  const char* expected;
};

// An explicit index also moves the position for the next plain directive: in "%1:s %0:s %s" the
// last one continues after argument 0 and takes "y" again. "%*d" reads its width from the
// arguments, here 4. A precision pads integers with zeros after the sign, so -7 becomes "-007",
// but cuts strings short.
TEST(Format, Directives) {
  const FormatCase cases[] = {
      {"%s and %s", {"a", String("b")}, "a and b"},
      {"%d|%5d|%-5d|%.3d", {7, 7, 7, -7}, "7|    7|7    |-007"},
      {"%x %X %.8X", {255, 255, 0xABC}, "FF FF 00000ABC"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%u", {-1}, "4294967295"},
      {"WndProcPtr%.8X%.8X", {0x400000u, 1234u}, "WndProcPtr00400000000004D2"},
      {"100%%", {}, "100%"},
      {"%1:s %0:s %s", {"x", "y"}, "y x y"},
      {"%*d", {4, 3}, "   3"},
      {"%.2s", {"abcdef"}, "ab"},
      {"%.3f", {1.5}, "1.500"},
      {"%g", {0.25}, "0.25"},
      {"%s", {'c'}, "c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(Format(c.format, c.args), c.expected);
  }
}

// Arguments are not converted to suit a directive: "%s" refuses the number 3 and "%f" refuses the
// integer 1. The expected field is unused in these rows.
TEST(Format, MismatchedOrMissingArgumentsRaise) {
  const FormatCase cases[] = {
      {"%d", {"text"}, ""}, {"%s", {3}, ""}, {"%s %s", {"only one"}, ""},
      {"%", {}, ""},        {"%q", {1}, ""}, {"%f", {1}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    try {
      Format(c.format, c.args);
      ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), String("Format '") + c.format + "' invalid or incompatible with argument");
    }
  }
}

TEST(Floats, UseTheProcessDecimalSeparator) {
  EXPECT_EQ(FloatToStr(1.5), "1.5");
  EXPECT_EQ(FloatToStr(6), "6");
  EXPECT_EQ(FloatToStr(1e20), "1E20");
  EXPECT_EQ(FloatToStr(0.00001), "1E-5");
  // Blanks are accepted on both sides here, unlike in the integer conversion, which rejects
  // trailing ones.
  EXPECT_EQ(StrToFloat(" 2.75 "), 2.75);
  EXPECT_EQ(StrToFloat("-1e3"), -1000);
  EXPECT_FALSE(TryStrToFloat("2,75"));
  EXPECT_FALSE(TryStrToFloat("."));
  EXPECT_FALSE(TryStrToFloat("1e"));

  const char saved = DecimalSeparator;
  DecimalSeparator = ',';
  EXPECT_EQ(FloatToStr(1.5), "1,5");
  EXPECT_EQ(StrToFloat("2,75"), 2.75);
  // Only the current separator is recognised; the point is not kept as an alternative.
  EXPECT_FALSE(TryStrToFloat("2.75"));
  // Restored before the error check below and for the tests that follow.
  DecimalSeparator = saved;

  try {
    StrToFloat("x1");
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x1' is not a valid floating point value");
  }
}

// Each row sets the process to one separator and passes the other, so a routine that read the
// global would accept and reject exactly the wrong texts.
TEST(Floats, ExplicitSettingsReadTheirOwnSeparatorWhateverTheProcessUses) {
  struct Case {
    char process;
    char given;
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {',', '.', "6.30", 6.30},
      {',', '.', "6,30", std::nullopt},
      {'.', ',', "2,5", 2.5},
      {'.', ',', "2.5", std::nullopt},
  };
  const char saved = DecimalSeparator;
  for (const Case& c : cases) {
    DecimalSeparator = c.process;
    const TFormatSettings settings{c.given};
    EXPECT_EQ(TryStrToFloat(c.text, settings), c.value) << c.text << " with '" << c.given << "'";
    // None of the rows holds -1, so that result can only be the fallback.
    EXPECT_EQ(StrToFloatDef(c.text, -1, settings), c.value.value_or(-1)) << c.text;
    EXPECT_EQ(DecimalSeparator, c.process) << "the process-wide separator stays as it was";
  }
  DecimalSeparator = saved;
}

TEST(LetterCase, PlainRoutinesFoldAsciiOnlyAnsiRoutinesFoldCodePage1252) {
  const String mixed = "abc\xE9\xFF\x9A\xDF\xF7xyz";  // e-acute, y-diaeresis, s-caron, sharp s, division sign
  EXPECT_EQ(UpperCase(mixed), "ABC\xE9\xFF\x9A\xDF\xF7XYZ");
  // In code page 1252 the capitals of \xFF and \x9A are \x9F and \x8A, so no fixed offset covers
  // these letters. Sharp s and the division sign have no capital there and stay as they are.
  EXPECT_EQ(AnsiUpperCase(mixed), "ABC\xC9\x9F\x8A\xDF\xF7XYZ");
  EXPECT_EQ(AnsiLowerCase("ABC\xC9\x9F\x8A\xD7"), "abc\xE9\xFF\x9A\xD7");
  EXPECT_EQ(LowerCase("\xC9Z"), "\xC9z");

  EXPECT_TRUE(SameText("Form", "FORM"));
  EXPECT_FALSE(SameText("\xE9t\xE9", "\xC9T\xC9"));
  EXPECT_TRUE(AnsiSameText("\xE9t\xE9", "\xC9T\xC9"));
  EXPECT_FALSE(AnsiSameText("ab", "abc"));
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  // Without folding the byte values decide: "a" is 97 and "B" is 66, so "apple" sorts after
  // "Banana", the reverse of the line above.
  EXPECT_GT(CompareStr("apple", "Banana"), 0);
  EXPECT_EQ(AnsiCompareText("x", "X"), 0);
  EXPECT_LT(AnsiCompareText("ab", "abc"), 0);
}

// Three case rules stand side by side on purpose: the platform's names (class names, registry
// keys, files) fold every letter it knows; the class library's Ansi routines fold the same letters
// as far as code page 1252 has them; its plain routines fold ASCII alone.
TEST(LetterCase, EachRuleFoldsItsOwnRange) {
  struct Row {
    std::u16string a, b;
    bool names;
    std::optional<bool> ansi, plain;  // none: the letters are not in the code page
  };
  const Row rows[] = {
      {u"Form", u"FORM", true, true, true},
      {u"\u00E9t\u00E9", u"\u00C9T\u00C9", true, true, false},                        // Latin-1
      {u"\u00FF\u0161\u0153\u017E", u"\u0178\u0160\u0152\u017D", true, true, false},  // code page pairs beyond Latin-1
      {u"\u0142\u0107", u"\u0141\u0106", true, std::nullopt, std::nullopt},  // Latin Extended-A outside the code page
      {u"\u03C3\u0436", u"\u03A3\u0416", true, std::nullopt, std::nullopt},  // Greek and Cyrillic
      {u"\u00DF", u"SS", false, false, false},                               // no one-letter capital
      {u"\u00D7", u"\u00F7", false, false, false},                           // signs, not letters
      {u"\u00B5", u"\u039C", false, std::nullopt, std::nullopt},             // the micro sign is no Greek mu
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(win::WideToUtf8(row.a));
    EXPECT_EQ(win::EqualsNoCase(row.a, row.b), row.names);
    bool lostA = false, lostB = false;
    const String a = win::WideToAnsi(row.a, &lostA), b = win::WideToAnsi(row.b, &lostB);
    // The row must say correctly whether its letters survive the conversion. The test stops here
    // otherwise, because the comparisons below would work on replaced characters.
    ASSERT_EQ(lostA || lostB, !row.ansi.has_value());
    if (!row.ansi) continue;
    EXPECT_EQ(AnsiSameText(a, b), *row.ansi);
    EXPECT_EQ(AnsiUpperCase(a) == AnsiUpperCase(b), *row.ansi);
    // Texts that compare equal must hash alike. The reverse is not checked, since different texts
    // may share a hash.
    if (*row.ansi) EXPECT_EQ(AnsiTextHash(a), AnsiTextHash(b));
    EXPECT_EQ(SameText(a, b), *row.plain);
    EXPECT_EQ(UpperCase(a) == UpperCase(b), *row.plain);
  }
}

TEST(Strings, TrimReplacePosCopy) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  // Control characters are trimmed along with blanks, so nothing is left.
  EXPECT_EQ(Trim(" \x01 "), "");

  EXPECT_EQ(StringReplace("aAaA", "a", "x", 0), "xAaA");
  EXPECT_EQ(StringReplace("aAaA", "a", "x", rfReplaceAll), "xAxA");
  EXPECT_EQ(StringReplace("aAaA", "a", "x", rfReplaceAll | rfIgnoreCase), "xxxx");
  // Matches are taken from the left without overlap: the first two letters become "b" and the
  // single "a" left over no longer matches.
  EXPECT_EQ(StringReplace("aaa", "aa", "b", rfReplaceAll), "ba");
  EXPECT_EQ(StringReplace("\xE9X", "\xC9", "e", rfIgnoreCase), "eX");
  EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");

  // Positions count from 1, which leaves 0 free for "not found"; an empty search text also gives
  // 0.
  EXPECT_EQ(Pos("c", "abcabc"), 3);
  EXPECT_EQ(Pos("z", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Copy("abcdef", 5, 10), "ef");
  EXPECT_EQ(Copy("abcdef", 7, 1), "");
  // A start of 0 acts like 1 without shortening the count. A count that runs past the end is cut
  // off, and a negative one gives an empty string.
  EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
  EXPECT_EQ(Copy("abcdef", 2, -1), "");
}

}  // namespace
