/*
 * Checks how the Button class turns mouse, keyboard and message input into check states, parent
 * notifications and painting. Input goes through the fixture's helpers or the screen, and the
 * shared message log then shows what reached the parent. Buttons passed to Record are subclassed
 * and add their own messages to that log, which Story cuts down to the ones that matter for a
 * click. Tests clear the log between phases, and advance the clock where two clicks must not merge
 * into a double click. Parameterised suites cover the button types, one case for each behaviour.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "platform/controls/DialogCodes.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/controls/ControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::test {
namespace {

constexpr RECT kButtonRect{10, 10, 110, 40};
constexpr POINT kInside{50, 25};
constexpr POINT kOutside{200, 200};

// Subclassed buttons record what reaches them (as an adapter in front of them would see it).
WNDPROC g_buttonProc = nullptr;

// Logs before forwarding, so a message stands ahead of the ones its handling sends. That is what
// makes the order in the log the order of the calls.
LRESULT RecordingButton(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  MessageLog::Instance().Add({hwnd, msg, wp, lp});
  return CallWindowProcW(g_buttonProc, hwnd, msg, wp, lp);
}

class ButtonTest : public ControlTest {
 protected:
  // Keeps the replaced procedure in a single global, so recorded buttons must share one original
  // procedure. Record a button only once: a second call would store RecordingButton itself, which
  // would then call itself without end.
  void Record(HWND b) {
    g_buttonProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(b, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingButton)));
  }
  // Only the messages that tell the story of a click.
  std::vector<std::pair<HWND, UINT>> Story() const {
    // The expected sequences in the tests depend on this list; adding a message here means adding
    // it there too.
    static const UINT kTold[] = {WM_LBUTTONDOWN,    WM_LBUTTONUP, WM_SETFOCUS, WM_KILLFOCUS,
                                 WM_CAPTURECHANGED, BM_SETSTATE,  BM_SETCHECK, WM_COMMAND};
    std::vector<std::pair<HWND, UINT>> out;
    for (const auto& e : log.Sequence())
      if (std::find(std::begin(kTold), std::end(kTold), e.second) != std::end(kTold)) out.push_back(e);
    return out;
  }

  // The id comes back as the first field of a Notification, hence the 7 in the expected lists.
  HWND MakeButton(DWORD style, int id = 7) { return Make(u"Button", u"OK", style, kButtonRect, id); }
  // Combines the check value in the low two bits with flags such as BST_PUSHED and BST_FOCUS, so a
  // checked, focused button gives BST_CHECKED | BST_FOCUS.
  UINT State(HWND b) { return static_cast<UINT>(SendMessageW(b, BM_GETSTATE, 0, 0)); }
};

TEST_F(ButtonTest, PressCapturesAndClicksOnlyOnReleaseInside) {
  const HWND b = MakeButton(BS_PUSHBUTTON);
  Press(kInside);
  EXPECT_EQ(GetCapture(), b);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(State(b), BST_PUSHED | BST_FOCUS);
  EXPECT_TRUE(Notifications().empty()) << "nothing is clicked before the release";

  // Capture stays with the button while the cursor is away, so it still gets the moves and can go
  // down again on return.
  MoveTo(kOutside);
  EXPECT_EQ(State(b), BST_FOCUS) << "the button pops up while the cursor is away";
  MoveTo(kInside);
  EXPECT_EQ(State(b), BST_PUSHED | BST_FOCUS);
  Release(kInside);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(State(b), BST_FOCUS);
  EXPECT_EQ(Notifications(), (std::vector<Notification>{{7, BN_CLICKED}}));
  // WM_COMMAND carries the control's window handle in lParam, which tells the parent who sent it.
  EXPECT_EQ(log.Last(parent, WM_COMMAND)->lp, reinterpret_cast<LPARAM>(b));

  log.Clear();
  Press(kInside);
  MoveTo(kOutside);
  Release(kOutside);
  EXPECT_TRUE(Notifications().empty()) << "a release outside clicks nothing";
  EXPECT_EQ(GetCapture(), nullptr);
}

// Pins the order a subclass sees. Focus moves before the button goes down, and on release the
// capture goes first, then the highlight, then the check changes. WM_COMMAND comes last, so a
// parent that asks for the state while handling it gets the new one.
TEST_F(ButtonTest, ClickMessageSequence) {
  const HWND b = MakeButton(BS_AUTOCHECKBOX);
  Record(b);
  Press(kInside);
  Release(kInside);
  const std::vector<std::pair<HWND, UINT>> expected = {
      {b, WM_LBUTTONDOWN},    {parent, WM_KILLFOCUS}, {b, WM_SETFOCUS}, {b, BM_SETSTATE},    {b, WM_LBUTTONUP},
      {b, WM_CAPTURECHANGED}, {b, BM_SETSTATE},       {b, BM_SETCHECK}, {parent, WM_COMMAND}};
  EXPECT_EQ(Story(), expected) << Describe(Story());
  EXPECT_EQ(log.Last(b, BM_SETCHECK)->wp, BST_CHECKED);
}

TEST_F(ButtonTest, AutoRadioChecksItselfThenClearsTheOthersThenNotifies) {
  const HWND first = Make(u"Button", u"a", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 110, 30}, 1);
  const HWND second = Make(u"Button", u"b", BS_AUTORADIOBUTTON, {10, 40, 110, 60}, 2);
  // Sending each in turn to the bottom leaves the siblings in the order first, second, which the
  // group search follows.
  for (HWND h : {first, second}) SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageW(first, BM_SETCHECK, BST_CHECKED, 0);
  Record(first);
  Record(second);
  // Drops the messages of the setup, among them the BM_SETCHECK that checked the first button.
  log.Clear();
  // The second button is checked before the first is cleared, so for a moment both are checked;
  // the parent hears of it only when the group is consistent again.
  SendMessageW(second, BM_CLICK, 0, 0);
  const std::vector<std::pair<HWND, UINT>> expected = {
      {second, WM_LBUTTONDOWN}, {parent, WM_KILLFOCUS},      {second, WM_SETFOCUS}, {second, BM_SETSTATE},
      {second, WM_LBUTTONUP},   {second, WM_CAPTURECHANGED}, {second, BM_SETSTATE}, {second, BM_SETCHECK},
      {first, BM_SETCHECK},     {parent, WM_COMMAND}};
  EXPECT_EQ(Story(), expected) << Describe(Story());
  EXPECT_EQ(SendMessageW(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ButtonTest, LosingTheCaptureEndsThePressWithoutAClick) {
  const HWND b = MakeButton(BS_PUSHBUTTON);
  Press(kInside);
  // Taking the capture away ends the press at once. The later release lies inside the button but
  // finds no press to complete.
  SetCapture(parent);
  EXPECT_EQ(State(b) & BST_PUSHED, 0u);
  ReleaseCapture();
  Release(kInside);
  EXPECT_TRUE(Notifications().empty());
}

struct ClickCase {
  const char* name;
  DWORD style;
  // The length also sets how many clicks the test makes.
  std::vector<UINT> checksAfterEachClick;
};
// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ButtonClicks : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

// Every click must notify, whatever the type does with its check. Types without the automatic
// behaviour stay at 0 and leave the change to the parent, while BS_AUTO3STATE goes 1, 2, 0.
TEST_P(ButtonClicks, EachClickNotifiesAndMovesTheCheckState) {
  const ClickCase& c = GetParam();
  const HWND b = MakeButton(c.style);
  std::vector<UINT> checks;
  for (std::size_t i = 0; i < c.checksAfterEachClick.size(); ++i) {
    Click(kInside);
    clock.Advance(1000);  // no double clicks
    checks.push_back(static_cast<UINT>(SendMessageW(b, BM_GETCHECK, 0, 0)));
  }
  EXPECT_EQ(checks, c.checksAfterEachClick);
  EXPECT_EQ(Notifications(), std::vector<Notification>(c.checksAfterEachClick.size(), Notification{7, BN_CLICKED}));
}

// The lambda makes the case name part of the test name, so names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Types, ButtonClicks,
    ::testing::Values(ClickCase{"PushButton", BS_PUSHBUTTON, {0, 0}},
                      ClickCase{"DefPushButton", BS_DEFPUSHBUTTON, {0, 0}},
                      ClickCase{"CheckBoxLeftToTheParent", BS_CHECKBOX, {0, 0}},
                      ClickCase{"AutoCheckBox", BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
                      ClickCase{"ThreeStateLeftToTheParent", BS_3STATE, {0}},
                      ClickCase{"AutoThreeState", BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
                      ClickCase{"RadioLeftToTheParent", BS_RADIOBUTTON, {0}},
                      ClickCase{"AutoRadioStaysChecked", BS_AUTORADIOBUTTON, {BST_CHECKED, BST_CHECKED}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, AutoRadioButtonsUncheckOnlyTheirOwnGroup) {
  // Two groups in sibling order: a1 a2 a3 | b1 b2 (WS_GROUP starts a group).
  const DWORD radio = BS_AUTORADIOBUTTON;
  HWND buttons[5];
  const DWORD styles[5] = {radio | WS_GROUP, radio, radio, radio | WS_GROUP, radio};
  // Button i covers rows 10 + 30i to 34 + 30i, so the click at 20 + 30i below always hits it: for
  // i = 4, row 140 lies within 130 to 154.
  for (int i = 0; i < 5; ++i)
    buttons[i] = Make(u"Button", u"r", styles[i], {10, 10 + 30 * i, 110, 35 + 30 * i}, 100 + i);
  // Group membership follows sibling order, so the array order is forced here.
  for (HWND b : buttons) SetWindowPos(b, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  auto checks = [&] {
    std::vector<UINT> out;
    for (HWND b : buttons) out.push_back(static_cast<UINT>(SendMessageW(b, BM_GETCHECK, 0, 0)));
    return out;
  };
  auto clickButton = [&](int i) {
    Click({50, 20 + 30 * i});
    clock.Advance(1000);
  };
  clickButton(1);
  clickButton(4);
  EXPECT_EQ(checks(), (std::vector<UINT>{0, 1, 0, 0, 1}));
  clickButton(2);
  EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 1, 0, 1})) << "the second group keeps its choice";
  // Button 3 opens the second group, so checking it clears button 4 but must not reach back across
  // the WS_GROUP border to button 2.
  clickButton(3);
  EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 1, 1, 0}));
  EXPECT_TRUE(GetWindowLongW(buttons[2], GWL_STYLE) & WS_TABSTOP) << "the checked radio button is the tab stop";
  EXPECT_FALSE(GetWindowLongW(buttons[1], GWL_STYLE) & WS_TABSTOP);
  // Four clicks give four notifications; the buttons that were cleared on the way send none.
  EXPECT_EQ(Notifications().size(), 4u);
}

TEST_F(ButtonTest, SpaceBarPressesAndReleasesTheFocusedButton) {
  const HWND b = MakeButton(BS_AUTOCHECKBOX);
  SetFocus(b);
  // Screen input only takes effect once Pump has delivered it, so each key change is pumped before
  // the state is read.
  screen->KeyDown(VK_SPACE, u' ');
  Pump();
  EXPECT_EQ(State(b), BST_PUSHED | BST_FOCUS);
  screen->KeyUp(VK_SPACE);
  Pump();
  EXPECT_EQ(State(b), BST_CHECKED | BST_FOCUS);
  EXPECT_EQ(Notifications(), (std::vector<Notification>{{7, BN_CLICKED}}));

  log.Clear();
  screen->KeyDown(VK_SPACE, u' ');
  Pump();
  // Focus leaves between key down and key up. BST_CHECKED is left over from the first round; a
  // click here would have cleared it.
  SetFocus(parent);
  screen->KeyUp(VK_SPACE);
  Pump();
  EXPECT_EQ(State(b), BST_CHECKED) << "losing the focus lets the button up without a click";
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(ButtonTest, ClickMessageActsLikeTheMouse) {
  const HWND b = MakeButton(BS_AUTOCHECKBOX);
  // Needs no cursor position, yet checks the box, notifies once and leaves no capture behind.
  SendMessageW(b, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Notifications(), (std::vector<Notification>{{7, BN_CLICKED}}));
  EXPECT_EQ(GetCapture(), nullptr);

  log.Clear();
  EnableWindow(b, FALSE);
  SendMessageW(b, BM_CLICK, 0, 0);
  EXPECT_TRUE(Notifications().empty()) << "a disabled button cannot be clicked";
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(ButtonTest, DoubleClicksNotifyOnlyWhereAsked) {
  const HWND plain = MakeButton(BS_PUSHBUTTON, 1);
  Click(kInside);
  Click(kInside);
  EXPECT_EQ(Notifications(), (std::vector<Notification>{{1, BN_CLICKED}, {1, BN_CLICKED}}))
      << "a plain push button takes a double click as two clicks";
  DestroyWindow(plain);
  // Both buttons use the same spot, so without the pause the first click on the new one could pair
  // with the last click on the old.
  clock.Advance(1000);
  log.Clear();
  MakeButton(BS_PUSHBUTTON | BS_NOTIFY, 2);
  Click(kInside);
  Click(kInside);
  // With BS_NOTIFY the second click reports BN_DOUBLECLICKED in place of a second BN_CLICKED, and
  // gaining the focus is reported too.
  EXPECT_EQ(Notifications(), (std::vector<Notification>{{2, BN_SETFOCUS}, {2, BN_CLICKED}, {2, BN_DOUBLECLICKED}}));
}

struct CheckCase {
  const char* name;
  DWORD style;
  // The value sent with BM_SETCHECK; expected is what the button keeps of it.
  WPARAM set;
  UINT expected;
};
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class SetCheckCases : public ButtonTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SetCheckCases, KeepsWhatTheTypeCanShow) {
  const HWND b = MakeButton(GetParam().style);
  SendMessageW(b, BM_SETCHECK, GetParam().set, 0);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), static_cast<LRESULT>(GetParam().expected));
  // Mask 3 picks the two check bits out of the state, so both ways of asking must agree.
  EXPECT_EQ(State(b) & 3u, GetParam().expected);
}

// A value the type cannot show is reduced, not refused: a two-state box turns BST_INDETERMINATE
// (2) into BST_CHECKED (1). Push buttons and group boxes stay at 0.
INSTANTIATE_TEST_SUITE_P(
    Types, SetCheckCases,
    ::testing::Values(CheckCase{"CheckBoxChecked", BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
                      CheckCase{"CheckBoxHasNoThirdState", BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},
                      CheckCase{"ThreeStateIndeterminate", BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
                      CheckCase{"PushButtonCannotBeChecked", BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
                      CheckCase{"GroupBoxCannotBeChecked", BS_GROUPBOX, BST_CHECKED, BST_UNCHECKED},
                      CheckCase{"RadioUnchecked", BS_RADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, StateStyleAndImageMessages) {
  const HWND b = MakeButton(BS_PUSHBUTTON);
  // Sets the highlight alone: the focus does not move, so BST_FOCUS is absent.
  SendMessageW(b, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(State(b), BST_PUSHED);
  SendMessageW(b, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(State(b), 0u);
  SendMessageW(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(GetWindowLongW(b, GWL_STYLE) & BS_TYPEMASK, static_cast<LONG>(BS_DEFPUSHBUTTON));
  EXPECT_TRUE(GetWindowLongW(b, GWL_STYLE) & WS_VISIBLE) << "only the type bits change";
  EXPECT_EQ(SendMessageW(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);

  // Stands for an image handle; the test only compares the value that comes back.
  const LPARAM glyph = 0x10;
  // BM_SETIMAGE returns the previous image, so 0 means there was none.
  EXPECT_EQ(SendMessageW(b, BM_SETIMAGE, IMAGE_BITMAP, glyph), 0);
  EXPECT_EQ(SendMessageW(b, BM_GETIMAGE, IMAGE_BITMAP, 0), glyph);
  EXPECT_EQ(SendMessageW(b, BM_GETIMAGE, IMAGE_ICON, 0), 0) << "an image of the other kind is not there";
}

TEST_F(ButtonTest, GroupBoxLetsTheMouseThroughAndIsNeverPressed) {
  Make(u"Button", u"Group", BS_GROUPBOX, {10, 10, 200, 150}, 9);
  // The point is well inside the box, which spans 10 to 200 by 10 to 150.
  Click({100, 100});
  EXPECT_TRUE(Notifications().empty());
  EXPECT_TRUE(log.Last(parent, WM_LBUTTONDOWN)) << "the click reaches the window under the group box";
}

// Painting asks the parent first: which colour message each kind of button sends.
struct ColourCase {
  const char* name;
  DWORD style;
  UINT message;
  POINT background;  // a pixel the answered brush paints; x < 0: the face covers it all
};
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class ColourQuestions : public ButtonTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourQuestions, ParentIsAskedBeforePainting) {
  const HWND b = MakeButton(GetParam().style);
  // As large as the button, so canvas pixels match its client coordinates.
  TestCanvas canvas(100, 30);
  const HDC dc = canvas.Dc();
  const HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
  // Gives the brush only if message, device context and button all match; a question with a wrong
  // argument gets no brush and the pixel check fails.
  log.handler = [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (h == parent && msg == GetParam().message && reinterpret_cast<HDC>(wp) == dc && reinterpret_cast<HWND>(lp) == b)
      return reinterpret_cast<LRESULT>(brush);
    return std::nullopt;
  };
  log.Clear();
  SendMessageW(b, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  const std::vector<UINT> asked = log.MessagesOf(parent);
  // Comparing the whole list also rules out a second question or one of the wrong kind.
  EXPECT_EQ(asked, std::vector<UINT>{GetParam().message});
  const POINT p = GetParam().background;
  if (p.x >= 0) {
    EXPECT_EQ(canvas.At(p.x, p.y), RGB(10, 200, 30)) << "the answer paints the background";
  }
  DeleteObject(brush);
}

// Pixel 99,0 is the top right corner, away from the check box or radio mark. The push button's
// face leaves no background pixel to test, hence -1.
INSTANTIATE_TEST_SUITE_P(Kinds, ColourQuestions,
                         ::testing::Values(ColourCase{"PushButton", BS_PUSHBUTTON, WM_CTLCOLORBTN, {-1, -1}},
                                           ColourCase{"CheckBox", BS_CHECKBOX, WM_CTLCOLORSTATIC, {99, 0}},
                                           ColourCase{"Radio", BS_AUTORADIOBUTTON, WM_CTLCOLORSTATIC, {99, 0}},
                                           ColourCase{"GroupBox", BS_GROUPBOX, WM_CTLCOLORSTATIC, {6, 1}}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, OwnerDrawButtonAsksItsParentToDrawEveryState) {
  const HWND b = MakeButton(BS_OWNERDRAW, 42);
  const HDC dc = CreateCompatibleDC(nullptr);
  std::vector<DRAWITEMSTRUCT> drawn;
  log.handler = [&](HWND h, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    // lp is a DRAWITEMSTRUCT only for WM_DRAWITEM, so the message test must come before item is
    // read. The struct is copied because the sender owns it.
    const auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
    if (h == parent && msg == WM_DRAWITEM && item->hDC == dc) drawn.push_back(*item);  // our prints only
    return std::nullopt;
  };
  // Three prints catch the button idle, held down, and disabled after the release, giving drawn[0]
  // to drawn[2] in that order.
  SendMessageW(b, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  Press(kInside);
  SendMessageW(b, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  Release(kInside);
  EnableWindow(b, FALSE);
  SendMessageW(b, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  ASSERT_EQ(drawn.size(), 3u);
  for (const DRAWITEMSTRUCT& d : drawn) {
    EXPECT_EQ(d.CtlType, ODT_BUTTON);
    EXPECT_EQ(d.CtlID, 42u);
    EXPECT_EQ(d.hwndItem, b);
    EXPECT_EQ(d.hDC, dc);
    EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(d.rcItem.right, kButtonRect.right - kButtonRect.left);
  }
  EXPECT_EQ(drawn[0].itemState, 0u);
  EXPECT_EQ(drawn[1].itemState, ODS_SELECTED | ODS_FOCUS);
  // Disabling has also taken the focus away, so ODS_FOCUS is gone although the press had set it.
  EXPECT_EQ(drawn[2].itemState, ODS_DISABLED);
  const auto order = log.MessagesOf(parent);
  // If no colour question came, find gives end(), whose index is not below that of WM_DRAWITEM, so
  // the check fails as it should.
  const auto colour = std::find(order.begin(), order.end(), WM_CTLCOLORBTN);
  EXPECT_LT(colour - order.begin(), std::find(order.begin(), order.end(), WM_DRAWITEM) - order.begin());
  EXPECT_EQ(Notifications(), (std::vector<Notification>{{42, BN_CLICKED}}));
  DeleteDC(dc);
}

}  // namespace
}  // namespace win::test
