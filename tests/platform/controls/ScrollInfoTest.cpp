/*
 * Checks the state behind scroll bars, both bar controls and the bars in a window's frame: range,
 * page, position, part rectangles and part states. Tests set values through the scroll functions
 * and read them back with GetScrollInfo or GetScrollBarInfo, or look at the window's style and
 * client area. The clamping rule is covered by a table of cases, one test per row. Rectangles of
 * whole bars are in screen coordinates, while thumb offsets count from the start of the bar.
 */
#include <climits>
#include <ostream>
#include <string>

#include "platform/window/Metrics.h"
#include "tests/platform/controls/ControlTest.h"

namespace win::test {
namespace {

class ScrollInfoTest : public ControlTest {
 protected:
  HWND MakeBar(DWORD style = SBS_HORZ) { return Make(u"ScrollBar", u"", style, {10, 10, 210, 26}, 3); }

  SCROLLINFO Read(HWND hwnd, int bar) {
    SCROLLINFO info;
    // Only the parts named in fMask are filled in. cbSize stays as the structure starts out; a
    // wrong size makes the call fail, as PosAndRangeCalls shows.
    info.fMask = SIF_ALL;
    EXPECT_TRUE(GetScrollInfo(hwnd, bar, &info));
    return info;
  }
};

// One row of the clamping table: what is passed to a new bar and what must be stored afterwards.
// Values whose flag is missing from mask are passed too, but must be ignored. The largest position
// allowed is max - (page - 1), or max when page is 0.
struct ClampCase {
  const char* name;
  UINT mask;
  int min, max;
  UINT page;
  int pos;
  // Expected afterwards.
  int wantMin, wantMax;
  UINT wantPage;
  int wantPos;
};
// The test framework finds this by its name and argument types and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const ClampCase& c, std::ostream* out) { *out << c.name; }

class ScrollClamping : public ScrollInfoTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ScrollClamping, PositionStaysWithinRangeLessPage) {
  const ClampCase& c = GetParam();
  const HWND bar = MakeBar();
  SCROLLINFO in;
  in.fMask = c.mask;
  in.nMin = c.min;
  in.nMax = c.max;
  in.nPage = c.page;
  in.nPos = c.pos;
  EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &in, TRUE), c.wantPos) << "SetScrollInfo answers the new position";
  const SCROLLINFO out = Read(bar, SB_CTL);
  EXPECT_EQ(out.nMin, c.wantMin);
  EXPECT_EQ(out.nMax, c.wantMax);
  EXPECT_EQ(out.nPage, c.wantPage);
  EXPECT_EQ(out.nPos, c.wantPos);
  // nTrackPos differs from nPos only while the user drags the thumb.
  EXPECT_EQ(out.nTrackPos, c.wantPos) << "without a drag the track position is the position";
}

// Worked examples: range 0..99 with page 10 ends at 99 - 9 = 90, and -50..50 with page 20 at 50 -
// 19 = 31. Page 50 on ten values is cut to 10, which leaves position 0 only. An inverted range is
// refused and the initial 0..100 stays, but the position in the same call still applies. The full
// int range holds 2^32 values, more than 32 bits can count; with page UINT_MAX the last position
// is INT_MAX - (2^32 - 2) = INT_MIN + 1. The names become test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollClamping,
    ::testing::Values(ClampCase{"PosBeyondLastPage", SIF_ALL, 0, 99, 10, 200, 0, 99, 10, 90},
                      ClampCase{"PosBelowMin", SIF_RANGE | SIF_POS, 10, 20, 0, 0, 10, 20, 0, 10},
                      ClampCase{"PageLargerThanRange", SIF_ALL, 0, 9, 50, 5, 0, 9, 10, 0},
                      ClampCase{"NoPageReachesMax", SIF_RANGE | SIF_POS, 0, 99, 0, 99, 0, 99, 0, 99},
                      ClampCase{"NegativeRange", SIF_ALL, -50, 50, 20, 100, -50, 50, 20, 31},
                      ClampCase{"InvertedRangeRefused", SIF_RANGE | SIF_POS, 60, 10, 0, 70, 0, 100, 0, 70},
                      ClampCase{"PageOnlyClampsOldPos", SIF_PAGE, 0, 0, 40, 0, 0, 100, 40, 0},
                      ClampCase{"EveryInt", SIF_ALL, INT_MIN, INT_MAX, 100, INT_MAX, INT_MIN, INT_MAX, 100,
                                INT_MAX - 99},
                      ClampCase{"EveryIntWithHugePage", SIF_ALL, INT_MIN, INT_MAX, UINT_MAX, 7, INT_MIN, INT_MAX,
                                UINT_MAX, INT_MIN + 1}),
    [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollInfoTest, PosAndRangeCalls) {
  const HWND bar = MakeBar();
  EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 0, 50, FALSE));
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 30, TRUE), 0) << "SetScrollPos answers the old position";
  // 80 is beyond the range and is stored as 50, but the answer is still the position before the
  // call, 30. SetScrollInfo differs in answering the new one.
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 80, TRUE), 30);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
  // A minimum above the maximum is refused, and the reads below show that 0..50 survived.
  EXPECT_FALSE(SetScrollRange(bar, SB_CTL, 9, 3, FALSE));
  int lo = -1, hi = -1;
  EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 50);
  EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 0, 20, FALSE));
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20) << "a narrower range pulls the position in";
  EXPECT_EQ(SendMessageW(bar, SBM_GETPOS, 0, 0), 20);

  const HWND notABar = Make(u"Static", u"", 0, {0, 0, 10, 10});
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  EXPECT_FALSE(GetScrollInfo(notABar, SB_CTL, &info)) << "only scroll bar controls have SB_CTL";
  EXPECT_FALSE(GetScrollInfo(parent, SB_VERT, &info)) << "a window without scroll bars has none to report";
  info.cbSize = 12;
  EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, &info));
}

TEST_F(ScrollInfoTest, ShowScrollBarChangesStyleAndClientArea) {
  RECT before, after;
  GetClientRect(parent, &before);
  EXPECT_TRUE(ShowScrollBar(parent, SB_BOTH, TRUE));
  EXPECT_EQ(GetWindowLongW(parent, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), static_cast<LONG>(WS_HSCROLL | WS_VSCROLL));
  GetClientRect(parent, &after);
  EXPECT_EQ(after.right, before.right - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(after.bottom, before.bottom - GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_TRUE(log.Last(parent, WM_NCCALCSIZE)) << "the frame is recalculated";
  // Hiding one bar must give back only its own strip: the full height returns while the vertical
  // bar's style stays.
  ShowScrollBar(parent, SB_HORZ, FALSE);
  GetClientRect(parent, &after);
  EXPECT_EQ(after.bottom, before.bottom);
  EXPECT_EQ(GetWindowLongW(parent, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), static_cast<LONG>(WS_VSCROLL));
}

TEST_F(ScrollInfoTest, WsExLeftScrollBarPutsTheVerticalBarLeftOfTheClientArea) {
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  // The same window with and without the style, so that both layouts are held to the same numbers:
  // it spans 600 to 800, and the client area is 200 less the bar's width either way.
  for (const DWORD exStyle : {DWORD{0}, WS_EX_LEFTSCROLLBAR}) {
    const bool left = exStyle != 0;
    const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE | WS_VSCROLL, {600, 100, 800, 300}, exStyle);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(origin.x, left ? 600 + width : 600);
    EXPECT_EQ(client.right, 200 - width);
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, &sbi));
    EXPECT_EQ(sbi.rcScrollBar.left, left ? 600 : 800 - width);
    EXPECT_EQ(sbi.rcScrollBar.right - sbi.rcScrollBar.left, width);
    // barX is the middle of the bar, otherSide the middle of the strip where the bar would be in
    // the other layout. WM_NCHITTEST takes screen coordinates, and y = 200 is halfway down the
    // window.
    const int barX = sbi.rcScrollBar.left + width / 2, otherSide = left ? 800 - width / 2 : 600 + width / 2;
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(barX, 200)), HTVSCROLL) << "left " << left;
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(otherSide, 200)), HTCLIENT) << "left " << left;
  }
}

TEST_F(ScrollInfoTest, WindowBarsComeAndGoWithTheirRange) {
  SCROLLINFO info;
  // Range 0..99 has 100 values. Page 10 leaves positions 0..90 to scroll through; page 100 leaves
  // only position 0, which removes the bar.
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMax = 99;
  info.nPage = 10;
  SetScrollInfo(parent, SB_VERT, &info, TRUE);
  EXPECT_TRUE(GetWindowLongW(parent, GWL_STYLE) & WS_VSCROLL) << "something to scroll shows the bar";
  info.nPage = 100;
  SetScrollInfo(parent, SB_VERT, &info, TRUE);
  EXPECT_FALSE(GetWindowLongW(parent, GWL_STYLE) & WS_VSCROLL) << "a page that covers the range hides it";

  info.fMask |= SIF_DISABLENOSCROLL;
  // Page 10 brings the hidden bar back first, so that the next call tests whether the flag keeps a
  // visible bar.
  info.nPage = 10;
  SetScrollInfo(parent, SB_VERT, &info, TRUE);
  info.nPage = 100;
  SetScrollInfo(parent, SB_VERT, &info, TRUE);
  EXPECT_TRUE(GetWindowLongW(parent, GWL_STYLE) & WS_VSCROLL) << "SIF_DISABLENOSCROLL keeps it, disabled";
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(parent, OBJID_VSCROLL, &sbi));
  // Entry 0 of rgstate describes the bar as a whole; entries 1 to 5 describe its parts from the
  // first arrow to the last.
  EXPECT_EQ(sbi.rgstate[0], STATE_SYSTEM_UNAVAILABLE);
  info.nPage = 10;
  SetScrollInfo(parent, SB_VERT, &info, TRUE);
  ASSERT_TRUE(GetScrollBarInfo(parent, OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], 0u) << "and enabled again once there is something to scroll";
}

TEST_F(ScrollInfoTest, ScrollBarInfoReportsRectsThumbAndStates) {
  ShowScrollBar(parent, SB_VERT, TRUE);
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMax = 99;
  info.nPage = 10;
  SetScrollInfo(parent, SB_VERT, &info, TRUE);
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(parent, OBJID_VSCROLL, &sbi));
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(sbi.rcScrollBar.left, kOrigin.x + 400 - width);
  EXPECT_EQ(sbi.rcScrollBar.right, kOrigin.x + 400);
  EXPECT_EQ(sbi.rcScrollBar.top, kOrigin.y);
  EXPECT_EQ(sbi.rcScrollBar.bottom, kOrigin.y + 300);
  EXPECT_EQ(sbi.dxyLineButton, GetSystemMetrics(SM_CYVSCROLL));
  // What the two arrows leave of the 300 pixels. With arrows of 16 that is 268, and the thumb is
  // (10 * 268 + 50) / 100 = 27 long; adding 50 rounds to the nearest pixel.
  const int track = 300 - 2 * sbi.dxyLineButton;
  EXPECT_EQ(sbi.xyThumbTop, sbi.dxyLineButton) << "position 0 puts the thumb right after the arrow";
  EXPECT_EQ(sbi.xyThumbBottom - sbi.xyThumbTop, (10 * track + 50) / 100) << "the thumb is as long as the page";
  EXPECT_EQ(sbi.rgstate[0], 0u);

  // 90 is the last position for range 0..99 and page 10, so the thumb has no travel left.
  SetScrollPos(parent, SB_VERT, 90, TRUE);
  ASSERT_TRUE(GetScrollBarInfo(parent, OBJID_VSCROLL, &sbi));
  EXPECT_EQ(sbi.xyThumbBottom, 300 - sbi.dxyLineButton) << "the last position puts it against the other arrow";

  EXPECT_TRUE(EnableScrollBar(parent, SB_VERT, ESB_DISABLE_UP));
  EXPECT_FALSE(EnableScrollBar(parent, SB_VERT, ESB_DISABLE_UP)) << "no change answers FALSE";
  ASSERT_TRUE(GetScrollBarInfo(parent, OBJID_VSCROLL, &sbi));
  // Entry 1 is the up arrow and entry 5 the down arrow: disabling one must leave the other alone.
  EXPECT_EQ(sbi.rgstate[1], STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(sbi.rgstate[5], 0u);

  ASSERT_TRUE(GetScrollBarInfo(parent, OBJID_HSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], STATE_SYSTEM_INVISIBLE) << "a bar the window does not have";
  sbi.cbSize = 40;
  EXPECT_FALSE(GetScrollBarInfo(parent, OBJID_VSCROLL, &sbi));
}

TEST_F(ScrollInfoTest, ABarShorterThanTwoArrowsHalvesThemAndShowsNoThumb) {
  // Only 20 pixels long, so each arrow gets 10 and no track is left for a thumb.
  const HWND bar = Make(u"ScrollBar", u"", SBS_HORZ, {10, 10, 30, 26});
  SetScrollRange(bar, SB_CTL, 0, 99, TRUE);
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &sbi));
  EXPECT_EQ(sbi.dxyLineButton, 10);
  EXPECT_EQ(sbi.rgstate[3], STATE_SYSTEM_INVISIBLE);
  // x = 25 is 15 pixels into the bar, past the middle at 10. SB_LINEDOWN has the same value as
  // SB_LINERIGHT, so it serves for a horizontal bar. The release adds its own request, hence the
  // look at the front one only.
  Press({25, 18});
  Release({25, 18});
  EXPECT_EQ(ScrollRequests(parent).front(), (ScrollRequest{WM_HSCROLL, SB_LINEDOWN, 0}))
      << "the right half is the right arrow";
}

TEST_F(ScrollInfoTest, AWindowTooLowForItsBarHasNone) {
  const HWND low = CreateWindowExW(0, u"Recorder", u"", WS_CHILD | WS_VISIBLE | WS_HSCROLL, 0, 0, 100, 12, parent,
                                   nullptr, nullptr, nullptr);
  SetScrollRange(low, SB_HORZ, 0, 99, TRUE);
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(low, OBJID_HSCROLL, &sbi));
  EXPECT_EQ(sbi.rgstate[0], STATE_SYSTEM_OFFSCREEN) << "the style is there, the room is not";
  RECT client;
  GetClientRect(low, &client);
  // The client area keeps all 12 pixels, since no strip is taken for the bar.
  EXPECT_EQ(client.bottom, 12);
  log.Clear();
  Click({50, 6});
  EXPECT_TRUE(ScrollRequests(low).empty());
  EXPECT_TRUE(log.Last(low, WM_LBUTTONDOWN)) << "the click lands in the client area";
}

TEST_F(ScrollInfoTest, PageZeroGivesAStandardThumbAndADisabledBarNone) {
  const HWND bar = MakeBar(SBS_HORZ);
  SCROLLBARINFO sbi;
  ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &sbi));
  // The bar has a range but no page to take a proportion from, so the thumb gets the system's
  // standard length.
  EXPECT_EQ(sbi.xyThumbBottom - sbi.xyThumbTop, GetSystemMetrics(SM_CXHTHUMB));
  EXPECT_EQ(sbi.rcScrollBar.left, kOrigin.x + 10);
  EnableScrollBar(bar, SB_CTL, ESB_DISABLE_BOTH);
  // Disabling both arrows disables the whole control, which then reports no thumb: its state is
  // invisible and its offset 0.
  ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &sbi));
  EXPECT_EQ(sbi.rgstate[0], STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(sbi.rgstate[3], STATE_SYSTEM_INVISIBLE);
  EXPECT_EQ(sbi.xyThumbTop, 0);
  EXPECT_FALSE(GetScrollBarInfo(parent, OBJID_CLIENT, &sbi)) << "OBJID_CLIENT is for scroll bar controls";
}

}  // namespace
}  // namespace win::test
