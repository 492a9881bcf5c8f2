/*
 * Builds skins from a few option lines and checks which colour each lookup returns. A value may be
 * a plain colour or a reference to a system colour, and missing sections or unset values fall back
 * to system colours or to the transparent key.
 */
#include <gtest/gtest.h>

#include "classlib/MemIniFile.h"
#include "classlib/StringList.h"
#include "platform/gdi/SysColors.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinColors.h"
#include "skin/data/SkinOptions.h"

namespace skin::test {

namespace {

// The high bit marks a system colour and the low bits hold its index. The sum is done unsigned, as
// 0x80000000 does not fit a signed int.
constexpr cl::TColor SysColor(int index) { return static_cast<cl::TColor>(0x80000000u | static_cast<unsigned>(index)); }
cl::TColor Rgb(int index) { return static_cast<cl::TColor>(win::GetSysColor(index)); }

// The records must be in place before the constant indexes are filled, since these are looked up
// in them.
TsLoadedSkin Load(std::initializer_list<cl::String> lines) {
  cl::TMemIniFile ini;
  ini.SetStrings(cl::TStringList(lines));
  TsLoadedSkin skin;
  skin.gd = ReadSectionRecords(ini);
  skin.FillConstantIndexes();
  return skin;
}

TEST(SkinColors, ColourIsConvertedButHotColourKeptAsWritten) {
  // clBtnFace is $8000000F.
  const auto skin = Load({"[BUTTON]", "COLOR=0x8000000F", "HOTCOLOR=0x8000000F"});
  EXPECT_EQ(skin.gd[0].Color, Rgb(15));
  EXPECT_EQ(skin.gd[0].HotColor, SysColor(15));
  EXPECT_EQ(SkinColorToRGB(0x123456), 0x123456);
}

TEST(SkinColors, GlobalColoursFallBackToSystemColoursWithoutGlobalInfo) {
  const auto none = Load({"[FORM]"});
  EXPECT_EQ(GetGlobalColor(none), Rgb(15));
  EXPECT_EQ(GetGlobalFontColor(none), TransparentKeyColor);
  EXPECT_EQ(GetGlobalHotColor(none), Rgb(5));
  EXPECT_EQ(GetEditHotFontColor(none), TransparentKeyColor);

  const auto skin = Load({"[GLOBALINFO]", "COLOR=0x101010", "FONTCOLOR=0x202020", "HOTCOLOR=0x80000005", "[EDIT]",
                          "HOTFONTCOLOR=0x303030"});
  EXPECT_EQ(GetGlobalColor(skin), 0x101010);
  EXPECT_EQ(GetGlobalFontColor(skin), 0x202020);
  // The record keeps the hot colour as a system reference, so the conversion happens in this
  // lookup.
  EXPECT_EQ(GetGlobalHotColor(skin), Rgb(5));
  EXPECT_EQ(GetEditHotFontColor(skin), 0x303030);
}

TEST(SkinColors, SelectionColours) {
  struct Case {
    std::vector<cl::String> lines;
    cl::TColor selection, text;
  };
  const Case cases[] = {
      {{"[FORM]"}, SysColor(13), SysColor(14)},
      {{"[MENUITEM]", "HOTCOLOR=0x00AA00", "HOTFONTCOLOR=0x0000BB"}, 0x00AA00, 0x0000BB},
      {{"[MENUITEM]", "HOTCOLOR=0xFF00FF", "HOTFONTCOLOR=0x0000BB"}, SysColor(13), SysColor(14)},
      {{"[MENUITEM]", "HOTCOLOR=0xFFFFFF"}, SysColor(13), SysColor(14)},
      {{"[MENUITEM]", "HOTCOLOR=0x00AA00"}, 0x00AA00, SysColor(14)},  // hot text 0 is no colour
      {{"[MENUITEM]", "HOTCOLOR=0x00AA00", "HOTFONTCOLOR=0xFFFFFF"}, 0x00AA00, SysColor(14)},
  };
  // These skins are built without FillConstantIndexes, so the selection lookups must not depend on
  // it. A hot colour equal to the key or white counts as unset, and the text then falls back with
  // it.
  for (const auto& c : cases) {
    cl::TMemIniFile ini;
    cl::TStringList lines;
    for (const auto& l : c.lines) lines.Add(l);
    ini.SetStrings(lines);
    TsLoadedSkin skin;
    skin.gd = ReadSectionRecords(ini);
    EXPECT_EQ(GetSelectionColor(skin), c.selection);
    EXPECT_EQ(GetSelectionTextColor(skin), c.text);
  }
}

}  // namespace

}  // namespace skin::test
