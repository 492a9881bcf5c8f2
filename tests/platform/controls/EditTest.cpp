/*
 * Types, selects, cuts, copies and pastes in Edit controls and checks the text, selection and
 * notifications that result. Simulated keys go to the window with the focus, so each test clicks
 * the edit or calls SetFocus before typing. Results come back through window messages and from the
 * log of what the parent received. One table repeats the same typing test for different edit
 * styles.
 */
#include "platform/controls/EditMessages.h"
#include "tests/platform/controls/FormControlTest.h"

namespace win::test {
namespace {

using Codes = std::vector<WORD>;

class Edit : public FormControlTest {
 protected:
  // EM_GETSEL returns the lower position first, so the pair does not tell at which end the caret
  // stands.
  std::pair<DWORD, DWORD> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  // ch is the control character the key gives while Ctrl is down, which is the letter's place in
  // the alphabet: 3 for C, 22 for V, 24 for X and 26 for Z. Ctrl is released again so that later
  // keys are plain.
  void WithControl(UINT vk, char16_t ch) {
    HoldKey(VK_CONTROL);
    Key(vk, ch);
    DropKey(VK_CONTROL);
    Pump();
  }
  void WithShift(UINT vk) {
    HoldKey(VK_SHIFT);
    Key(vk);
    DropKey(VK_SHIFT);
    Pump();
  }
};

TEST_F(Edit, TypingIntoAClickedEditNotifiesEveryChange) {
  const HWND edit = Make(u"Edit", WS_BORDER | ES_AUTOHSCROLL, {10, 10, 200, 31});
  ClickAt(edit, 5, 5);
  EXPECT_EQ(GetFocus(), edit);
  Type(u"abc");
  EXPECT_EQ(TextOf(edit), u"abc");
  // The click brings the focus notification; after it each letter sends EN_UPDATE, then EN_CHANGE.
  EXPECT_EQ(Notifications(edit),
            (Codes{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{3}, DWORD{3}));
  EXPECT_TRUE(SendMessageW(edit, EM_GETMODIFY, 0, 0));
  // The caret moves from 3 to 2, so Backspace removes the "b" before it.
  Key(VK_LEFT);
  Key(VK_BACK, 8);
  EXPECT_EQ(TextOf(edit), u"ac");
  SetWindowTextW(edit, u"fresh");
  EXPECT_FALSE(SendMessageW(edit, EM_GETMODIFY, 0, 0)) << "WM_SETTEXT clears the modified flag";
  log.Clear();
  SetFocus(form);
  EXPECT_EQ(Notifications(edit), (Codes{EN_KILLFOCUS}));
}

TEST_F(Edit, KeyboardSelectionAndTheClipboard) {
  const HWND edit = Make(u"Edit", ES_AUTOHSCROLL, {10, 10, 200, 31}, 100, u"hello world");
  SetFocus(edit);
  Key(VK_HOME);
  for (int i = 0; i < 5; ++i) WithShift(VK_RIGHT);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{5}));
  WithControl('C', 3);
  // End drops the selection and puts the caret at 11, so the paste appends instead of replacing
  // "hello".
  Key(VK_END);
  WithControl('V', 22);
  EXPECT_EQ(TextOf(edit), u"hello worldhello");
  HoldKey(VK_CONTROL);
  HoldKey(VK_SHIFT);
  // From 16 the word start is 6, because the pasted "hello" joined "world" without a blank.
  Key(VK_LEFT);
  DropKey(VK_SHIFT);
  DropKey(VK_CONTROL);
  Pump();
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{16})) << "Ctrl+Shift+Left selects back to the word start";
  WithControl('X', 24);
  EXPECT_EQ(TextOf(edit), u"hello ");
  Key(VK_HOME);
  WithControl('V', 22);
  EXPECT_EQ(TextOf(edit), u"worldhellohello ");
  WithControl('Z', 26);
  EXPECT_EQ(TextOf(edit), u"hello ") << "one step of undo";
  // A selection from 0 to -1 covers the whole text.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_CUT, 0, 0);
  EXPECT_EQ(TextOf(edit), u"");
  SendMessageW(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(edit), u"hello ");
}

struct StyleCase {
  const char* name;
  DWORD style;
  std::u16string typed;
  std::u16string expected;
};

// Edit already has the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second one.
class EditStyles : public Edit, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(EditStyles, TypedTextFollowsTheStyle) {
  const StyleCase& c = GetParam();
  const HWND edit = Make(u"Edit", c.style, {10, 10, 120, 31});
  SetFocus(edit);
  Type(c.typed);
  EXPECT_EQ(TextOf(edit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditStyles,
    ::testing::Values(StyleCase{"Plain", ES_AUTOHSCROLL, u"a1 b", u"a1 b"},
                      StyleCase{"NumberTakesDigitsOnly", ES_NUMBER | ES_AUTOHSCROLL, u"a1-2b3", u"123"},
                      StyleCase{"ReadOnlyTakesNothing", ES_READONLY | ES_AUTOHSCROLL, u"abc", u""},
                      StyleCase{"UpperCase", ES_UPPERCASE | ES_AUTOHSCROLL, u"abC", u"ABC"},
                      StyleCase{"LowerCase", ES_LOWERCASE | ES_AUTOHSCROLL, u"AbC", u"abc"},
                      // Beyond ASCII the case styles follow the platform's one case rule, whatever the locale.
                      StyleCase{"UpperCaseBeyondAscii", ES_UPPERCASE | ES_AUTOHSCROLL,
                                u"\u00E9\u00FF\u0161\u03C3\u00DF", u"\u00C9\u0178\u0160\u03A3\u00DF"},
                      StyleCase{"LowerCaseBeyondAscii", ES_LOWERCASE | ES_AUTOHSCROLL,
                                u"\u00C9\u0178\u0160\u03A3\u0416", u"\u00E9\u00FF\u0161\u03C3\u0436"},
                      StyleCase{"SingleLineIgnoresEnterAndTab", ES_AUTOHSCROLL, u"a\rb\tc", u"abc"},
                      StyleCase{"MultiLineEnterMakesALineBreak", ES_MULTILINE | ES_WANTRETURN, u"a\rb", u"a\r\nb"}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST_F(Edit, WithoutAutoScrollTypingStopsAtTheRightEdge) {
  const HWND edit = Make(u"Edit", 0, {10, 10, 60, 31});
  SetFocus(edit);
  // Forty wide letters cannot fit into 50 pixels, so some must be refused.
  Type(std::u16string(40, u'w'));
  const std::u16string text = TextOf(edit);
  ASSERT_FALSE(text.empty());
  ASSERT_LT(text.size(), 40u);
  RECT format;
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const LRESULT last = SendMessageW(edit, EM_POSFROMCHAR, text.size(), 0);
  EXPECT_LE(GET_X_LPARAM(last), format.right) << "what was taken is visible";
  // All letters are the same, so the distance from the left of the format rectangle to character 1
  // is the width of each. Adding it to the end position shows that typing did not stop too early.
  const LRESULT first = SendMessageW(edit, EM_POSFROMCHAR, 1, 0);
  const int charWidth = GET_X_LPARAM(first) - format.left;
  EXPECT_GT(GET_X_LPARAM(last) + charWidth, format.right) << "one more would not have fitted";
}

TEST_F(Edit, TheLimitCutsTypingAndPastingAndReportsMaxText) {
  const HWND edit = Make(u"Edit", ES_AUTOHSCROLL, {10, 10, 200, 31});
  SendMessageW(edit, EM_LIMITTEXT, 4, 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 4);
  SetFocus(edit);
  log.Clear();
  Type(u"abcde");
  EXPECT_EQ(TextOf(edit), u"abcd");
  // The fifth letter is refused, so EN_MAXTEXT comes last with no EN_CHANGE after it.
  EXPECT_EQ(Notifications(edit).back(), EN_MAXTEXT);
  // Replacing "bc" leaves two of the four characters, so only "xy" of "xyz" fits between "a" and
  // "d".
  SendMessageW(edit, EM_SETSEL, 1, 3);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(u"xyz"));
  EXPECT_EQ(TextOf(edit), u"axyd") << "the replacement is cut to the room left";
}

TEST_F(Edit, PasswordEditsHideTheirTextAndRefuseToCopyIt) {
  const HWND edit = Make(u"Edit", ES_PASSWORD | ES_AUTOHSCROLL, {10, 10, 200, 31});
  EXPECT_EQ(SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), u'*');
  SetFocus(edit);
  Type(u"secret");
  SendMessageW(edit, WM_COPY, 0, 0);
  const HWND other = Make(u"Edit", ES_AUTOHSCROLL, {10, 40, 200, 61}, 101);
  SendMessageW(other, WM_PASTE, 0, 0);
  // Looks for the password and not for empty text, because the clipboard may still hold something
  // copied earlier.
  EXPECT_EQ(TextOf(other).find(u"secret"), std::u16string::npos);
  EXPECT_EQ(TextOf(edit), u"secret");
}

}  // namespace
}  // namespace win::test
