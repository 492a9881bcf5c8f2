/*
 * Checks how the text of a skin's options becomes section records, the skin-wide values and the
 * merged common sections. ReadSectionRecords makes one record per section and takes missing keys
 * from the parent class, while ReadGlobalInfo reads the skin-wide section into the skin data.
 * Common sections are stripped of blanks, parsed and then merged into records that were read
 * before, with narrower inheritance than in the skin itself. The inputs are lists of ini lines, so
 * each test shows the text it depends on.
 */
#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/MemIniFile.h"
#include "classlib/StringList.h"
#include "classlib/SysUtils.h"
#include "skin/data/SkinOptions.h"

namespace skin::test {

namespace {

std::unique_ptr<cl::TMemIniFile> Ini(std::initializer_list<cl::String> lines) {
  auto ini = std::make_unique<cl::TMemIniFile>();
  ini->SetStrings(cl::TStringList(lines));
  return ini;
}

// The result refers into the array, so the array has to be kept in a local for as long as the
// record is used. A missing section throws, which fails the test with the name instead of
// comparing defaults.
const TsGeneralData& Find(const TsGeneralDataArray& gd, const std::string& name) {
  for (const auto& g : gd)
    if (g.ClassName == name) return g;
  throw std::runtime_error("no section " + name);
}

TEST(SkinOptions, IntegersInheritThroughParentClass) {
  const auto ini = Ini({
      "[A]",
      "PARENTCLASS=B",
      "[B]",
      "COLOR=255",
      "FADINGITERATIONS=9",
      "GLOW=3",
      "[C]",
      "PARENTCLASS=C",
      "[D]",
      "COLOR=-1",
      "PARENTCLASS=B",
      "[E]",
      "COLOR=-1",
      "[X]",
      "PARENTCLASS=Y",
      "[Y]",
      "PARENTCLASS=x",
      "[L]",
      "PARENTCLASS=b",
      "[FORM]",
      "PARENTCLASS=form",
      "[H]",
      "COLOR=0x10",
      "GLOW=$10",
      "TRANSPARENCY=1O",
      "GLOWMARGIN=0X",
      "[K]",
      "PARENTCLASS=A",
      "[N]",
      "PARENTCLASS=",
      "COLOR=7",
  });
  const auto gd = ReadSectionRecords(*ini);
  struct Case {
    const char* section;
    int color, fading, glow;
  };
  // 0xFFFFFF, 5 and 0 are the defaults when no section in the chain has the key. K has none of the
  // three keys, asks A, which has none either, and then B, where it finds 255, 9 and 3. In H both
  // 0x10 and $10 are read as 16.
  const Case cases[] = {
      {"A", 255, 9, 3},                                 // from the parent
      {"K", 255, 9, 3},                                 // two steps up
      {"B", 255, 9, 3},         {"C", 0xFFFFFF, 5, 0},  // names itself: own keys, then defaults
      {"D", 255, 9, 3},                                 // -1 counts as absent
      {"E", 0xFFFFFF, 5, 0},    {"X", 0xFFFFFF, 5, 0},  // X -> Y -> x ends
      {"L", 255, 9, 3},                                 // parent found without regard to case
      {"FORM", 0xFFFFFF, 5, 0},                         // a parent naming itself in other letters ends too
      {"H", 16, 5, 16},         {"N", 7, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    const auto& g = Find(gd, c.section);
    EXPECT_EQ(g.Color, c.color);
    EXPECT_EQ(g.FadingIterations, c.fading);
    EXPECT_EQ(g.GlowCount, c.glow);
  }
  EXPECT_EQ(Find(gd, "H").Transparency, 0);  // "1O" is no number
  // A prefix without digits is no number either, so the default stays and nothing is thrown.
  EXPECT_EQ(Find(gd, "H").GlowMargin, 0);
  EXPECT_EQ(Find(gd, "A").ParentClass, "B");
  EXPECT_EQ(Find(gd, "K").ParentClass, "A");  // PARENTCLASS itself is never inherited
  EXPECT_EQ(Find(gd, "B").ParentClass, "");
}

TEST(SkinOptions, StringsAndBooleansInherit) {
  const auto ini = Ini({
      "[BASE]",
      "GRADIENTDATA=abc",
      "SHOWFOCUS=true",
      "FADINGENABLED=True ",
      "GIVEOWNFONT=yes",
      "[KID]",
      "PARENTCLASS=BASE",
      "RESERVEDBOOLEAN=TRUE",
      "SHOWFOCUS=?",
      "[PLAIN]",
      "SHOWFOCUS=1",
      "HOTGRADIENTDATA= x ",
  });
  const auto gd = ReadSectionRecords(*ini);
  const auto& kid = Find(gd, "KID");
  EXPECT_EQ(kid.GradientData, "abc");
  EXPECT_TRUE(kid.ShowFocus);      // "?" is the absent marker
  EXPECT_TRUE(kid.FadingEnabled);  // the line is trimmed
  // "yes" is inherited from BASE but is not a true value; only the word true counts, in either
  // case.
  EXPECT_FALSE(kid.GiveOwnFont);
  EXPECT_TRUE(kid.ReservedBoolean);
  EXPECT_EQ(kid.HotGradientData, "");
  const auto& plain = Find(gd, "PLAIN");
  EXPECT_FALSE(plain.ShowFocus);
  EXPECT_EQ(plain.GradientData, " ");
  // The line is trimmed as a whole, not the value: the blank at the end goes, while the one after
  // the equals sign stays.
  EXPECT_EQ(plain.HotGradientData, " x");
}

TEST(SkinOptions, DefaultsOfAnEmptySection) {
  // The comment and the key before the first section make no record, so the two sections give two
  // records, in the order of the text.
  const auto gd = ReadSectionRecords(*Ini({"; comment", "KEY=dropped", "[EMPTY]", "", "[GLOBALINFO]"}));
  ASSERT_EQ(gd.size(), 2u);
  const auto& g = gd[0];
  EXPECT_EQ(g.ClassName, "EMPTY");
  EXPECT_EQ(g.Color, 0xFFFFFF);
  EXPECT_EQ(g.HotColor, 0xFFFFFF);
  // Only the first entry, the font colour itself, defaults to 0; the four outline colours default
  // to -1, meaning none.
  const cl::TColor font[5] = {0, -1, -1, -1, -1};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(g.FontColor[k], font[k]);
    EXPECT_EQ(g.HotFontColor[k], font[k]);
  }
  EXPECT_EQ(g.FadingIterations, 5);
  EXPECT_EQ(g.GradientData, " ");
  EXPECT_TRUE(g.GradientArray.empty());
  EXPECT_TRUE(g.HotGradientArray.empty());
  EXPECT_EQ(g.BorderIndex, -1);
  EXPECT_EQ(g.ImgTL, -1);
  EXPECT_EQ(gd[1].ClassName, "GLOBALINFO");
}

TEST(SkinOptions, FontAndOutlineColours) {
  // FONTCOLOR fills entry 0, TCTOP entry 2 and HOTTCBOTTOM entry 4 of the hot colours. The -1 in T
  // counts as absent, so T gets the 5 of its parent and both sections give the same result.
  const auto gd = ReadSectionRecords(
      *Ini({"[S]", "FONTCOLOR=0x0000FF", "TCTOP=5", "HOTTCBOTTOM=$FF", "[T]", "PARENTCLASS=S", "TCTOP=-1"}));
  for (const char* name : {"S", "T"}) {
    const auto& g = Find(gd, name);
    EXPECT_EQ(g.FontColor[0], 255);
    EXPECT_EQ(g.FontColor[1], -1);
    EXPECT_EQ(g.FontColor[2], 5);
    EXPECT_EQ(g.HotFontColor[0], 0);
    EXPECT_EQ(g.HotFontColor[4], 255);
  }
}

TEST(SkinOptions, GradientTextsBecomePoints) {
  // Each point takes five numbers, of which the first four are kept: 255;65280;100;0;0 becomes
  // {255, 65280, 100, 0}. In the hot text the 150 is cut to 100 and the single 9 at the end is too
  // short for a point and is dropped.
  const auto gd = ReadSectionRecords(*Ini({"[BASE]", "GRADIENTDATA=255;65280;100;0;0", "[KID]", "PARENTCLASS=BASE",
                                           "HOTGRADIENTDATA=1;2;150;1;0;3;4;50;0;0;9", "[NONE]"}));
  struct Case {
    const char* section;
    TsGradArray normal, hot;
  };
  const Case cases[] = {
      {"BASE", {{255, 65280, 100, 0}}, {}},
      {"KID", {{255, 65280, 100, 0}}, {{1, 2, 100, 1}, {3, 4, 50, 0}}},  // inherited; percent at most 100
      {"NONE", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    EXPECT_EQ(Find(gd, c.section).GradientArray, c.normal);
    EXPECT_EQ(Find(gd, c.section).HotGradientArray, c.hot);
  }
  // Gradient numbers are stricter than plain integer keys: a text that is no number and a negative
  // percentage both throw instead of falling back to a default.
  EXPECT_THROW(ReadSectionRecords(*Ini({"[S]", "GRADIENTDATA=1;2;x;0;0"})), cl::EConvertError);
  EXPECT_THROW(ReadSectionRecords(*Ini({"[S]", "HOTGRADIENTDATA=1;2;-5;0;0"})), cl::ERangeError);
}

TEST(SkinOptions, GlobalInfoValues) {
  // A comma as separator shows that the version is read with a point regardless of the setting,
  // and the check after the call shows that the setting is left as it was. It is then set to the
  // point for the tests that follow.
  cl::DecimalSeparator = ',';
  TsSkinData d;
  ReadGlobalInfo(*Ini({"[GLOBALINFO]", "VERSION=6.30", "AUTHOR=Me", "SHADOW1OFFSET=3", "BISPACE=0x5",
                       "BICONMAXGLOWMARGIN=-2", "BORDERCOLOR=$0000FF", "[FORM]", "PARENTCLASS=GLOBALINFO"}),
                 d);
  EXPECT_EQ(cl::DecimalSeparator, ',');
  cl::DecimalSeparator = '.';
  EXPECT_DOUBLE_EQ(d.Version, 6.30);
  EXPECT_GT(d.Version, NewestSupportedSkinVersion);
  EXPECT_EQ(d.Author, "Me");
  EXPECT_EQ(d.Description, "");
  EXPECT_EQ(d.Shadow1Offset, 3);
  // A shadow value that is not given is -1, which keeps it apart from a given 0.
  EXPECT_EQ(d.Shadow1Blur, -1);
  EXPECT_EQ(d.BISpacing, 5);
  EXPECT_EQ(d.BIMaxGlowMargin, -2);
  EXPECT_EQ(d.BorderColor, 255);

  // Without the skin-wide section the call still succeeds: the version is 0 and the shadow values
  // are -1.
  TsSkinData empty;
  ReadGlobalInfo(*Ini({"[FORM]"}), empty);
  EXPECT_EQ(empty.Version, 0);
  EXPECT_EQ(empty.Shadow1Blur, -1);
}

TEST(SkinOptions, ShadowAndTitleGlowNumbersMustBeDecimal) {
  // Leaving such a key out is allowed, but giving it a text that is not a decimal integer throws.
  // That includes an empty value and the hexadecimal form that BISPACE accepts.
  const char* lines[] = {"SHADOW1OFFSET=abc", "SHADOW1BLUR=", "SHADOW1TRANSPARENCY=0x5", "BICONCLOSEGLOW=1.5",
                         "BICONMINGLOW=x"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    TsSkinData d;
    EXPECT_THROW(ReadGlobalInfo(*Ini({"[GLOBALINFO]", line}), d), cl::EConvertError);
  }
}

TEST(SkinCommonSections, BlanksGoExceptInComments) {
  // Blanks go from inside names as well, so "[ MY PANEL ]" becomes "[MYPANEL]". Only a line whose
  // very first character is a semicolon is kept as it is; " ;x y" starts with a blank and is
  // stripped to ";xy".
  EXPECT_EQ(NormaliseCommonSections({"[ MY PANEL ]", " COLOR = 0 ", "; keep  this ", " ;x y"}),
            (std::vector<std::string>{"[MYPANEL]", "COLOR=0", "; keep  this ", ";xy"}));
}

TEST(SkinCommonSections, OverrideOrAppend) {
  const auto ini = Ini({"[PANEL]", "COLOR=0x123456", "GLOW=4", "SHOWFOCUS=TRUE", "TCLEFT=9", "[EDIT]", "COLOR=0x00FF00",
                        "GLOW=2", "FADINGITERATIONS=7"});
  auto gd = ReadSectionRecords(*ini);
  TIniSections extra;
  ParseIniSections(
      NormaliseCommonSections({"[EDIT]", "COLOR=0", "[MYPANEL]", "PARENTCLASS=panel", "[LONE]", "FADINGENABLED=TRUE",
                               "SHOWFOCUS=true", "[KID]", "PARENTCLASS=PANEL", "GLOW=1", "TCLEFT=-1", "TCTOP=3"}),
      extra);
  // EDIT exists and is changed in place, while MYPANEL, LONE and KID are appended, so 2 records
  // become 5.
  MergeCommonSections(extra, gd);
  ASSERT_EQ(gd.size(), 5u);

  const auto& edit = Find(gd, "EDIT");
  EXPECT_EQ(edit.Color, 0);
  EXPECT_EQ(edit.GlowCount, 2);  // keys not given keep the skin's values
  EXPECT_EQ(edit.FadingIterations, 7);
  EXPECT_EQ(edit.HotColor, 0xFFFFFF);

  const auto& mine = Find(gd, "MYPANEL");
  // The parent is given as "panel", is found without regard to case and is recorded as "PANEL".
  EXPECT_EQ(mine.ParentClass, "PANEL");
  EXPECT_EQ(mine.Color, 0x123456);
  EXPECT_TRUE(mine.ShowFocus);
  EXPECT_EQ(mine.FontColor[1], 9);
  EXPECT_EQ(mine.GlowCount, 0);  // glow is never taken from the base

  const auto& lone = Find(gd, "LONE");
  // An added section without a parent records "-1" here, whereas a section read from the skin
  // records an empty text.
  EXPECT_EQ(lone.ParentClass, "-1");
  EXPECT_EQ(lone.Color, 0xFFFFFF);
  EXPECT_TRUE(lone.FadingEnabled);
  EXPECT_FALSE(lone.ShowFocus);  // only "TRUE" itself

  const auto& kid = Find(gd, "KID");
  EXPECT_EQ(kid.GlowCount, 1);
  EXPECT_EQ(kid.FontColor[1], 9);  // -1 given counts as absent
  EXPECT_EQ(kid.FontColor[2], 3);
}

TEST(SkinCommonSections, GradientsGivenAreParsed) {
  auto gd = ReadSectionRecords(*Ini({"[PANEL]", "GRADIENTDATA=1;2;30;0;0", "HOTGRADIENTDATA=5;6;40;1;0"}));
  TIniSections extra;
  // PANEL is overridden before MINE is added, so MINE inherits the new 7;8;60;2 and not the skin's
  // 1;2;30;0.
  ParseIniSections({"[PANEL]", "GRADIENTDATA=7;8;60;2;0", "[MINE]", "PARENTCLASS=PANEL", "HOTGRADIENTDATA=9;10;70;0;0"},
                   extra);
  MergeCommonSections(extra, gd);
  ASSERT_EQ(gd.size(), 2u);
  EXPECT_EQ(gd[0].GradientArray, (TsGradArray{{7, 8, 60, 2}}));
  EXPECT_EQ(gd[0].HotGradientArray, (TsGradArray{{5, 6, 40, 1}}));  // not given: the skin's own
  EXPECT_EQ(gd[1].GradientArray, (TsGradArray{{7, 8, 60, 2}}));     // from its parent
  EXPECT_EQ(gd[1].HotGradientArray, (TsGradArray{{9, 10, 70, 0}}));
}

}  // namespace

}  // namespace skin::test
