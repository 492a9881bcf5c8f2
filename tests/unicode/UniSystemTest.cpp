// UTF-7 in both directions with the edge cases of RFC 2152, and typed characters through the
// keyboard's code page.
#include <gtest/gtest.h>

#include "platform/system/CodePage.h"
#include "platform/system/KeyboardLayout.h"
#include "unicode/UniErrors.h"
#include "unicode/UniSystem.h"

namespace uni::test {
namespace {

struct EncodeCase {
  const char* name;
  cl::WideString source;
  bool verbose;
  bool optionalDirect;
  cl::String encoded;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeUTF7Test : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeUTF7Test, Encodes) {
  const EncodeCase& c = GetParam();
  // Room for seven bytes per code unit is more than the longest form needs: a marker, three digits
  // and a closing minus. The target can therefore not run out here.
  cl::String out(c.source.size() * 7 + 8, '\0');
  const char16_t* from = c.source.data();
  char* to = out.data();
  // The call moves both pointers forward: the source must end up fully consumed, and the target
  // position gives the length of the output.
  EXPECT_EQ(EncodeUTF7(from, from + c.source.size(), to, to + out.size(), c.verbose, c.optionalDirect), utf7Done);
  EXPECT_EQ(from, c.source.data() + c.source.size());
  out.resize(static_cast<std::size_t>(to - out.data()));
  EXPECT_EQ(out, c.encoded);
}

// A run is a plus followed by Base64 digits of the UTF-16 bits. E acute is 0x00E9, its 16 bits
// padded with two zeros to the groups 0, 14 and 36, hence "AOk". A closing minus is written only
// if the next character could be read as part of the run, as a Base64 letter or a minus would be,
// or if verbose is set. Inside a run a plus is encoded like any other character; outside it
// becomes "+-".
INSTANTIATE_TEST_SUITE_P(Cases, EncodeUTF7Test,
                         ::testing::Values(EncodeCase{"PlusOutsideARun", u"A+B", false, true, "A+-B"},
                                           EncodeCase{"LoneEAcute", u"\u00E9", false, true, "+AOk"},
                                           EncodeCase{"RunBeforeBase64Letter", u"\u00E9a", false, true, "+AOk-a"},
                                           EncodeCase{"RunBeforeBlank", u"\u00E9 ", false, true, "+AOk "},
                                           EncodeCase{"RunBeforeMinus", u"\u00E9-", false, true, "+AOk--"},
                                           EncodeCase{"VerboseEndsEveryRun", u"\u00E9", true, true, "+AOk-"},
                                           EncodeCase{"PlusInsideARun", u"\u00E9+", false, true, "+AOkAKw"},
                                           EncodeCase{"TwoUnitsShareGroups", u"\u65E5\u672C", false, true, "+ZeVnLA"},
                                           EncodeCase{"OptionalDirectKept", u"a!b", false, true, "a!b"},
                                           EncodeCase{"OptionalShifted", u"a!b", false, false, "a+ACE-b"},
                                           EncodeCase{"BackslashAlwaysShifted", u"\\", false, true, "+AFw"},
                                           EncodeCase{"SpacesDirect", u"\t\r\n ", false, false, "\t\r\n "},
                                           EncodeCase{"Empty", u"", false, true, ""},
                                           EncodeCase{"EmptyVerbose", u"", true, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
  const char* name;
  cl::String source;
  cl::WideString decoded;
  TUTF7Result result;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeUTF7Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUTF7Test, Decodes) {
  const DecodeCase& c = GetParam();
  // Decoding never yields more code units than there are bytes, so this is enough room. The extra
  // one keeps the buffer from being empty.
  cl::WideString out(c.source.size() + 1, u'\0');
  const char* from = c.source.data();
  char16_t* to = out.data();
  EXPECT_EQ(DecodeUTF7(from, from + c.source.size(), to, to + out.size()), c.result);
  out.resize(static_cast<std::size_t>(to - out.data()));
  EXPECT_EQ(out, c.decoded);
}

// Bits left over at the end of a run must be zero. "+AO" has 12 bits, too few for a unit, and they
// are not all zero, so nothing comes out and the source is illegal. "+AOl" has 18: the first 16
// give E acute and the last two are 01, so the unit is kept but the result is still illegal. A
// byte above 0x7F is illegal too, yet passes through as the character of the same value.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUTF7Test,
    ::testing::Values(DecodeCase{"EscapedPlus", "+-", u"+", utf7Done},
                      DecodeCase{"EscapedPlusThenText", "+-x", u"+x", utf7Done},
                      DecodeCase{"EAcute", "+AOk", u"\u00E9", utf7Done},
                      DecodeCase{"RunEndedByMinus", "+AOk-a", u"\u00E9a", utf7Done},
                      DecodeCase{"RunEndedByBlank", "+AOk a", u"\u00E9 a", utf7Done},
                      DecodeCase{"TwoUnits", "+ZeVnLA-", u"\u65E5\u672C", utf7Done},
                      // Illegal input is recorded and the conversion goes on.
                      DecodeCase{"LeftoverBitsNotZero", "+AO", u"", utf7SourceIllegal},
                      DecodeCase{"LeftoverBitsNotZeroAfterAUnit", "+AOl", u"\u00E9", utf7SourceIllegal},
                      DecodeCase{"EmptyRun", "+!", u"!", utf7SourceIllegal},
                      DecodeCase{"PlusAtTheEnd", "a+", u"a", utf7SourceIllegal},
                      DecodeCase{"HighByte", "a\xE9z", u"a\u00E9z", utf7SourceIllegal},
                      DecodeCase{"HighByteEndsARun", "+AOk\xE9", u"\u00E9\u00E9", utf7SourceIllegal},
                      DecodeCase{"Plain", "Feed", u"Feed", utf7Done}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UTF7Strings, RoundTripKeepsEveryText) {
  // The texts gather what is easily lost on the way: literal plus signs, a minus or a letter right
  // after a run, surrogate pairs, and the backslash and tilde.
  const cl::WideString texts[] = {u"",
                                  u"plain",
                                  u"1 + 1 = 2",
                                  u"a+-b",
                                  u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 x-y",
                                  u"*\u0321\u034C l\u0321",
                                  u"\U0001F600\u00E9+",
                                  u"~\\{}",
                                  u"\u00E9-\u00E9a\u00E9/"};
  for (const auto& text : texts) EXPECT_EQ(DecodeUTF7(EncodeUTF7(text)), text) << win::WideToUtf8(text);
}

TEST(UTF7Strings, WrappersRaiseForIllegalSource) {
  EXPECT_EQ(EncodeUTF7(u"\u00E9a"), "+AOk-a");
  EXPECT_EQ(DecodeUTF7(cl::String("+AOk-a")), u"\u00E9a");
  // One source for each kind of error: nonzero leftover bits, a plus that starts no run, and a
  // high byte. The range form only returns a result code, while this wrapper raises. ADD_FAILURE
  // lets the remaining sources be tried when one does not raise.
  for (const cl::String bad : {"+AO", "+!", "x\x80"}) {
    try {
      DecodeUTF7(bad);
      ADD_FAILURE() << bad << " must raise";
    } catch (const EUniGeneralError& e) {
      EXPECT_EQ(e.Message(), "Invalid UTF7");
    }
  }
}

TEST(UTF7Ranges, AFullTargetStopsWithTargetExhausted) {
  const cl::WideString source = u"\u00E9\u00E9\u00E9";
  // Three E acutes need more than these four bytes, which hold just the plus and three digits.
  // There is no terminator, so the text is compared by its explicit size.
  char out[4];
  const char16_t* from = source.data();
  char* to = out;
  EXPECT_EQ(EncodeUTF7(from, from + source.size(), to, to + sizeof out, false, true), utf7TargetExhausted);
  EXPECT_EQ(to, out + sizeof out) << "it writes what fits";
  EXPECT_EQ(cl::String(out, sizeof out), "+AOk");

  // Three plain characters for a target of two: decoding must stop after the second.
  const cl::String encoded = "abc";
  char16_t wide[2];
  const char* in = encoded.data();
  char16_t* into = wide;
  EXPECT_EQ(DecodeUTF7(in, in + encoded.size(), into, into + 2), utf7TargetExhausted);
  EXPECT_EQ(into, wide + 2);
}

TEST(KeyboardCodePage, TypedCharactersBecomeWide) {
  EXPECT_EQ(CodePageOfLocale(0x0409), 1252u);
  // The expected characters below hold only for code page 1252, so the keyboard's page is checked
  // first.
  EXPECT_EQ(CurrentKeyboardCodePage(), 1252u);
  struct Case {
    unsigned key;
    char16_t wide;
  };
  // Values up to 0xFF are bytes of the code page, so 0x80 becomes the euro sign and 0x9F becomes
  // U+0178. Larger values, such as 300, are wide characters already and come back unchanged.
  for (const Case c : {Case{'a', u'a'}, Case{233, u'\u00E9'}, Case{0x80, u'\u20AC'}, Case{0x9F, u'\u0178'},
                       Case{300, char16_t{300}}, Case{0x0E2A, u'\u0E2A'}}) {
    EXPECT_EQ(KeyCharToWide(c.key), c.wide) << c.key;
  }
}

}  // namespace
}  // namespace uni::test
