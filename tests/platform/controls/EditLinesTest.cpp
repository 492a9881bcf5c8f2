/*
 * Tests how Edit controls break text into lines, map characters to points and back, scroll, select
 * by mouse and ask their parent for colours. The tests send EM_ messages or simulated keys and
 * mouse input, then query the control. Where a result depends on the font, one answer is compared
 * with another instead of with a fixed number. Tests that send raw mouse input must pump messages
 * before they read the outcome.
 */
#include "platform/controls/EditMessages.h"
#include "platform/controls/ScrollCodes.h"
#include "tests/platform/controls/FormControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::test {
namespace {

class EditLines : public FormControlTest {
 protected:
  LRESULT Send(HWND edit, UINT msg, WPARAM wp = 0, LPARAM lp = 0) { return SendMessageW(edit, msg, wp, lp); }
  // The answer packs two signed 16-bit client coordinates, so a character scrolled out above comes
  // back with a negative y. An index beyond the text gives -1, which would unpack to the point
  // (-1, -1).
  POINT PosOf(HWND edit, std::size_t index) {
    const LRESULT at = Send(edit, EM_POSFROMCHAR, index);
    return {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  }
};

TEST_F(EditLines, HardBreaksMakeLines) {
  const HWND edit = Make(u"Edit", ES_MULTILINE | ES_AUTOHSCROLL, {10, 10, 200, 110}, 100, u"a\r\nbb\r\n\r\ncccc");
  EXPECT_EQ(Send(edit, EM_GETLINECOUNT), 4);
  struct Case {
    UINT msg;
    WPARAM wp;
    LRESULT expected;
  };
  // The text's lines start at 0, 3, 7 and 9 and its end is 13. EM_LINELENGTH takes a character
  // index, not a line number: 10 lies in "cccc", hence 4.
  const Case cases[] = {
      {EM_LINEINDEX, 0, 0},  {EM_LINEINDEX, 1, 3},    {EM_LINEINDEX, 2, 7},    {EM_LINEINDEX, 3, 9},
      {EM_LINEINDEX, 4, -1}, {EM_LINEFROMCHAR, 4, 1}, {EM_LINEFROMCHAR, 7, 2}, {EM_LINEFROMCHAR, 13, 3},
      {EM_LINELENGTH, 3, 2}, {EM_LINELENGTH, 7, 0},   {EM_LINELENGTH, 10, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(Send(edit, c.msg, c.wp), c.expected) << std::hex << c.msg << " " << c.wp;
  // The first element tells EM_GETLINE that there is room for 8 characters.
  char16_t line[8] = {8};
  EXPECT_EQ(Send(edit, EM_GETLINE, 3, reinterpret_cast<LPARAM>(line)), 4);
  EXPECT_EQ(std::u16string(line, 4), u"cccc");
  const POINT a = PosOf(edit, 0), b = PosOf(edit, 3), c = PosOf(edit, 9);
  EXPECT_EQ(a.x, b.x);
  EXPECT_GT(b.y, a.y);
  EXPECT_EQ(c.y - b.y, 2 * (b.y - a.y)) << "lines are equally high";
  // Indices 1 and 5 are line breaks and 13 is the end of the text, so positions without a visible
  // character make the round trip too. The extra pixel in y puts the point inside the line and not
  // on its edge.
  for (std::size_t index : {0u, 1u, 3u, 5u, 9u, 12u, 13u}) {
    const POINT p = PosOf(edit, index);
    const LRESULT back = Send(edit, EM_CHARFROMPOS, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y + 1)));
    EXPECT_EQ(LOWORD(back), index) << "EM_CHARFROMPOS finds what EM_POSFROMCHAR placed";
    EXPECT_EQ(HIWORD(back), Send(edit, EM_LINEFROMCHAR, index));
  }
  EXPECT_EQ(Send(edit, EM_POSFROMCHAR, 14), -1) << "beyond the text";
}

TEST_F(EditLines, WordWrapBreaksAfterBlanksWithinTheFormatRectangle) {
  // Without ES_AUTOHSCROLL a multi-line edit wraps at its format rectangle.
  const HWND edit = Make(u"Edit", ES_MULTILINE, {10, 10, 110, 200}, 100,
                         u"the quick brown fox jumps over the lazy dog again and again");
  RECT format;
  Send(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const LRESULT lines = Send(edit, EM_GETLINECOUNT);
  ASSERT_GT(lines, 2);
  const std::u16string text = TextOf(edit);
  for (LRESULT i = 1; i < lines; ++i) {
    const auto start = static_cast<std::size_t>(Send(edit, EM_LINEINDEX, static_cast<WPARAM>(i)));
    EXPECT_EQ(text[start - 1], u' ') << "line " << i << " starts after a blank";
    const auto length = static_cast<std::size_t>(Send(edit, EM_LINELENGTH, start));
    // This is the left edge of the line's last character.
    EXPECT_LE(PosOf(edit, start + length - 1).x, format.right) << "line " << i << " fits";
  }
  SetFocus(edit);
  Key(VK_END);
  const LRESULT firstEnd = Send(edit, EM_LINELENGTH, 0);
  DWORD caret = 0;
  // Nothing is selected, so the start of the selection is the caret and the end is not asked for.
  Send(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  EXPECT_EQ(static_cast<LRESULT>(caret), firstEnd) << "End goes to the end of the visual line";
  Key(VK_DOWN);
  Send(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  EXPECT_EQ(Send(edit, EM_LINEFROMCHAR, caret), 1);
}

TEST_F(EditLines, ScrollingByMessagesKeysAndTheFormatRectangle) {
  std::u16string text;
  for (int i = 0; i < 30; ++i) text += u"line\r\n";
  text += u"last";
  const HWND edit = Make(u"Edit", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, {10, 10, 200, 80}, 100, text.c_str());
  RECT format;
  Send(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const LRESULT lineHeight = GET_Y_LPARAM(Send(edit, EM_POSFROMCHAR, 6)) - GET_Y_LPARAM(Send(edit, EM_POSFROMCHAR, 0));
  const LRESULT visible = (format.bottom - format.top) / lineHeight;
  EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 0);
  EXPECT_EQ(Send(edit, EM_SCROLL, SB_LINEDOWN), MAKELRESULT(1, TRUE));
  EXPECT_EQ(Send(edit, EM_LINESCROLL, 0, 3), TRUE);
  EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 4);
  EXPECT_EQ(Send(edit, EM_SCROLL, SB_LINEUP), MAKELRESULT(static_cast<WORD>(-1), TRUE)) << "upwards counts negative";
  EXPECT_EQ(GET_Y_LPARAM(Send(edit, EM_POSFROMCHAR, 18)), format.top) << "line 3 is at the top";
  Send(edit, WM_VSCROLL, SB_BOTTOM);
  EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 31 - visible);
  // The thumb position travels in the high word of the parameter.
  Send(edit, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 5));
  EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 5);
  SetFocus(edit);
  HoldKey(VK_CONTROL);
  Key(VK_HOME);
  DropKey(VK_CONTROL);
  Pump();
  EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 0) << "the caret is kept in view";
  Type(u"x");
  EXPECT_EQ(TextOf(edit).substr(0, 5), u"xline");

  const RECT smaller{5, 5, 60, 40};
  Send(edit, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&smaller));
  Send(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format, smaller);
  EXPECT_EQ(PosOf(edit, 0).x, 5);
  const HWND single = Make(u"Edit", ES_AUTOHSCROLL, {10, 100, 200, 121}, 101, u"one line");
  EXPECT_EQ(Send(single, EM_SCROLL, SB_LINEDOWN), FALSE);
  EXPECT_EQ(Send(single, EM_GETLINECOUNT), 1);
  // The left margin is in the low word and the right one in the high word, so the text then starts
  // at x = 7.
  Send(single, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(7, 9));
  EXPECT_EQ(Send(single, EM_GETMARGINS), MAKELRESULT(7, 9));
  EXPECT_EQ(PosOf(single, 0).x, 7);
}

TEST_F(EditLines, TheMouseSelectsByDraggingAndWordsByDoubleClicking) {
  const HWND edit = Make(u"Edit", ES_AUTOHSCROLL, {10, 10, 300, 31}, 100, u"alpha beta gamma");
  // "beta" covers the characters 6 to 9, and 10 is the position after it, so the drag should
  // select 6 to 10.
  const POINT start = PosOf(edit, 6), end = PosOf(edit, 10);
  const POINT from = ScreenPoint(edit, start.x, start.y + 2), to = ScreenPoint(edit, end.x, end.y + 2);
  screen->MoveMouse(from.x, from.y);
  screen->Press(InputEvent::Button::Left, from.x, from.y);
  screen->MoveMouse(to.x, to.y);
  screen->Release(InputEvent::Button::Left, to.x, to.y);
  Pump();
  EXPECT_EQ(GetFocus(), edit);
  DWORD a = 0, b = 0;
  Send(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(a, 6u);
  EXPECT_EQ(b, 10u);
  EXPECT_EQ(GetCapture(), nullptr);
  // Lets the double-click time run out, so the press that began the drag cannot pair with the next
  // click.
  clock.Advance(1000);
  // Index 13 lies inside "gamma", which runs from 11 to the end at 16.
  const POINT mid = PosOf(edit, 13);
  DoubleClickAt(edit, mid.x, mid.y + 2);
  Send(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(a, 11u);
  EXPECT_EQ(b, 16u);
}

TEST_F(EditLines, ReadOnlyAndDisabledEditsAskForStaticColours) {
  const HWND edit = Make(u"Edit", ES_AUTOHSCROLL, {10, 10, 100, 31}, 100, u"text");
  struct Case {
    const char* what;
    bool readOnly;
    bool enabled;
    UINT expected;
  };
  const Case cases[] = {{"editable", false, true, WM_CTLCOLOREDIT},
                        {"read-only", true, true, WM_CTLCOLORSTATIC},
                        {"disabled", false, false, WM_CTLCOLORSTATIC}};
  for (const Case& c : cases) {
    EXPECT_EQ(Send(edit, EM_SETREADONLY, c.readOnly), TRUE);
    EnableWindow(edit, c.enabled);
    // Cleared after the state changes and just before painting, so only colour requests made by
    // WM_PRINTCLIENT are counted.
    log.Clear();
    TestCanvas canvas(90, 21);
    Send(edit, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    std::vector<UINT> asked;
    // The range spans the WM_CTLCOLOR messages, so a second or wrong request would show up and
    // fail the comparison.
    for (const Entry& e : log.Entries())
      if (e.hwnd == form && e.msg >= WM_CTLCOLORMSGBOX && e.msg <= WM_CTLCOLORSTATIC) asked.push_back(e.msg);
    EXPECT_EQ(asked, std::vector<UINT>{c.expected}) << c.what;
    EXPECT_EQ((GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) != 0, c.readOnly) << c.what;
  }
  // The last case left the edit disabled, and a disabled window cannot take the focus. Enabling it
  // makes read-only the reason why typing has no effect.
  EnableWindow(edit, TRUE);
  SetFocus(edit);
  Send(edit, EM_SETREADONLY, TRUE);
  Type(u"more");
  EXPECT_EQ(TextOf(edit), u"text");
}

}  // namespace
}  // namespace win::test
