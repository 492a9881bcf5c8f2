/*
 * Drives windows through the ordinary window calls and checks which paint messages come, in what
 * order and with what clip. A fake DC provider replaces the real one around each test and keeps
 * its record in one static object, which the tests read back after a paint. The usual course is to
 * create windows, pump their first paints away, clear the log and the clips, act, then pump again
 * and compare. Messages sent during the act itself have to be read before that second pump,
 * because PumpPaints clears the log first.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "platform/region/Region.h"
#include "platform/region/RegionApi.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

using Seq = std::vector<std::pair<HWND, UINT>>;

// Stands in for GDI: hands out one fake DC, remembers the clip of every paint and where WM_PRINT
// has moved the DC's origin to.
struct FakeGdi {
  // Holds the latest clip of each window, since every BeginPaint overwrites the one before.
  // Entries stay until cleared, so a test clears the map before it acts; otherwise the clip of the
  // window's first paint could pass for the one under test.
  std::map<HWND, Region> lastClip;
  // Goes up in beginPaint and down in endPaint. TearDown expects zero, so a paint that is begun
  // and not ended fails the test that did it.
  int openDcs = 0;
  POINT origin{0, 0};

  // The provider's callbacks capture nothing and reach their state through this one object. It
  // outlives a single test, which is why SetUp assigns a fresh FakeGdi to it.
  static FakeGdi& Get() {
    static FakeGdi gdi;
    return gdi;
  }
};

// An opaque value: the tests compare it and pass it along, to see that the same DC arrives in
// BeginPaint's result, in wParam of WM_ERASEBKGND and in the WM_PRINT messages.
const HDC kDc = reinterpret_cast<HDC>(static_cast<UINT_PTR>(0x4D43));

PaintDcProvider FakeProvider() {
  PaintDcProvider p;
  p.beginPaint = [](HWND hwnd, const Region& clip) {
    FakeGdi::Get().lastClip[hwnd] = clip;
    ++FakeGdi::Get().openDcs;
    return kDc;
  };
  p.endPaint = [](HWND, HDC) { --FakeGdi::Get().openDcs; };
  // The shifts are relative and add up, so nested prints of children accumulate their offsets. The
  // origin returns to (0, 0) only if every shift is later undone by its opposite.
  p.shiftOrigin = [](HDC, int dx, int dy) {
    FakeGdi::Get().origin.x += dx;
    FakeGdi::Get().origin.y += dy;
  };
  return p;
}

bool IsPaintMessage(UINT msg) {
  return msg == WM_PAINT || msg == WM_NCPAINT || msg == WM_ERASEBKGND || msg == WM_PRINT || msg == WM_PRINTCLIENT;
}

// The rectangles are united, so overlapping parts count once, and an empty list gives the empty
// region.
Region RegionOf(std::initializer_list<RECT> rects) {
  Region r;
  for (const RECT& rect : rects) r = r.United(Region(rect));
  return r;
}

class Painting : public WindowTest {
 protected:
  // The current provider is saved before the fake one takes its place. The record is reset first,
  // so that no clip, DC count or origin of an earlier test is carried over.
  void SetUp() override {
    WindowTest::SetUp();
    FakeGdi::Get() = FakeGdi{};
    m_realProvider = GetPaintDcProvider();
    SetPaintDcProvider(FakeProvider());
  }
  void TearDown() override {
    // The base class tears down while the fake provider is still installed, so a paint that comes
    // on the way is still counted. Only after that is the number of open DCs final.
    WindowTest::TearDown();
    EXPECT_EQ(FakeGdi::Get().openDcs, 0) << "every paint DC is given back";
    // GDI registered its provider once at start-up; the tests after these paint through it.
    SetPaintDcProvider(m_realProvider);
  }

  // The paint messages of the log, in order.
  Seq Paints() const {
    // Reads the log without changing it, so it can be called again to describe a failure after
    // PumpPaints.
    Seq out;
    for (const auto& [h, m] : log.Sequence())
      if (IsPaintMessage(m)) out.emplace_back(h, m);
    return out;
  }
  // Pumps and returns the paint messages that came on the way.
  Seq PumpPaints() {
    // Whatever was logged before this call is dropped. A test that cares about messages sent
    // directly, outside the message loop, calls Paints() before this.
    log.Clear();
    Pump();
    return Paints();
  }
  // An absent value means the window had no BeginPaint since the map was last cleared. That
  // differs from an empty region, which means that it painted with nothing to draw.
  std::optional<Region> ClipOf(HWND hwnd) const {
    const auto& clips = FakeGdi::Get().lastClip;
    const auto it = clips.find(hwnd);
    return it == clips.end() ? std::nullopt : std::optional<Region>(it->second);
  }
  // A framed top-level window with two borderless children; nothing is left to paint.
  void MakeFamily(DWORD extraStyle = 0) {
    // Rectangles are given by their edges: the top-level window is 300 wide and 200 high, and each
    // child is 50 by 50 in client coordinates. The children do not overlap, with a gap from x = 60
    // to x = 70. In paint order first comes before second; WM_PRINT goes the other way round.
    top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE | extraStyle, {100, 100, 400, 300});
    first = MakeChild(top, {10, 10, 60, 60});
    second = MakeChild(top, {70, 10, 120, 60});
    Pump();
    log.Clear();
    FakeGdi::Get().lastClip.clear();
  }

  HWND top = nullptr, first = nullptr, second = nullptr;

 private:
  PaintDcProvider m_realProvider;
};

// Checks the same region three ways: through GetUpdateRgn, through the bounding box of
// GetUpdateRect, and through the clip that BeginPaint hands to the provider. The window is a popup
// without a frame, so its client area is {0, 0, 300, 200}, the whole window.
TEST_F(Painting, UpdateRegionCollectsInvalidationsAndLosesValidatedParts) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    Region expected;  // client coordinates
  };
  const Case cases[] = {
      {"WholeClient", [](HWND h) { InvalidateRect(h, nullptr, FALSE); }, RegionOf({{0, 0, 300, 200}})},
      {"TwoRectsUnite",
       [](HWND h) {
         // The squares overlap from 40 to 50 on both axes. The result is their stepped union and
         // not the box {10, 10, 80, 80}, which only GetUpdateRect reports.
         const RECT a{10, 10, 50, 50}, b{40, 40, 80, 80};
         InvalidateRect(h, &a, FALSE);
         InvalidateRect(h, &b, TRUE);
       },
       RegionOf({{10, 10, 50, 50}, {40, 40, 80, 80}})},
      {"ClippedToTheClientArea",
       [](HWND h) {
         // Only {250, 150, 300, 200} lies within the 300 by 200 client area; the rest is cut off
         // before it is stored.
         const RECT r{250, 150, 400, 300};
         InvalidateRect(h, &r, FALSE);
       },
       RegionOf({{250, 150, 300, 200}})},
      {"OutsideIsNothing",
       [](HWND h) {
         // Right and bottom edges are exclusive, so a rectangle that starts at x = 300 shares no
         // pixel with the client area.
         const RECT r{300, 0, 400, 50};
         InvalidateRect(h, &r, TRUE);
       },
       Region()},
      {"ValidatedPartIsTakenOut",
       [](HWND h) {
         const RECT r{0, 0, 300, 100};
         InvalidateRect(h, nullptr, TRUE);
         ValidateRect(h, &r);
       },
       RegionOf({{0, 100, 300, 200}})},
      {"ValidateAll",
       [](HWND h) {
         const RECT r{10, 10, 20, 20};
         InvalidateRect(h, &r, TRUE);
         ValidateRect(h, nullptr);
       },
       Region()},
      {"RegionsInClientCoordinates",
       [](HWND h) {
         // The caller keeps both handles and deletes them before the update region is read back,
         // so the result cannot depend on them staying alive.
         HRGN rgn = CreateRectRgn(5, 5, 15, 15);
         HRGN hole = CreateRectRgn(8, 8, 12, 12);
         InvalidateRgn(h, rgn, FALSE);
         ValidateRgn(h, hole);
         DeleteRegion(rgn);
         DeleteRegion(hole);
       },
       RegionOf({{5, 5, 15, 15}}).Subtracted(RegionOf({{8, 8, 12, 12}}))},
      {"HiddenWindowIgnoresInvalidation",
       [](HWND h) {
         ShowWindow(h, SW_HIDE);
         InvalidateRect(h, nullptr, TRUE);
         // Back by the style alone, which repaints nothing: only what was kept while hidden would show.
         SetWindowLongPtrW(h, GWL_STYLE, GetWindowLongPtrW(h, GWL_STYLE) | WS_VISIBLE);
       },
       Region()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
    Pump();
    // The window's first paint has already left a clip here, and the check below must see only the
    // paint that the case brings.
    FakeGdi::Get().lastClip.clear();
    c.act(hwnd);
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    // FALSE asks for the region without erasing, so the query sends no WM_ERASEBKGND and leaves
    // the update pending for the pump below.
    GetUpdateRgn(hwnd, update, FALSE);
    EXPECT_TRUE(*FindRegion(update) == c.expected);
    DeleteRegion(update);
    RECT box;
    EXPECT_EQ(GetUpdateRect(hwnd, &box, FALSE), c.expected.IsEmpty() ? FALSE : TRUE);
    EXPECT_EQ(box, c.expected.Bounds());

    const Seq painted = PumpPaints();
    if (c.expected.IsEmpty()) {
      EXPECT_EQ(painted, Seq{}) << Describe(painted);
    } else {
      ASSERT_FALSE(painted.empty());
      // Only the first message is compared, because the cases that invalidate with TRUE also bring
      // a WM_ERASEBKGND and the others do not.
      EXPECT_EQ(painted.front(), std::make_pair(hwnd, WM_PAINT));
      ASSERT_TRUE(ClipOf(hwnd));
      EXPECT_TRUE(*ClipOf(hwnd) == c.expected) << "BeginPaint clips to the update region";
    }
    // With a null rectangle the call only answers whether an update is pending.
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE)) << "painting validates";
    DestroyWindow(hwnd);
  }
}

TEST_F(Painting, BeginPaintErasesBeforeItReturns) {
  struct Case {
    const char* name;
    BOOL erase;
    LRESULT eraseAnswer;
    Seq expected;  // filled with the window below
    BOOL fErase;
  };
  const Case cases[] = {
      {"NoErase", FALSE, 1, {{nullptr, WM_PAINT}}, FALSE},
      {"ErasedByTheWindow", TRUE, 1, {{nullptr, WM_PAINT}, {nullptr, WM_ERASEBKGND}}, FALSE},
      {"LeftForThePainter", TRUE, 0, {{nullptr, WM_PAINT}, {nullptr, WM_ERASEBKGND}}, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    Pump();
    // The flag is raised just around the BeginPaint call. An erase that arrives while it is up
    // must have been sent from inside that call, which the order in the log alone could not prove.
    bool insideBeginPaint = false, erasedInside = false;
    WPARAM eraseDc = 0;
    PAINTSTRUCT seen{};
    // A returned value is the answer to the message, while nullopt leaves the message to its
    // normal handling. Here WM_PAINT is answered in full, so the handler itself has to pair
    // BeginPaint with EndPaint.
    log.handler = [&](HWND h, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (msg == WM_PAINT) {
        insideBeginPaint = true;
        const HDC dc = BeginPaint(h, &seen);
        insideBeginPaint = false;
        EXPECT_EQ(dc, kDc);
        EndPaint(h, &seen);
        return 0;
      }
      if (msg == WM_ERASEBKGND) {
        erasedInside = insideBeginPaint;
        EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE)) << "the update region is taken before the erase";
        eraseDc = wp;
        // A nonzero answer says that the background is erased and clears fErase; zero leaves
        // fErase set, which tells the painter to erase by itself.
        return c.eraseAnswer;
      }
      return std::nullopt;
    };
    InvalidateRect(hwnd, nullptr, c.erase);
    Seq expected = c.expected;
    for (auto& e : expected) e.first = hwnd;
    EXPECT_EQ(PumpPaints(), expected) << Describe(Paints());
    EXPECT_EQ(seen.fErase, c.fErase);
    EXPECT_EQ(seen.rcPaint, (RECT{0, 0, 100, 100}));
    if (c.erase) {
      EXPECT_TRUE(erasedInside) << "WM_ERASEBKGND comes before BeginPaint returns";
      EXPECT_EQ(eraseDc, reinterpret_cast<WPARAM>(kDc));
    }
    // The handler refers to locals of this round, so it is taken off before they go out of scope
    // and before DestroyWindow sends more messages.
    log.handler = nullptr;
    DestroyWindow(hwnd);
  }
}

TEST_F(Painting, InvalidationDuringTheEraseIsKeptForTheNextPaint) {
  const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Pump();
  int erases = 0;
  log.handler = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Only the first erase invalidates. If every erase did, each paint would bring the next one
    // and the pump would never run dry.
    if (msg == WM_ERASEBKGND && ++erases == 1) {
      const RECT r{0, 0, 10, 10};
      InvalidateRect(h, &r, TRUE);
    }
    return std::nullopt;
  };
  InvalidateRect(hwnd, nullptr, TRUE);
  EXPECT_EQ(PumpPaints(), (Seq{{hwnd, WM_PAINT}, {hwnd, WM_ERASEBKGND}, {hwnd, WM_PAINT}, {hwnd, WM_ERASEBKGND}}))
      << Describe(Paints());
  ASSERT_TRUE(ClipOf(hwnd));
  // The map holds the last clip, so this is the second paint: just the square added during the
  // erase, not the 100 by 100 of the first.
  EXPECT_TRUE(*ClipOf(hwnd) == RegionOf({{0, 0, 10, 10}}));
}

TEST_F(Painting, BeginPaintOutsideWmPaintIsHarmless) {
  const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Pump();
  const RECT r{10, 20, 30, 40};
  InvalidateRect(hwnd, &r, TRUE);
  log.Clear();
  PAINTSTRUCT ps;
  // No WM_PAINT has been dispatched here. BeginPaint takes the pending region by itself and sends
  // the erase, so WM_ERASEBKGND is the only paint message logged.
  EXPECT_EQ(BeginPaint(hwnd, &ps), kDc);
  EXPECT_EQ(ps.rcPaint, r);
  EndPaint(hwnd, &ps);
  EXPECT_EQ(Paints(), (Seq{{hwnd, WM_ERASEBKGND}}));
  EXPECT_EQ(PumpPaints(), Seq{}) << "the update region was taken";

  // Nothing pending: a DC with an empty paint rectangle and no message.
  log.Clear();
  EXPECT_EQ(BeginPaint(hwnd, &ps), kDc);
  EXPECT_EQ(ps.rcPaint, (RECT{0, 0, 0, 0}));
  EXPECT_FALSE(ps.fErase);
  EndPaint(hwnd, &ps);
  // A control told to paint by a sent WM_PAINT goes through BeginPaint the same way.
  SendMessageW(hwnd, WM_PAINT, 0, 0);
  // The log was last cleared before the empty BeginPaint above, so a single WM_PAINT also shows
  // that neither paint without an update sent an erase.
  EXPECT_EQ(Paints(), (Seq{{hwnd, WM_PAINT}}));
  // A null PAINTSTRUCT is refused. A DC opened for it would have no EndPaint and would show up in
  // the count at TearDown.
  EXPECT_EQ(BeginPaint(hwnd, nullptr), nullptr);
}

// Each case splits its messages into those sent before RedrawWindow returns and those left to the
// message loop, as RDW_UPDATENOW and RDW_ERASENOW move work from the second group to the first.
TEST_F(Painting, RedrawWindowFlags) {
  // The values index the handles array below, so the two must keep the same order.
  enum Who { Top, First, Second };
  using Expected = std::vector<std::pair<Who, UINT>>;
  struct Case {
    const char* name;
    DWORD topStyle;
    UINT before;  // a RedrawWindow call whose messages are pumped away unseen, or 0
    UINT flags;
    Expected during;  // sent before RedrawWindow returns
    Expected after;   // from the message loop
  };
  const UINT inv = RDW_INVALIDATE;
  // The place of WM_NCPAINT depends on the route. From the message loop it follows WM_PAINT, since
  // BeginPaint sends it; with RDW_UPDATENOW it goes out ahead of WM_PAINT. RDW_ERASENOW sends
  // frame and erase at once, and the later WM_PAINT then brings neither again. Validating with
  // RDW_NOFRAME leaves a pending frame, which comes as WM_NCPAINT without any WM_PAINT.
  const Case cases[] = {
      {"ChildrenWithoutClipChildren", 0, 0, inv, {}, {{Top, WM_PAINT}, {First, WM_PAINT}, {Second, WM_PAINT}}},
      {"ClipChildrenKeepsThemOut", WS_CLIPCHILDREN, 0, inv, {}, {{Top, WM_PAINT}}},
      {"AllChildrenThroughClipChildren",
       WS_CLIPCHILDREN,
       0,
       inv | RDW_ALLCHILDREN,
       {},
       {{Top, WM_PAINT}, {First, WM_PAINT}, {Second, WM_PAINT}}},
      {"NoChildren", 0, 0, inv | RDW_NOCHILDREN, {}, {{Top, WM_PAINT}}},
      {"Erase",
       0,
       0,
       inv | RDW_ERASE,
       {},
       {{Top, WM_PAINT},
        {Top, WM_ERASEBKGND},
        {First, WM_PAINT},
        {First, WM_ERASEBKGND},
        {Second, WM_PAINT},
        {Second, WM_ERASEBKGND}}},
      {"Frame", WS_CLIPCHILDREN, 0, inv | RDW_FRAME, {}, {{Top, WM_PAINT}, {Top, WM_NCPAINT}}},
      {"UpdateNow", WS_CLIPCHILDREN, 0, inv | RDW_UPDATENOW | RDW_FRAME, {{Top, WM_NCPAINT}, {Top, WM_PAINT}}, {}},
      {"UpdateNowWithEraseAndChildren",
       WS_CLIPCHILDREN,
       0,
       inv | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME,
       {{Top, WM_NCPAINT},
        {Top, WM_PAINT},
        {Top, WM_ERASEBKGND},
        {First, WM_PAINT},
        {First, WM_ERASEBKGND},
        {Second, WM_PAINT},
        {Second, WM_ERASEBKGND}},
       {}},
      {"UpdateNowNoErase",
       WS_CLIPCHILDREN,
       0,
       inv | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME,
       {{Top, WM_NCPAINT}, {Top, WM_PAINT}, {First, WM_PAINT}, {Second, WM_PAINT}},
       {}},
      {"EraseNowLeavesThePaint",
       WS_CLIPCHILDREN,
       0,
       inv | RDW_ERASE | RDW_ERASENOW | RDW_FRAME,
       {{Top, WM_NCPAINT}, {Top, WM_ERASEBKGND}},
       {{Top, WM_PAINT}}},
      {"UpdateNowWithNothingPending", 0, 0, RDW_UPDATENOW | RDW_ERASENOW, {}, {}},
      {"InternalPaint", 0, 0, RDW_INTERNALPAINT | RDW_NOCHILDREN, {}, {{Top, WM_PAINT}}},
      {"NoInternalPaintCancelsIt", 0, RDW_INTERNALPAINT | RDW_NOCHILDREN, RDW_NOINTERNALPAINT | RDW_NOCHILDREN, {}, {}},
      {"ValidateCancelsEverything",
       0,
       inv | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN,
       RDW_VALIDATE | RDW_ALLCHILDREN,
       {},
       {}},
      {"ValidateNoFrameKeepsTheFrame",
       WS_CLIPCHILDREN,
       inv | RDW_ERASE | RDW_FRAME,
       RDW_VALIDATE | RDW_NOFRAME,
       {},
       {{Top, WM_NCPAINT}}},
      {"ValidateNoEraseDropsThePendingErase",
       WS_CLIPCHILDREN,
       inv | RDW_ERASE,
       RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeFamily(c.topStyle);
    const HWND handles[] = {top, first, second};
    // The table names windows by role because each round creates new ones, whose handles are not
    // known until MakeFamily has run.
    auto resolve = [&](const Expected& e) {
      Seq out;
      for (const auto& [who, msg] : e) out.emplace_back(handles[who], msg);
      return out;
    };
    // Nothing is pumped between the two calls, so what this one asked for is still pending when
    // the tested flags apply. That is how the validating cases have something to cancel or to
    // keep.
    if (c.before) RedrawWindow(top, nullptr, nullptr, c.before);
    EXPECT_TRUE(RedrawWindow(top, nullptr, nullptr, c.flags));
    // Read before PumpPaints, which would clear the messages sent during the call.
    EXPECT_EQ(Paints(), resolve(c.during)) << Describe(Paints());
    EXPECT_EQ(PumpPaints(), resolve(c.after)) << Describe(Paints());
    DestroyWindow(top);
  }
}

TEST_F(Painting, InternalPaintComesWithAnEmptyUpdateRegion) {
  const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  Pump();
  BOOL hadUpdate = TRUE;
  PAINTSTRUCT ps{};
  log.handler = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    // The query has to come before BeginPaint, which takes any pending region and would make the
    // answer false in either case.
    hadUpdate = GetUpdateRect(h, nullptr, FALSE);
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    return 0;
  };
  // Without RDW_INVALIDATE no area is added: the window owes a WM_PAINT though its update region
  // stays empty.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INTERNALPAINT);
  EXPECT_EQ(PumpPaints(), (Seq{{hwnd, WM_PAINT}}));
  EXPECT_FALSE(hadUpdate);
  EXPECT_EQ(ps.rcPaint, (RECT{0, 0, 0, 0}));
  EXPECT_EQ(PumpPaints(), Seq{}) << "BeginPaint ends the internal paint";
}

TEST_F(Painting, FrameIsPaintedWhenShownChangedOrAskedFor) {
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    std::vector<UINT> expected;
  };
  const Case cases[] = {
      {"Show",
       [](HWND h) {
         // The window is hidden and the queue emptied first, and the log is cleared after that, so
         // only messages caused by showing it are left to compare.
         ShowWindow(h, SW_HIDE);
         MSG m;
         while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
         MessageLog::Instance().Clear();
         ShowWindow(h, SW_SHOWNA);
       },
       {WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}},
      {"FrameChanged",
       [](HWND h) {
         SetWindowPos(h, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
       },
       {WM_PAINT, WM_NCPAINT}},
      {"FrameChangedWithoutRedraw",
       [](HWND h) {
         // SWP_NOREDRAW takes away the client's WM_PAINT, but the changed frame still gets its
         // WM_NCPAINT.
         SetWindowPos(h, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOREDRAW);
       },
       {WM_NCPAINT}},
      {"RedrawFrameOnly",
       [](HWND h) {
         // Negative y values lie above the client area, in the caption. Nothing of the client is
         // invalidated, so the frame is painted with no WM_PAINT.
         const RECT caption{0, -5, 10, -1};  // client coordinates: above the client area
         RedrawWindow(h, &caption, nullptr, RDW_INVALIDATE | RDW_FRAME);
       },
       {WM_NCPAINT}},
      {"RedrawFrameAndClient",
       [](HWND h) { RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE); },
       {WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}},
      {"ClientOnlyLeavesTheFrame", [](HWND h) { RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE); }, {WM_PAINT}},
      {"StyleChangeAloneRepaintsNothing",
       [](HWND h) { SetWindowLongPtrW(h, GWL_STYLE, GetWindowLongPtrW(h, GWL_STYLE) & ~WS_SYSMENU); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, {100, 100, 400, 300});
    Pump();
    log.Clear();
    c.act(hwnd);
    Pump();
    std::vector<UINT> got;
    for (const auto& [h, m] : Paints())
      if (h == hwnd) got.push_back(m);
    EXPECT_EQ(got, c.expected) << Describe(Paints());
    DestroyWindow(hwnd);
  }
}

TEST_F(Painting, FrameChangeThatMovesTheClientAreaRepaintsClientAndChildren) {
  const HWND hwnd = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
  const HWND child = MakeChild(hwnd, {10, 10, 50, 50});
  Pump();
  // The caption will push the client area down, but a style change alone does not recalculate it.
  // SWP_FRAMECHANGED in the call below does, and as the client area moves, the child in it has to
  // be painted again too.
  SetWindowLongPtrW(hwnd, GWL_STYLE, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  EXPECT_EQ(PumpPaints(), Seq{}) << "a style alone repaints nothing";
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  EXPECT_EQ(
      PumpPaints(),
      (Seq{{hwnd, WM_PAINT}, {hwnd, WM_NCPAINT}, {hwnd, WM_ERASEBKGND}, {child, WM_PAINT}, {child, WM_ERASEBKGND}}))
      << Describe(Paints());
}

TEST_F(Painting, UncoveredPartsArePaintedAgain) {
  const int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
  // The window's corner is at (100, 100), so with a frame of 4 and a caption of 20 the client area
  // would start at (104, 124). The sizes are asked from the system, so the expected regions follow
  // its metrics.
  const POINT client{100 + frame, 100 + frame + caption};  // screen origin of the lower window's client area
  struct Case {
    const char* name;
    RECT cover;  // screen
    std::function<void(HWND cover, HWND lower)> act;
    std::vector<UINT> expected;
    Region clip;  // client coordinates of the lower window
  };
  // Cuts a screen rectangle to the lower window's client area and stays in screen coordinates;
  // shifted then converts the result to client coordinates, as the recorded clips are. Cutting has
  // to come first, because the limits used here are screen ones.
  auto inClient = [&](RECT r) {
    return RegionOf({r}).Intersected(RegionOf({{client.x, client.y, 400 - frame, 300 - frame}}));
  };
  auto shifted = [&](Region r) {
    r.Offset(-client.x, -client.y);
    return r;
  };
  const RECT middle{150, 150, 250, 250};
  // The expected clip is the part the cover gives up. A cover moved from x = 150 to x = 170 frees
  // only the strip {150, 150, 170, 250}. The one at {50, 50, 200, 200} overlaps the lower window's
  // corner, so the frame is painted as well as the client; the one on the caption frees no client
  // pixel and brings only WM_NCPAINT.
  const Case cases[] = {
      {"MovedAway",
       middle,
       [](HWND h, HWND) { MoveWindow(h, 600, 400, 100, 100, TRUE); },
       {WM_PAINT, WM_ERASEBKGND},
       shifted(inClient(middle))},
      {"Destroyed",
       middle,
       [](HWND h, HWND) { DestroyWindow(h); },
       {WM_PAINT, WM_ERASEBKGND},
       shifted(inClient(middle))},
      {"Hidden",
       middle,
       [](HWND h, HWND) { ShowWindow(h, SW_HIDE); },
       {WM_PAINT, WM_ERASEBKGND},
       shifted(inClient(middle))},
      {"MovedPartly",
       middle,
       [](HWND h, HWND) { MoveWindow(h, 170, 150, 100, 100, TRUE); },
       {WM_PAINT, WM_ERASEBKGND},
       shifted(inClient({150, 150, 170, 250}))},
      {"OverTheFrameAndClient",
       {50, 50, 200, 200},
       [](HWND h, HWND) { DestroyWindow(h); },
       {WM_PAINT, WM_NCPAINT, WM_ERASEBKGND},
       shifted(inClient({50, 50, 200, 200}))},
      // A cover laid over the caption without redrawing, as a form does while it changes its title.
      {"CaptionCoverGoes",
       {100, 100, 400, 100 + frame + caption},
       [](HWND h, HWND) { DestroyWindow(h); },
       {WM_NCPAINT},
       Region()},
      {"LowerRaisedAbove",
       middle,
       [](HWND, HWND lower) { SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); },
       {WM_PAINT, WM_ERASEBKGND},
       shifted(inClient(middle))},
      {"NeverCovered",
       {600, 400, 700, 500},
       [](HWND h, HWND) { MoveWindow(h, 650, 450, 100, 100, TRUE); },
       {},
       Region()},
      {"MovedWithoutRedraw", middle, [](HWND h, HWND) { MoveWindow(h, 600, 400, 100, 100, FALSE); }, {}, Region()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND lower = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    const HWND cover = MakeTop(WS_POPUP, c.cover);
    // The cover is created hidden and shown with SWP_NOREDRAW. The pump and the clearing below
    // then remove its own first paint, so that later messages come from the act.
    SetWindowPos(cover, HWND_TOP, c.cover.left, c.cover.top, c.cover.right - c.cover.left, c.cover.bottom - c.cover.top,
                 SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
    Pump();
    FakeGdi::Get().lastClip.clear();
    log.Clear();
    c.act(cover, lower);
    Pump();
    std::vector<UINT> got;
    // The cover may paint too, for instance after it has moved, so only messages to the lower
    // window are compared.
    for (const auto& [h, m] : Paints())
      if (h == lower) got.push_back(m);
    EXPECT_EQ(got, c.expected) << Describe(Paints());
    // An empty expected clip means that the client is not painted at all, so there is no recorded
    // clip to compare.
    if (!c.clip.IsEmpty()) {
      ASSERT_TRUE(ClipOf(lower));
      EXPECT_TRUE(*ClipOf(lower) == c.clip) << "only what was uncovered is painted";
    }
    DestroyWindow(lower);
    // Some cases destroy the cover as their act, so its handle may no longer name a window.
    if (IsWindow(cover)) DestroyWindow(cover);
  }
}

TEST_F(Painting, WindowShownWithoutRedrawStillPaintsItself) {
  // Its screen surface has nothing to show until the window paints it.
  const HWND cover = MakeTop(WS_POPUP, {100, 100, 300, 130});
  SetWindowPos(cover, HWND_TOP, 100, 100, 200, 30,
               SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
  EXPECT_EQ(PumpPaints(), (Seq{{cover, WM_PAINT}, {cover, WM_ERASEBKGND}}));
  // A child has no surface of its own: it keeps to SWP_NOREDRAW.
  const HWND child = MakeChild(cover, {0, 0, 20, 20}, WS_CHILD);
  // The child is created without WS_VISIBLE, so it is this call that shows it, with the redraw
  // suppressed.
  SetWindowPos(child, nullptr, 0, 0, 0, 0, SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  EXPECT_EQ(PumpPaints(), Seq{});
}

TEST_F(Painting, WindowMadeVisibleByItsOwnShowHandlerReachesTheScreen) {
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW, {100, 100, 400, 300});
  log.handler = [](HWND h, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_SHOWWINDOW && wp) {
      // This sets the visible bit while ShowWindow is still at work. ShowWindow must not take the
      // bit as a sign that nothing is left to do, or the window would have the style and yet not
      // be on the screen.
      SetWindowLongPtrW(h, GWL_STYLE, GetWindowLongPtrW(h, GWL_STYLE) | WS_VISIBLE);
      RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    return std::nullopt;
  };
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_TRUE(screen->IsShown(hwnd));
  EXPECT_EQ(PumpPaints(), (Seq{{hwnd, WM_PAINT}, {hwnd, WM_NCPAINT}}));
}

TEST_F(Painting, RegionAppliedWhileTheFrameIsPaintedBringsAnotherFramePaint) {
  const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  int framePaints = 0;
  log.handler = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Only the first frame paint applies a region, as each application with redraw asks for
    // another frame paint and would otherwise repeat without end. The window owns the region once
    // the call succeeds, so it is not deleted here.
    if (msg == WM_NCPAINT && ++framePaints == 1) SetWindowRgn(h, CreateRectRgn(0, 0, 290, 190), TRUE);
    return std::nullopt;
  };
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  // The second WM_NCPAINT is the one asked for from inside the first. It would be missing if
  // finishing a frame paint also cleared requests made during it.
  EXPECT_EQ(PumpPaints(), (Seq{{hwnd, WM_PAINT}, {hwnd, WM_NCPAINT}, {hwnd, WM_ERASEBKGND}, {hwnd, WM_NCPAINT}}))
      << Describe(Paints());
}

TEST_F(Painting, ChildMovedWithinItsParentUncoversTheParent) {
  const HWND parent = MakeTop(WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
  const HWND child = MakeChild(parent, {10, 10, 60, 60});
  Pump();
  FakeGdi::Get().lastClip.clear();
  // The child goes from {10, 10, 60, 60} to {100, 10, 150, 60}. The two places do not overlap, so
  // the parent has the whole old square to repaint and the child paints itself at the new place.
  MoveWindow(child, 100, 10, 50, 50, TRUE);
  EXPECT_EQ(PumpPaints(), (Seq{{parent, WM_PAINT}, {parent, WM_ERASEBKGND}, {child, WM_PAINT}, {child, WM_ERASEBKGND}}))
      << Describe(Paints());
  ASSERT_TRUE(ClipOf(parent));
  EXPECT_TRUE(*ClipOf(parent) == RegionOf({{10, 10, 60, 60}}));
}

TEST_F(Painting, SetRedrawFreezesAWindowUntilItIsRedrawn) {
  MakeFamily(WS_CLIPCHILDREN);
  SendMessageW(top, WM_SETREDRAW, FALSE, 0);
  // WM_SETREDRAW with FALSE clears the visible style, so the window counts as hidden for
  // invalidation, while its picture stays on the display.
  EXPECT_FALSE(IsWindowVisible(top));
  EXPECT_TRUE(screen->IsShown(top)) << "the window stays on the screen";
  InvalidateRect(top, nullptr, TRUE);
  // Neither this nor the invalidation before it is kept for later: the pump after drawing is
  // turned on again brings nothing.
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
  EXPECT_EQ(PumpPaints(), Seq{});
  SendMessageW(top, WM_SETREDRAW, TRUE, 0);
  EXPECT_TRUE(IsWindowVisible(top));
  EXPECT_EQ(PumpPaints(), Seq{}) << "turning drawing on repaints nothing by itself";
  log.Clear();
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  EXPECT_EQ(Paints(), (Seq{{top, WM_NCPAINT},
                           {top, WM_PAINT},
                           {top, WM_ERASEBKGND},
                           {first, WM_PAINT},
                           {first, WM_ERASEBKGND},
                           {second, WM_PAINT},
                           {second, WM_ERASEBKGND}}))
      << Describe(Paints());

  // A frozen child is passed over while its parent repaints everything.
  SendMessageW(first, WM_SETREDRAW, FALSE, 0);
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  EXPECT_EQ(PumpPaints(), (Seq{{top, WM_PAINT}, {second, WM_PAINT}}));
  SendMessageW(first, WM_SETREDRAW, TRUE, 0);
  // What the parent's repaint passed over was not stored for the child either.
  EXPECT_EQ(PumpPaints(), Seq{});
}

TEST_F(Painting, SetRedrawOnAHiddenWindowShowsItAndPaintsItWhole) {
  const HWND hidden = MakeTop(WS_OVERLAPPEDWINDOW, {100, 100, 300, 200});
  Pump();
  ASSERT_FALSE(screen->IsShown(hidden));
  // Drawing turned off and on around a message, as a window does before it is shown.
  SendMessageW(hidden, WM_SETREDRAW, FALSE, 0);
  EXPECT_FALSE(screen->IsShown(hidden));
  log.Clear();
  // Turning drawing on sets the visible style even though the window had never been shown. It
  // therefore appears on the display and owes a full paint: client, frame and background.
  SendMessageW(hidden, WM_SETREDRAW, TRUE, 0);
  EXPECT_TRUE(IsWindowVisible(hidden));
  EXPECT_TRUE(screen->IsShown(hidden)) << "the style bit is the visibility";
  EXPECT_EQ(PumpPaints(), (Seq{{hidden, WM_PAINT}, {hidden, WM_NCPAINT}, {hidden, WM_ERASEBKGND}}))
      << Describe(Paints());

  // Frozen while shown and hidden on the way: turning drawing on shows it again.
  SendMessageW(hidden, WM_SETREDRAW, FALSE, 0);
  ShowWindow(hidden, SW_SHOW);
  // Shown and hidden again while frozen, the window is off the display, so the next check starts
  // from a known state.
  ShowWindow(hidden, SW_HIDE);
  ASSERT_FALSE(screen->IsShown(hidden));
  SendMessageW(hidden, WM_SETREDRAW, TRUE, 0);
  EXPECT_TRUE(screen->IsShown(hidden));
}

TEST_F(Painting, PrintSendsWhatItsFlagsAskFor) {
  struct Seen {
    HWND hwnd;
    UINT msg;
    POINT origin;
  };
  const int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
  // WM_PRINT starts at the window's corner, so client messages expect the origin moved by this
  // much. With a frame of 4 and a caption of 20 that is (4, 24), and second, at (70, 10) in the
  // client area, prints at (74, 34).
  const POINT c{frame, frame + caption};  // the client area within the window
  enum Who { Top, First, Second };
  struct Case {
    const char* name;
    bool visible;
    LPARAM flags;
    std::vector<std::tuple<Who, UINT, POINT>> expected;
  };
  // Children print from the bottom of the stacking order up, so that upper ones are drawn over
  // lower ones. A hidden window prints like a visible one unless PRF_CHECKVISIBLE is given; then
  // it receives WM_PRINT but passes nothing on to its client area or children.
  const Case cases[] = {
      {"NoFlagsNothing", true, 0, {{Top, WM_PRINT, {0, 0}}}},
      {"Client", true, PRF_CLIENT, {{Top, WM_PRINT, {0, 0}}, {Top, WM_PRINTCLIENT, c}}},
      {"EraseThenClient",
       true,
       PRF_ERASEBKGND | PRF_CLIENT,
       {{Top, WM_PRINT, {0, 0}}, {Top, WM_ERASEBKGND, c}, {Top, WM_PRINTCLIENT, c}}},
      {"NonClientAlonePaintsNoClient", true, PRF_NONCLIENT, {{Top, WM_PRINT, {0, 0}}}},
      {"ChildrenBottomFirstAtTheirPlaces",
       true,
       PRF_CLIENT | PRF_CHILDREN,
       {{Top, WM_PRINT, {0, 0}},
        {Top, WM_PRINTCLIENT, c},
        {Second, WM_PRINT, {c.x + 70, c.y + 10}},
        {Second, WM_PRINTCLIENT, {c.x + 70, c.y + 10}},
        {First, WM_PRINT, {c.x + 10, c.y + 10}},
        {First, WM_PRINTCLIENT, {c.x + 10, c.y + 10}}}},
      {"HiddenPrintsWithoutTheCheck", false, PRF_CLIENT, {{Top, WM_PRINT, {0, 0}}, {Top, WM_PRINTCLIENT, c}}},
      {"HiddenSkippedWithTheCheck", false, PRF_CHECKVISIBLE | PRF_CLIENT | PRF_CHILDREN, {{Top, WM_PRINT, {0, 0}}}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    MakeFamily();
    if (!cs.visible) ShowWindow(top, SW_HIDE);
    const HWND handles[] = {top, first, second};
    std::vector<Seen> seen;
    log.handler = [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
      if (msg == WM_PRINT || msg == WM_PRINTCLIENT || msg == WM_ERASEBKGND || msg == WM_NCPAINT || msg == WM_PAINT) {
        // The origin is copied when the message arrives, because it is shifted back once that part
        // of the print is done.
        seen.push_back({h, msg, FakeGdi::Get().origin});
        EXPECT_EQ(wp, reinterpret_cast<WPARAM>(kDc)) << "the caller's DC is passed on";
        if (msg == WM_PRINTCLIENT) {
          EXPECT_EQ(lp, cs.flags);
        }
      }
      return std::nullopt;
    };
    SendMessageW(top, WM_PRINT, reinterpret_cast<WPARAM>(kDc), cs.flags);
    log.handler = nullptr;
    std::vector<Seen> expected;
    for (const auto& [who, msg, at] : cs.expected) expected.push_back({handles[who], msg, at});
    EXPECT_EQ(seen.size(), expected.size());
    // The loop stops at the shorter list, so a wrong number of messages still reports the first
    // difference without reading past either end.
    for (std::size_t i = 0; i < std::min(seen.size(), expected.size()); ++i) {
      EXPECT_EQ(seen[i].hwnd, expected[i].hwnd) << i;
      EXPECT_EQ(seen[i].msg, expected[i].msg) << i;
      EXPECT_EQ(seen[i].origin, expected[i].origin) << i;
    }
    EXPECT_EQ(FakeGdi::Get().origin, (POINT{0, 0})) << "the DC's origin is put back";
    EXPECT_EQ(PumpPaints(), Seq{}) << "printing leaves the update region alone";
    DestroyWindow(top);
  }
  // The default WM_PRINTCLIENT paints nothing of its own.
  MakeFamily();
  SendMessageW(top, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(kDc), PRF_CLIENT);
  EXPECT_EQ(Paints(), (Seq{{top, WM_PRINTCLIENT}}));
}

TEST_F(Painting, WindowRegionClipsPaintingAndRepaintsWhatItUncovers) {
  const HWND lower = MakeTop(WS_POPUP | WS_VISIBLE, {0, 0, 500, 400});
  const HWND form = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  const int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
  // Clip regions are checked in client coordinates, but a window region is given in window
  // coordinates, so this rectangle serves to convert between them.
  const RECT client{frame, frame + caption, 300 - frame, 200 - frame};  // window coordinates
  const RECT kept{0, 0, 150, 200};                                      // the left half of the window

  // Without redraw nothing is painted, neither the window nor what it no longer covers.
  log.Clear();
  // The window takes over the region it is given, so the handle is made inside the call and never
  // deleted here.
  EXPECT_EQ(SetWindowRgn(form, CreateRectRgnIndirect(&kept), FALSE), 1);
  EXPECT_EQ(PumpPaints(), Seq{});

  // Removes the region without a redraw, so that the next call again cuts a whole window down to
  // its left half.
  SetWindowRgn(form, nullptr, FALSE);
  FakeGdi::Get().lastClip.clear();
  log.Clear();
  EXPECT_EQ(SetWindowRgn(form, CreateRectRgnIndirect(&kept), TRUE), 1);
  const Seq painted = PumpPaints();
  const Seq formPaints = [&] {
    Seq out;
    for (const auto& e : painted)
      if (e.first == form) out.push_back(e);
    return out;
  }();
  EXPECT_EQ(formPaints, (Seq{{form, WM_PAINT}, {form, WM_NCPAINT}, {form, WM_ERASEBKGND}})) << Describe(painted);
  // The kept half is cut to the client area and then moved to client coordinates. With a frame of
  // 4 and a caption of 20, {4, 24, 150, 196} becomes {0, 0, 146, 172}.
  Region formClip = RegionOf({client}).Intersected(RegionOf({kept}));
  formClip.Offset(-client.left, -client.top);
  ASSERT_TRUE(ClipOf(form));
  EXPECT_TRUE(*ClipOf(form) == formClip);
  ASSERT_TRUE(ClipOf(lower)) << "the part cut away shows the window below";
  // The kept half ends at window x = 150, which is x = 250 on the screen. The lower window is a
  // popup at (0, 0), so its client coordinates equal those of the screen.
  EXPECT_TRUE(*ClipOf(lower) == RegionOf({{250, 100, 400, 300}})) << "and only that part";

  // Later invalidations stay inside the region too.
  FakeGdi::Get().lastClip.clear();
  InvalidateRect(form, nullptr, TRUE);
  EXPECT_EQ(PumpPaints(), (Seq{{form, WM_PAINT}, {form, WM_ERASEBKGND}}));
  ASSERT_TRUE(ClipOf(form));
  EXPECT_TRUE(*ClipOf(form) == formClip);
}

TEST_F(Painting, FramePaintNamesTheFramesUpdateRegionOnScreen) {
  const int frame = GetSystemMetrics(SM_CXFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
  const RECT client{100 + frame, 100 + frame + caption, 400 - frame, 300 - frame};  // screen
  // Returns the act of a case. The inner function holds the rectangle by value, because the
  // parameter is gone by the time the case runs.
  auto coverGoes = [](RECT cover) {
    return [cover](HWND) {
      const HWND h = CreateWindowExW(0, u"Recorder", u"", WS_POPUP, cover.left, cover.top, cover.right - cover.left,
                                     cover.bottom - cover.top, nullptr, nullptr, nullptr, nullptr);
      SetWindowPos(h, HWND_TOP, cover.left, cover.top, cover.right - cover.left, cover.bottom - cover.top,
                   SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
      MSG m;
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
      // The pump before this paints the cover and empties the queue, so the destruction that
      // follows is the only source of new paints.
      MessageLog::Instance().Clear();
      DestroyWindow(h);
    };
  };
  auto frameStrip = [](HWND h, RECT r) {  // r in client coordinates
    RedrawWindow(h, &r, nullptr, RDW_INVALIDATE | RDW_FRAME);
  };
  struct Case {
    const char* name;
    std::function<void(HWND)> act;
    std::optional<Region> expected;  // screen; nullopt: wParam 1, the whole frame
  };
  // Expected regions are in screen coordinates. With a frame of 4 and a caption of 20 the client
  // area starts at (104, 124), and the strip {0, -5, 10, -1} becomes {104, 119, 114, 123}. The
  // cover {50, 50, 200, 200} meets the window in {100, 100, 200, 200}, from which the client part
  // is taken out because it belongs to WM_PAINT.
  const Case cases[] = {
      {"WholeFrame", [](HWND h) { RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME); }, std::nullopt},
      {"FrameChanged",
       [](HWND h) {
         SetWindowPos(h, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
       },
       std::nullopt},
      {"CaptionStrip",
       [&](HWND h) {
         frameStrip(h, {0, -5, 10, -1});
       },
       RegionOf({{client.left, client.top - 5, client.left + 10, client.top - 1}})},
      {"OnlyWhatIsNewSinceTheLastFramePaint",
       [&](HWND h) {
         frameStrip(h, {0, -5, 10, -1});
         MSG m;
         while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
         MessageLog::Instance().Clear();
         frameStrip(h, {50, -5, 60, -1});
       },
       RegionOf({{client.left + 50, client.top - 5, client.left + 60, client.top - 1}})},
      {"CaptionCoverGoes", coverGoes({150, 100, 250, 110}), RegionOf({{150, 100, 250, 110}})},
      {"CoverOverFrameAndClient", coverGoes({50, 50, 200, 200}),
       RegionOf({{100, 100, 200, 200}}).Subtracted(RegionOf({client}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND hwnd = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    Pump();
    std::vector<std::optional<Region>> named;
    HRGN handed = nullptr;
    log.handler = [&](HWND h, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (h != hwnd || msg != WM_NCPAINT) return std::nullopt;
      // A wParam of 1 stands for the whole frame and is not a handle, so it is turned into null
      // before the lookup.
      handed = wp == 1 ? nullptr : reinterpret_cast<HRGN>(wp);
      const Region* r = FindRegion(handed);
      EXPECT_TRUE(wp == 1 || r) << "a live region";
      // The region is copied during the message, since its handle is no longer valid afterwards.
      named.push_back(r ? std::optional<Region>(*r) : std::nullopt);
      return std::nullopt;
    };
    c.act(hwnd);
    // Some acts pump messages themselves and may record frame paints on the way. Only the one that
    // comes from the pump below is compared.
    named.clear();
    Pump();
    // Taken off before the ASSERT, which leaves the test at once on failure, while the handler
    // still refers to locals of this round.
    log.handler = nullptr;
    ASSERT_EQ(named.size(), 1u) << Describe(Paints());
    EXPECT_EQ(named[0].has_value(), c.expected.has_value());
    if (named[0] && c.expected) {
      EXPECT_TRUE(*named[0] == *c.expected) << "bounds " << named[0]->Bounds().left << "," << named[0]->Bounds().top;
    }
    if (handed) {
      // The handle was only lent for the length of the message: looking it up afterwards finds
      // nothing.
      EXPECT_FALSE(FindRegion(handed)) << "the system's region goes after the message";
    }
    DestroyWindow(hwnd);
  }
}

}  // namespace
}  // namespace win::test
