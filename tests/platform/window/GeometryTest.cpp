/*
 * Exercises where windows are and how they are found: client areas, coordinate mapping, moves,
 * show states, stacking, search and hit testing. The tests make windows through the shared
 * fixture, act on them with the ordinary window calls and compare the results with rectangles,
 * handles or codes worked out by hand. Where the order of messages matters, the fixture's log is
 * cleared just before the action, so that creation messages do not mix with those under test. Some
 * tests also ask the simulated screen, which must agree with the window state.
 */
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

using Seq = std::vector<std::pair<HWND, UINT>>;

class Geometry : public WindowTest {};

TEST_F(Geometry, DefaultClientAreaFollowsTheMetricsAndTheStylesOfTheMoment) {
  // Read from the system instead of written as numbers, so the table holds for whatever sizes the
  // metrics report. The horizontal frame and edge sizes also stand for the vertical ones.
  const int cap = GetSystemMetrics(SM_CYCAPTION), frame = GetSystemMetrics(SM_CXFRAME),
            dlg = GetSystemMetrics(SM_CXDLGFRAME), edge = GetSystemMetrics(SM_CXEDGE),
            sb = GetSystemMetrics(SM_CXVSCROLL), border = GetSystemMetrics(SM_CXBORDER);
  struct Case {
    DWORD style;
    DWORD ex;
    RECT insets;
  };
  // Insets add up from outside in: frame, caption, client edge, then scroll bar. With dlg 3, edge
  // 2 and sb 16 the last case gives {5, 5, 21, 5}. A sizing border takes the place of the dialog
  // frame and is not added to it.
  const Case cases[] = {
      {WS_POPUP, 0, {0, 0, 0, 0}},
      {WS_POPUP | WS_BORDER, 0, {border, border, border, border}},
      {WS_POPUP | WS_CAPTION, 0, {dlg, dlg + cap, dlg, dlg}},
      {WS_OVERLAPPEDWINDOW, 0, {frame, frame + cap, frame, frame}},
      {WS_POPUP | WS_THICKFRAME, WS_EX_CLIENTEDGE, {frame + edge, frame + edge, frame + edge, frame + edge}},
      {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, {0, 0, sb, sb}},
      {WS_POPUP | WS_DLGFRAME | WS_VSCROLL, WS_EX_CLIENTEDGE, {dlg + edge, dlg + edge, dlg + edge + sb, dlg + edge}},
  };
  for (const Case& c : cases) {
    const HWND hwnd = MakeTop(c.style, {10, 20, 210, 170}, c.ex);
    RECT wr, cr;
    GetWindowRect(hwnd, &wr);
    GetClientRect(hwnd, &cr);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    EXPECT_EQ(wr, (RECT{10, 20, 210, 170}));
    // With a frame of 4 and a caption of 18, the client origin is (14, 42) and its size 192 by
    // 124, so the right inset is 210 - 14 - 192 = 4 and the bottom one 170 - 42 - 124 = 4.
    const RECT insets{origin.x - wr.left, origin.y - wr.top, wr.right - origin.x - cr.right,
                      wr.bottom - origin.y - cr.bottom};
    EXPECT_EQ(insets, c.insets) << std::hex << c.style << " " << c.ex;
    // Growing a client rectangle that starts at (0, 0) moves its corner to minus the left and top
    // insets, which is why the signs are turned for the comparison.
    RECT adjusted{0, 0, 100, 100};
    AdjustWindowRectEx(&adjusted, c.style & ~(WS_VSCROLL | WS_HSCROLL), FALSE, c.ex);
    EXPECT_EQ((POINT{-adjusted.left, -adjusted.top}), (POINT{c.insets.left, c.insets.top}))
        << "scroll bars are not in it";
    DestroyWindow(hwnd);
  }
  // Scroll bars count as they are when the client area is computed.
  const HWND hwnd = MakeTop(WS_POPUP, {0, 0, 100, 100});
  // Changing the style bits alone does not compute the client area again, so the width is still
  // 100.
  SetWindowLongPtrW(hwnd, GWL_STYLE, WS_POPUP | WS_VSCROLL);
  RECT cr;
  GetClientRect(hwnd, &cr);
  EXPECT_EQ(cr.right, 100);
  // Nothing moves or changes size here; SWP_FRAMECHANGED alone makes the window compute its client
  // area again and give room to the scroll bar.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  GetClientRect(hwnd, &cr);
  EXPECT_EQ(cr.right, 100 - sb);
}

TEST_F(Geometry, PointsMapBetweenNestedWindows) {
  const HWND top = MakeTop(WS_POPUP | WS_BORDER, {100, 50, 400, 350});
  const HWND child = MakeChild(top, {10, 20, 110, 120}, WS_CHILD | WS_VISIBLE | WS_BORDER);
  const HWND grand = MakeChild(child, {5, 5, 25, 25});
  POINT p{0, 0};
  ClientToScreen(grand, &p);
  // Each level adds its offset in the parent's client area, and each bordered window one pixel
  // more: x is 117 and y is 77.
  EXPECT_EQ(p, (POINT{100 + 1 + 10 + 1 + 5, 50 + 1 + 20 + 1 + 5}));
  ScreenToClient(grand, &p);
  EXPECT_EQ(p, (POINT{0, 0}));
  POINT pts[2] = {{0, 0}, {3, 4}};
  // Relative to the top window's client area, so its screen position and border drop out: the
  // origin maps to (16, 26), and (3, 4) to (19, 30).
  MapWindowPoints(grand, top, pts, 2);
  EXPECT_EQ(pts[0], (POINT{10 + 1 + 5, 20 + 1 + 5}));
  EXPECT_EQ(pts[1], (POINT{19, 30}));
  RECT r;
  GetWindowRect(grand, &r);
  EXPECT_EQ(r, (RECT{117, 77, 137, 97}));
}

TEST_F(Geometry, SetWindowPosSequenceWithSnappingInWindowPosChanging) {
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 250});
  Pump();
  // Snap the left edge to the screen when it comes within 10 pixels, as a skinned form does.
  log.handler = [](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg == WM_WINDOWPOSCHANGING) {
      auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
      // Editing the record in place changes the move that is about to happen. SWP_NOMOVE is tested
      // first because x has no meaning when it is set.
      if (!(pos->flags & SWP_NOMOVE) && pos->x < 10) pos->x = 0;
    }
    return std::nullopt;
  };
  log.Clear();
  // 7 is below 10, so x becomes 0 while the size stays as asked: the window ends up at {0, 40,
  // 250, 240}.
  ASSERT_TRUE(SetWindowPos(hwnd, nullptr, 7, 40, 250, 200, SWP_NOZORDER | SWP_NOACTIVATE));
  // WM_NCCALCSIZE comes because the size changes. The default procedure sends WM_MOVE and WM_SIZE
  // in answer to WM_WINDOWPOSCHANGED, so a handler that swallowed that message would lose both.
  const Seq expected = {{hwnd, WM_WINDOWPOSCHANGING},
                        {hwnd, WM_NCCALCSIZE},
                        {hwnd, WM_WINDOWPOSCHANGED},
                        {hwnd, WM_MOVE},
                        {hwnd, WM_SIZE}};
  EXPECT_EQ(log.Sequence(), expected) << Describe(log.Sequence());
  RECT r;
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r, (RECT{0, 40, 250, 240}));
  EXPECT_EQ(screen->PlacedAt(hwnd), r);

  struct Case {
    UINT flags;
    Seq expected;
  };
  // Each flag takes away its own messages: no move, no WM_MOVE; no new size, neither WM_NCCALCSIZE
  // nor WM_SIZE, unless SWP_FRAMECHANGED asks for the calculation.
  const Case cases[] = {
      {SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
       {{hwnd, WM_WINDOWPOSCHANGING}, {hwnd, WM_WINDOWPOSCHANGED}, {hwnd, WM_MOVE}}},
      {SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING, {{hwnd, WM_WINDOWPOSCHANGED}, {hwnd, WM_MOVE}}},
      {SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE,
       {{hwnd, WM_WINDOWPOSCHANGING}, {hwnd, WM_NCCALCSIZE}, {hwnd, WM_WINDOWPOSCHANGED}, {hwnd, WM_SIZE}}},
      {SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED,
       {{hwnd, WM_WINDOWPOSCHANGING}, {hwnd, WM_NCCALCSIZE}, {hwnd, WM_WINDOWPOSCHANGED}}},
  };
  // Makes position and size new in every round (51, 61, 301, 201 in the first), so a missing
  // message is due to the flags and not to an unchanged rectangle.
  int step = 0;
  for (const Case& c : cases) {
    ++step;
    log.Clear();
    SetWindowPos(hwnd, nullptr, 50 + step, 60 + step, 300 + step, 200 + step, c.flags);
    EXPECT_EQ(log.Sequence(), c.expected) << "flags " << std::hex << c.flags << " " << Describe(log.Sequence());
  }
}

TEST_F(Geometry, ShowHideMinimizeAndRestoreMessages) {
  const HWND owner = MakeTop(WS_OVERLAPPEDWINDOW);
  const HWND owned = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, 0, u"Recorder", owner);
  log.Clear();
  ShowWindow(owner, SW_SHOW);
  const auto shown = log.MessagesOf(owner);
  // Asserted before the indexing below, which would otherwise read past the end of a short log.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], WM_SHOWWINDOW);
  EXPECT_EQ(shown[1], WM_WINDOWPOSCHANGING);
  EXPECT_TRUE(IsWindowVisible(owner));
  EXPECT_TRUE(screen->IsShown(owner));
  log.Clear();
  ShowWindow(owner, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(owner));
  // Minimising an owner hides its owned windows, and the lParam tells them that the owner is the
  // reason. The restore below brings them back with the matching code.
  EXPECT_EQ(log.Last(owned, WM_SHOWWINDOW)->lp, SW_PARENTCLOSING);
  EXPECT_FALSE(IsWindowVisible(owned));
  EXPECT_EQ(log.Last(owner, WM_SIZE)->wp, SIZE_MINIMIZED);
  // Cleared again so that Last finds the messages of the restore and not those of the minimising.
  log.Clear();
  ShowWindow(owner, SW_RESTORE);
  EXPECT_FALSE(IsIconic(owner));
  EXPECT_EQ(log.Last(owner, WM_SIZE)->wp, SIZE_RESTORED);
  EXPECT_EQ(log.Last(owned, WM_SHOWWINDOW)->lp, SW_PARENTOPENING);
  EXPECT_TRUE(IsWindowVisible(owned));
  RECT r;
  GetWindowRect(owner, &r);
  EXPECT_EQ(r, (RECT{100, 100, 400, 300})) << "restore puts the window back";
  // Goes through the default procedure's system command, the way a caption button or the system
  // menu would, instead of calling ShowWindow.
  SendMessageW(owner, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(owner));
  EXPECT_EQ(log.Last(owner, WM_SIZE)->wp, SIZE_MAXIMIZED);
  SendMessageW(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(owner));
  log.Clear();
  ShowWindow(owner, SW_HIDE);
  EXPECT_EQ(log.MessagesOf(owner).front(), WM_SHOWWINDOW);
  EXPECT_EQ(log.Last(owner, WM_SHOWWINDOW)->wp, 0u);
  EXPECT_FALSE(screen->IsShown(owner));
}

TEST_F(Geometry, ZOrderKeepsATopmostBand) {
  const HWND a = MakeTop(WS_POPUP | WS_VISIBLE);
  const HWND t = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10}, WS_EX_TOPMOST);
  const HWND b = MakeTop(WS_POPUP | WS_VISIBLE);
  // Walks the top-level windows from the front to the back.
  auto order = [] {
    std::vector<HWND> o;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) o.push_back(h);
    return o;
  };
  EXPECT_EQ(order(), (std::vector<HWND>{t, b, a})) << "a new window stays below the topmost band";
  // HWND_TOP means the top of the window's own band, so `a` passes `b` but stays behind the
  // topmost `t`.
  SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(order(), (std::vector<HWND>{t, a, b}));
  SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, t, a}));
  EXPECT_TRUE(GetWindowLongPtrW(b, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // Leaving the topmost band puts `t` at the front of the ordinary windows. It was already just
  // there, so the order stays the same although its band has changed.
  SetWindowPos(t, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, t, a}));
  SetWindowPos(t, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(order(), (std::vector<HWND>{b, a, t}));
  EXPECT_EQ(screen->Stack(), order());
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), t);
}

TEST_F(Geometry, FindingWindows) {
  const HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 300, 300});
  SetWindowTextW(top, u"YahooBuddyMain");
  const HWND first = MakeChild(top, {0, 0, 100, 100}, WS_CHILD | WS_VISIBLE, 1);
  const HWND second = MakeChild(top, {50, 50, 150, 150}, WS_CHILD | WS_VISIBLE, 2);
  const HWND hidden = MakeChild(top, {200, 200, 250, 250}, WS_CHILD, 3);
  const HWND inner = MakeChild(first, {0, 0, 10, 10}, WS_CHILD | WS_VISIBLE, 4);
  EXPECT_EQ(GetWindow(top, GW_CHILD), first) << "children stack in creation order";
  // Class names match without regard to case, and the search begins after the child given, or at
  // the first one when it is null. It covers direct children only, so `inner` is never an answer.
  EXPECT_EQ(FindWindowExW(top, nullptr, u"recorder", nullptr), first);
  EXPECT_EQ(FindWindowExW(top, first, u"Recorder", nullptr), second);
  EXPECT_EQ(FindWindowExW(top, hidden, u"Recorder", nullptr), nullptr);
  EXPECT_EQ(FindWindowW(nullptr, u"YahooBuddyMain"), top);
  EXPECT_EQ(GetDlgItem(top, 3), hidden);
  EXPECT_EQ(GetDlgCtrlID(second), 2);
  std::vector<HWND> all;
  EnumChildWindows(
      top,
      [](HWND h, LPARAM lp) {
        reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  // Each child is followed by its own children before its next sibling, and hidden windows are
  // included.
  EXPECT_EQ(all, (std::vector<HWND>{first, inner, second, hidden}));
  struct Case {
    POINT pt;
    HWND expected;
  };
  // (60, 60) lies in both `first` and `second`, and the earlier child is in front. (220, 220) lies
  // in the hidden child, which is passed over in favour of the parent.
  const Case cases[] = {
      {{5, 5}, inner}, {{60, 60}, first}, {{120, 120}, second}, {{220, 220}, top}, {{500, 500}, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(WindowFromPoint(c.pt), c.expected) << c.pt.x << "," << c.pt.y;
  EXPECT_EQ(GetParent(inner), first);
  EXPECT_EQ(GetAncestor(inner, GA_ROOT), top);
  EXPECT_TRUE(IsChild(top, inner));
}

TEST_F(Geometry, WindowRegionsClipHitTesting) {
  const HWND top = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  const HWND below = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  // The window made last is in front, so `top` has to be raised before the hit tests can tell its
  // region from its place in the stack.
  SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  HRGN rgn = CreateRectRgn(0, 0, 50, 50);
  // From here the region belongs to the window, so the test must not delete `rgn`.
  EXPECT_EQ(SetWindowRgn(top, rgn, TRUE), 1);
  EXPECT_EQ(FindRegion(rgn), nullptr) << "the window took the region over";
  EXPECT_EQ(WindowFromPoint({10, 10}), top);
  EXPECT_EQ(WindowFromPoint({70, 70}), below);
  // (70, 70) is inside the window's rectangle but outside its 50 by 50 region, and the region
  // wins.
  EXPECT_EQ(SendMessageW(top, WM_NCHITTEST, 0, MAKELPARAM(70, 70)), HTNOWHERE);
  // GetWindowRgn fills a region that already exists, hence the empty one; the copy remains the
  // caller's and is deleted below.
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(top, copy), SIMPLEREGION);
  RECT box;
  GetRgnBox(copy, &box);
  EXPECT_EQ(box, (RECT{0, 0, 50, 50}));
  DeleteRegion(copy);
  // A null region gives the window its full rectangle back.
  SetWindowRgn(top, nullptr, TRUE);
  EXPECT_EQ(WindowFromPoint({70, 70}), top);
}

TEST_F(Geometry, DefaultHitTestCodes) {
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, {100, 100, 400, 300});
  const int frame = GetSystemMetrics(SM_CXFRAME), cap = GetSystemMetrics(SM_CYCAPTION);
  struct Case {
    POINT pt;
    LRESULT code;
  };
  // The rectangle ends before 400 and 300, so 399 and 299 are the last pixels inside. Frame and
  // caption sizes are added from the metrics; with 4 and 18, the scroll bar point is (391, 172).
  const Case cases[] = {
      {{50, 50}, HTNOWHERE},
      {{250, 200}, HTCLIENT},
      {{100, 200}, HTLEFT},
      {{399, 200}, HTRIGHT},
      {{250, 100}, HTTOP},
      {{250, 299}, HTBOTTOM},
      {{100, 100}, HTTOPLEFT},
      {{399, 299}, HTBOTTOMRIGHT},
      {{250, 100 + frame + 5}, HTCAPTION},
      {{100 + frame + 3, 100 + frame + 5}, HTSYSMENU},
      {{400 - frame - 5, 100 + frame + 5}, HTCLOSE},
      {{400 - frame - 5, 100 + frame + cap + 50}, HTVSCROLL},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(c.pt.x, c.pt.y)), c.code) << c.pt.x << "," << c.pt.y;
}

}  // namespace
}  // namespace win::test
