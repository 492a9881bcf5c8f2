/*
 * Checks the in-memory ini object: how text becomes sections, keys and typed values, how edits
 * come out again as lines, and when the disk is touched. Most tests load text through SetStrings
 * and need no file; the last one covers loading, UpdateFile and Rename. Section and key names are
 * matched without regard to case while their spelling is kept, and repeated sections act as one.
 * Typed reads fall back to the caller's default when the text does not fit.
 */
#include <vector>

#include <gtest/gtest.h>

#include "classlib/MemIniFile.h"
#include "classlib/StringList.h"
#include "classlib/SysUtils.h"

#include "TempDir.h"

using namespace cl;

namespace {

// The line list ends with this function, so the ini object must not depend on it afterwards.
std::unique_ptr<TMemIniFile> FromText(const String& text) {
  TStringList lines;
  lines.SetText(text);
  auto ini = std::make_unique<TMemIniFile>();
  ini->SetStrings(lines);
  return ini;
}

// Turns a string list into a vector, so that order and count are compared in one step.
std::vector<String> Lines(const TStrings& list) {
  std::vector<String> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

struct ReadCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;
  const char* expected;  // nullptr: absent, so the default "<default>" is read
};

TEST(MemIniFile, ReadStringFollowsTheTextRules) {
  // Each row isolates one rule of the text form. Blanks around a line or a section name go, but
  // those beside the equals sign stay: "k = v" has the key "k " and the value " v". The value runs
  // from the first equals sign to the end, so "k=a=b" gives "a=b". Where a key occurs twice, the
  // first one counts, even across a repeated section.
  const ReadCase cases[] = {
      {"plain", "[A]\nk=v", "A", "k", "v"},
      {"section case", "[Form]\nk=v", "FORM", "k", "v"},
      {"key case", "[A]\nColor=1", "a", "COLOR", "1"},
      {"code page letters fold", "[\xC9T\xC9]\n\xE9=1", "\xE9t\xE9", "\xC9", "1"},
      {"line trimmed", "  [A]  \n\t k=v \t", "A", "k", "v"},
      {"section name trimmed", "[  A  ]\nk=v", "A", "k", "v"},
      {"key not trimmed inside", "[A]\nk =v", "A", "k", nullptr},
      {"key with its blank", "[A]\nk = v", "A", "k ", " v"},
      {"value is the rest", "[A]\nk=a=b", "A", "k", "a=b"},
      {"empty value", "[A]\nk=", "A", "k", ""},
      {"first of two keys", "[A]\nk=1\nK=2", "A", "k", "1"},
      {"comment line", "[A]\n;k=1\nk=2", "A", "k", "2"},
      {"indented comment", "[A]\n   ;k=1", "A", "k", nullptr},
      {"semicolon inside value", "[A]\nk=a;b", "A", "k", "a;b"},
      {"line without equals", "[A]\nk\nk=2", "A", "k", "2"},
      {"before first section", "k=1\n[A]\nj=2", "A", "k", nullptr},
      {"keys stay in their section", "[A]\nk=1\n[B]\nk=2", "B", "k", "2"},
      {"missing section", "[A]\nk=1", "B", "k", nullptr},
      {"missing key", "[A]\nk=1", "A", "j", nullptr},
      {"repeated section continues", "[A]\nk=1\n[B]\n[a]\nj=2\nk=3", "A", "j", "2"},
      {"repeated section keeps first key", "[A]\nk=1\n[a]\nk=3", "A", "k", "1"},
      {"open bracket only is no header", "[A]\n[B\nk=1", "A", "k", "1"},
      {"empty section name", "[]\nk=1", "", "k", "1"},
      {"blank lines between", "\n\n[A]\n\n\nk=1\n\n", "A", "k", "1"},
      {"crlf and cr breaks", "[A]\r\nk=1\rj=2", "A", "j", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto ini = FromText(c.text);
    EXPECT_EQ(ini->ReadString(c.section, c.key, "<default>"), c.expected ? c.expected : "<default>");
    // Tells an empty value from an absent one: "k=" exists and reads as an empty string, not as
    // the default.
    EXPECT_EQ(ini->ValueExists(c.section, c.key), c.expected != nullptr);
  }
}

struct IntegerCase {
  const char* value;
  Integer expected;
};

TEST(MemIniFile, ReadIntegerTakesHexAfter0xOrDollarElseDefault) {
  // The default of -7 is the value of no valid row, so a fallback cannot be mistaken for a number.
  // 0xFFFFFFFF fills all 32 bits and reads as -1. A leading blank is accepted, but anything after
  // the digits, as in "12a" or "5 x", makes the text invalid, and so does a prefix without digits.
  const IntegerCase cases[] = {
      {"16", 16},   {"0x10", 16}, {"0X10", 16}, {"$10", 16}, {"-12", -12}, {"0x", -7},
      {"0X", -7},   {"1O", -7},   {"12a", -7},  {"", -7},    {"0", 0},     {"0xFFFFFFFF", -1},
      {"0x1g", -7}, {"00", 0},    {" 5", 5},    {"5 x", -7}, {"-1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto ini = FromText(String("[S]\nv=") + c.value);
    // The names differ in case from the text, so the lookup rule is exercised here as well.
    EXPECT_EQ(ini->ReadInteger("s", "V", -7), c.expected);
  }
  EXPECT_EQ(FromText("[S]")->ReadInteger("S", "v", 42), 42);
}

TEST(MemIniFile, ReadBoolAndFloat) {
  auto ini = FromText("[S]\nyes=1\nno=0\nother=7\nword=TRUE\nversion=6.25\ncomma=6,25");
  EXPECT_TRUE(ini->ReadBool("S", "yes", false));
  EXPECT_FALSE(ini->ReadBool("S", "no", true));
  // Any number other than zero is true, not just 1.
  EXPECT_TRUE(ini->ReadBool("S", "other", false));
  EXPECT_TRUE(ini->ReadBool("S", "word", true));  // not a number: the default
  EXPECT_FALSE(ini->ReadBool("S", "word", false));
  EXPECT_TRUE(ini->ReadBool("S", "absent", true));

  EXPECT_EQ(ini->ReadFloat("S", "version", 0), 6.25);
  EXPECT_EQ(ini->ReadFloat("S", "comma", -1), -1);
  // The separator is global and changes how floats are read, so it is saved here and put back at
  // the end for the tests that follow.
  const char saved = DecimalSeparator;
  DecimalSeparator = ',';
  EXPECT_EQ(ini->ReadFloat("S", "comma", -1), 6.25);
  EXPECT_EQ(ini->ReadFloat("S", "version", -1), -1);
  DecimalSeparator = saved;
}

TEST(MemIniFile, ListsSectionsKeysAndValuesInTextOrder) {
  // The second [button] continues [Button], although [Edit] stands between them, and the later
  // color=9 is hidden by COLOR=1.
  auto ini = FromText(
      "; skin options\n[GLOBALINFO]\nVERSION=6\n[Button]\nCOLOR=1\nTRANSPARENCY=0\ncolor=9\n"
      "[Edit]\n[button]\nGLOW=2\n");
  // The old entry shows that the listing calls replace what the list held.
  TStringList list{"stale"};
  ini->ReadSections(list);
  EXPECT_EQ(Lines(list), (std::vector<String>{"GLOBALINFO", "Button", "Edit"}));
  ini->ReadSection("BUTTON", list);
  EXPECT_EQ(Lines(list), (std::vector<String>{"COLOR", "TRANSPARENCY", "GLOW"}));
  ini->ReadSectionValues("button", list);
  EXPECT_EQ(Lines(list), (std::vector<String>{"COLOR=1", "TRANSPARENCY=0", "GLOW=2"}));
  ini->ReadSection("missing", list);
  EXPECT_EQ(list.Count(), 0);

  EXPECT_TRUE(ini->SectionExists("edit"));
  EXPECT_FALSE(ini->SectionExists("Panel"));
}

TEST(MemIniFile, WritesReplaceTheFirstKeyOrAppend) {
  auto ini = FromText("[A]\nk=1\nj=2");
  // The key is found as k and keeps that spelling; only its value changes. The missing key n is
  // appended to its section, and the missing section B is created at the end.
  ini->WriteString("a", "K", "new");
  ini->WriteInteger("A", "n", -5);
  ini->WriteBool("B", "flag", true);
  EXPECT_EQ(ini->ReadString("A", "k", ""), "new");
  EXPECT_EQ(ini->ReadInteger("A", "N", 0), -5);
  EXPECT_TRUE(ini->ReadBool("b", "FLAG", false));

  TStringList lines;
  ini->GetStrings(lines);
  // The output has an empty line after each section, the last one included.
  EXPECT_EQ(Lines(lines), (std::vector<String>{"[A]", "k=new", "j=2", "n=-5", "", "[B]", "flag=1", ""}));

  ini->DeleteKey("A", "J");
  ini->EraseSection("b");
  ini->GetStrings(lines);
  EXPECT_EQ(Lines(lines), (std::vector<String>{"[A]", "k=new", "n=-5", ""}));
}

TEST(MemIniFile, SectionsAfterAnErasedOneAreStillFoundAndTheNameCanReturn) {
  auto ini = FromText("[A]\nk=1\n[Gone]\nk=2\n[C]\nk=3\n[D]\nk=4");
  // Erases a section in the middle, so C and D each move up one place. Lookups by name must still
  // reach them and not a neighbour.
  ini->EraseSection("GONE");
  EXPECT_FALSE(ini->SectionExists("gone"));
  EXPECT_EQ(ini->ReadString("a", "k", ""), "1");
  EXPECT_EQ(ini->ReadString("c", "k", ""), "3");
  EXPECT_EQ(ini->ReadString("d", "k", ""), "4");
  // The name can be used again, but the section is new: it goes to the end with the spelling given
  // here.
  ini->WriteString("gone", "k", "5");
  EXPECT_EQ(ini->ReadString("D", "k", ""), "4");
  EXPECT_EQ(ini->ReadString("Gone", "K", ""), "5");
  TStringList sections;
  ini->ReadSections(sections);
  EXPECT_EQ(Lines(sections), (std::vector<String>{"A", "C", "D", "gone"}));
}

TEST(MemIniFile, SetStringsReplacesEverything) {
  auto ini = FromText("[Old]\nk=1");
  TStringList lines{"[New]", "k=2"};
  ini->SetStrings(lines);
  EXPECT_FALSE(ini->SectionExists("Old"));
  EXPECT_EQ(ini->ReadString("New", "k", ""), "2");
}

TEST(MemIniFile, FileIsReadAtCreationAndWrittenByUpdateFile) {
  TempDir dir;
  dir.Write("Options.dat", "[FORM]\r\nCOLOR=0x10\r\n");
  TMemIniFile ini(dir.File("Options.dat"));
  EXPECT_EQ(ini.FileName(), dir.File("Options.dat"));
  EXPECT_EQ(ini.ReadInteger("form", "color", 0), 16);

  ini.WriteString("FORM", "GLOW", "3");
  EXPECT_EQ(dir.Read("Options.dat"), "[FORM]\r\nCOLOR=0x10\r\n");  // memory only until UpdateFile
  ini.UpdateFile();
  // The write adds the new key and the empty line that closes the section, which is why the text
  // ends with two line breaks.
  EXPECT_EQ(dir.Read("Options.dat"), "[FORM]\r\nCOLOR=0x10\r\nGLOW=3\r\n\r\n");

  // A missing file is no error at creation; the object simply starts empty.
  TMemIniFile missing(dir.File("none.ini"));
  TStringList sections;
  missing.ReadSections(sections);
  EXPECT_EQ(sections.Count(), 0);

  // With true, the object also loads the file it now names. GLOW is found because UpdateFile above
  // has already written it.
  missing.Rename(dir.File("Options.dat"), true);
  EXPECT_EQ(missing.ReadString("FORM", "GLOW", ""), "3");
}

}  // namespace
