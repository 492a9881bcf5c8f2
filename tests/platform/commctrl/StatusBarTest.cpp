/*
 * Tests the msctls_statusbar32 control: where it places itself in its parent, how it divides into
 * parts with texts, its simple mode and its size grip. Each test creates a bar with MakeBar, whose
 * stored handle the other helpers use, and those that need several parts call SetParts before
 * setting texts. Positions are compared relative to the parent, while hit tests and the grip drag
 * use screen coordinates.
 */
#include <string>

#include "platform/commctrl/StatusBar.h"
#include "tests/platform/commctrl/CommonControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

class StatusBarTest : public CommonControlTest {
 protected:
  // The small default rectangle does not matter, because a bar without placing styles puts itself
  // along the parent's bottom edge.
  HWND MakeBar(DWORD style = 0, RECT r = {0, 0, 10, 10}) { return bar = Make(u"msctls_statusbar32", u"", style, r, 9); }
  // GetWindowRect answers in screen coordinates; taking off kOrigin makes them relative to the
  // parent.
  RECT PlaceInParent() const {
    RECT r;
    GetWindowRect(bar, &r);
    return {r.left - kOrigin.x, r.top - kOrigin.y, r.right - kOrigin.x, r.bottom - kOrigin.y};
  }
  // Each number is the right edge of a part, not its width, and -1 lets the last part run to the
  // end of the bar.
  void SetParts(std::vector<int> rights) {
    ASSERT_TRUE(SendMessageW(bar, SB_SETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data())));
  }
  HWND bar = nullptr;
};

TEST_F(StatusBarTest, SitsAlongTheParentsBottomAndFollowsIt) {
  MakeBar();
  const RECT placed = PlaceInParent();
  const int height = placed.bottom - placed.top;
  EXPECT_GT(height, 15);
  EXPECT_EQ(placed.bottom, 300);
  EXPECT_EQ(placed.left, 0);
  EXPECT_EQ(placed.right, 400);

  SetWindowPos(parent, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  SendMessageW(bar, WM_SIZE, 0, 0);  // as a parent passes its own size on
  // The message carried no size, so the bar must have read the parent's new 300 by 200 for itself.
  EXPECT_EQ(PlaceInParent().bottom, 200);
  EXPECT_EQ(PlaceInParent().right, 300);
  EXPECT_EQ(PlaceInParent().bottom - PlaceInParent().top, height);
}

TEST_F(StatusBarTest, PlacingStylesKeepTheCallersRectangle) {
  // CCS_NOPARENTALIGN keeps the position and CCS_NORESIZE keeps the size; together they leave all
  // four edges alone.
  MakeBar(CCS_NOPARENTALIGN | CCS_NORESIZE, {5, 6, 105, 26});
  const RECT placed = PlaceInParent();
  EXPECT_EQ(placed.left, 5);
  EXPECT_EQ(placed.top, 6);
  EXPECT_EQ(placed.right, 105);
  EXPECT_EQ(placed.bottom, 26);
}

TEST_F(StatusBarTest, PartsAndTheirRectangles) {
  MakeBar();
  SetParts({100, 200, -1});
  int rights[4] = {0, 0, 0, 0};
  // The 2 limits how many edges are written, while the result still counts all three parts.
  EXPECT_EQ(SendMessageW(bar, SB_GETPARTS, 2, reinterpret_cast<LPARAM>(rights)), 3) << "the count, whatever fits";
  EXPECT_EQ(rights[0], 100);
  EXPECT_EQ(rights[1], 200);
  EXPECT_EQ(rights[2], 0) << "nothing past the caller's count";
  int borders[3];
  ASSERT_TRUE(SendMessageW(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders)));
  RECT client;
  GetClientRect(bar, &client);
  struct Case {
    int index;
    RECT expected;
  };
  // A part begins one gap, borders[2], after the edge of the one before, so part 1 runs from 100
  // plus the gap to 200. The first part has no gap, and the last ends at the client edge because
  // its right was given as -1.
  const Case cases[] = {
      {0, {0, borders[1], 100, client.bottom}},
      {1, {100 + borders[2], borders[1], 200, client.bottom}},
      {2, {200 + borders[2], borders[1], client.right, client.bottom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    RECT r{};
    ASSERT_TRUE(SendMessageW(bar, SB_GETRECT, c.index, reinterpret_cast<LPARAM>(&r)));
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
  }
  RECT none;
  EXPECT_FALSE(SendMessageW(bar, SB_GETRECT, 3, reinterpret_cast<LPARAM>(&none)));
  EXPECT_FALSE(SendMessageW(bar, SB_SETPARTS, 0, reinterpret_cast<LPARAM>(rights))) << "no parts at all is refused";
  // The refused call left the three parts in place. With no buffer, the message only returns the
  // count.
  EXPECT_EQ(SendMessageW(bar, SB_GETPARTS, 0, 0), 3);
}

TEST_F(StatusBarTest, TextsKeepTheirPartAndKind) {
  MakeBar();
  SetParts({100, -1});
  // The low byte names the part and the bits above it say how it is drawn, so both travel in one
  // value.
  EXPECT_TRUE(SendMessageW(bar, SB_SETTEXTW, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>(u"Caf\u00e9")));
  EXPECT_TRUE(SendMessageW(bar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Ready")));
  EXPECT_FALSE(SendMessageW(bar, SB_SETTEXTW, 2, reinterpret_cast<LPARAM>(u"lost"))) << "no such part";

  // The reply has the same two pieces, with the length in the low word and the drawing kind in the
  // high word.
  EXPECT_EQ(SendMessageW(bar, SB_GETTEXTLENGTHW, 1, 0), MAKELONG(4, SBT_POPOUT));
  char16_t wide[16];
  EXPECT_EQ(SendMessageW(bar, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(wide)), MAKELONG(4, SBT_POPOUT));
  EXPECT_EQ(std::u16string(wide), u"Caf\u00e9");
  char narrow[16];
  EXPECT_EQ(SendMessageW(bar, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(narrow)), MAKELONG(4, SBT_POPOUT));
  // The text was set as wide characters and is read back in the ANSI code page, where the accented
  // letter is the single byte e9.
  EXPECT_EQ(std::string(narrow), "Caf\xe9");
  EXPECT_EQ(SendMessageW(bar, WM_GETTEXTLENGTH, 0, 0), 5) << "the window text is part 0";
}

TEST_F(StatusBarTest, SimpleModeHasItsOwnTextAndTellsTheParent) {
  MakeBar();
  SetParts({100, -1});
  SendMessageW(bar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(u"part"));
  EXPECT_EQ(SendMessageW(bar, SB_ISSIMPLE, 0, 0), 0);
  SendMessageW(bar, SB_SIMPLE, TRUE, 0);
  // The second call changes nothing, so it must not notify again.
  SendMessageW(bar, SB_SIMPLE, TRUE, 0);
  EXPECT_EQ(SendMessageW(bar, SB_ISSIMPLE, 0, 0), 1);
  EXPECT_EQ(codes, (std::vector<UINT>{SBN_SIMPLEMODECHANGE})) << "only a real change is told";
  // SB_SIMPLEID addresses the simple text, which is stored apart from the parts: "part" keeps its
  // length of 4 beside the 6 of "simple".
  SendMessageW(bar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(u"simple"));
  EXPECT_EQ(LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 0, 0)), 4) << "part 0 keeps its text";
  EXPECT_EQ(LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, SB_SIMPLEID, 0)), 6);
  RECT r;
  // Part 0 would normally end at 100; in simple mode its rectangle covers the whole width.
  ASSERT_TRUE(SendMessageW(bar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&r)));
  RECT client;
  GetClientRect(bar, &client);
  EXPECT_EQ(r.right, client.right) << "the simple part spans the bar";
}

TEST_F(StatusBarTest, ClicksAndTheSizeGrip) {
  MakeBar(SBARS_SIZEGRIP);
  const RECT placed = PlaceInParent();
  Click({50, placed.top + 5});
  EXPECT_EQ(codes, (std::vector<UINT>{NM_CLICK}));
  // WM_NCHITTEST takes screen coordinates, so the origin is added back. A point far from the grip
  // is ordinary client area even on a bar that has one.
  POINT middle{kOrigin.x + 50, kOrigin.y + placed.top + 5};
  EXPECT_EQ(SendMessageW(bar, WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y)), HTCLIENT);
}

// Dragging the grip sizes the top-level window the bar sits in, and only one that can be sized.
TEST_F(StatusBarTest, TheGripSizesItsResizableTopLevelWindowOnly) {
  for (const bool resizable : {true, false}) {
    SCOPED_TRACE(resizable ? "resizable" : "fixed size");
    // The sizing border is cleared first and then added only for the resizable turn, so the
    // parent's earlier style has no influence.
    SetWindowLongW(parent, GWL_STYLE,
                   (GetWindowLongW(parent, GWL_STYLE) & ~WS_THICKFRAME) | (resizable ? WS_THICKFRAME : 0));
    MakeBar(SBARS_SIZEGRIP);
    RECT before, barBefore;
    GetWindowRect(parent, &before);
    GetWindowRect(bar, &barBefore);
    // Three pixels in from the bottom right corner lies on the grip. These are already screen
    // coordinates, so the drag goes straight through screen and not through the parent-based mouse
    // helpers.
    const POINT grip{barBefore.right - 3, barBefore.bottom - 3};
    // HTBOTTOMRIGHT makes the drag count as one on the window's own sizing corner.
    EXPECT_EQ(SendMessageW(bar, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), resizable ? HTBOTTOMRIGHT : HTCLIENT);
    screen->Press(InputEvent::Button::Left, grip.x, grip.y);
    screen->MoveMouse(grip.x + 30, grip.y + 20);
    screen->Release(InputEvent::Button::Left, grip.x + 30, grip.y + 20);
    Pump();
    RECT after, barAfter;
    GetWindowRect(parent, &after);
    GetWindowRect(bar, &barAfter);
    EXPECT_EQ(after.right - before.right, resizable ? 30 : 0);
    EXPECT_EQ(after.bottom - before.bottom, resizable ? 20 : 0);
    EXPECT_EQ(barAfter.right - barAfter.left, barBefore.right - barBefore.left) << "the bar itself is never sized";
    EXPECT_EQ(barAfter.bottom - barAfter.top, barBefore.bottom - barBefore.top);
    DestroyWindow(bar);
    // The first turn made the parent 30 wider and 20 taller, so its size is restored for the next
    // one.
    SetWindowPos(parent, nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
                 SWP_NOMOVE | SWP_NOZORDER);
  }
}

TEST_F(StatusBarTest, GoldenPicture) {
  // The placing styles hold the bar at exactly the size of the canvas.
  MakeBar(SBARS_SIZEGRIP | CCS_NOPARENTALIGN | CCS_NORESIZE, {0, 0, 260, 22});
  SetParts({90, 170, -1});
  // The three parts show the three looks side by side: the default border, the raised one and
  // none.
  SendMessageW(bar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(u"Ready"));
  SendMessageW(bar, SB_SETTEXTW, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>(u"Raised"));
  SendMessageW(bar, SB_SETTEXTW, 2 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(u"Plain"));
  TestCanvas canvas(260, 22);
  SendMessageW(bar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/status-bar.png"));
}

}  // namespace
}  // namespace win::test
