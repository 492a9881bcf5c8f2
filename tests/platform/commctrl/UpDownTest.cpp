/*
 * Drives the up-down control with simulated clicks, held presses and window messages, then checks
 * its position, what its parent is told, the buddy's text and the painted picture. MakeSpin keeps
 * the newest control in spin, which Pos reads, so a test with several controls must hold on to the
 * returned handles. RunFor moves the time on, which lets the repeat steps be checked at chosen
 * moments.
 */
#include <string>

#include "platform/commctrl/UpDown.h"
#include "platform/controls/ScrollCodes.h"
#include "platform/controls/Static.h"
#include "tests/platform/commctrl/CommonControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

constexpr RECT kSpinRect{10, 10, 26, 50};  // 16 x 40: halves of 20 rows
// Rows 10 to 29 belong to the upper arrow and 30 to 49 to the lower, so 15 and 45 stay clear of
// the dividing row.
constexpr POINT kUpper{18, 15};
constexpr POINT kLower{18, 45};

class UpDownTest : public CommonControlTest {
 protected:
  HWND MakeSpin(DWORD style = 0, RECT r = kSpinRect) { return spin = Make(u"msctls_updown32", u"", style, r, 4); }
  int Pos() const { return static_cast<int>(SendMessageW(spin, UDM_GETPOS32, 0, 0)); }
  std::u16string Text(HWND hwnd) const {
    char16_t text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    return text;
  }
  HWND spin = nullptr;
};

TEST_F(UpDownTest, DefaultRangeRunsDownwards) {
  MakeSpin();
  EXPECT_EQ(SendMessageW(spin, UDM_GETRANGE, 0, 0), MAKELONG(0, 100)) << "upper 0 in the low word, lower 100";
  Click(kLower);
  EXPECT_EQ(Pos(), 1) << "the lower arrow steps towards the lower end, 100";
}

TEST_F(UpDownTest, ClickSequences) {
  struct Case {
    const char* name;
    DWORD style;
    // The range may be reversed: the upper arrow steps towards upper, so from 10 to 0 it proposes
    // -1.
    int lower, upper, start;
    POINT at;
    bool refuse;
    int delta;  // what UDN_DELTAPOS proposes
    std::vector<ScrollRequest> reports;
    int end;
  };
  // UDS_HORZ splits the same window at x = 18, so 12 falls on the left arrow and 24 on the right.
  const POINT left{12, 30}, right{24, 30};
  const Case cases[] = {
      {"upper arrow",
       0,
       0,
       10,
       5,
       kUpper,
       false,
       1,
       {{WM_VSCROLL, SB_THUMBPOSITION, 6}, {WM_VSCROLL, SB_ENDSCROLL, 6}},
       6},
      {"lower arrow",
       0,
       0,
       10,
       5,
       kLower,
       false,
       -1,
       {{WM_VSCROLL, SB_THUMBPOSITION, 4}, {WM_VSCROLL, SB_ENDSCROLL, 4}},
       4},
      {"at the end nothing moves", 0, 0, 10, 10, kUpper, false, 1, {{WM_VSCROLL, SB_ENDSCROLL, 10}}, 10},
      {"wrapping past the end",
       UDS_WRAP,
       0,
       3,
       3,
       kUpper,
       false,
       1,
       {{WM_VSCROLL, SB_THUMBPOSITION, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}},
       0},
      {"the parent refuses", 0, 0, 10, 5, kUpper, true, 1, {{WM_VSCROLL, SB_ENDSCROLL, 5}}, 5},
      {"a reversed range",
       0,
       10,
       0,
       5,
       kUpper,
       false,
       -1,
       {{WM_VSCROLL, SB_THUMBPOSITION, 4}, {WM_VSCROLL, SB_ENDSCROLL, 4}},
       4},
      {"horizontal: left lowers",
       UDS_HORZ,
       0,
       10,
       5,
       left,
       false,
       -1,
       {{WM_HSCROLL, SB_THUMBPOSITION, 4}, {WM_HSCROLL, SB_ENDSCROLL, 4}},
       4},
      {"horizontal: right raises",
       UDS_HORZ,
       0,
       10,
       5,
       right,
       false,
       1,
       {{WM_HSCROLL, SB_THUMBPOSITION, 6}, {WM_HSCROLL, SB_ENDSCROLL, 6}},
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSpin(c.style);
    SendMessageW(spin, UDM_SETRANGE32, c.lower, c.upper);
    SendMessageW(spin, UDM_SETPOS32, 0, c.start);
    std::vector<NMUPDOWN> asked;
    // NMHDR is the first member of NMUPDOWN, so the cast holds once the code is known to be
    // UDN_DELTAPOS.
    copy = [&asked](const NMHDR& h) {
      if (h.code == UDN_DELTAPOS) asked.push_back(reinterpret_cast<const NMUPDOWN&>(h));
    };
    if (c.refuse) answers[UDN_DELTAPOS] = 1;
    log.Clear();
    Click(c.at);
    ASSERT_EQ(asked.size(), 1u);
    // iPos is the position before the step, and the parent is asked before the range applies: at
    // 10 of 10 it still sees +1.
    EXPECT_EQ(asked[0].iPos, c.start);
    EXPECT_EQ(asked[0].iDelta, c.delta);
    EXPECT_EQ(ScrollRequests(parent), c.reports);
    EXPECT_EQ(Pos(), c.end);
    // The refusal must not carry over, and the next control takes the same rectangle.
    answers.clear();
    DestroyWindow(spin);
  }
}

TEST_F(UpDownTest, HeldArrowRepeatsOnTheClock) {
  MakeSpin();
  SendMessageW(spin, UDM_SETRANGE32, 0, 100);
  Press(kUpper);
  EXPECT_EQ(Pos(), 1);
  RunFor(450);
  EXPECT_EQ(Pos(), 1) << "no repeat before half a second";
  // This ends 750 ms after the press: repeats at 500, 600 and 700 ms add three to the first step,
  // giving 4.
  RunFor(300);
  EXPECT_EQ(Pos(), 4) << "then every tenth of a second";
  MoveTo({100, 100});
  RunFor(300);
  EXPECT_EQ(Pos(), 4) << "not while the cursor is off the arrow";
  Release({100, 100});
  EXPECT_EQ(GetCapture(), nullptr);
  RunFor(1000);
  EXPECT_EQ(Pos(), 4);
}

TEST_F(UpDownTest, BuddyShowsAndFeedsThePosition) {
  // The buddy has to exist first, because UDS_AUTOBUDDY takes the preceding window in sibling
  // order.
  const HWND buddy = Make(u"Static", u"", SS_LEFT, {10, 10, 110, 30});
  MakeSpin(UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, {0, 0, 16, 16});
  EXPECT_EQ(SendMessageW(spin, UDM_GETBUDDY, 0, 0), reinterpret_cast<LRESULT>(buddy)) << "the window made before it";
  RECT spinRect, buddyRect;
  GetWindowRect(spin, &spinRect);
  GetWindowRect(buddy, &buddyRect);
  EXPECT_EQ(spinRect.right - kOrigin.x, 110) << "at the buddy's right end";
  EXPECT_EQ(buddyRect.right, spinRect.left) << "the buddy makes room";
  EXPECT_EQ(spinRect.bottom - spinRect.top, 20) << "as high as the buddy";

  SendMessageW(spin, UDM_SETRANGE32, 0, 50000);
  struct Case {
    DWORD extraStyle;
    int base;
    int pos;
    std::u16string text;
  };
  const Case cases[] = {
      {0, 10, 1234, u"1,234"},
      {0, 10, 12, u"12"},
      {UDS_NOTHOUSANDS, 10, 12345, u"12345"},
      {0, 16, 1234, u"0x4D2"},
  };
  const DWORD style = static_cast<DWORD>(GetWindowLongW(spin, GWL_STYLE));
  for (const Case& c : cases) {
    // Starting from the saved style keeps UDS_NOTHOUSANDS out of the hexadecimal case, where 1234
    // = 4*256 + 13*16 + 2 = 0x4D2.
    SetWindowLongW(spin, GWL_STYLE, static_cast<LONG>(style | c.extraStyle));
    SendMessageW(spin, UDM_SETBASE, c.base, 0);
    SendMessageW(spin, UDM_SETPOS32, 0, c.pos);
    EXPECT_EQ(Text(buddy), c.text);
    SetWindowTextW(buddy, u"");
    SetWindowTextW(buddy, c.text.c_str());
    // Starts as TRUE so that the check below passes only if the control writes FALSE.
    BOOL failed = TRUE;
    EXPECT_EQ(SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)), c.pos) << "read back";
    EXPECT_FALSE(failed);
  }
  SetWindowLongW(spin, GWL_STYLE, static_cast<LONG>(style));
  SendMessageW(spin, UDM_SETBASE, 10, 0);
  SetWindowTextW(buddy, u"77");
  // The last position set was 1234, so 78 can only come from reading 77. The point lies 3 rows
  // below the top, on the upper arrow.
  Click({spinRect.left - kOrigin.x + 8, spinRect.top - kOrigin.y + 3});
  EXPECT_EQ(Text(buddy), u"78") << "a step starts from what the buddy shows";
  SetWindowTextW(buddy, u"seven");
  BOOL failed = FALSE;
  SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed));
  EXPECT_TRUE(failed);
  EXPECT_EQ(HIWORD(SendMessageW(spin, UDM_GETPOS, 0, 0)), 1) << "the old call flags it in the high word";
}

TEST_F(UpDownTest, GoldenPicture) {
  const HWND vertical = MakeSpin(0, {0, 0, 16, 31});
  const HWND horizontal = MakeSpin(UDS_HORZ, {20, 0, 52, 16});
  const HWND disabled = MakeSpin(0, {56, 0, 72, 30});
  EnableWindow(disabled, FALSE);
  SendMessageW(horizontal, UDM_SETRANGE32, 0, 10);
  // x = 48 is in the right half of 20 to 52, and no release follows, so that arrow is painted
  // pressed.
  screen->Press(InputEvent::Button::Left, kOrigin.x + 48, kOrigin.y + 8);
  Pump();
  TestCanvas canvas(72, 31);
  for (HWND h : {vertical, horizontal, disabled}) {
    RECT r;
    GetWindowRect(h, &r);
    // Shifting the origin puts each control where it stands in the parent; the disabled one lands
    // at x = 56 on the canvas.
    SetViewportOrgEx(canvas.Dc(), r.left - kOrigin.x, r.top - kOrigin.y, nullptr);
    SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  }
  SetViewportOrgEx(canvas.Dc(), 0, 0, nullptr);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/up-down.png"));
}

}  // namespace
}  // namespace win::test
