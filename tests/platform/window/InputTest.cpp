/*
 * Drives the window layer with scripted mouse, keyboard and focus events and checks which messages
 * reach which window, in what order and with what parameters. The screen only queues its events;
 * window procedures see them when Pump takes them out, so a test scripts first, pumps, then reads
 * the log. Calls such as SetActiveWindow, SetFocus and SetCapture send their messages at once and
 * need no pump. Creating windows fills the log too, so tests clear it just before the step they
 * look at. The clock stands still unless a test advances it, which makes double-click timing
 * exact.
 */
#include <functional>
#include <optional>
#include <tuple>

#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

using Seq = std::vector<std::pair<HWND, UINT>>;
using Button = InputEvent::Button;

class Input : public WindowTest {};

TEST_F(Input, ActivationSendsNcActivateActivateThenFocus) {
  const HWND a = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND b = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {500, 100, 700, 300});
  ASSERT_EQ(GetActiveWindow(), b);
  ASSERT_EQ(GetFocus(), b);
  log.Clear();
  EXPECT_EQ(SetActiveWindow(a), b);
  // Raising the window comes first. The old window then hears that it is inactive before the new
  // one hears that it is active, and the focus moves last.
  const Seq expected = {{a, WM_WINDOWPOSCHANGING}, {a, WM_WINDOWPOSCHANGED}, {b, WM_NCACTIVATE}, {b, WM_ACTIVATE},
                        {a, WM_NCACTIVATE},        {a, WM_ACTIVATE},         {b, WM_KILLFOCUS},  {a, WM_SETFOCUS}};
  EXPECT_EQ(log.Sequence(), expected) << Describe(log.Sequence());
  EXPECT_EQ(log.Last(b, WM_NCACTIVATE)->wp, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(LOWORD(log.Last(b, WM_ACTIVATE)->wp), WA_INACTIVE);
  // The lParam of WM_ACTIVATE names the window on the other side of the change, so a is told about
  // b.
  EXPECT_EQ(reinterpret_cast<HWND>(log.Last(a, WM_ACTIVATE)->lp), b);
  EXPECT_EQ(GetTopWindow(nullptr), a);
  EXPECT_EQ(GetFocus(), a);
  log.Clear();
  // With a hidden, b is the one visible window left to take over both activation and focus.
  ShowWindow(a, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), b) << "hiding the active window activates the next one";
  EXPECT_EQ(GetFocus(), b);
}

// The desktop taking the keyboard to another program and giving it back: the active window is told
// first, then every top-level window that the program left; coming back, every top-level window hears
// it before the activation. Focus moving between our own windows is no leaving.
TEST_F(Input, TheDesktopsFocusLeavingAndReturningIsTheProgramsActivation) {
  using Triple = std::tuple<HWND, UINT, WPARAM>;
  const HWND a = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND b = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {500, 100, 700, 300});
  // The window made last is active, so a has to be activated by hand before the first step can
  // take the focus away from it.
  SetActiveWindow(a);
  ASSERT_EQ(GetFocus(), a);
  // Reads the log anew at each call and keeps only activation and focus messages. The wParam of a
  // focus message is the handle of the other window, which the table does not check, so it is
  // replaced by 0; the others keep theirs, since it tells leaving from arriving.
  auto activation = [&] {
    std::vector<Triple> out;
    for (const Entry& e : log.Entries())
      if (e.msg == WM_NCACTIVATE || e.msg == WM_ACTIVATE || e.msg == WM_ACTIVATEAPP || e.msg == WM_SETFOCUS ||
          e.msg == WM_KILLFOCUS)
        out.emplace_back(e.hwnd, e.msg, e.msg == WM_SETFOCUS || e.msg == WM_KILLFOCUS ? 0 : e.wp);
    return out;
  };
  struct Step {
    const char* name;
    HWND given;  // null: another program
    std::vector<Triple> want;
    // Expected from GetActiveWindow and GetFocus alike: no child takes the focus here, so both
    // give the same window, or null while another program has the keyboard.
    HWND active;
  };
  const WPARAM kInactive = WA_INACTIVE, kActive = WA_ACTIVE;
  // The steps share the two windows and build on each other, so their order matters. The second
  // loss of focus finds the program already inactive and must send nothing, and the last step
  // moves between own windows, so it has no WM_ACTIVATEAPP.
  const Step steps[] = {
      {"AnotherProgram",
       nullptr,
       {{a, WM_NCACTIVATE, FALSE},
        {a, WM_ACTIVATE, kInactive},
        {a, WM_ACTIVATEAPP, FALSE},
        {b, WM_ACTIVATEAPP, FALSE},
        {a, WM_KILLFOCUS, 0}},
       nullptr},
      {"AnotherProgramAgain", nullptr, {}, nullptr},
      {"BackToTheWindow",
       a,
       {{a, WM_ACTIVATEAPP, TRUE},
        {b, WM_ACTIVATEAPP, TRUE},
        {a, WM_NCACTIVATE, TRUE},
        {a, WM_ACTIVATE, kActive},
        {a, WM_SETFOCUS, 0}},
       a},
      {"ToOurOtherWindow",
       b,
       {{a, WM_NCACTIVATE, FALSE},
        {a, WM_ACTIVATE, kInactive},
        {b, WM_NCACTIVATE, TRUE},
        {b, WM_ACTIVATE, kActive},
        {a, WM_KILLFOCUS, 0},
        {b, WM_SETFOCUS, 0}},
       b},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    log.Clear();
    screen->GiveFocus(step.given);
    Pump();
    EXPECT_EQ(activation(), step.want);
    EXPECT_EQ(GetActiveWindow(), step.active);
    EXPECT_EQ(GetFocus(), step.active);
  }
}

TEST_F(Input, FocusAndCapture) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND c1 = MakeChild(top, {0, 0, 50, 50});
  const HWND c2 = MakeChild(top, {60, 0, 110, 50});
  log.Clear();
  // SetFocus returns the window that had the focus before, so the two results chain: first top,
  // then c1.
  EXPECT_EQ(SetFocus(c1), top);
  EXPECT_EQ(SetFocus(c2), c1);
  EXPECT_EQ(log.Sequence(), (Seq{{top, WM_KILLFOCUS}, {c1, WM_SETFOCUS}, {c1, WM_KILLFOCUS}, {c2, WM_SETFOCUS}}));
  // The wParam of WM_KILLFOCUS is the window that gains the focus.
  EXPECT_EQ(reinterpret_cast<HWND>(log.Last(c1, WM_KILLFOCUS)->wp), c2);
  EnableWindow(c2, FALSE);
  EXPECT_EQ(GetFocus(), nullptr) << "a disabled window loses the focus";
  EXPECT_FALSE(IsWindowEnabled(c2));
  log.Clear();
  // Nobody held the capture before, so this returns null and sends nothing. The two messages
  // expected below come from c2 taking over and from the release.
  EXPECT_EQ(SetCapture(c1), nullptr);
  EXPECT_EQ(SetCapture(c2), c1);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(log.Sequence(), (Seq{{c1, WM_CAPTURECHANGED}, {c2, WM_CAPTURECHANGED}}));
  // The lParam is the new holder: c2 when it takes over from c1, 0 when c2 just lets go.
  EXPECT_EQ(reinterpret_cast<HWND>(log.Last(c1, WM_CAPTURECHANGED)->lp), c2);
  EXPECT_EQ(log.Last(c2, WM_CAPTURECHANGED)->lp, 0);
  // Disabling c2 left no window with the focus. c1 must take it first, or destroying c1 would have
  // no focus to hand back.
  SetFocus(c1);
  DestroyWindow(c1);
  EXPECT_EQ(GetFocus(), top) << "focus goes back to the parent of a destroyed child";
}

// Every way a press can lose the mouse tells the window that held it, which is how a press that
// repeats on a timer knows to stop. The capture sits on a child of the top-level window.
TEST_F(Input, CaptureTakenAwayIsAlwaysAnnounced) {
  // The case table is built before any window exists, so it names windows by role. The values
  // index who[] in the loop, and the two orders must match.
  enum Who { kTop, kChild, kOther };
  struct Case {
    const char* name;
    std::function<void(HWND top, HWND child, HWND other)> act;
    std::vector<std::pair<Who, UINT>> want;  // capture, cancel, enable and destroy messages in order
    // Empty means that no window holds the capture afterwards.
    std::optional<Who> newCapture;
    std::optional<Who> announcedSuccessor;  // lParam of the child's WM_CAPTURECHANGED
  };
  // When the owner is disabled, WM_CANCELMODE goes to the top-level window although its child
  // holds the capture. The default procedure releases the capture from there, so the child still
  // hears of it, and before the owner gets WM_ENABLE.
  const Case cases[] = {
      {"AnotherWindowTakesIt",
       [](HWND, HWND, HWND other) { SetCapture(other); },
       {{kChild, WM_CAPTURECHANGED}},
       kOther,
       kOther},
      {"Released",
       [](HWND, HWND, HWND) { ReleaseCapture(); },
       {{kChild, WM_CAPTURECHANGED}},
       std::nullopt,
       std::nullopt},
      {"CancelMode",
       [](HWND, HWND child, HWND) { SendMessageW(child, WM_CANCELMODE, 0, 0); },
       {{kChild, WM_CANCELMODE}, {kChild, WM_CAPTURECHANGED}},
       std::nullopt,
       std::nullopt},
      {"ModalBoxDisablesTheOwner",
       [](HWND top, HWND, HWND) { EnableWindow(top, FALSE); },
       {{kTop, WM_CANCELMODE}, {kChild, WM_CAPTURECHANGED}, {kTop, WM_ENABLE}},
       std::nullopt,
       std::nullopt},
      {"Destroyed",
       [](HWND, HWND child, HWND) { DestroyWindow(child); },
       {{kChild, WM_CAPTURECHANGED}, {kChild, WM_DESTROY}},
       std::nullopt,
       std::nullopt},
  };
  // An act may disable or destroy windows, so each case gets fresh ones. The capture is set before
  // the log is cleared, which leaves only the effects of the act in the record.
  for (const Case& c : cases) {
    const HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = MakeChild(top, {0, 0, 50, 50});
    const HWND other = MakeTop(WS_POPUP | WS_VISIBLE, {600, 100, 700, 200});
    const HWND who[] = {top, child, other};
    SetCapture(child);
    log.Clear();
    c.act(top, child, other);
    std::vector<std::pair<Who, UINT>> got;
    // Turns handles back into roles so that the result can be compared with the table; messages
    // for other windows drop out.
    for (const Entry& e : log.Entries()) {
      if (e.msg != WM_CAPTURECHANGED && e.msg != WM_CANCELMODE && e.msg != WM_ENABLE && e.msg != WM_DESTROY) continue;
      for (Who w : {kTop, kChild, kOther})
        if (e.hwnd == who[w]) got.emplace_back(w, e.msg);
    }
    EXPECT_EQ(got, c.want) << c.name;
    EXPECT_EQ(GetCapture(), c.newCapture ? who[*c.newCapture] : nullptr) << c.name;
    if (const auto changed = log.Last(child, WM_CAPTURECHANGED)) {
      EXPECT_EQ(reinterpret_cast<HWND>(changed->lp), c.announcedSuccessor ? who[*c.announcedSuccessor] : nullptr)
          << c.name;
    }
    // The child goes with its parent, and in the Destroyed case it is gone already, so only the
    // two top-level windows are destroyed here.
    DestroyWindow(other);
    DestroyWindow(top);
  }
}

TEST_F(Input, MousePipelineHitTestsFirstThenClientOrNonClientMessages) {
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  // Reset instead of Clear, because it also empties the ignore list. WM_NCHITTEST and WM_SETCURSOR
  // are part of the expected sequence here, and SetUp ignores both.
  log.Reset();
  const int frame = GetSystemMetrics(SM_CXFRAME), cap = GetSystemMetrics(SM_CYCAPTION);
  screen->MoveMouse(200, 200);
  // Four pixels below the top frame, which lies in the caption, so this move must arrive as a
  // non-client one.
  screen->MoveMouse(200, 100 + frame + 4);
  Pump();
  const Seq expected = {{hwnd, WM_NCHITTEST}, {hwnd, WM_SETCURSOR}, {hwnd, WM_MOUSEMOVE},
                        {hwnd, WM_NCHITTEST}, {hwnd, WM_SETCURSOR}, {hwnd, WM_NCMOUSEMOVE}};
  EXPECT_EQ(log.Sequence(), expected) << Describe(log.Sequence());
  const auto move = log.Last(hwnd, WM_MOUSEMOVE);
  // Client coordinates start inside the frame and below the caption. With a frame of 4 and a
  // caption of 20, the screen point (200, 200) would be (96, 76) in the client area.
  EXPECT_EQ(GET_X_LPARAM(move->lp), 200 - 100 - frame);
  EXPECT_EQ(GET_Y_LPARAM(move->lp), 200 - 100 - frame - cap);
  const auto nc = log.Last(hwnd, WM_NCMOUSEMOVE);
  EXPECT_EQ(static_cast<LRESULT>(nc->wp), HTCAPTION);
  EXPECT_EQ(GET_X_LPARAM(nc->lp), 200) << "non-client messages carry screen points";
  log.Clear();
  screen->Press(Button::Left, 200, 200);
  Pump();
  EXPECT_EQ(log.Last(hwnd, WM_LBUTTONDOWN)->wp, MK_LBUTTON);
  screen->Release(Button::Left, 200, 200);
  // Same place and no time passed since the first press, so the missing class style is the only
  // thing that can prevent a double click.
  screen->Press(Button::Left, 200, 200);
  Pump();
  EXPECT_FALSE(log.Last(hwnd, WM_LBUTTONDBLCLK).has_value()) << "no CS_DBLCLKS, no double click";
}

TEST_F(Input, DoubleClicksNeedTheClassStyleTimeAndPlace) {
  const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200}, 0, u"RecorderDbl");
  struct Case {
    std::uint64_t gap;
    int dx;
    bool dbl;
  };
  // The first two cases are close enough in time and place; the third waits too long with 600 ms
  // and the fourth lands 5 pixels away.
  const Case cases[] = {{100, 0, true}, {100, 1, true}, {600, 0, false}, {100, 5, false}};
  for (const Case& c : cases) {
    // Puts a long pause between cases. Without it the last click of one case could pair with the
    // first click of the next.
    clock.Advance(2000);
    screen->Click(Button::Left, 50, 50);
    Pump();
    clock.Advance(c.gap);
    // Drops the first click from the record, so a double click found below can come only from the
    // second one.
    log.Clear();
    screen->Click(Button::Left, 50 + c.dx, 50);
    Pump();
    EXPECT_EQ(log.Last(hwnd, WM_LBUTTONDBLCLK).has_value(), c.dbl) << c.gap << " " << c.dx;
  }
}

// Non-client double clicks need no class style: a window that draws its own scroll bars sees a
// quick second press on a bar as WM_NC?BUTTONDBLCLK with the bar's hit code, for every button.
TEST_F(Input, NonClientDoubleClicksComeForEveryButtonWithoutTheClassStyle) {
  const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE | WS_VSCROLL, {0, 0, 200, 200});
  // Answering here keeps the button messages away from the default procedure, which would start
  // tracking the scroll bar and take the releases itself. The range test works because the down,
  // up and double-click messages of the three buttons have consecutive numbers.
  log.handler = [hwnd](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (h == hwnd && msg >= WM_NCLBUTTONDOWN && msg <= WM_NCMBUTTONDBLCLK) return 0;  // the bar's owner handles them
    return std::nullopt;
  };
  // These two come along with the clicks and would break the exact comparison of button messages
  // below.
  log.Ignore(WM_NCMOUSEMOVE);
  log.Ignore(WM_MOUSEACTIVATE);
  Pump();
  // The bar lies along the right edge, so half its width in from 200 is its middle: a bar 16 wide
  // gives x = 192.
  const POINT bar{200 - GetSystemMetrics(SM_CXVSCROLL) / 2, 100};
  for (const auto& [button, down] :
       {std::pair{Button::Left, WM_NCLBUTTONDOWN}, std::pair{Button::Right, WM_NCRBUTTONDOWN},
        std::pair{Button::Middle, WM_NCMBUTTONDOWN}}) {
    clock.Advance(2000);
    log.Clear();
    screen->Click(button, bar.x, bar.y);
    clock.Advance(100);
    screen->Click(button, bar.x, bar.y);
    Pump();
    // Each button numbers its messages down, up, double click. The left one therefore gives 0xA1,
    // 0xA2, 0xA3, 0xA2: the second press is replaced by the double click, and its release is an
    // ordinary one.
    EXPECT_EQ(log.MessagesOf(hwnd), (std::vector<UINT>{down, down + 1, down + 2, down + 1})) << down;
    // Entries holds all recorded messages, so others are skipped before the hit code is compared.
    for (const Entry& e : log.Entries()) {
      if (e.msg < WM_NCLBUTTONDOWN || e.msg > WM_NCMBUTTONDBLCLK) continue;
      EXPECT_EQ(e.wp, static_cast<WPARAM>(HTVSCROLL));
    }
  }
}

TEST_F(Input, TransparentHitsPassTheMouseToTheWindowBelowAndCaptureTakesEverything) {
  const HWND below = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
  const HWND glass = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  // glass was made last and lies on top, but it answers each hit test with HTTRANSPARENT, so the
  // search has to go on to the window below.
  log.handler = [glass](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == glass && msg == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  };
  log.Clear();
  screen->MoveMouse(50, 50);
  Pump();
  EXPECT_TRUE(log.Last(below, WM_MOUSEMOVE).has_value());
  EXPECT_FALSE(log.Last(glass, WM_MOUSEMOVE).has_value());
  SetCapture(glass);
  log.Clear();
  // This point is outside glass and inside below, so without the capture the move would go to
  // below.
  screen->MoveMouse(250, 250);
  Pump();
  const auto captured = log.Last(glass, WM_MOUSEMOVE);
  ASSERT_TRUE(captured.has_value());
  // glass is a frameless popup at the screen origin, so client and screen coordinates are equal.
  EXPECT_EQ(GET_X_LPARAM(captured->lp), 250) << "client coordinates even outside the window";
  // Last also searches ignored messages, so it would find a hit test even though SetUp puts
  // WM_NCHITTEST on the ignore list.
  EXPECT_FALSE(log.Last(glass, WM_NCHITTEST).has_value()) << "the capture window is not asked";
}

TEST_F(Input, OnlyALayeredWindowWithTheTransparentStyleLetsTheMouseThroughUnasked) {
  const HWND below = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
  // Either style alone still stops the mouse; only the two together let it through.
  const struct {
    const char* name;
    DWORD exStyle;
    bool clickThrough;
  } cases[] = {
      {"layered and transparent", WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW, true},
      {"layered only", WS_EX_LAYERED, false},
      {"transparent only", WS_EX_TRANSPARENT, false},
  };
  for (const auto& c : cases) {
    // Made after below and so on top of it. The point (50, 50) lies in both windows, (150, 150)
    // only in below.
    const HWND over = MakeTop(WS_POPUP | WS_VISIBLE, {20, 20, 120, 120}, c.exStyle);
    log.Clear();
    screen->MoveMouse(50, 50);
    screen->Click(Button::Left, 50, 50);
    Pump();
    // The same two names serve all cases: hit must get the click, missed must not.
    const HWND hit = c.clickThrough ? below : over;
    const HWND missed = c.clickThrough ? over : below;
    EXPECT_EQ(WindowFromPoint({50, 50}), hit) << c.name;
    EXPECT_TRUE(log.Last(hit, WM_LBUTTONUP).has_value()) << c.name;
    EXPECT_FALSE(log.Last(missed, WM_LBUTTONDOWN).has_value()) << c.name;
    EXPECT_EQ(log.Last(over, WM_NCHITTEST).has_value(), !c.clickThrough)
        << c.name << ": never asked when it lets through";
    EXPECT_EQ(WindowFromPoint({150, 150}), below) << c.name;
    DestroyWindow(over);
  }
}

TEST_F(Input, TrackMouseEventPostsOneLeave) {
  const HWND a = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  const HWND b = MakeTop(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
  screen->MoveMouse(50, 50);
  Pump();
  TRACKMOUSEEVENT tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = a;
  ASSERT_TRUE(TrackMouseEvent(&tme));
  log.Clear();
  // The first move stays inside a, the second crosses to b and sets off the leave, and the third
  // comes back. The leave therefore stands between the two moves that a sees.
  screen->MoveMouse(60, 50);
  screen->MoveMouse(250, 50);
  screen->MoveMouse(50, 50);
  Pump();
  EXPECT_EQ(log.MessagesOf(a), (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSELEAVE, WM_MOUSEMOVE}));
  EXPECT_EQ(log.MessagesOf(b), (std::vector<UINT>{WM_MOUSEMOVE}));
  // The pointer is back over a, so a request for b is answered with a leave at once, without any
  // move.
  tme.hwndTrack = b;
  log.Clear();
  TrackMouseEvent(&tme);
  Pump();
  EXPECT_EQ(log.MessagesOf(b), (std::vector<UINT>{WM_MOUSELEAVE})) << "tracking a window the mouse is not over";
}

TEST_F(Input, AClickActivatesAnInactiveWindow) {
  const HWND a = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  const HWND b = MakeTop(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
  ASSERT_EQ(GetActiveWindow(), b);
  log.Clear();
  screen->Click(Button::Left, 50, 50);
  Pump();
  EXPECT_EQ(GetActiveWindow(), a);
  const auto seq = log.MessagesOf(a);
  // Position of the first such message, or the length of the sequence if there is none.
  auto at = [&](UINT m) { return std::find(seq.begin(), seq.end(), m) - seq.begin(); };
  EXPECT_LT(at(WM_MOUSEACTIVATE), at(WM_ACTIVATE));
  EXPECT_LT(at(WM_ACTIVATE), at(WM_LBUTTONDOWN));
  // WA_CLICKACTIVE tells activation by the mouse from activation by a call, which gives WA_ACTIVE.
  EXPECT_EQ(LOWORD(log.Last(a, WM_ACTIVATE)->wp), WA_CLICKACTIVE);
}

TEST_F(Input, KeysGoToTheFocusAndTranslateMakesCharacters) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND edit = MakeChild(top, {0, 0, 50, 20});
  SetFocus(edit);
  Pump();
  log.Clear();
  screen->KeyDown('A', u'a');
  screen->KeyUp('A');
  screen->TypeChar(u'\u00e9');
  Pump();
  // Both key events are queued before the pump starts, yet the character made by TranslateMessage
  // overtakes the waiting WM_KEYUP. TypeChar brings a bare WM_CHAR with no key messages around it.
  EXPECT_EQ(log.MessagesOf(edit), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_CHAR}));
  EXPECT_EQ(log.Entries()[1].wp, static_cast<WPARAM>(u'a'));
  log.Clear();
  // The focus is still on the child, but the key combination closes its top-level window. Neither
  // key is released here; TearDown does that.
  screen->KeyDown(VK_MENU);
  screen->KeyDown(VK_F4);
  Pump();
  EXPECT_FALSE(IsWindow(top)) << "Alt+F4 closes the window";
}

TEST_F(Input, CaptionDragRunsTheMoveLoopFromScriptedInput) {
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 250});
  Pump();
  const int frame = GetSystemMetrics(SM_CXFRAME);
  // The whole drag is queued before Pump. Dispatching the press enters the move loop, which
  // returns only when the drag ends, so it must find the moves and the release already waiting.
  screen->Press(Button::Left, 150, 100 + frame + 5);
  screen->MoveMouse(170, 100 + frame + 25);
  screen->MoveMouse(180, 100 + frame + 35);
  screen->Release(Button::Left, 180, 100 + frame + 35);
  log.Clear();
  Pump();
  RECT r;
  GetWindowRect(hwnd, &r);
  // The pointer went from 150 to 180 across and by 30 down as well, so the window moves by (30,
  // 30) and keeps its size of 200 by 150.
  EXPECT_EQ(r, (RECT{130, 130, 330, 280}));
  const auto seq = log.MessagesOf(hwnd);
  EXPECT_EQ(seq.front(), WM_NCLBUTTONDOWN);
  EXPECT_EQ(std::count(seq.begin(), seq.end(), WM_MOVING), 2);
  EXPECT_EQ(seq.back(), WM_EXITSIZEMOVE);
  EXPECT_EQ(GetCapture(), nullptr);
  // Sizing from the bottom-right corner, kept at the minimum track size.
  screen->Press(Button::Left, 329, 279);
  screen->MoveMouse(100, 100);
  screen->Release(Button::Left, 100, 100);
  Pump();
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r, (RECT{130, 130, 130 + GetSystemMetrics(SM_CXMINTRACK), 130 + GetSystemMetrics(SM_CYMINTRACK)}));
}

TEST_F(Input, AltSpaceAsksTheTopLevelWindowForItsSystemMenu) {
  struct Case {
    const char* name;
    DWORD style;
    char16_t then;  // typed once the menu would be open
    bool closed;
  };
  // WS_OVERLAPPEDWINDOW includes WS_SYSMENU, and the second style set leaves it out. There the
  // request is still made, but no menu opens and the letter chooses nothing.
  const Case cases[] = {
      {"MenuChoiceComesBackAsCommand", WS_OVERLAPPEDWINDOW | WS_VISIBLE, u'c', true},
      {"WithoutSystemMenuNothingDrops", WS_POPUP | WS_CAPTION | WS_VISIBLE, u'c', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND top = MakeTop(c.style);
    const HWND edit = MakeChild(top, {0, 0, 50, 20});
    SetFocus(edit);
    Pump();
    log.Clear();
    // The keys go to the focused child, while the request must arrive at its top-level window. All
    // are queued in advance, because an open menu reads its input in a loop of its own.
    screen->KeyDown(VK_MENU);
    screen->KeyDown(VK_SPACE, u' ');
    screen->KeyUp(VK_SPACE);
    screen->KeyUp(VK_MENU);
    screen->KeyDown('C', c.then);
    screen->KeyUp('C');
    Pump();
    // The newest WM_SYSCOMMAND: the menu's choice if one was made, otherwise the SC_KEYMENU
    // request itself. The search from the front below finds the request in both cases.
    const auto keyMenu = log.Last(top, WM_SYSCOMMAND);
    ASSERT_TRUE(keyMenu);
    const auto& entries = log.Entries();
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return e.hwnd == top && e.msg == WM_SYSCOMMAND; });
    ASSERT_NE(first, entries.end());
    EXPECT_EQ(first->wp, SC_KEYMENU);
    EXPECT_EQ(first->lp, static_cast<LPARAM>(u' '));
    EXPECT_EQ(IsWindow(top) == FALSE, c.closed);
    if (c.closed) {
      EXPECT_EQ(keyMenu->wp, SC_CLOSE) << "the menu's Close";
    } else {
      DestroyWindow(top);
    }
  }
}

}  // namespace
}  // namespace win::test
