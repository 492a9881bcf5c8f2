/*
 * Checks what a scroll bar does while the user holds it: which requests reach the parent, when
 * they repeat, who has the mouse and how the press ends. ScrollTracking covers a bar control,
 * WindowScrollTracking the bar in a window's own frame. The tests press, move and release at
 * points in the parent's client coordinates, let time pass with RunFor and compare the logged
 * requests. A press normally ends with SB_ENDSCROLL, also when it is cut short by a lost capture.
 */
#include <climits>

#include "platform/controls/WindowScrollBars.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Metrics.h"
#include "tests/platform/controls/ControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::test {
namespace {

using Requests = std::vector<ScrollRequest>;

// Held arrows and page areas repeat after this long, then at this pace.
constexpr std::uint64_t kScrollFirstDelay = 300;
constexpr std::uint64_t kScrollRepeatDelay = 55;

// A vertical scroll bar control of 16 x 200 at (10, 10) in the parent, range 0..99, page 10:
// arrows of 16, a track of 168 and a thumb of 17 that starts at 16 (in the bar) for position 0.
class ScrollTracking : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    bar = Make(u"ScrollBar", u"", SBS_VERT, {10, 10, 26, 210}, 5);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMax = 99;
    info.nPage = 10;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    // Setting up the bar must not leave messages that a test would take for requests.
    log.Clear();
  }

  Requests Sent() const { return ScrollRequests(parent); }
  // Takes an index into rgstate: 1 is the up arrow, 3 the thumb and 5 the down arrow.
  DWORD PartState(int entry) {
    SCROLLBARINFO sbi;
    GetScrollBarInfo(bar, OBJID_CLIENT, &sbi);
    return sbi.rgstate[entry];
  }
  // The parent follows line and page requests as a program would.
  void FollowRequests() {
    log.handler = [this](HWND h, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (h != parent || msg != WM_VSCROLL) return std::nullopt;
      // Indexed by the request code: SB_LINEUP, SB_LINEDOWN, SB_PAGEUP and SB_PAGEDOWN are 0 to 3.
      // The check below keeps thumb and end requests, which have higher codes, from reading past
      // the table. SetScrollPos clamps the sum, so no limit is needed here.
      const int step[] = {-1, 1, -10, 10};
      if (LOWORD(wp) <= SB_PAGEDOWN) SetScrollPos(bar, SB_CTL, GetScrollPos(bar, SB_CTL) + step[LOWORD(wp)], TRUE);
      return 0;
    };
  }

  // In the bar this is y = 202 - 10 = 192, the middle of the last 16 of its 200 pixels.
  static constexpr POINT kDownArrow{18, 202};
  HWND bar = nullptr;
};

TEST_F(ScrollTracking, ArrowRepeatsAfterTheFirstDelayWhileTheCursorStaysOnIt) {
  Press(kDownArrow);
  const ScrollRequest line{WM_VSCROLL, SB_LINEDOWN, 0};
  EXPECT_EQ(Sent(), Requests{line}) << "the first request comes at once";
  EXPECT_EQ(log.Last(parent, WM_VSCROLL)->lp, reinterpret_cast<LPARAM>(bar)) << "a control names itself";
  EXPECT_EQ(GetCapture(), bar);
  EXPECT_EQ(PartState(5), STATE_SYSTEM_PRESSED);
  // One short of the first delay there must be no repeat yet; the next step reaches it exactly.
  // Three repeat delays later the count is 2 + 3 = 5.
  RunFor(kScrollFirstDelay - 1);
  EXPECT_EQ(Sent().size(), 1u);
  RunFor(1);
  EXPECT_EQ(Sent().size(), 2u);
  RunFor(3 * kScrollRepeatDelay);
  EXPECT_EQ(Sent().size(), 5u);

  // Leaves the bar sideways with the button still held, so the press goes on and only pauses.
  MoveTo({60, 202});
  EXPECT_EQ(PartState(5), 0u) << "off the arrow it shows released";
  RunFor(4 * kScrollRepeatDelay);
  EXPECT_EQ(Sent().size(), 5u) << "and sends nothing";
  MoveTo(kDownArrow);
  RunFor(kScrollRepeatDelay);
  EXPECT_EQ(Sent().size(), 6u) << "back on it, the repeat goes on";

  Release(kDownArrow);
  EXPECT_EQ(Sent().back(), (ScrollRequest{WM_VSCROLL, SB_ENDSCROLL, 0}));
  EXPECT_EQ(Sent().size(), 7u);
  EXPECT_EQ(GetCapture(), nullptr);
  RunFor(1000);
  EXPECT_EQ(Sent().size(), 7u) << "the repeat ends with the release";
}

TEST_F(ScrollTracking, PageRepeatStopsWhenTheThumbReachesTheCursor) {
  // The thumb has to move for the repeat to stop, and it moves only if the parent answers the
  // requests.
  FollowRequests();
  Press({18, 110});  // below the thumb
  // Time for 1 + 1 + 10 = 12 page requests if nothing stopped them. Ten positions move the thumb
  // about 17 pixels, so after five pages, at position 50, it starts near 16 + 84 = 100 and covers
  // the cursor. The check for fewer than 12 entries relies on that gap.
  RunFor(kScrollFirstDelay + 10 * kScrollRepeatDelay);
  Release({18, 110});
  const Requests sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  for (std::size_t i = 0; i + 1 < sent.size(); ++i) EXPECT_EQ(sent[i].code, SB_PAGEDOWN);
  EXPECT_EQ(sent.back().code, SB_ENDSCROLL);
  SCROLLBARINFO sbi;
  GetScrollBarInfo(bar, OBJID_CLIENT, &sbi);
  // The cursor in the bar's own coordinates, to match the thumb offsets.
  const int cursor = 110 - 10;
  EXPECT_LE(sbi.xyThumbTop, cursor);
  EXPECT_GT(sbi.xyThumbBottom, cursor) << "the thumb stopped under the cursor";
  EXPECT_LT(sent.size(), 12u);

  log.Clear();
  // Pressed and released with no time in between, so exactly one page request is sent before the
  // end.
  Press({18, 30});  // the track above the thumb
  Release({18, 30});
  EXPECT_EQ(Sent(), (Requests{{WM_VSCROLL, SB_PAGEUP, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollTracking, ThumbDragSendsChangesOnlyThenPositionAndEnd) {
  Press({18, 10 + 24});  // the middle of the thumb
  EXPECT_TRUE(Sent().empty()) << "taking the thumb sends nothing";
  EXPECT_EQ(PartState(3), STATE_SYSTEM_PRESSED);
  // A pixel of thumb travel is 90 / 151 of a position: one and two pixels both round to 1.
  MoveTo({18, 10 + 25});
  // One pixel gives 0.6 and two give 1.2, both rounded to position 1, so the second move must stay
  // silent.
  MoveTo({18, 10 + 26});
  EXPECT_EQ(Sent(), (Requests{{WM_VSCROLL, SB_THUMBTRACK, 1}})) << "no request while the position stays";
  MoveTo({18, 10 + 24 + 30});
  const int tracked = Sent().back().pos;
  EXPECT_EQ(Sent().size(), 2u);
  // (30 * 90 + 75) / 151 = 18: 30 pixels of travel, scaled to 90 positions over 151 pixels and
  // rounded to the nearest.
  EXPECT_EQ(tracked, (30 * 90 + 151 / 2) / 151);

  SCROLLINFO info;
  info.fMask = SIF_POS | SIF_TRACKPOS;
  GetScrollInfo(bar, SB_CTL, &info);
  EXPECT_EQ(info.nTrackPos, tracked);
  EXPECT_EQ(info.nPos, 0) << "the position is the program's to set";

  // The cursor is also well to the side of the bar; the drag goes on all the same and stops at 99
  // - 9 = 90.
  MoveTo({60, 400});  // far beyond the end of the track
  EXPECT_EQ(Sent().back(), (ScrollRequest{WM_VSCROLL, SB_THUMBTRACK, 90})) << "the end of the track is the last page";
  Release({60, 400});
  const Requests sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[sent.size() - 2], (ScrollRequest{WM_VSCROLL, SB_THUMBPOSITION, 90}));
  EXPECT_EQ(sent.back(), (ScrollRequest{WM_VSCROLL, SB_ENDSCROLL, 0}));
}

TEST_F(ScrollTracking, ThumbCoversRangesOfEveryInt) {
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMin = INT_MIN;
  info.nMax = INT_MAX;
  // Half of all int values. The last position is then INT_MAX - (2^31 - 1) = 0, so position 0 puts
  // the thumb at the end of the track.
  info.nPage = 1u << 31;
  info.nPos = 0;
  SetScrollInfo(bar, SB_CTL, &info, TRUE);
  // Positions are read from the bar, because the request itself has only 16 bits for them and
  // could not hold INT_MIN.
  auto trackPos = [&] {
    SCROLLINFO now;
    now.fMask = SIF_TRACKPOS;
    GetScrollInfo(bar, SB_CTL, &now);
    return now.nTrackPos;
  };
  SCROLLBARINFO sbi;
  GetScrollBarInfo(bar, OBJID_CLIENT, &sbi);
  // The middle of the thumb, moved from the bar's coordinates to the parent's by adding the bar's
  // top of 10.
  const int grab = 10 + (sbi.xyThumbTop + sbi.xyThumbBottom) / 2;
  Press({18, grab});
  MoveTo({18, 400});
  EXPECT_EQ(trackPos(), INT_MAX - static_cast<int>((1u << 31) - 1)) << "the end of the track is the last page";
  MoveTo({18, -200});
  EXPECT_EQ(trackPos(), INT_MIN);
  Release({18, -200});
}

TEST_F(ScrollTracking, DisabledArrowAndDisabledBarIgnorePresses) {
  EnableScrollBar(bar, SB_CTL, ESB_DISABLE_DOWN);
  Press(kDownArrow);
  Release(kDownArrow);
  EXPECT_TRUE(Sent().empty());
  Press({18, 14});  // the up arrow still works
  Release({18, 14});
  EXPECT_EQ(Sent().front(), (ScrollRequest{WM_VSCROLL, SB_LINEUP, 0}));
  log.Clear();
  EnableWindow(bar, FALSE);
  // Sent straight to the bar, since mouse input is not delivered to a disabled window. The point
  // is on the up arrow, which worked a moment ago, so only the disabled window can explain the
  // silence.
  SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 4));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollTracking, DestroyingThePressedBarEndsThePress) {
  Press(kDownArrow);
  DestroyWindow(bar);
  EXPECT_EQ(GetCapture(), nullptr);
  RunFor(1000);
  Release(kDownArrow);
  EXPECT_EQ(Sent(), (Requests{{WM_VSCROLL, SB_LINEDOWN, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}}))
      << "the bar's capture goes first, which ends the press; nothing repeats afterwards";
}

TEST_F(ScrollTracking, KeysSendTheirRequestAndEnd) {
  SetFocus(bar);
  // No key is released here, so the SB_ENDSCROLL after each request has to come from the key press
  // itself.
  screen->KeyDown(VK_NEXT);
  screen->KeyDown(VK_HOME);
  Pump();
  EXPECT_EQ(Sent(), (Requests{{WM_VSCROLL, SB_PAGEDOWN, 0},
                              {WM_VSCROLL, SB_ENDSCROLL, 0},
                              {WM_VSCROLL, SB_TOP, 0},
                              {WM_VSCROLL, SB_ENDSCROLL, 0}}));
}

// The parent's own vertical scroll bar (range 0..99, no page): 16 x 300 beside its client area.
class WindowScrollTracking : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    ShowScrollBar(parent, SB_VERT, TRUE);
    SetScrollRange(parent, SB_VERT, 0, 99, TRUE);
    // Handles the messages that the new bar and range cause before the log is cleared; otherwise
    // they could turn up in a test's sequence.
    Pump();
    log.Clear();
  }
  static constexpr int kBarX = 392;  // parent client coordinates: the bar lies right of the client area
};

// The window's frame paint puts its bars on screen exactly as they paint themselves, pressed or not.
TEST_F(WindowScrollTracking, FramePaintShowsTheBars) {
  // Copies the window's pixels, paints the bars over a second copy and compares the two. If the
  // frame already shows the bars as they should be, painting them again changes nothing in the
  // rightmost 16 columns.
  auto matchesOwnPaint = [this] {
    RECT r;
    GetWindowRect(parent, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    TestCanvas shown(w, h), expected(w, h);
    const HDC dc = GetWindowDC(parent);
    BitBlt(shown.Dc(), 0, 0, w, h, dc, 0, 0, SRCCOPY);
    ReleaseDC(parent, dc);
    BitBlt(expected.Dc(), 0, 0, w, h, shown.Dc(), 0, 0, SRCCOPY);
    controls::PaintWindowScrollBars(parent, expected.Dc());
    int differ = 0;
    for (int y = 0; y < h; ++y)
      for (int x = w - 16; x < w; ++x) differ += shown.At(x, y) != expected.At(x, y);
    int painted = 0;
    // Guards against a match between two blank images: the middle column of the bar must hold
    // pixels that are neither white nor black.
    for (int y = 0; y < h; ++y) painted += shown.At(w - 8, y) != RGB(255, 255, 255) && shown.At(w - 8, y) != 0;
    return differ == 0 && painted > 0;
  };
  EXPECT_TRUE(matchesOwnPaint());
  Press({kBarX, 296});
  Pump();
  EXPECT_TRUE(matchesOwnPaint()) << "the held arrow is shown";
  Release({kBarX, 296});
  Pump();
  EXPECT_TRUE(matchesOwnPaint());
}

TEST_F(WindowScrollTracking, ArrowPressGoesThroughTheDefaultProcedureAndOwnsTheMouse) {
  Press({kBarX, 296});
  // Away from the bar and over the client area, where a move and a release would normally go to
  // the window as WM_MOUSEMOVE and WM_LBUTTONUP.
  MoveTo({200, 150});
  Release({200, 150});
  const auto seq = log.Sequence();
  ASSERT_GE(seq.size(), 3u) << Describe(seq);
  EXPECT_EQ(seq[0], (std::pair<HWND, UINT>{parent, WM_NCLBUTTONDOWN})) << Describe(seq);
  EXPECT_EQ(seq[1], (std::pair<HWND, UINT>{parent, WM_SYSCOMMAND}));
  // The default procedure turns the press into a scroll command and adds the hit code to it, which
  // tells which part of the frame was pressed.
  EXPECT_EQ(log.Last(parent, WM_SYSCOMMAND)->wp, SC_VSCROLL + HTVSCROLL);
  for (const auto& [h, msg] : seq) {
    EXPECT_NE(msg, WM_MOUSEMOVE) << "the press owns the mouse until the release";
    EXPECT_NE(msg, WM_LBUTTONUP);
  }
  EXPECT_EQ(ScrollRequests(parent), (Requests{{WM_VSCROLL, SB_LINEDOWN, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}}));
  EXPECT_EQ(log.Last(parent, WM_VSCROLL)->lp, 0) << "a window's own bar names no control";

  log.Clear();
  MoveTo({200, 160});
  EXPECT_TRUE(log.Last(parent, WM_MOUSEMOVE)) << "after the release the window has its mouse back";
}

// Global because the hook is a lambda without captures, as a plain function pointer requires, and
// so cannot reach the test's members.
int g_hookCalls = 0;

TEST_F(WindowScrollTracking, TheProgramsOwnMessageHooksStillRun) {
  const HHOOK hook = SetWindowsHookExW(
      WH_GETMESSAGE,
      [](int code, WPARAM wp, LPARAM lp) {
        ++g_hookCalls;
        return CallNextHookEx(nullptr, code, wp, lp);
      },
      nullptr, 0);
  Press({kBarX, 296});
  // Leaves out the messages of the press itself: only the move and the release are to be counted,
  // hence at least 2.
  g_hookCalls = 0;
  MoveTo({kBarX, 290});
  Release({kBarX, 290});
  EXPECT_GE(g_hookCalls, 2) << "the press's own filter passes the messages down the chain";
  // Without this the hook would go on counting in later tests.
  UnhookWindowsHookEx(hook);
}

TEST_F(WindowScrollTracking, TakingTheCaptureAwayEndsThePress) {
  Press({kBarX, 296});
  // Capture is given up twice in a row, yet the press may end only once: a single SB_ENDSCROLL is
  // expected. The wait that follows is long enough for a repeat to show.
  SetCapture(nullptr);
  ReleaseCapture();
  RunFor(1000);
  EXPECT_EQ(ScrollRequests(parent), (Requests{{WM_VSCROLL, SB_LINEDOWN, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}}));
  log.Clear();
  MoveTo({200, 150});
  Release({200, 150});
  EXPECT_TRUE(log.Last(parent, WM_MOUSEMOVE)) << "the window gets its mouse back";
  EXPECT_TRUE(log.Last(parent, WM_LBUTTONUP));
}

TEST_F(WindowScrollTracking, DestroyingTheWindowEndsThePress) {
  const HWND other = MakeTop(WS_POPUP | WS_VISIBLE | WS_VSCROLL, {600, 100, 700, 300});
  SetScrollRange(other, SB_VERT, 0, 99, TRUE);
  // In screen coordinates, on the down arrow of the other window: 8 pixels in from its right edge
  // and 4 up from its bottom.
  screen->Press(InputEvent::Button::Left, 700 - 8, 300 - 4);
  Pump();
  ASSERT_EQ(GetCapture(), other);
  DestroyWindow(other);
  RunFor(1000);
  // Only what happens after the window is gone matters for the checks on the parent.
  log.Clear();
  MoveTo({200, 150});
  Release({200, 150});
  EXPECT_TRUE(log.Last(parent, WM_MOUSEMOVE)) << "nothing keeps taking the mouse";
  EXPECT_TRUE(log.Last(parent, WM_LBUTTONUP));
}

TEST_F(WindowScrollTracking, ThumbDragOnTheWindowBar) {
  // Track 268 long, thumb 16: one pixel of thumb travel is 99 / 252 of a position.
  Press({kBarX, 24});
  MoveTo({kBarX, 124});
  Release({kBarX, 124});
  // 100 pixels of travel give (9900 + 126) / 252 = 39. With no page the positions run up to 99.
  // The release is at the last tracked point, so SB_THUMBPOSITION repeats the same value.
  const int pos = (100 * 99 + 252 / 2) / 252;
  EXPECT_EQ(
      ScrollRequests(parent),
      (Requests{{WM_VSCROLL, SB_THUMBTRACK, pos}, {WM_VSCROLL, SB_THUMBPOSITION, pos}, {WM_VSCROLL, SB_ENDSCROLL, 0}}));
}

}  // namespace
}  // namespace win::test
