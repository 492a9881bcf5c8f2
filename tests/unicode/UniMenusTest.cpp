// Wide menu items: their captions and shortcut texts in the platform menu, accelerators the class
// library moved, and the popup list's wide hints.
#include "classlib/graphics/ScreenCanvas.h"
#include "classlib/menus/PopupMenu.h"
#include "classlib/stdctrls/AccelChar.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/Gdi.h"
#include "platform/menus/Menus.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "unicode/UniApplication.h"
#include "unicode/UniErrors.h"
#include "unicode/UniMenuItem.h"
#include "unicode/UniPlatform.h"
#include "unicode/UniPopupList.h"
#include "unicode/UnicodeUnit.h"
#include "unicode/WideAccelerators.h"
#include "unicode/WideShortCut.h"

namespace uni::test {
namespace {

using cl::WideString;

// Reads the text of one entry, found by its command identifier rather than its position. The
// buffer holds 127 characters and the terminator. The returned length builds the string, so an
// entry without text, or a command the menu does not have, gives an empty string.
WideString MenuString(win::HMENU menu, win::UINT command) {
  char16_t text[128] = {};
  const int length = win::GetMenuStringW(menu, command, text, 128, win::MF_BYCOMMAND);
  return WideString(text, static_cast<std::size_t>(length));
}

struct ShortCutCase {
  const char* name;
  cl::TShortCut shortCut;
  WideString text;
};

// Gives the test framework a readable name to print for a failing case instead of the raw bytes of
// the structure.
void PrintTo(const ShortCutCase& c, std::ostream* os) { *os << c.name; }

class WideShortCutText : public ::testing::TestWithParam<ShortCutCase> {};

TEST_P(WideShortCutText, KeyNamesOfTheKeyboardJoinedWithPlus) {
  EXPECT_EQ(WideShortCutToText(GetParam().shortCut), GetParam().text);
}

// A shortcut is a virtual key code with modifier flags added to it: 0x74 is F5, 0x24 Home and 0x2E
// Delete. The modifiers come out in the fixed order Shift, Alt, Ctrl, whatever the order of the
// flags in the expression. A key without a name gives an empty text, not a dangling "Ctrl+".
INSTANTIATE_TEST_SUITE_P(
    ShortCuts, WideShortCutText,
    ::testing::Values(ShortCutCase{"CtrlS", cl::scCtrl | 'S', u"Ctrl+S"}, ShortCutCase{"F5", 0x74, u"F5"},
                      ShortCutCase{"AltHome", cl::scAlt | 0x24, u"Alt+Home"},
                      ShortCutCase{"ShiftDelete", cl::scShift | 0x2E, u"Shift+Delete"},
                      ShortCutCase{"AllModifiers", cl::scShift | cl::scAlt | cl::scCtrl | 'A', u"Shift+Alt+Ctrl+A"},
                      ShortCutCase{"NamelessKey", cl::scCtrl | 0xFF, u""}),
    [](const auto& info) { return std::string(info.param.name); });

struct HotKeyCase {
  const char* name;
  cl::String ansi;
  WideString wide;
  WideString synced;
};

void PrintTo(const HotKeyCase& c, std::ostream* os) { *os << c.name; }

class HotKeyPosition : public ::testing::TestWithParam<HotKeyCase> {};

TEST_P(HotKeyPosition, TheWideCaptionTakesTheAcceleratorOfTheEightBitOne) {
  EXPECT_EQ(SyncHotKeyPosition(GetParam().ansi, GetParam().wide), GetParam().synced);
}

// The 8-bit caption decides where the accelerator goes and the wide one supplies the characters.
// In "Moved" the marker of "?p&en" stands before the third character, so the wide text loses its
// leading marker and gets one before its own third character. A doubled ampersand is literal text
// and stays. A surrogate pair answers to a single question mark, so there the marker lands at code
// unit 3 although it is at index 2 in the 8-bit caption.
INSTANTIATE_TEST_SUITE_P(
    Captions, HotKeyPosition,
    ::testing::Values(HotKeyCase{"Unchanged", "&?pen", u"&\u03A9pen", u"&\u03A9pen"},
                      HotKeyCase{"Moved", "?p&en", u"&\u03A9pen", u"\u03A9p&en"},
                      HotKeyCase{"Added", "?&pen", u"\u03A9pen", u"\u03A9&pen"},
                      HotKeyCase{"Removed", "?pen", u"&\u03A9pen", u"\u03A9pen"},
                      HotKeyCase{"LiteralAmpersandKept", "A&&?&b", u"&A&&\u03A9b", u"A&&\u03A9&b"},
                      HotKeyCase{"SurrogatePairIsOneCharacter", "?p&en", u"&\U0001F600pen", u"\U0001F600p&en"},
                      HotKeyCase{"AcceleratorOnASurrogatePair", "a&?", u"a\U0001F600", u"a&\U0001F600"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotKeyPositionMismatch, OtherTextsAreAnInternalError) {
  try {
    // "Save" and the converted "?pen" differ in more than their markers, so there is no position
    // to carry over.
    SyncHotKeyPosition("&Save", u"&\u03A9pen");
    FAIL() << "no error";
  } catch (const EUniInternalError& e) {
    // The message quotes the wide caption after its conversion to 8 bits, which is why Omega
    // appears as a question mark.
    EXPECT_EQ(e.Message(), "Internal Error: SyncHotKeyPosition Failed (\"&Save\" <> \"&?pen\").");
  }
  // A doubled ampersand is skipped as a literal, so the search goes on to the single one before
  // Omega. With nothing but a doubled one the answer is the null character. Captions that differ
  // only in the place of the marker count as the same.
  EXPECT_EQ(cl::AccelCharOf<char16_t>(u"A&&B&\u03A9"), u'\u03A9');
  EXPECT_EQ(cl::AccelCharOf<char16_t>(u"&&x"), u'\0');
  EXPECT_TRUE(WideSameCaption(u"&\u03A9pen", u"\u03A9p&en"));
}

class UniMenusTest : public cl::test::ControlTest {
 protected:
  // The layer is started before the menu is made, and TearDown goes the opposite way: the owner
  // with its menu and items first, then the layer, then the base fixture.
  void SetUp() override {
    ControlTest::SetUp();
    unit = std::make_unique<TUnicodeUnit>();
    owner = cl::MakeComponent<cl::TComponent>();
    menu = cl::NewComponent<cl::TPopupMenu>(owner.get());
  }
  void TearDown() override {
    owner.reset();
    unit.reset();
    ControlTest::TearDown();
  }
  // The item belongs to the owner component, so the returned pointer is good until the owner is
  // reset. Caption and shortcut are in place before the item joins the menu.
  TUniMenuItem* AddItem(const WideString& caption, cl::TShortCut shortCut = cl::scNone) {
    auto* item = cl::NewComponent<TUniMenuItem>(owner.get());
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    menu->Items()->Add(item);
    return item;
  }
  std::unique_ptr<TUnicodeUnit> unit;
  cl::TOwned<cl::TComponent> owner;
  // Not an owning pointer: the menu goes with the owner and must not be used after that.
  cl::TPopupMenu* menu = nullptr;
};

// Halt ends the forms unit itself, before exit runs the layer's own handler: the layer must let
// go of the popup list it took over (with this fixture's menu in it) before that list is freed.
TEST_F(UniMenusTest, EndingTheFormsUnitEndsTheLayerFirst) {
  ASSERT_EQ(cl::PopupList, WidePopupList);
  cl::FinalizeForms();
  EXPECT_EQ(WidePopupList, nullptr);
  EXPECT_EQ(WideApplication, nullptr);
  EXPECT_EQ(cl::PopupList, nullptr);
  // The menu and the unit object are released only now, after the layer has ended, so their
  // destruction has to cope with popup lists that no longer exist. TearDown then finds both
  // already empty.
  owner.reset();
  unit.reset();
}

TEST_F(UniMenusTest, TheEntryShowsTheWideCaptionATabAndTheWideShortcutText) {
  auto* open = AddItem(u"&\u03A9pen", cl::scCtrl | 'S');
  // A caption of a single hyphen makes a separator, which is checked by its state flag because it
  // has no text.
  auto* line = AddItem(u"-");
  auto* quit = AddItem(u"\u0416uit");
  EXPECT_EQ(MenuString(menu->Handle(), open->Command()), u"&\u03A9pen\tCtrl+S");
  EXPECT_EQ(MenuString(menu->Handle(), quit->Command()), u"\u0416uit");
  EXPECT_TRUE(win::GetMenuState(menu->Handle(), line->Command(), win::MF_BYCOMMAND) & win::MF_SEPARATOR);

  // A change makes the platform menu anew: the wide text is written again.
  quit->SetCaption(u"\u0416\u0416");
  EXPECT_EQ(MenuString(menu->Handle(), quit->Command()), u"\u0416\u0416");
  // Owner-drawn entries carry no text to write.
  menu->SetOwnerDraw(true);
  EXPECT_EQ(MenuString(menu->Handle(), quit->Command()), u"");
}

TEST_F(UniMenusTest, AnOwnerDrawnItemIsMeasuredByItsWideText) {
  menu->SetOwnerDraw(true);
  const WideString caption = u"\u0416\u0416\u0416\u0416\u0416\u0416";
  auto* item = AddItem(caption);
  // The test plays the system's part: it fills in the request for a menu item, with the item's
  // address as item data, and sends it to the window that serves the popup menus.
  win::MEASUREITEMSTRUCT measure;
  measure.CtlType = win::ODT_MENU;
  measure.itemID = item->Command();
  measure.itemData = reinterpret_cast<win::ULONG_PTR>(item);
  win::SendMessageW(menu->Window(), win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure));

  cl::TScreenCanvas screen;
  const int wide = WideTextWidth(&screen.Canvas(), caption);
  const int ansi = screen.Canvas().TextWidth("??????");
  // The six Cyrillic letters become six question marks in 8 bits. If both texts had the same
  // width, the check below would pass no matter which of them was measured.
  ASSERT_NE(wide, ansi) << "the check needs texts of different widths";
  EXPECT_EQ(static_cast<int>(measure.itemWidth), wide + 32);
}

TEST_F(UniMenusTest, AnAcceleratorTheClassLibraryMovedStaysAtItsNewPlaceInTheWideText) {
  auto* open = AddItem(u"&\u03A9pen");
  // The qualified call sets the 8-bit caption past the wide setter, as the class library does when
  // it moves an accelerator itself. "?p&en" differs from the converted "&?pen" only in its marker,
  // so the wide text is kept and its marker moved.
  open->cl::TMenuItem::SetCaption("?p&en");
  EXPECT_EQ(open->Caption(), u"\u03A9p&en");
  EXPECT_EQ(MenuString(menu->Handle(), open->Command()), u"\u03A9p&en");
  // Another text altogether: the class library's caption wins.
  open->cl::TMenuItem::SetCaption("Close");
  EXPECT_EQ(open->Caption(), u"Close");
}

TEST_F(UniMenusTest, TheWidePopupListHoldsTheMenusAndTurnsASelectionIntoTheWideHint) {
  EXPECT_EQ(cl::PopupList, WidePopupList);
  EXPECT_EQ(menu->Window(), WidePopupList->Window());
  auto* open = AddItem(u"\u03A9pen");
  // The bar separates the short hint from the long one, and the application shows the part after
  // it.
  open->SetHint(u"short|\u0E2A\u0E27\u0E31\u0E2A");
  const win::HMENU handle = menu->Handle();
  // The low word carries the command and the high word, the flags, is zero. The last parameter is
  // the menu the command is looked up in.
  win::SendMessageW(menu->Window(), win::WM_MENUSELECT, open->Command(), reinterpret_cast<win::LPARAM>(handle));
  EXPECT_EQ(WideApplication->Hint(), u"\u0E2A\u0E27\u0E31\u0E2A");
  // The four Thai characters are outside the code page, so the class library's own hint gets one
  // question mark for each.
  EXPECT_EQ(cl::Application->Hint(), "????");
  win::SendMessageW(menu->Window(), win::WM_MENUSELECT, 0xFFFF0000, 0);  // the menu closed
  EXPECT_EQ(WideApplication->Hint(), u"");

  // The class library's list takes the menus back when the layer goes.
  unit.reset();
  EXPECT_NE(cl::PopupList, nullptr);
  EXPECT_EQ(menu->Window(), cl::PopupList->Window());
  // A count of one shows that the menu was handed over once, neither lost nor entered twice.
  EXPECT_EQ(cl::PopupList->Count(), 1);
}

}  // namespace
}  // namespace uni::test
