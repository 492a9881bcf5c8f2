/*
 * Plays mouse presses on skinned scroll bars against a running clock and compares the scroll
 * messages that reach the window, with their times, to an exact list. A test makes a window with
 * its adapter, calls Mark() to start the record at time 0, presses, lets time pass with RunFor()
 * or just handles what is waiting with Pump(), and reads Target().events. An arrow or the track
 * sends one message at once and then repeats by timer; the thumb sends positions as it moves.
 * Either way the press must end with SB_ENDSCROLL and give up the mouse capture.
 */
#include <vector>

#include "skin/adapters/ScrollBarGeometry.h"
#include "tests/skin/adapters/ScrollAdapterFixture.h"

namespace skin::test {

namespace {

using namespace scrolltest;

class ScrollPress : public ScrollAdapterTest {
 protected:
  // Call this before using bar, x or Thumb(). The rectangle is in screen coordinates, as the mouse
  // calls need, and is read once, so a test that resizes the window must read it again.
  win::HWND MakeVertical() {
    MakeScrolled(win::WS_VSCROLL);
    bar = GetVertScrollRect(*adapter, wnd);
    x = (bar.left + bar.right) / 2;
    return wnd;
  }
  // The time is in milliseconds since Mark().
  ScrollEvent V(win::WORD code, int pos, std::uint64_t at) const { return {win::WM_VSCROLL, code, pos, at}; }
  // The bar's thumb: pixels thumbPos .. thumbPos + thumbSize - 1 along it.
  void Thumb(int& size, int& pos) const { CalcThumbSizePos(*adapter->VertBar, bar, size, pos); }

  win::RECT bar{};
  int x = 0;
};

TEST_F(ScrollPress, AHeldArrowRepeatsAfterAPauseWhileTheCursorStaysOnIt) {
  MakeVertical();
  // The second point lies 20 pixels above the arrow, on the track, so moving there leaves the
  // arrow but not the bar.
  const int arrow = bar.bottom - kArrow / 2, track = bar.bottom - kArrow - 20;
  const win::RECT arrowRect{bar.left, bar.bottom - kArrow, bar.right, bar.bottom};
  const std::vector<win::COLORREF> normal = Pixels(arrowRect);
  // The hover is dealt with before Mark(), so the record holds only what the press causes and its
  // times count from the press.
  screen->MoveMouse(x, arrow);
  Pump();
  Mark();
  screen->Press(Button::Left, x, arrow);
  RunFor(299);
  EXPECT_EQ(Target().events, std::vector<ScrollEvent>{V(win::SB_LINEDOWN, 0, 0)}) << "one at once, then a pause";
  const std::vector<win::COLORREF> pressed = Pixels(arrowRect);
  EXPECT_NE(pressed, normal);
  RunFor(56 + 55);  // the first repeat at 355, the second at 410
  screen->MoveMouse(x, track);
  // The timer goes on running while the cursor is away; that is why the next message comes at 575,
  // in step with the earlier ticks, and not after a new pause.
  RunFor(110);  // off the arrow: the ticks at 465 and 520 send nothing
  EXPECT_EQ(Pixels(arrowRect), normal) << "the arrow the cursor left shows unpressed";
  screen->MoveMouse(x, arrow);
  RunFor(55);  // back on it: 575
  EXPECT_EQ(Pixels(arrowRect), pressed) << "and pressed again when it comes back";
  screen->Release(Button::Left, x, arrow);
  // Long enough for several more ticks, so a timer that outlived the release would show up as
  // extra events.
  RunFor(500);
  const std::vector<ScrollEvent> want = {V(win::SB_LINEDOWN, 0, 0), V(win::SB_LINEDOWN, 0, 355),
                                         V(win::SB_LINEDOWN, 0, 410), V(win::SB_LINEDOWN, 0, 575),
                                         V(win::SB_ENDSCROLL, 0, 575)};
  EXPECT_EQ(Target().events, want);
  EXPECT_EQ(win::GetCapture(), nullptr);
  EXPECT_EQ(TrackState().PressedPart, PartNone);
}

TEST_F(ScrollPress, TheTrackPagesWithTheSameTiming) {
  MakeVertical();
  SetRange(win::SB_VERT, 0, 99, 10, 50);
  Pump();
  int size = 0, pos = 0;
  // Thumb() works from the adapter's own copy of the range, so the new range has to be in place
  // first. At position 50 the thumb starts 50 * 76 / 90 = 42 pixels past the first arrow, which
  // leaves track on both sides of it.
  Thumb(size, pos);
  const struct {
    int y;
    win::WORD code;
  } cases[] = {{bar.top + kArrow + 2, win::SB_PAGEUP}, {pos + size + 2, win::SB_PAGEDOWN}};
  for (const auto& c : cases) {
    Mark();
    screen->Press(Button::Left, x, c.y);
    RunFor(355);
    screen->Release(Button::Left, x, c.y);
    Pump();
    // The target does not scroll in answer to the messages, so the position stays 50 throughout.
    // The run stops right at the first repeat, and the end carries the same time.
    const std::vector<ScrollEvent> want = {V(c.code, 50, 0), V(c.code, 50, 355), V(win::SB_ENDSCROLL, 0, 355)};
    EXPECT_EQ(Target().events, want) << c.code;
  }
}

TEST_F(ScrollPress, ADraggedThumbSendsOnlyNewPositionsAndEndsAtTheLastPageOnBothAxes) {
  for (win::DWORD style : {win::WS_VSCROLL, win::WS_HSCROLL}) {
    const bool v = style == win::WS_VSCROLL;
    MakeScrolled(style);
    const win::UINT msg = v ? win::WM_VSCROLL : win::WM_HSCROLL;
    const int kind = v ? win::SB_VERT : win::SB_HORZ;
    TacScrollBar& b = *adapter->Bar(kind);
    const win::RECT r = v ? GetVertScrollRect(*adapter, wnd) : GetHorzScrollRect(*adapter, wnd);
    int size = 0, pos = 0;
    CalcThumbSizePos(b, r, size, pos);
    // 118 pixels less two arrows leave 86, a thumb of 10 leaves a track of 76 for positions 0 .. 90.
    ASSERT_EQ(size, 10);
    // Only the distance from the grabbed point counts, so the press may be anywhere on the thumb.
    const int across = v ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2, start = pos + size / 2;
    auto at = [&](int along, int side = 0) {
      return v ? win::POINT{across + side, along} : win::POINT{along, across + side};
    };
    // Pumping after each move has it handled before the next one, so every step can show its own
    // effect.
    auto move = [&](win::POINT p) {
      screen->MoveMouse(p.x, p.y);
      Pump();
    };
    Mark();
    screen->Press(Button::Left, at(start).x, at(start).y);
    Pump();
    EXPECT_TRUE(adapter->ThumbTracking);
    EXPECT_EQ(win::GetCapture(), wnd);
    move(at(start + 1));     // 1 * 90 / 76: 1
    move(at(start + 1, 3));  // sideways: the same position, nothing sent
    move(at(start + 38));    // 38 * 90 / 76: 45
    move(at(start + 200));   // beyond the end: the last page
    // The position is held at 90 again, and an unchanged position is not sent a second time.
    move(at(start + 300));
    screen->Release(Button::Left, at(start + 300).x, at(start + 300).y);
    Pump();
    // The press itself sends nothing. On release the last position is repeated as SB_THUMBPOSITION
    // and SB_ENDSCROLL follows. All times are 0 because no RunFor() moves the clock.
    const std::vector<ScrollEvent> want = {{msg, win::SB_THUMBTRACK, 1, 0},
                                           {msg, win::SB_THUMBTRACK, 45, 0},
                                           {msg, win::SB_THUMBTRACK, 90, 0},
                                           {msg, win::SB_THUMBPOSITION, 90, 0},
                                           {msg, win::SB_ENDSCROLL, 90, 0}};
    EXPECT_EQ(Target().events, want) << (v ? "vertical" : "horizontal");
    EXPECT_EQ(Pos(kind), 90) << "the tracked position was kept in the window's scroll state";
    EXPECT_FALSE(adapter->ThumbTracking);
    EXPECT_EQ(win::GetCapture(), nullptr);
    adapter.reset();
    win::DestroyWindow(wnd);
  }
}

// A press whose button-up never arrives (the capture was taken, a mode cancelled, the release went
// elsewhere) ends at once with SB_ENDSCROLL instead of repeating for good.
TEST_F(ScrollPress, APressThatLosesItsButtonUpEnds) {
  enum class Loss { CaptureTaken, CancelMode, ReleaseSwallowed };
  const struct {
    const char* name;
    Loss loss;
  } cases[] = {{"capture taken", Loss::CaptureTaken},
               {"mode cancelled", Loss::CancelMode},
               {"release swallowed", Loss::ReleaseSwallowed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeVertical();
    const int arrow = bar.bottom - kArrow / 2;
    Mark();
    screen->Press(Button::Left, x, arrow);
    // 400 lies between the repeats at 355 and 410, so two messages are out and a third is due when
    // the button-up is lost.
    RunFor(400);
    ASSERT_EQ(Target().events.size(), 2u);
    switch (c.loss) {
      case Loss::CaptureTaken: win::SetCapture(form->Handle()); break;
      case Loss::CancelMode: win::SendMessageA(wnd, win::WM_CANCELMODE, 0, 0); break;
      case Loss::ReleaseSwallowed: {
        screen->Release(Button::Left, x, arrow);
        // Takes the waiting messages off the queue and hands on all but the button-up, so the
        // window is not told of the release.
        win::MSG m;
        while (win::PeekMessageA(&m, nullptr, 0, 0, win::PM_REMOVE))
          if (m.message != win::WM_LBUTTONUP) win::DispatchMessageA(&m);
        break;
      }
    }
    RunFor(500);
    // Losing the capture or getting WM_CANCELMODE ends the press on the spot, at 400. A swallowed
    // release gives no such sign; the tick at 410 finds the button up and ends the press instead
    // of repeating.
    const std::vector<ScrollEvent> want = {V(win::SB_LINEDOWN, 0, 0), V(win::SB_LINEDOWN, 0, 355),
                                           V(win::SB_ENDSCROLL, 0, c.loss == Loss::ReleaseSwallowed ? 410 : 400)};
    EXPECT_EQ(Target().events, want);
    EXPECT_EQ(TrackState().PressedPart, PartNone);
    // Not compared with null, since in the first case the form holds the capture by now.
    EXPECT_NE(win::GetCapture(), wnd);
    // Clears the form's capture and the held button, so the next case starts from a released
    // mouse.
    win::ReleaseCapture();
    screen->Release(Button::Left, x, arrow);
    Pump();
    adapter.reset();
    win::DestroyWindow(wnd);
  }
}

TEST_F(ScrollPress, AGreyedBarTakesNoPress) {
  MakeVertical();
  win::EnableScrollBar(wnd, win::SB_VERT, win::ESB_DISABLE_BOTH);
  int size = 0, pos = 0;
  Thumb(size, pos);
  // Down arrow, up arrow, thumb and the track after it.
  const int points[] = {bar.bottom - kArrow / 2, bar.top + kArrow / 2, pos + size / 2, pos + size + 5};
  for (int y : points) {
    Mark();
    // The hit test leaves the bar to the window; even a press said to be on the bar does nothing.
    EXPECT_EQ(win::SendMessageA(wnd, win::WM_NCHITTEST, 0, win::MAKELPARAM(x, y)), win::HTNOWHERE);
    win::SendMessageA(wnd, win::WM_NCLBUTTONDOWN, win::HTVSCROLL, win::MAKELPARAM(x, y));
    // Past 355, so that a wrongly started press would also have had time to repeat.
    RunFor(400);
    win::SendMessageA(wnd, win::WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(Target().events.empty()) << y;
    EXPECT_NE(win::GetCapture(), wnd) << y;
    EXPECT_FALSE(adapter->ThumbTracking) << y;
  }
}

TEST_F(ScrollPress, RightAndMiddleClicksOnABarAndTheSizeCommandGoNoFurther) {
  MakeVertical();
  const win::LPARAM point = win::MAKELPARAM(x, bar.top + 30);
  auto reaches = [&](win::UINT msg, win::WPARAM wp) {
    Mark();
    win::SendMessageA(wnd, msg, wp, point);
    return Saw(Target().seen, msg);
  };
  // The hit code in wParam decides, not the bars the window has: HTHSCROLL is held back although
  // this window has only a vertical bar. HTCLIENT shows that the same messages do get through
  // elsewhere.
  for (win::UINT msg : {win::WM_NCRBUTTONDOWN, win::WM_NCRBUTTONUP, win::WM_NCMBUTTONDOWN, win::WM_NCMBUTTONUP}) {
    EXPECT_FALSE(reaches(msg, win::HTVSCROLL)) << msg;
    EXPECT_FALSE(reaches(msg, win::HTHSCROLL)) << msg;
    EXPECT_TRUE(reaches(msg, win::HTCLIENT)) << msg;
  }
  EXPECT_FALSE(reaches(win::WM_SYSCOMMAND, 0xF077));
  // The counter-case: WM_SYSCOMMAND as such is not held back, only certain commands.
  EXPECT_TRUE(reaches(win::WM_SYSCOMMAND, 0xF0F0));
  EXPECT_TRUE(Target().events.empty());
}

}  // namespace

}  // namespace skin::test
