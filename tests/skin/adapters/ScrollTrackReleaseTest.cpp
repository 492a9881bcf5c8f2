// The process-wide press and hover record of skinned scroll bars is let go with the window that holds
// it: when that window dies or its adapter lets go, the other windows' bars answer the mouse again.
#include <algorithm>
#include <vector>

#include "skin/adapters/ScrollBarGeometry.h"
#include "tests/skin/adapters/ScrollAdapterFixture.h"

namespace skin::test {

namespace {

using namespace scrolltest;

// Two windows with an adapter each share the one TrackState(), so what the first leaves behind
// there shows in how the second behaves.
class ScrollTrackRelease : public ScrollAdapterTest {
 protected:
  // A second scrolled window beside the fixture's own, with its adapter.
  void MakeOther() {
    // It has the same class as the fixture's window, so Target() records the messages of both.
    other =
        win::CreateWindowExA(0, TargetClassName, "", win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | win::WS_VSCROLL,
                             150, 10, 120, 120, form->Handle(), nullptr, nullptr, nullptr);
    win::SCROLLINFO si;
    si.fMask = win::SIF_ALL;
    si.nMax = 99;
    si.nPage = 10;
    win::SetScrollInfo(other, win::SB_VERT, &si, win::TRUE);
    otherAdapter = CreateAdapter<TacScrollWnd>({other, nullptr, manager, "EDIT", true});
    Pump();
  }
  void TearDown() override {
    // The adapter goes before its window, and both before the base class takes down what they were
    // built on. The window may be absent or already destroyed, hence the check.
    otherAdapter.reset();
    if (win::IsWindow(other)) win::DestroyWindow(other);
    ScrollAdapterTest::TearDown();
  }
  // The middle of the down arrow of a window's vertical bar, and its pixels.
  static win::POINT DownArrowOf(TacScrollWnd& Adapter, win::HWND Wnd) {
    const win::RECT bar = GetVertScrollRect(Adapter, Wnd);
    return {(bar.left + bar.right) / 2, bar.bottom - kArrow / 2};
  }
  std::vector<win::COLORREF> OtherArrowPixels() {
    const win::POINT p = DownArrowOf(*otherAdapter, other);
    // Pixels() reads the window held in wnd, so the two handles trade places for the call. They
    // must be swapped back, or the test would go on with the wrong window.
    std::swap(wnd, other);
    auto pixels = Pixels({p.x - 3, p.y - 3, p.x + 3, p.y + 3});
    std::swap(wnd, other);
    return pixels;
  }

  win::HWND other = nullptr;
  TacAdapterPtr<TacScrollWnd> otherAdapter;
};

TEST_F(ScrollTrackRelease, AfterAHoveredWindowDiesTheOtherBarsStillLightUp) {
  MakeScrolled(win::WS_VSCROLL);
  MakeOther();
  const std::vector<win::COLORREF> normal = OtherArrowPixels();
  const win::POINT first = DownArrowOf(*adapter, wnd);
  screen->MoveMouse(first.x, first.y);
  RunFor(20);
  ASSERT_EQ(TrackState().HoverWindow, wnd);
  // The first window goes while the record still names it as hovered. If that entry stayed, the
  // move below would not be taken up as a new hover.
  adapter.reset();
  win::DestroyWindow(wnd);
  const win::POINT second = DownArrowOf(*otherAdapter, other);
  screen->MoveMouse(second.x, second.y);
  RunFor(20);
  EXPECT_EQ(TrackState().HoverWindow, other);
  EXPECT_TRUE(win::wm::IsTimerAlive(other, HoverTimerId));
  EXPECT_NE(OtherArrowPixels(), normal) << "the other window's arrow looks hot";
}

TEST_F(ScrollTrackRelease, ADetachedAdapterLeavesNoHoverTimerBehind) {
  MakeScrolled(win::WS_VSCROLL);
  const win::POINT arrow = DownArrowOf(*adapter, wnd);
  screen->MoveMouse(arrow.x, arrow.y);
  RunFor(20);
  ASSERT_TRUE(win::wm::IsTimerAlive(wnd, HoverTimerId));
  // The window lives on here, so its timer would keep ticking unless the adapter stops it while
  // letting go.
  DetachAdapter(false, false, adapter);
  EXPECT_FALSE(win::wm::IsTimerAlive(wnd, HoverTimerId));
  Mark();
  // Time enough for ticks to arrive; with the adapter gone they would land in the window's own
  // procedure.
  RunFor(200);
  EXPECT_EQ(std::count(Target().seen.begin(), Target().seen.end(), win::WM_TIMER), 0)
      << "the window's own procedure gets no scroll-bar ticks";
}

TEST_F(ScrollTrackRelease, APressInADyingWindowLeavesTheOthersTheirMouseMoves) {
  MakeScrolled(win::WS_VSCROLL);
  MakeOther();
  const win::POINT arrow = DownArrowOf(*adapter, wnd);
  screen->MoveMouse(arrow.x, arrow.y);
  screen->Press(Button::Left, arrow.x, arrow.y);
  Pump();
  ASSERT_NE(TrackState().PressedPart, PartNone);
  adapter.reset();
  win::DestroyWindow(wnd);
  // The button comes up after the window that took the press is gone, so that window can no longer
  // end the press itself.
  screen->Release(Button::Left, arrow.x, arrow.y);
  Pump();
  // Drops what the press and release recorded, so that just the one move below is counted.
  Mark();
  win::RECT client{};
  win::GetClientRect(other, &client);
  // A client rectangle starts at 0, 0, so half its right and bottom edges is the centre, which
  // then needs turning into screen coordinates.
  win::POINT inside{client.right / 2, client.bottom / 2};
  win::ClientToScreen(other, &inside);
  screen->MoveMouse(inside.x, inside.y);
  Pump();
  EXPECT_EQ(std::count(Target().seen.begin(), Target().seen.end(), win::WM_MOUSEMOVE), 1)
      << "the other window's procedure gets its mouse move";
}

}  // namespace

}  // namespace skin::test
