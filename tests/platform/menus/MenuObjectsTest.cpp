/*
 * Checks menus as plain data, with no window and no menu loop: building, searching, editing and
 * destroying them, and reading their items back. Several tests start from the three-level tree
 * that Menus builds, because searches by command and destruction both go down into submenus. A
 * parameterised test writes one MENUITEMINFO to a fresh item and compares the members that the
 * read mask asks for. Failures are pinned as well, and their value depends on the function: FALSE,
 * null, 0, -1 or 0xFFFFFFFF.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/menus/Menus.h"

namespace win {
namespace {

// root opens file at position 0, and file opens recent at position 1. In file, position 2 is the
// separator and position 3 the greyed Exit with command 12. Destroying root takes both submenus
// along, so the destructor needs just one call.
struct Menus {
  HMENU root = CreateMenu();
  HMENU file = CreatePopupMenu();
  HMENU recent = CreatePopupMenu();
  Menus() {
    AppendMenuW(recent, MF_STRING, 31, u"One");
    AppendMenuW(recent, MF_STRING | MF_CHECKED, 32, u"Two");
    AppendMenuW(file, MF_STRING, 11, u"&Open\tCtrl+O");
    AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), u"&Recent");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING | MF_GRAYED, 12, u"E&xit");
    AppendMenuW(root, MF_POPUP, reinterpret_cast<UINT_PTR>(file), u"&File");
  }
  ~Menus() { DestroyMenu(root); }
};

// Sets only the mask. The other members keep the values a MENUITEMINFOW starts with, so a test
// fills in just what it uses.
MENUITEMINFOW Info(UINT mask) {
  MENUITEMINFOW info;
  info.fMask = mask;
  return info;
}

// The buffer is zeroed, so a lookup that writes nothing yields an empty string. Text beyond 63
// characters would be cut off.
std::u16string TextOf(HMENU menu, UINT item, UINT flags) {
  WCHAR buffer[64] = {};
  GetMenuStringW(menu, item, buffer, 64, flags);
  return buffer;
}

TEST(MenuObjects, ItemsAreFoundByPositionAndByCommandInsideSubmenus) {
  Menus m;
  EXPECT_EQ(GetMenuItemCount(m.file), 4);
  EXPECT_EQ(GetMenuItemID(m.file, 0), 11u);
  EXPECT_EQ(GetMenuItemID(m.file, 1), 0xFFFFFFFFu) << "a submenu item has no command";
  EXPECT_EQ(GetMenuItemID(m.file, 9), 0xFFFFFFFFu);
  EXPECT_EQ(GetSubMenu(m.file, 1), m.recent);
  EXPECT_EQ(GetSubMenu(m.file, 0), nullptr);
  EXPECT_EQ(TextOf(m.root, 32, MF_BYCOMMAND), u"Two") << "by command, through two levels of submenus";
  EXPECT_EQ(TextOf(m.file, 0, MF_BYPOSITION), u"&Open\tCtrl+O");
  EXPECT_EQ(GetMenuState(m.root, 32, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(m.file, 12, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(m.file, 2, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(m.file, 1, MF_BYPOSITION), (2u << 8) | MF_POPUP) << "a submenu's item count in the high byte";
  EXPECT_EQ(GetMenuState(m.file, 99, MF_BYCOMMAND), 0xFFFFFFFFu);
}

TEST(MenuObjects, GetMenuStringCopiesWhatFitsAndAnswersTheLength) {
  Menus m;
  // The length counts the ampersand, the tab and the shortcut text, 5 + 1 + 6 = 12, but no
  // terminator.
  EXPECT_EQ(GetMenuStringW(m.file, 11, nullptr, 0, MF_BYCOMMAND), 12) << "no buffer: the length";
  WCHAR small[5] = {u'x', u'x', u'x', u'x', u'x'};
  // The size includes the terminator, so 5 leaves room for 4 characters. The array was filled with
  // x beforehand, so the terminator has to come from the call.
  EXPECT_EQ(GetMenuStringW(m.file, 11, small, 5, MF_BYCOMMAND), 4);
  EXPECT_EQ(std::u16string(small), u"&Ope");
  char narrow[64] = {};
  ModifyMenuA(m.file, 0, MF_BYPOSITION | MF_STRING, 11, "Caf\xe9");
  EXPECT_EQ(GetMenuStringA(m.file, 11, narrow, 64, MF_BYCOMMAND), 4);
  EXPECT_EQ(std::string(narrow), "Caf\xe9");
  EXPECT_EQ(TextOf(m.file, 11, MF_BYCOMMAND), u"Caf\u00e9") << "the ANSI text is kept as Unicode";
  // small still holds &Ope from the earlier call, so the zero in small[0] shows that an empty text
  // was written.
  EXPECT_EQ(GetMenuStringW(m.file, 2, small, 5, MF_BYPOSITION), 0) << "a separator has no text";
  EXPECT_EQ(small[0], 0);
}

TEST(MenuObjects, EnableCheckAndDefaultAnswerTheFormerState) {
  Menus m;
  // Exit starts out greyed, so this call answers MF_GRAYED and the next one MF_ENABLED. MF_ENABLED
  // is 0, which is why a missing item is reported as -1 and not as 0.
  EXPECT_EQ(EnableMenuItem(m.file, 12, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  EXPECT_EQ(EnableMenuItem(m.file, 12, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED), static_cast<BOOL>(MF_ENABLED));
  EXPECT_EQ(GetMenuState(m.file, 12, MF_BYCOMMAND), MF_GRAYED | MF_DISABLED);
  EXPECT_EQ(EnableMenuItem(m.file, 77, MF_BYCOMMAND), -1);
  EXPECT_EQ(CheckMenuItem(m.root, 32, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(m.root, 32, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(m.root, 77, MF_BYCOMMAND), 0xFFFFFFFFu);

  EXPECT_EQ(GetMenuDefaultItem(m.file, FALSE, 0), 0xFFFFFFFFu);
  EXPECT_TRUE(SetMenuDefaultItem(m.file, 11, FALSE));
  EXPECT_EQ(GetMenuDefaultItem(m.file, FALSE, 0), 11u);
  // TRUE makes the 3 a position, which is Exit, greyed again above. The call also takes the
  // default mark away from Open.
  EXPECT_TRUE(SetMenuDefaultItem(m.file, 3, TRUE));
  EXPECT_EQ(GetMenuDefaultItem(m.file, TRUE, 0), 0xFFFFFFFFu) << "the default item is greyed";
  EXPECT_EQ(GetMenuDefaultItem(m.file, TRUE, GMDI_USEDISABLED), 3u);
  EXPECT_EQ(GetMenuState(m.file, 11, MF_BYCOMMAND) & MF_DEFAULT, 0u) << "one default item per menu";
  EXPECT_FALSE(SetMenuDefaultItem(m.file, 31, FALSE)) << "only the menu's own items";
  // 0xFFFFFFFF names no item and clears the default.
  EXPECT_TRUE(SetMenuDefaultItem(m.file, 0xFFFFFFFF, FALSE));
  EXPECT_EQ(GetMenuDefaultItem(m.file, TRUE, GMDI_USEDISABLED), 0xFFFFFFFFu);

  // Commands 31 to 32 form a radio group: checking 31 removes the mark that 32 still had and gives
  // 31 the radio type as well.
  EXPECT_TRUE(CheckMenuRadioItem(m.recent, 31, 32, 31, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuState(m.recent, 31, MF_BYCOMMAND), MF_CHECKED | MFT_RADIOCHECK);
  EXPECT_EQ(GetMenuState(m.recent, 32, MF_BYCOMMAND), 0u);
}

TEST(MenuObjects, InsertModifyRemoveAndDelete) {
  Menus m;
  // Exit, command 12, is at position 3, so Save takes that position and Exit moves to 4.
  EXPECT_TRUE(InsertMenuW(m.file, 12, MF_BYCOMMAND | MF_STRING, 13, u"Save"));
  EXPECT_EQ(GetMenuItemID(m.file, 3), 13u) << "inserted before the item with that command";
  // A position past the end appends the item, whereas an unknown command, as in the 555 below, is
  // refused.
  EXPECT_TRUE(InsertMenuW(m.file, 99, MF_BYPOSITION | MF_STRING, 14, u"Last"));
  EXPECT_EQ(GetMenuItemID(m.file, GetMenuItemCount(m.file) - 1), 14u);
  EXPECT_FALSE(InsertMenuW(m.file, 555, MF_BYCOMMAND, 15, u"Nowhere"));
  EXPECT_FALSE(AppendMenuW(m.file, MF_POPUP, reinterpret_cast<UINT_PTR>(m.file), u"Itself"));

  const HMENU other = CreatePopupMenu();
  EXPECT_TRUE(ModifyMenuW(m.file, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(other), u"Other"));
  EXPECT_FALSE(IsMenu(m.recent)) << "the submenu it replaced is gone";
  EXPECT_TRUE(RemoveMenu(m.file, 1, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(other)) << "RemoveMenu keeps the submenu";
  EXPECT_TRUE(AppendMenuW(m.file, MF_POPUP, reinterpret_cast<UINT_PTR>(other), u"Other"));
  EXPECT_TRUE(DeleteMenu(m.file, GetMenuItemCount(m.file) - 1, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(other)) << "DeleteMenu destroys it";
  EXPECT_FALSE(DeleteMenu(m.file, 4242, MF_BYCOMMAND));

  // The destructor of Menus calls DestroyMenu on this handle once more, so it relies on a dead
  // handle simply being refused.
  EXPECT_TRUE(DestroyMenu(m.root));
  EXPECT_FALSE(IsMenu(m.file)) << "submenus go with their menu";
}

TEST(MenuObjects, HandlesAreNeverReusedAndDeadHandlesFailHarmlessly) {
  const HMENU first = CreatePopupMenu();
  DestroyMenu(first);
  const HMENU second = CreatePopupMenu();
  // If the value were reused, the calls on first below would reach the new menu instead of
  // failing.
  EXPECT_NE(first, second);
  MENUITEMINFOW info;
  info.fMask = MIIM_ID;
  WCHAR buffer[8] = {u'x'};
  EXPECT_FALSE(DestroyMenu(first));
  EXPECT_FALSE(IsMenu(first));
  EXPECT_FALSE(AppendMenuW(first, MF_STRING, 1, u"x"));
  EXPECT_FALSE(InsertMenuItemW(first, 0, TRUE, &info));
  EXPECT_FALSE(GetMenuItemInfoW(first, 0, TRUE, &info));
  EXPECT_FALSE(SetMenuItemInfoW(first, 0, TRUE, &info));
  EXPECT_FALSE(ModifyMenuW(first, 0, MF_BYPOSITION, 1, u"x"));
  EXPECT_FALSE(RemoveMenu(first, 0, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(first), -1);
  EXPECT_EQ(GetMenuItemID(first, 0), 0xFFFFFFFFu);
  EXPECT_EQ(GetSubMenu(first, 0), nullptr);
  EXPECT_EQ(GetMenuState(first, 0, MF_BYPOSITION), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuStringW(first, 0, buffer, 8, MF_BYPOSITION), 0);
  EXPECT_FALSE(SetMenuDefaultItem(first, 0, TRUE));
  EXPECT_EQ(GetMenuDefaultItem(first, TRUE, 0), 0xFFFFFFFFu);
  EXPECT_FALSE(AppendMenuW(second, MF_POPUP, reinterpret_cast<UINT_PTR>(first), u"dead submenu"));

  // Two menus that open each other: searches and destruction still end.
  const HMENU third = CreatePopupMenu();
  AppendMenuW(second, MF_POPUP, reinterpret_cast<UINT_PTR>(third), u"Third");
  AppendMenuW(third, MF_STRING, 1, u"Leaf");
  MENUITEMINFOW back = Info(MIIM_SUBMENU);
  back.hSubMenu = second;
  // A menu that opens itself directly is refused, but this loop over two menus is accepted, so the
  // search for 999 and DestroyMenu have to stop on their own.
  ASSERT_TRUE(SetMenuItemInfoW(third, 0, TRUE, &back));
  EXPECT_EQ(GetMenuState(second, 999, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_TRUE(DestroyMenu(second));
  EXPECT_FALSE(IsMenu(third));
}

// One MENUITEMINFO written with a mask and read back with the same mask.
struct InfoCase {
  std::string name;
  MENUITEMINFOW set;
  // May differ from the mask in set, either to read a type back through another flag or to look at
  // members that the write left alone.
  UINT getMask;
  MENUITEMINFOW expected;  // members the get mask names
};
void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

// The test creates no bitmaps for these handles; they are only stored and compared.
const HBITMAP kBitmap = reinterpret_cast<HBITMAP>(0x7000);
const HBITMAP kChecked = reinterpret_cast<HBITMAP>(0x7100);
const HBITMAP kUnchecked = reinterpret_cast<HBITMAP>(0x7200);

std::vector<InfoCase> InfoCases() {
  std::vector<InfoCase> cases;
  {
    InfoCase c{"OwnerDrawWithData", Info(MIIM_FTYPE | MIIM_DATA | MIIM_ID), MIIM_FTYPE | MIIM_DATA | MIIM_ID, Info(0)};
    c.set.fType = MFT_OWNERDRAW;
    c.set.dwItemData = 0xABCDEF;
    c.set.wID = 501;
    // This copies the mask of set as well, but the test does not compare fMask.
    c.expected = c.set;
    cases.push_back(c);
  }
  {
    InfoCase c{"RadioCheckedDefault", Info(MIIM_FTYPE | MIIM_STATE), MIIM_FTYPE | MIIM_STATE, Info(0)};
    c.set.fType = MFT_RADIOCHECK;
    c.set.fState = MFS_CHECKED | MFS_DEFAULT | MFS_GRAYED;
    c.expected = c.set;
    cases.push_back(c);
  }
  {
    InfoCase c{"SeparatorType", Info(MIIM_TYPE), MIIM_FTYPE, Info(0)};
    c.set.fType = MFT_SEPARATOR;
    c.expected.fType = MFT_SEPARATOR;
    cases.push_back(c);
  }
  {
    InfoCase c{"ItemBitmapAndCheckMarks", Info(MIIM_BITMAP | MIIM_CHECKMARKS), MIIM_BITMAP | MIIM_CHECKMARKS, Info(0)};
    c.set.hbmpItem = kBitmap;
    c.set.hbmpChecked = kChecked;
    c.set.hbmpUnchecked = kUnchecked;
    c.expected = c.set;
    cases.push_back(c);
  }
  {
    InfoCase c{"BitmapTypeCarriesItsHandle", Info(MIIM_TYPE), MIIM_TYPE, Info(0)};
    c.set.fType = MFT_BITMAP;
    // For MFT_BITMAP this member holds a bitmap handle, not a pointer to text.
    c.set.dwTypeData = reinterpret_cast<LPWSTR>(kBitmap);
    c.expected = c.set;
    cases.push_back(c);
  }
  {
    InfoCase c{"StateOnlyLeavesTheRest", Info(MIIM_STATE), MIIM_ID | MIIM_STATE | MIIM_FTYPE, Info(0)};
    c.set.fState = MFS_HILITE;
    c.expected.wID = 100;  // from the item as made
    c.expected.fState = MFS_HILITE;
    c.expected.fType = MFT_STRING;
    cases.push_back(c);
  }
  return cases;
}

class MenuItemInfoRoundTrip : public ::testing::TestWithParam<InfoCase> {};

TEST_P(MenuItemInfoRoundTrip, WhatIsSetIsReadBack) {
  const InfoCase& c = GetParam();
  const HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 100, u"Item");
  ASSERT_TRUE(SetMenuItemInfoW(menu, 0, TRUE, &c.set));
  MENUITEMINFOW got = Info(c.getMask);
  ASSERT_TRUE(GetMenuItemInfoW(menu, 0, TRUE, &got));
  const UINT mask = c.getMask;
  // Members the mask does not ask for become 0 or null on both sides, so their comparisons pass
  // whatever the call left in them.
  const auto asked = [mask](UINT bits) { return (mask & bits) != 0; };
  EXPECT_EQ(asked(MIIM_FTYPE | MIIM_TYPE) ? got.fType : 0u, asked(MIIM_FTYPE | MIIM_TYPE) ? c.expected.fType : 0u);
  EXPECT_EQ(asked(MIIM_STATE) ? got.fState : 0u, asked(MIIM_STATE) ? c.expected.fState : 0u);
  EXPECT_EQ(asked(MIIM_ID) ? got.wID : 0u, asked(MIIM_ID) ? c.expected.wID : 0u);
  EXPECT_EQ(asked(MIIM_DATA) ? got.dwItemData : 0u, asked(MIIM_DATA) ? c.expected.dwItemData : 0u);
  EXPECT_EQ(asked(MIIM_BITMAP) ? got.hbmpItem : nullptr, asked(MIIM_BITMAP) ? c.expected.hbmpItem : nullptr);
  EXPECT_EQ(asked(MIIM_CHECKMARKS) ? got.hbmpChecked : nullptr,
            asked(MIIM_CHECKMARKS) ? c.expected.hbmpChecked : nullptr);
  EXPECT_EQ(asked(MIIM_CHECKMARKS) ? got.hbmpUnchecked : nullptr,
            asked(MIIM_CHECKMARKS) ? c.expected.hbmpUnchecked : nullptr);
  // dwTypeData is comparable only for a bitmap item, where it holds the handle; for text it would
  // be a buffer address.
  const bool bitmapType = asked(MIIM_TYPE) && (c.expected.fType & MFT_BITMAP);
  EXPECT_EQ(bitmapType ? got.dwTypeData : nullptr, bitmapType ? c.expected.dwTypeData : nullptr);
  DestroyMenu(menu);
}

INSTANTIATE_TEST_SUITE_P(Masks, MenuItemInfoRoundTrip, ::testing::ValuesIn(InfoCases()),
                         [](const auto& info) { return info.param.name; });

TEST(MenuObjects, ItemInfoTextSubmenuAndInsertion) {
  const HMENU menu = CreatePopupMenu();
  const HMENU sub = CreatePopupMenu();
  MENUITEMINFOW add = Info(MIIM_STRING | MIIM_ID | MIIM_SUBMENU);
  std::u16string text = u"&Skins";
  add.dwTypeData = text.data();
  add.wID = 7;
  add.hSubMenu = sub;
  ASSERT_TRUE(InsertMenuItemW(menu, 0, TRUE, &add));
  EXPECT_EQ(GetSubMenu(menu, 0), sub);

  MENUITEMINFOW read = Info(MIIM_STRING);
  ASSERT_TRUE(GetMenuItemInfoW(menu, 0, TRUE, &read));
  EXPECT_EQ(read.cch, 6u) << "without a buffer: the length";
  WCHAR buffer[4];
  read.dwTypeData = buffer;
  // On input cch is the buffer size with the terminator, on output the number of characters
  // copied: 4 goes in and 3 comes back.
  read.cch = 4;
  ASSERT_TRUE(GetMenuItemInfoW(menu, 0, TRUE, &read));
  EXPECT_EQ(std::u16string(buffer), u"&Sk");
  EXPECT_EQ(read.cch, 3u);

  MENUITEMINFOA narrow;
  narrow.fMask = MIIM_STRING;
  char bytes[16] = {};
  narrow.dwTypeData = bytes;
  narrow.cch = 16;
  ASSERT_TRUE(GetMenuItemInfoA(menu, 0, TRUE, &narrow));
  EXPECT_EQ(std::string(bytes), "&Skins");

  MENUITEMINFOA ansi;
  ansi.fMask = MIIM_STRING | MIIM_ID;
  char cafe[] = "Caf\xe9";
  ansi.dwTypeData = cafe;
  ansi.wID = 8;
  // FALSE makes the 8 a command, which no item has yet. With TRUE in the later call, position 1 is
  // the end of the one-item menu, so the item is appended.
  EXPECT_FALSE(InsertMenuItemA(menu, 8, FALSE, &ansi)) << "inserted before no such command: refused";
  EXPECT_EQ(GetMenuItemCount(menu), 1);
  ASSERT_TRUE(InsertMenuItemA(menu, 1, TRUE, &ansi));
  WCHAR wide[8] = {};
  GetMenuStringW(menu, 8, wide, 8, MF_BYCOMMAND);
  EXPECT_EQ(std::u16string(wide), u"Caf\u00e9");

  MENUITEMINFOW self = Info(MIIM_SUBMENU);
  self.hSubMenu = menu;
  EXPECT_FALSE(SetMenuItemInfoW(menu, 0, TRUE, &self)) << "a menu cannot open itself";
  MENUITEMINFOW tooSmall = Info(MIIM_ID);
  // Eight bytes are too few for the structure, so the size check has to refuse the call.
  tooSmall.cbSize = 8;
  EXPECT_FALSE(SetMenuItemInfoW(menu, 0, TRUE, &tooSmall));
  EXPECT_FALSE(GetMenuItemInfoW(menu, 2, TRUE, &read)) << "no item at that position";
  DestroyMenu(menu);
  EXPECT_FALSE(IsMenu(sub));
}

}  // namespace
}  // namespace win
