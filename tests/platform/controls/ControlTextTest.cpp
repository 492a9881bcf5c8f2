/*
 * Stores text in list boxes, combo boxes and edits through ANSI or Unicode messages and reads it
 * back, checking the conversion between code page 1252 and UTF-16. Lengths are counted in the
 * caller's own characters. The last test covers the opposite case, where the value in the text
 * parameter is plain data and must pass through unchanged.
 */
#include <cstring>

#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "tests/platform/controls/FormControlTest.h"

namespace win::test {
namespace {

class ControlText : public FormControlTest {};

TEST_F(ControlText, ItemTextCrossesBetweenAnsiAndUnicodeCallers) {
  const HWND list = Make(u"ListBox", 0, {10, 10, 100, 100});
  const HWND combo = Make(u"ComboBox", CBS_DROPDOWNLIST, {110, 10, 200, 100}, 101);
  for (HWND hwnd : {list, combo}) {
    const bool isCombo = hwnd == combo;
    const UINT add = isCombo ? CB_ADDSTRING : LB_ADDSTRING, get = isCombo ? CB_GETLBTEXT : LB_GETTEXT;
    const UINT length = isCombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
               find = isCombo ? CB_FINDSTRINGEXACT : LB_FINDSTRINGEXACT;
    // Neither control sorts, so this string is item 0 and the next one item 1. The second is three
    // UTF-16 units long: a surrogate pair and the x.
    SendMessageA(hwnd, add, 0, reinterpret_cast<LPARAM>("caf\xE9 \x80"));
    SendMessageW(hwnd, add, 0, reinterpret_cast<LPARAM>(u"\U0001F600x"));
    char16_t wide[16] = {};
    EXPECT_EQ(SendMessageW(hwnd, get, 0, reinterpret_cast<LPARAM>(wide)), 6);
    EXPECT_EQ(std::u16string(wide), u"caf\u00E9 \u20AC") << "code page 1252 to UTF-16";
    char narrow[16] = {};
    EXPECT_EQ(SendMessageA(hwnd, get, 0, reinterpret_cast<LPARAM>(narrow)), 6);
    EXPECT_STREQ(narrow, "caf\xE9 \x80");
    EXPECT_EQ(SendMessageW(hwnd, length, 1, 0), 3);
    EXPECT_EQ(SendMessageA(hwnd, length, 1, 0), 2) << "a surrogate pair is one ANSI character";
    // Starting after index -1 searches from the first item. The capital \xC9 finds the stored
    // \xE9, so case is ignored beyond ASCII too.
    EXPECT_EQ(SendMessageA(hwnd, find, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("CAF\xC9 \x80")), 0);
    EXPECT_EQ(SendMessageA(hwnd, get, 9, reinterpret_cast<LPARAM>(narrow)), -1);
  }
}

TEST_F(ControlText, EditLinesAndReplacementsCrossToo) {
  const HWND edit = Make(u"Edit", ES_MULTILINE, {10, 10, 200, 100});
  SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("\xE9t\xE9\r\nhiver"));
  EXPECT_EQ(TextOf(edit), u"\u00E9t\u00E9\r\nhiver");
  char line[8] = {};
  const WORD room = 4;
  // EM_GETLINE reads the room from the buffer's first WORD. The returned text overwrites it, so it
  // is written again before the second call, and the text has no terminator to rely on.
  std::memcpy(line, &room, sizeof(room));
  EXPECT_EQ(SendMessageA(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 4);
  EXPECT_EQ(std::string(line, 4), "hive") << "cut to the room the caller gave";
  std::memcpy(line, &room, sizeof(room));
  EXPECT_EQ(SendMessageA(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line)), 3);
  EXPECT_EQ(std::string(line, 3), "\xE9t\xE9");
}

TEST_F(ControlText, ItemsWithoutStringsKeepTheirData) {
  const HWND list = Make(u"ListBox", LBS_OWNERDRAWFIXED, {10, 10, 100, 100});
  // An owner-drawn list without LBS_HASSTRINGS takes the parameter as the item's data. Converting
  // 0x1234 as if it pointed to text would read from a meaningless address.
  SendMessageA(list, LB_ADDSTRING, 0, 0x1234);
  EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 0, 0), 0x1234);
  EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), 0x1234), 0);
}

}  // namespace
}  // namespace win::test
