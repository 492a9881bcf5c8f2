/*
 * Drives the tab control through window messages and simulated input, then checks the answers, the
 * notification codes its parent receives and the printed pixels. MakeTabs stores the new handle in
 * tabs, and the other helpers act on whichever control that field names at the moment, so a test
 * with two controls must save the first handle. Tab rectangles come back in the control's client
 * coordinates while clicks are given in the parent's, and Middle converts between them. The loops
 * over styles and cases build and destroy a control on each pass.
 */
#include <initializer_list>
#include <string>

#include "platform/commctrl/TabControl.h"
#include "platform/commctrl/UpDown.h"
#include "tests/platform/commctrl/CommonControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// Makes a control of 300 x 200, which is where the literal 300 and 200 in the display-area tests
// come from.
constexpr RECT kTabRect{10, 10, 310, 210};

class TabControlTest : public CommonControlTest {
 protected:
  HWND MakeTabs(DWORD style = 0, RECT r = kTabRect) { return tabs = Make(u"SysTabControl32", u"", style, r, 3); }
  // An index past the end appends, so the default of 1000 adds tabs in call order. The text is
  // copied because pszText wants a writable pointer, and the copy outlives the synchronous
  // SendMessageW. The result is the index the tab really got.
  LRESULT Add(const char16_t* text, int at = 1000) {
    std::u16string copyOfText = text;
    TCITEMW item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = copyOfText.data();
    item.lParam = at;
    return SendMessageW(tabs, TCM_INSERTITEMW, at, reinterpret_cast<LPARAM>(&item));
  }
  void AddThree() {
    Add(u"General");
    Add(u"Feeds");
    Add(u"Skin");
  }
  // A refused query is recorded as a test failure, but the test goes on with whatever is in the
  // rectangle, which starts as zeros.
  RECT ItemRect(int i) const {
    RECT r{};
    EXPECT_TRUE(SendMessageW(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  POINT Middle(int i) const {
    const RECT r = ItemRect(i);
    RECT window;
    GetWindowRect(tabs, &window);
    // Subtracting kOrigin turns the screen position into a place in the parent. With the control
    // at 10,10, a tab spanning x 2 to 42 gives 10 + 22 = 32.
    return {window.left - kOrigin.x + (r.left + r.right) / 2, window.top - kOrigin.y + (r.top + r.bottom) / 2};
  }
  int Selected() const { return static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)); }
  // Each window prints its client area into the canvas at its place on the test surface.
  static void PrintInto(TestCanvas& canvas, std::initializer_list<HWND> windows) {
    for (HWND h : windows) {
      RECT r;
      GetWindowRect(h, &r);
      // Moves the control's own 0,0 to its place on the surface: a control at x 124 paints from
      // canvas column 124 on.
      SetViewportOrgEx(canvas.Dc(), r.left - kOrigin.x, r.top - kOrigin.y, nullptr);
      SendMessageW(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    }
    // Without this reset, later drawing into the canvas would stay shifted by the last window's
    // position.
    SetViewportOrgEx(canvas.Dc(), 0, 0, nullptr);
  }
  std::u16string Text(int i) const {
    char16_t text[32] = {};
    TCITEMW item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 32;
    SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
    return text;
  }
  HWND tabs = nullptr;
};

TEST_F(TabControlTest, InsertingKeepsTheSelectedTab) {
  MakeTabs();
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(Add(u"Feeds"), 0);
  EXPECT_EQ(Selected(), 0) << "the first tab comes selected";
  // Inserting in front of Feeds pushes it from index 0 to 1, and the selection index has to follow
  // the tab, not the position.
  EXPECT_EQ(Add(u"General", 0), 0);
  EXPECT_EQ(Selected(), 1) << "still on Feeds";
  EXPECT_EQ(Add(u"Skin", 99), 2) << "an index past the end appends";
  EXPECT_EQ(Text(0), u"General");
  EXPECT_EQ(Text(2), u"Skin");
  char narrow[8];
  TCITEMA item;
  item.mask = TCIF_TEXT;
  item.pszText = narrow;
  // The limit counts the terminator, so 4 leaves room for three characters of "Feeds".
  item.cchTextMax = 4;
  EXPECT_TRUE(SendMessageW(tabs, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(std::string(narrow), "Fee");
  EXPECT_FALSE(SendMessageW(tabs, TCM_GETITEMA, 3, reinterpret_cast<LPARAM>(&item)));

  EXPECT_TRUE(SendMessageW(tabs, TCM_DELETEITEM, 0, 0));
  EXPECT_EQ(Selected(), 0) << "Feeds moved down one";
  // Feeds is now at index 0 and selected. Skin is still there afterwards, yet no neighbour
  // inherits the selection.
  EXPECT_TRUE(SendMessageW(tabs, TCM_DELETEITEM, 0, 0));
  EXPECT_EQ(Selected(), -1) << "the selected tab went";
  EXPECT_FALSE(SendMessageW(tabs, TCM_DELETEITEM, 5, 0));
}

TEST_F(TabControlTest, SetCurSelIsSilent) {
  MakeTabs();
  AddThree();
  // The answer is the previously selected index: 0, because the first tab added was selected.
  // Index 7 does not exist, so it answers -1 and leaves tab 2 selected.
  EXPECT_EQ(SendMessageW(tabs, TCM_SETCURSEL, 2, 0), 0);
  EXPECT_EQ(SendMessageW(tabs, TCM_SETCURSEL, 7, 0), -1);
  EXPECT_EQ(Selected(), 2);
  // The codes are not cleared after AddThree, so this also covers the inserts.
  EXPECT_TRUE(codes.empty());
}

TEST_F(TabControlTest, MouseAndKeyboardSequences) {
  struct Case {
    const char* name;
    bool refuse;
    std::function<void()> act;
    std::vector<UINT> expected;
    int selectedAfter;
  };
  // The lambdas read tabs and the tab rectangles only when they run, so one table serves the fresh
  // control of each pass. SELCHANGING comes first and can be refused; SELCHANGE follows only if it
  // was not, and NM_CLICK ends the mouse sequences either way.
  const Case cases[] = {
      {"click another tab", false, [&] { Click(Middle(2)); }, {TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK}, 2},
      {"the parent refuses", true, [&] { Click(Middle(2)); }, {TCN_SELCHANGING, NM_CLICK}, 0},
      {"click the selected tab", false, [&] { Click(Middle(0)); }, {NM_CLICK}, 0},
      {"click the body",
       false,
       [&] {
         // In the parent's coordinates, which is 140,140 inside the control and so in the body,
         // away from the tabs.
         Click({150, 150});
       },
       {NM_CLICK},
       0},
      {"arrow right",
       false,
       [&] {
         SetFocus(tabs);
         screen->KeyDown(VK_RIGHT);
         Pump();
       },
       {TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE},
       1},
      {"arrow left at the first tab",
       false,
       [&] {
         SetFocus(tabs);
         screen->KeyDown(VK_LEFT);
         Pump();
       },
       {TCN_KEYDOWN},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeTabs();
    AddThree();
    // Drops anything recorded during setup, so that only the action's own codes are compared.
    codes.clear();
    if (c.refuse) answers[TCN_SELCHANGING] = 1;
    c.act();
    EXPECT_EQ(codes, c.expected);
    EXPECT_EQ(Selected(), c.selectedAfter);
    // A refusal left in place would also apply to the cases after it.
    answers.clear();
    DestroyWindow(tabs);
  }
}

TEST_F(TabControlTest, TabsLineUpAndTheDisplayAreaLiesBesideThem) {
  for (const DWORD style : {TCS_TABS, TCS_BOTTOM}) {
    SCOPED_TRACE(style);
    MakeTabs(style);
    AddThree();
    const RECT first = ItemRect(0), second = ItemRect(1);
    EXPECT_EQ(first.right, second.left);
    EXPECT_EQ(first.top, second.top);
    EXPECT_GT(first.bottom - first.top, 12);
    RECT display{0, 0, 300, 200};
    // FALSE turns a window rectangle into the display area inside it. TRUE below is the inverse
    // and must lead back to exactly 0, 0, 300, 200.
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    if (style == TCS_BOTTOM)
      EXPECT_LE(display.bottom, first.top);
    else
      EXPECT_GE(display.top, first.bottom);
    EXPECT_GT(display.left, 0);
    RECT back = display;
    SendMessageW(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 0);
    EXPECT_EQ(back.right, 300);
    EXPECT_EQ(back.bottom, 200);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0), 1);
    DestroyWindow(tabs);
  }
}

TEST_F(TabControlTest, SideStripsStackTheTabsDownwardsBesideTheBody) {
  for (const DWORD style : {TCS_VERTICAL, TCS_VERTICAL | TCS_RIGHT}) {
    SCOPED_TRACE(style);
    const bool right = style & TCS_RIGHT;
    MakeTabs(style);
    AddThree();
    const RECT first = ItemRect(0), second = ItemRect(1);
    EXPECT_EQ(first.bottom, second.top) << "one below the other";
    EXPECT_EQ(first.left, second.left);
    EXPECT_GT(first.bottom - first.top, first.right - first.left) << "longer than thick, like the caption";
    // The strip keeps 2 pixels from its outer edge: a left strip starts at x 2, a right one ends
    // at 298 of 300.
    if (right)
      EXPECT_EQ(first.right, 300 - 2);
    else
      EXPECT_EQ(first.left, 2);
    RECT display{0, 0, 300, 200};
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    if (right)
      EXPECT_LE(display.right, first.left);
    else
      EXPECT_GE(display.left, first.right);
    EXPECT_LT(display.top, first.bottom) << "the body runs the whole height";
    // For a side strip the row count is the number of columns.
    EXPECT_EQ(SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0), 1);
    // The scroll arrows of a horizontal strip are a child window, so no child means no arrows.
    EXPECT_EQ(GetWindow(tabs, GW_CHILD), nullptr) << "a side strip wraps instead of scrolling";
    DestroyWindow(tabs);
  }
}

TEST_F(TabControlTest, SideStripWrapsIntoColumnsAtTheWindowHeight) {
  // Only 80 pixels high, so four stacked tabs cannot share one column.
  MakeTabs(TCS_VERTICAL, {10, 10, 210, 90});
  for (const char16_t* t : {u"General", u"Feeds", u"Skin", u"Timers"}) Add(t);
  const int columns = static_cast<int>(SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0));
  ASSERT_GT(columns, 1);
  const int thickness = ItemRect(0).right - ItemRect(0).left;
  RECT display{0, 0, 200, 80};
  SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  EXPECT_GE(display.left, columns * thickness);
  EXPECT_EQ(ItemRect(0).right, ItemRect(0).left + thickness);
  int nearest = 0;
  // On a left strip the body lies to the right, so the column with the largest right edge is the
  // one touching it.
  for (int i = 0; i < 4; ++i) nearest = std::max(nearest, static_cast<int>(ItemRect(i).right));
  EXPECT_EQ(ItemRect(0).right, nearest) << "the selection's column lies next to the body";
}

TEST_F(TabControlTest, MultiLineRowsPutTheSelectionNextToTheBody) {
  MakeTabs(TCS_MULTILINE, {10, 10, 130, 210});
  for (const char16_t* t : {u"General", u"Feeds", u"Skin", u"Timers", u"Status", u"About"}) Add(t);
  const int rows = static_cast<int>(SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0));
  ASSERT_GT(rows, 1);
  SendMessageW(tabs, TCM_SETCURSEL, 0, 0);
  RECT display{0, 0, 120, 200};
  SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  EXPECT_GE(display.top, rows * (ItemRect(0).bottom - ItemRect(0).top));
  // Measured with tab 0 selected and reused after the selection moves: rows trade places, but the
  // strip's lower edge stays where it was.
  int lowest = 0;
  for (int i = 0; i < 6; ++i) lowest = std::max(lowest, static_cast<int>(ItemRect(i).bottom));
  EXPECT_EQ(ItemRect(0).bottom, lowest);
  SendMessageW(tabs, TCM_SETCURSEL, 5, 0);
  EXPECT_EQ(ItemRect(5).bottom, lowest) << "the row of the new selection moved down";
  EXPECT_LT(ItemRect(0).bottom, lowest);
}

TEST_F(TabControlTest, OverflowingStripScrollsWithArrows) {
  MakeTabs(0, {10, 10, 130, 110});
  for (const char16_t* t : {u"General", u"Feeds", u"Skin", u"Timers"}) Add(t);
  const HWND arrows = GetWindow(tabs, GW_CHILD);
  ASSERT_NE(arrows, nullptr);
  char16_t name[32];
  GetClassNameW(arrows, name, 32);
  EXPECT_EQ(std::u16string(name), u"msctls_updown32");
  const int left = ItemRect(0).left;
  RECT r;
  GetWindowRect(arrows, &r);
  // Three pixels in from the right edge lands on the right-hand arrow of the pair.
  Click({r.right - kOrigin.x - 3, (r.top + r.bottom) / 2 - kOrigin.y});
  EXPECT_EQ(ItemRect(1).left, left) << "the strip moved one tab to the left";
  EXPECT_LT(ItemRect(0).right, left + 1);

  SetWindowPos(tabs, nullptr, 0, 0, 380, 100, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(GetWindow(tabs, GW_CHILD), nullptr) << "the arrows go once everything fits";
  // Back at its first position, so widening the window also undid the scrolling.
  EXPECT_EQ(ItemRect(0).left, left);
}

TEST_F(TabControlTest, SideStripsGoldenPicture) {
  MakeTabs(TCS_VERTICAL, {0, 0, 120, 110});
  AddThree();
  SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
  // MakeTabs is about to overwrite tabs, and both controls must still exist when they are printed.
  const HWND left = tabs;
  // Starts at x 124, which leaves a 4 pixel gap after the first control and makes the pair 244
  // wide, like the canvas.
  MakeTabs(TCS_VERTICAL | TCS_RIGHT, {124, 0, 244, 110});
  AddThree();
  TestCanvas canvas(244, 110);
  PrintInto(canvas, {left, tabs});
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/tab-control-sides.png"));
}

TEST_F(TabControlTest, GoldenPicture) {
  MakeTabs(0, {0, 0, 200, 70});
  AddThree();
  SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
  // The same two-control scheme, stacked this time: rows 0 to 70 and 74 to 144 on a canvas 144
  // high.
  const HWND lower = tabs;
  MakeTabs(TCS_BOTTOM, {0, 74, 200, 144});
  AddThree();
  TestCanvas canvas(200, 144);
  PrintInto(canvas, {lower, tabs});
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/tab-control.png"));
}

}  // namespace
}  // namespace win::test
