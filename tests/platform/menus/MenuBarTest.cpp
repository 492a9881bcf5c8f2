#include "platform/display/InputEvent.h"
#include "platform/menus/MenuBar.h"
#include "tests/platform/menus/MenuTest.h"

namespace win::test {
namespace {

TEST_F(MenuTest, SetMenuGivesTheWindowABarRowAndItsItemsAPlace) {
  RECT before;
  GetClientRect(owner, &before);
  const HMENU bar = CreateMenu();
  const HMENU file = CreatePopupMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), u"&File");
  AppendMenuW(bar, MF_STRING, 2, u"&Help");
  ASSERT_TRUE(SetMenu(owner, bar));
  EXPECT_EQ(GetMenu(owner), bar);
  RECT after;
  GetClientRect(owner, &after);
  EXPECT_EQ(after.bottom, before.bottom - GetSystemMetrics(SM_CYMENU)) << "the bar takes one row off the client area";

  RECT window, client, first, second;
  GetWindowRect(owner, &window);
  GetClientRect(owner, &client);
  POINT clientTop{0, 0};
  ClientToScreen(owner, &clientTop);
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &first));
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &second));
  EXPECT_EQ(first.left, window.left + GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(first.bottom + 1, clientTop.y) << "the bar's row and its line sit right above the client area";
  EXPECT_EQ(first.bottom - first.top, GetSystemMetrics(SM_CYMENU) - 1);
  EXPECT_EQ(second.left, first.right);
  EXPECT_GT(first.right, first.left);
  EXPECT_FALSE(GetMenuItemRect(owner, bar, 2, &first));
  EXPECT_FALSE(GetMenuItemRect(owner, file, 0, &first)) << "neither the bar nor shown";
  EXPECT_TRUE(DrawMenuBar(owner));

  const HWND child = MakeChild(owner, {0, 0, 20, 20});
  EXPECT_FALSE(SetMenu(child, bar)) << "children have no menu bar";
  const HMENU dead = CreateMenu();
  DestroyMenu(dead);
  EXPECT_FALSE(SetMenu(owner, dead));
  EXPECT_EQ(GetMenu(owner), bar);
  EXPECT_TRUE(SetMenu(owner, nullptr));
  GetClientRect(owner, &after);
  EXPECT_EQ(after.bottom, before.bottom);
  EXPECT_TRUE(IsMenu(bar)) << "taking the bar away does not destroy it";
  DestroyMenu(bar);
}

// Owner-drawn bar items 80 + 12 pixels wide in a sizeable window (frame 4): an item that would pass
// the bar's right end starts the next row, one that is wider than the bar stays alone in its row, and
// the client area starts below the last row and the bar's line.
TEST_F(MenuTest, TheBarTakesAsManyRowsAsItsItemsNeedAtTheWindowsWidth) {
  struct Case {
    int items, windowWidth, rows;
  };
  const Case cases[] = {{3, 300, 1}, {3, 284, 1}, {3, 283, 2}, {3, 150, 3}, {1, 50, 1}, {0, 150, 1}, {5, 300, 2}};
  const int row = GetSystemMetrics(SM_CYMENU) - 1, frame = GetSystemMetrics(SM_CYFRAME);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items, " << c.windowWidth << " wide");
    const HMENU bar = CreateMenu();
    for (int i = 0; i < c.items; ++i) AppendMenuW(bar, MF_OWNERDRAW, static_cast<UINT_PTR>(10 + i), nullptr);
    SetWindowPos(owner, nullptr, 0, 0, c.windowWidth, 200, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_TRUE(SetMenu(owner, bar));
    POINT clientTop{0, 0};
    ClientToScreen(owner, &clientTop);
    RECT window;
    GetWindowRect(owner, &window);
    EXPECT_EQ(clientTop.y - window.top, frame + GetSystemMetrics(SM_CYCAPTION) + c.rows * row + 1);
    const std::vector<RECT> items = menus::LayoutMenuBar(owner);
    ASSERT_EQ(items.size(), static_cast<std::size_t>(c.items));
    for (const RECT& r : items) EXPECT_EQ(r.right - r.left, static_cast<LONG>(ownerDrawWidth) + 12);
    if (!items.empty()) {
      EXPECT_EQ(items.back().top, frame + GetSystemMetrics(SM_CYCAPTION) + (c.rows - 1) * row);
      EXPECT_EQ(items.front().left, frame);
    }
    // The last row answers as the bar, the row below it no more.
    const int lastRowY = window.top + frame + GetSystemMetrics(SM_CYCAPTION) + (c.rows - 1) * row + row / 2;
    EXPECT_EQ(SendMessageW(owner, WM_NCHITTEST, 0, MAKELPARAM(window.left + 20, lastRowY)), HTMENU);
    EXPECT_EQ(SendMessageW(owner, WM_NCHITTEST, 0, MAKELPARAM(window.left + 20, lastRowY + row)), HTCLIENT);
    SetMenu(owner, nullptr);
    DestroyMenu(bar);
  }
}

// The mouse over an owner-drawn bar item makes it hot (drawn again on the window with ODS_HOTLIGHT),
// moving on makes the next one hot and the last one plain, and leaving the bar for the client area
// leaves none hot. A press opens the item's popup: it is drawn selected while the popup is open, and
// plain again once it has closed.
TEST_F(MenuTest, BarItemsTurnHotUnderTheMouseAndSelectedWhileTheirPopupIsOpen) {
  const HMENU bar = CreateMenu(), file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 30, u"Open");
  AppendMenuW(bar, MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(file), nullptr);
  AppendMenuW(bar, MF_OWNERDRAW, 21, nullptr);
  AppendMenuW(bar, MF_OWNERDRAW | MF_GRAYED, 22, nullptr);
  ASSERT_TRUE(SetMenu(owner, bar));
  Pump();
  RECT first, second, third;
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &first));
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &second));
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 2, &third));
  const auto centre = [](const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  // The states the items were drawn in since the last look, by id.
  const auto drawnStates = [&] {
    std::vector<std::pair<UINT, UINT>> states;
    for (const DrawnItem& d : drawn) {
      EXPECT_EQ(d.dcWindow, owner) << "bar items are drawn on the window";
      EXPECT_EQ(d.menu, bar);
      states.push_back({d.id, d.state & (ODS_HOTLIGHT | ODS_SELECTED)});
    }
    drawn.clear();
    return states;
  };
  using States = std::vector<std::pair<UINT, UINT>>;
  drawn.clear();

  const POINT p2 = centre(second), p1 = centre(first);
  screen->MoveMouse(p2.x, p2.y);
  Pump();
  EXPECT_EQ(drawnStates(), (States{{21, ODS_HOTLIGHT}}));
  screen->MoveMouse(p2.x + 1, p2.y);
  Pump();
  EXPECT_EQ(drawnStates(), States{}) << "the same item is not drawn again";
  screen->MoveMouse(p1.x, p1.y);
  Pump();
  const UINT fileId = static_cast<UINT>(reinterpret_cast<UINT_PTR>(file));
  EXPECT_EQ(drawnStates(), (States{{21, 0}, {fileId, ODS_HOTLIGHT}}));
  const POINT p3 = centre(third);
  screen->MoveMouse(p3.x, p3.y);
  Pump();
  EXPECT_EQ(drawnStates(), (States{{fileId, 0}})) << "a greyed item does not turn hot";
  screen->MoveMouse(p2.x, p2.y);
  Pump();
  drawn.clear();
  screen->MoveMouse(p2.x, first.bottom + 30);
  Pump();
  EXPECT_EQ(drawnStates(), (States{{21, 0}})) << "leaving the bar leaves no item hot";

  States whileOpen;
  script.push_back([&] { whileOpen = drawnStates(); });
  screen->MoveMouse(p1.x, p1.y);
  Pump();
  drawn.clear();
  screen->Press(InputEvent::Button::Left, p1.x, p1.y);
  screen->Release(InputEvent::Button::Left, p1.x, p1.y);
  Pump();
  EXPECT_EQ(whileOpen, (States{{fileId, ODS_SELECTED}}));
  const States after = drawnStates();
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front(), (std::pair<UINT, UINT>{fileId, 0})) << "plain again once its popup closed";
  for (const auto& drawnAfter : after) EXPECT_EQ(drawnAfter.second, 0u);
  SetMenu(owner, nullptr);
  DestroyMenu(bar);
}

// Owner-drawn bar items are measured once per layout: moving the mouse back and forth over the bar
// asks the owner for no sizes, a change to the menu has each item measured once more, and so does
// DrawMenuBar, through which a window whose items' sizes changed (a new look) has its bar laid out anew.
TEST_F(MenuTest, OwnerDrawnBarItemsAreMeasuredOncePerLayoutNotOnEveryMouseMove) {
  const HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_OWNERDRAW, 21, nullptr);
  AppendMenuW(bar, MF_OWNERDRAW, 22, nullptr);
  ASSERT_TRUE(SetMenu(owner, bar));
  Pump();
  EXPECT_EQ(measured, (std::vector<UINT>{21, 22}));
  const auto sweepTheBar = [&] {
    measured.clear();
    RECT first, last;
    ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &first));
    ASSERT_TRUE(GetMenuItemRect(owner, bar, static_cast<UINT>(GetMenuItemCount(bar) - 1), &last));
    const int y = (first.top + first.bottom) / 2;
    for (int pass = 0; pass < 2; ++pass)
      for (int x = first.left; x < last.right; x += 9) {
        screen->MoveMouse(pass == 0 ? x : first.left + last.right - 1 - x, y);
        Pump();
      }
    screen->MoveMouse(first.left, first.bottom + 30);
    Pump();
  };
  const auto firstWidth = [&] {
    RECT r{};
    EXPECT_TRUE(GetMenuItemRect(owner, bar, 0, &r));
    return r.right - r.left;
  };

  sweepTheBar();
  EXPECT_EQ(measured, std::vector<UINT>{}) << "the sizes are kept over mouse moves";

  ownerDrawWidth = 50;
  AppendMenuW(bar, MF_OWNERDRAW, 23, nullptr);
  sweepTheBar();
  EXPECT_EQ(measured, (std::vector<UINT>{21, 22, 23})) << "a changed menu is measured once";
  EXPECT_EQ(firstWidth(), 50 + 12);

  ownerDrawWidth = 60;
  sweepTheBar();
  EXPECT_EQ(measured, std::vector<UINT>{}) << "the owner is not asked while nothing changed";
  EXPECT_EQ(firstWidth(), 50 + 12);
  measured.clear();
  DrawMenuBar(owner);
  Pump();
  EXPECT_EQ(measured, (std::vector<UINT>{21, 22, 23}));
  EXPECT_EQ(firstWidth(), 60 + 12);
  SetMenu(owner, nullptr);
  DestroyMenu(bar);
}

// The keyboard cues of owner-drawn bar items, through real keys: drawn without their underlines
// (ODS_NOACCEL) until Alt goes down, with them while it is held and without again when it comes up;
// a menu entered with Alt and a letter keeps them while it is open, whatever Alt does meanwhile.
TEST_F(MenuTest, OwnerDrawnBarItemsShowTheirUnderlinesWithTheKeyboardCues) {
  const HMENU bar = CreateMenu(), file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 30, u"Open");
  MENUITEMINFOW info;
  info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU | MIIM_ID;
  info.fType = MFT_OWNERDRAW;
  std::u16string caption = u"&File";
  info.dwTypeData = caption.data();
  info.hSubMenu = file;
  info.wID = 20;
  ASSERT_TRUE(InsertMenuItemW(bar, 0, TRUE, &info));
  AppendMenuW(bar, MF_OWNERDRAW, 21, nullptr);
  ASSERT_TRUE(SetMenu(owner, bar));
  Pump();
  using Cues = std::vector<std::pair<UINT, bool>>;  // id, drawn without underlines
  const auto drawnCues = [&] {
    Cues out;
    for (const DrawnItem& d : drawn) out.push_back({d.id, (d.state & ODS_NOACCEL) != 0});
    drawn.clear();
    return out;
  };
  drawn.clear();

  screen->KeyDown(VK_MENU);
  Pump();
  EXPECT_EQ(drawnCues(), (Cues{{20, false}, {21, false}})) << "Alt down shows the underlines";
  screen->KeyUp(VK_MENU);
  Pump();
  EXPECT_EQ(drawnCues(), (Cues{{20, true}, {21, true}})) << "Alt up hides them again";

  Cues whileOpen, afterAltUp;
  script.push_back([&] {
    whileOpen = drawnCues();
    screen->KeyUp(VK_MENU);
  });
  script.push_back([&] {
    afterAltUp = drawnCues();
    screen->KeyDown(VK_ESCAPE);
  });
  screen->KeyDown(VK_MENU);
  screen->KeyDown('F', u'f');
  Pump();
  ASSERT_TRUE(script.empty()) << "Alt+F opened the menu";
  ASSERT_FALSE(whileOpen.empty());
  for (const auto& [id, hidden] : whileOpen) EXPECT_FALSE(hidden) << id;
  for (const auto& [id, hidden] : afterAltUp) EXPECT_FALSE(hidden) << id;
  const Cues after = drawnCues();
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(Cues(after.end() - 2, after.end()), (Cues{{20, true}, {21, true}})) << "hidden once the menu closed";
  SetMenu(owner, nullptr);
  DestroyMenu(bar);
}

}  // namespace
}  // namespace win::test
