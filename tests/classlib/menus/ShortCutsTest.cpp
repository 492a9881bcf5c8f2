/*
 * Checks the conversion between shortcut numbers and their texts, then the place of that text in a
 * menu. A table is run in both directions, so its texts are in the exact spelling that
 * ShortCutToText produces. Input that cannot go both ways, such as unknown keys or another order
 * of modifiers, has its own test.
 */
#include <gtest/gtest.h>

#include "classlib/menus/PopupMenu.h"
#include "classlib/menus/ShortCuts.h"
#include "platform/menus/Menus.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

struct ShortCutCase {
  const char* name;
  TShortCut shortCut;
  const char* text;
};

class ShortCutText : public ::testing::TestWithParam<ShortCutCase> {};

TEST_P(ShortCutText, ConvertsBothWays) {
  EXPECT_EQ(ShortCutToText(GetParam().shortCut), GetParam().text);
  EXPECT_EQ(TextToShortCut(GetParam().text), GetParam().shortCut);
}

// A shortcut is a virtual-key code with modifier bits added: 32883 is 32768 + 115, where 115 is
// the code of F4 and 32768 the bit for Alt.
const ShortCutCase kShortCutCases[] = {
    {"AltF4", 32883, "Alt+F4"},
    {"CtrlLetter", scCtrl | 'S', "Ctrl+S"},
    {"ModifiersInShiftCtrlAltOrder", scShift | scCtrl | scAlt | 0x2E, "Shift+Ctrl+Alt+Del"},
    {"Digit", scCtrl | '1', "Ctrl+1"},
    {"NamedKey", 0x21, "PgUp"},
    {"NumberPad", 0x65, "Num 5"},
    {"LastFunctionKey", 0x87, "F24"},
    {"BackSpace", scAlt | 0x08, "Alt+BkSp"},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ShortCutText, ::testing::ValuesIn(kShortCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortCutText, UnknownKeysAndTextsGiveNothing) {
  EXPECT_EQ(ShortCutToText(scNone), "");
  EXPECT_EQ(ShortCutToText(scCtrl | 0xE5), "");  // a key without a name
  EXPECT_EQ(TextToShortCut(""), scNone);
  EXPECT_EQ(TextToShortCut("Ctrl+"), scNone);
  EXPECT_EQ(TextToShortCut("Ctrl+Nothing"), scNone);
  // Reading ignores case and the order of modifiers. Writing puts Shift first, so this text would
  // not come back unchanged.
  EXPECT_EQ(TextToShortCut("ctrl+shift+o"), scCtrl | scShift | 'O');
  EXPECT_EQ(ShortCut('O', ssCtrl | ssShift), scCtrl | scShift | 'O');
}

using MenuShortCut = ControlTest;

TEST_F(MenuShortCut, StandsAfterTheCaptionInTheMenu) {
  auto owner = MakeComponent<TComponent>();
  auto* menu = NewComponent<TPopupMenu>(owner.get());
  auto* item = NewComponent<TMenuItem>(owner.get());
  item->SetCaption("Close");
  item->SetShortCut(TextToShortCut("Alt+F4"));
  menu->Items()->Add(item);
  char text[64] = {};
  win::GetMenuStringA(menu->Handle(), 0, text, sizeof text, win::MF_BYPOSITION);
  EXPECT_STREQ(text, "Close\tAlt+F4");
  // Taking the shortcut away removes the tab as well.
  item->SetShortCut(scNone);
  win::GetMenuStringA(menu->Handle(), 0, text, sizeof text, win::MF_BYPOSITION);
  EXPECT_STREQ(text, "Close");
}

}  // namespace
}  // namespace cl::test
