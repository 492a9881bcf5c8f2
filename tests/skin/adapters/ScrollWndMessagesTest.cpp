/*
 * Checks which window messages the scroll bar adapter answers itself, which it passes on and what
 * it keeps up to date on the way. MakeVertical() builds a window with a vertical bar and an
 * adapter; the tests then move the mouse or send messages and look at three places: the shared
 * hover record in TrackState(), the adapter's own fields, and what Target() saw of the messages.
 * Several tests end the adapter or the window in a chosen order, since the window must get its own
 * bars back in one case and must be left alone in the other.
 */
#include <string>
#include <vector>

#include "classlib/controls/Messages.h"
#include "platform/system/LastError.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "tests/skin/adapters/ScrollAdapterFixture.h"

namespace skin::test {

namespace {

using namespace scrolltest;

class ScrollWndMessages : public ScrollAdapterTest {
 protected:
  // The range is set before the adapter exists, so the adapter meets a window that already has a
  // scroll state. The section name decides whether the skin takes over the bars at all.
  void MakeVertical(const char* section = "EDIT") {
    wnd =
        win::CreateWindowExA(0, TargetClassName, "", win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | win::WS_VSCROLL,
                             10, 10, 120, 120, form->Handle(), nullptr, nullptr, nullptr);
    SetRange(win::SB_VERT, 0, 99, 10, 0);
    adapter = CreateAdapter<TacScrollWnd>({wnd, nullptr, manager, section, true});
    Pump();
    bar = GetVertScrollRect(*adapter, wnd);
    x = (bar.left + bar.right) / 2;
  }
  win::RECT DownArrow() const { return {bar.left, bar.bottom - kArrow, bar.right, bar.bottom}; }
  // WM_NCHITTEST takes screen coordinates, like the rectangles used here.
  win::LRESULT HitTest(int px, int py) const {
    return win::SendMessageA(wnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(px, py));
  }

  win::RECT bar{};
  int x = 0;
};

TEST_F(ScrollWndMessages, HoverFollowsTheCursorOverTheBarAndEndsWhenItLeaves) {
  MakeVertical();
  const std::vector<win::COLORREF> normal = Pixels(DownArrow());
  screen->MoveMouse(x, bar.bottom - kArrow / 2);
  RunFor(20);
  // A reference to the one record, so the later checks read its current state without asking
  // again.
  const ScrollTrackState& t = TrackState();
  EXPECT_EQ(t.HoverWindow, wnd);
  EXPECT_EQ(t.HoverBar, BarVert);
  EXPECT_EQ(t.HoverPart, PartLineDown);
  EXPECT_TRUE(win::wm::IsTimerAlive(wnd, HoverTimerId));
  EXPECT_NE(Pixels(DownArrow()), normal) << "the arrow under the mouse looks hot";

  int size = 0, pos = 0;
  CalcThumbSizePos(*adapter->VertBar, bar, size, pos);
  // The move stays within the same bar, so only the part changes; the old part must be repainted
  // as well as the new one.
  screen->MoveMouse(x, pos + size / 2);
  RunFor(20);
  EXPECT_EQ(t.HoverPart, PartThumb);
  EXPECT_EQ(Pixels(DownArrow()), normal) << "the arrow the mouse left is normal again";

  // Leaving the bar clears the record and stops the timer, which has nothing left to watch.
  screen->MoveMouse(bar.left - 30, bar.top + 30);  // the client area
  RunFor(20);
  EXPECT_EQ(t.HoverBar, -1);
  EXPECT_EQ(t.HoverPart, PartNone);
  EXPECT_FALSE(win::wm::IsTimerAlive(wnd, HoverTimerId));
}

// Every scroll message of the bars lies between CmdBeforeScroll and CmdAfterScroll; a window that
// takes the command gets the position in LParam as well and keeps its own scroll state.
TEST_F(ScrollWndMessages, ScrollMessagesAreBracketedAndAWindowThatTakesThemKeepsItsState) {
  for (const bool takes : {false, true}) {
    SCOPED_TRACE(takes ? "takes the command" : "plain window");
    MakeVertical();
    Target().takesScrollCommand = takes;
    int size = 0, pos = 0;
    CalcThumbSizePos(*adapter->VertBar, bar, size, pos);
    const int start = pos + size / 2;
    Mark();
    screen->Press(Button::Left, x, start);
    screen->MoveMouse(x, start + 38);
    screen->Release(Button::Left, x, start + 38);
    Pump();
    // The drag of 38 pixels gives position 38 * 90 / 76 = 45.
    const std::string lp = takes ? "45" : "0", endLp = takes ? "45" : "0";
    // The numbers are the scroll codes: 5 is SB_THUMBTRACK, 4 is SB_THUMBPOSITION and 8 is
    // SB_ENDSCROLL. Each of the three has its own pair of commands around it.
    const std::vector<std::string> want = {"before 5", "V 5 lp " + lp, "after 5",         "before 4", "V 4 lp " + lp,
                                           "after 4",  "before 8",     "V 8 lp " + endLp, "after 8"};
    EXPECT_EQ(Target().order, want);
    EXPECT_EQ(Pos(win::SB_VERT), takes ? 0 : 45) << "only a plain window has its position set by the drag";
    adapter.reset();
    win::DestroyWindow(wnd);
    // Target() outlives the window, so the flag would otherwise carry over into what runs next.
    Target().takesScrollCommand = false;
  }
}

TEST_F(ScrollWndMessages, TheWheelTheFocusAndTimersReadTheScrollStateAgain) {
  const struct {
    const char* name;
    win::UINT msg;
    win::WPARAM wp;
  } cases[] = {{"wheel", win::WM_MOUSEWHEEL, 0},
               {"focus changed", cl::CM_FOCUSCHANGED, 0},
               {"a timer of the window's own", win::WM_TIMER, 7}};
  MakeVertical();
  // The position differs from case to case, so a copy left over from the case before cannot pass
  // for a fresh one.
  int step = 10;
  for (const auto& c : cases) {
    win::SCROLLINFO si;
    si.fMask = win::SIF_POS;
    si.nPos = step;
    win::SetScrollInfo(wnd, win::SB_VERT, &si, win::FALSE);
    // Setting the position does not by itself reach the adapter's copy. This shows the copy is out
    // of date, so the match below must come from the message.
    EXPECT_NE(adapter->VertBar->ScrollInfo.nPos, step) << c.name;
    Mark();
    win::SendMessageA(wnd, c.msg, c.wp, 0);
    EXPECT_EQ(adapter->VertBar->ScrollInfo.nPos, step) << c.name;
    EXPECT_TRUE(Saw(Target().seen, c.msg)) << c.name << " goes on to the window";
    step += 10;
  }
}

TEST_F(ScrollWndMessages, WithoutItsSectionInTheSkinTheWindowKeepsItsOwnBars) {
  MakeVertical("NOSUCHSECTION");
  const win::RECT w = WindowRect(), client = ClientRect();
  EXPECT_EQ(client.right, w.right - 1 - kArrow) << "the window's own procedure keeps the room";
  // Four pixels to the right of the client area is inside the bar. The window's own procedure
  // answers HTVSCROLL there, and the right click below reaches it, which it does not on a skinned
  // bar.
  EXPECT_EQ(HitTest(client.right + 4, client.top + 40), win::HTVSCROLL);
  Mark();
  win::SendMessageA(wnd, win::WM_NCRBUTTONDOWN, win::HTVSCROLL, win::MAKELPARAM(client.right + 4, client.top + 40));
  EXPECT_TRUE(Saw(Target().seen, win::WM_NCRBUTTONDOWN));
}

TEST_F(ScrollWndMessages, StyleChangesOfTheFrameStayWithTheAdapterAndTheBarSideFollowsTheExtendedStyle) {
  MakeVertical();
  Mark();
  // Nothing moves or changes size; SWP_FRAMECHANGED alone makes the window work out its frame
  // again and so sends WM_NCCALCSIZE.
  win::SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_FRAMECHANGED);
  EXPECT_TRUE(Saw(Target().seen, win::WM_NCCALCSIZE));
  EXPECT_FALSE(Saw(Target().seen, win::WM_STYLECHANGED))
      << "the scroll styles taken off and put back around the frame are not the window's business";

  win::SetWindowLongA(wnd, win::GWL_EXSTYLE, win::WS_EX_LEFTSCROLLBAR);
  // The new extended style takes effect on the frame only with this call. The client area then
  // starts after the border and the bar, at 1 + 16 pixels, and the bar itself at 1.
  win::SetWindowPos(wnd, nullptr, 0, 0, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_FRAMECHANGED);
  EXPECT_TRUE(adapter->LeftScrollBar);
  EXPECT_EQ(ClientRect().left, WindowRect().left + 1 + kArrow);
  EXPECT_EQ(GetVertScrollRect(*adapter, wnd).left, WindowRect().left + 1);
}

TEST_F(ScrollWndMessages, TheCornerBoxIsASizingGripOnlyInTheFormsCorner) {
  const cl::TRect client = form->ClientRect();
  for (const bool corner : {true, false}) {
    // Both places are 100 by 80; only the first touches the form's bottom right corner.
    const cl::TRect r = corner ? cl::TRect{client.right - 100, client.bottom - 80, client.right, client.bottom}
                               : cl::TRect{10, 10, 110, 90};
    MakeScrolled(win::WS_VSCROLL | win::WS_HSCROLL, r);
    const win::RECT box = CornerBoxIn(*adapter, WindowRect());
    const win::LPARAM point = win::MAKELPARAM(box.left + 4, box.top + 4);
    // Asked directly, past the adapter, for the plain answer. It must not be HTBOTTOMRIGHT
    // already, or the comparison below would prove nothing.
    const win::LRESULT own = win::DefWindowProcA(wnd, win::WM_NCHITTEST, 0, point);
    EXPECT_NE(own, win::HTBOTTOMRIGHT);
    EXPECT_EQ(HitTest(box.left + 4, box.top + 4), corner ? win::HTBOTTOMRIGHT : own);
    adapter.reset();
    win::DestroyWindow(wnd);
  }
}

TEST_F(ScrollWndMessages, DetachedTheWindowHasItsOwnBarsBackWithItsScrollState) {
  MakeVertical();
  SetRange(win::SB_VERT, 0, 99, 10, 40);
  // The adapter object stays alive after letting go, so its fields can still be read, but its bars
  // are gone and it is no longer found through the window.
  DetachAdapter(false, true, adapter);
  EXPECT_EQ(adapter->VertBar, nullptr);
  EXPECT_EQ(GetScrollBarOfWindow(wnd, win::SB_VERT), nullptr);
  const win::RECT client = ClientRect();
  EXPECT_EQ(HitTest(client.right + 4, client.top + 40), win::HTVSCROLL);
  // The position was set while the bar was skinned, and it survives the change back.
  EXPECT_EQ(Pos(win::SB_VERT), 40);
  Mark();
  win::SendMessageA(wnd, win::WM_NCRBUTTONDOWN, win::HTVSCROLL, 0);
  EXPECT_TRUE(Saw(Target().seen, win::WM_NCRBUTTONDOWN));
}

TEST_F(ScrollWndMessages, ARawWindowsEndDetachesItsAdapterWhichThenLeavesTheDeadWindowAlone) {
  MakeVertical();
  // Here the window goes first and the adapter must notice by itself.
  win::DestroyWindow(wnd);
  EXPECT_TRUE(adapter->Detached);
  EXPECT_EQ(adapter->VertBar, nullptr);
  // A call on a dead window handle would set the last error, so starting from 0 makes such a call
  // visible.
  win::SetLastError(0);
  adapter.reset();
  EXPECT_EQ(win::GetLastError(), 0u) << "nothing was asked of the dead window";
}

}  // namespace

}  // namespace skin::test
