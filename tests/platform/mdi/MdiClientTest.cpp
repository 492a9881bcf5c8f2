/*
 * Drives an MDI frame, its client window and its documents through window messages and simulated
 * input, then checks what a program could observe. The fixture builds the menus, the frame and the
 * client in that order, since each needs the one before. Both window procedures record a message
 * before handing it to the default procedure, so the log shows the order in which windows were
 * told of a change. The tests clear that log just before the step they look at and compare it, the
 * menus, the bar's picture items or the children's places with expected values. The arranging
 * functions are also tested alone, on a plain rectangle without windows.
 */
#include <algorithm>
#include <string>

#include "platform/controls/ScrollInfo.h"
#include "platform/mdi/MdiArrange.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuObject.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

using Seq = std::vector<std::pair<HWND, UINT>>;
// Children are numbered from here, 100 for the first and 101 for the second, and the same number
// is the command of the child's entry in the Window menu.
constexpr UINT kFirstChildId = 100;

// The frame's procedure is a plain function and cannot see the fixture, so the client is shared
// here. It is null while the frame is being created, because the client is made later as the
// frame's child.
HWND g_client = nullptr;

LRESULT FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Logged before the default handling: messages sent from within that handling therefore come
  // later in the log than the one that caused them.
  MessageLog::Instance().Add({hwnd, msg, wp, lp});
  // The default frame procedure needs the client to pass on commands such as a Window menu entry
  // or a button on the bar.
  return DefFrameProcW(hwnd, g_client, msg, wp, lp);
}

LRESULT DocumentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  MessageLog::Instance().Add({hwnd, msg, wp, lp});
  return DefMDIChildProcW(hwnd, msg, wp, lp);
}

// A frame with a menu bar ("File", "Window") and its MDI client; documents are made through the
// client as a program makes them.
class Mdi : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The fixture is made anew for each test but the flag lasts for the process, so the two
    // classes are registered once.
    static bool registered = false;
    if (!registered) {
      registered = true;
      WNDCLASSW wc;
      wc.lpfnWndProc = FrameProc;
      wc.lpszClassName = u"TestFrame";
      RegisterClassW(&wc);
      wc.lpfnWndProc = DocumentProc;
      wc.lpszClassName = u"TestDocument";
      RegisterClassW(&wc);
    }
    menu = CreateMenu();
    fileMenu = CreatePopupMenu();
    windowMenu = CreatePopupMenu();
    AppendMenuW(fileMenu, MF_STRING, 1, u"&New");
    AppendMenuW(windowMenu, MF_STRING, 2, u"&Cascade");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(fileMenu), u"&File");
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(windowMenu), u"&Window");
    frame = CreateWindowExW(0, u"TestFrame", u"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 640, 480, nullptr,
                            menu, nullptr, nullptr);
    // Names the menu that gets the list of children and the id of the first child; the client
    // receives it as its creation parameter.
    CLIENTCREATESTRUCT ccs{windowMenu, kFirstChildId};
    RECT r;
    GetClientRect(frame, &r);
    g_client = client =
        CreateWindowExW(WS_EX_CLIENTEDGE, kMdiClientClass, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                        r.right, r.bottom, frame, nullptr, nullptr, &ccs);
    SetActiveWindow(frame);
    log.Ignore(WM_GETICON);
  }
  void TearDown() override {
    WindowTest::TearDown();
    // Cleared last, so a frame message that arrives during the base teardown still goes on with
    // the client's handle.
    g_client = nullptr;
  }

  // The rectangle is not used as four edges: right and bottom are passed on as width and height.
  // {10, 10, 200, 150} makes a child 200 wide whose right edge is at 210.
  HWND NewDocument(const char16_t* title, RECT r = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT},
                   DWORD style = 0) {
    MDICREATESTRUCTW cs;
    cs.szClass = u"TestDocument";
    cs.szTitle = title;
    cs.x = r.left;
    cs.y = r.top;
    cs.cx = r.right;
    cs.cy = r.bottom;
    cs.style = style;
    // SendMessageW returns after the child has been made, so the structure can live on the stack.
    return reinterpret_cast<HWND>(SendMessageW(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&cs)));
  }

  HWND Active(BOOL* maximized = nullptr) {
    return reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximized)));
  }

  // The Window menu's labels after its own item, with a '*' before the checked one.
  std::vector<std::u16string> WindowList() {
    std::vector<std::u16string> labels;
    const menus::Menu* m = menus::FindMenu(windowMenu);
    // Starts at 1 because item 0 is the menu's own "Cascade". With two children, the second
    // active, the result is "-", "&1 One", "*&2 Two".
    for (std::size_t i = 1; i < m->items.size(); ++i) {
      const menus::MenuItem& item = m->items[i];
      labels.push_back(item.IsSeparator() ? u"-" : ((item.state & MFS_CHECKED) ? u"*" : u"") + item.text);
    }
    return labels;
  }

  // The picture items of the frame's bar: (picture, command or child).
  std::vector<std::pair<HBITMAP, ULONG_PTR>> BarPictures() {
    std::vector<std::pair<HBITMAP, ULONG_PTR>> found;
    for (const menus::MenuItem& item : menus::FindMenu(GetMenu(frame))->items)
      if (item.type & MFT_BITMAP) found.emplace_back(item.bitmap, item.subMenu ? item.data : item.id);
    return found;
  }

  // Activation traffic only, in order.
  Seq Activations() const {
    // Entries are not filtered by window, so an activation change of the frame itself would show
    // up here too.
    Seq seq;
    for (const Entry& e : log.Entries())
      if (e.msg == WM_NCACTIVATE || e.msg == WM_MDIACTIVATE || e.msg == WM_CHILDACTIVATE)
        seq.emplace_back(e.hwnd, e.msg);
    return seq;
  }

  RECT InClient(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    // Window rectangles are in screen coordinates; the two corners are mapped together to the
    // client's inner area, the system in which children are placed and the arranging functions
    // count.
    MapWindowPoints(nullptr, client, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  HMENU menu = nullptr, fileMenu = nullptr, windowMenu = nullptr;
  HWND frame = nullptr, client = nullptr;
};

// A client that keeps the child styles it is given makes a child asked for without WS_VISIBLE
// hidden and leaves the active child alone; showing the child later (as a form shows itself once
// it is set up) activates it, with the same traffic as a visible creation.
TEST_F(Mdi, AHiddenChildIsActivatedWhenItIsShownNotWhenItIsMade) {
  SetWindowLongW(client, GWL_STYLE, GetWindowLongW(client, GWL_STYLE) | MDIS_ALLCHILDSTYLES);
  // With MDIS_ALLCHILDSTYLES set the client adds no styles of its own choice, so the first child
  // has to ask for WS_VISIBLE itself.
  const HWND one = NewDocument(u"One", {10, 10, 200, 150}, WS_VISIBLE | WS_CAPTION);
  ASSERT_EQ(Active(), one);
  // Drops the traffic of the first child's creation, which would otherwise make the check for
  // silence fail.
  log.Clear();
  const HWND two = NewDocument(u"Two", {40, 40, 200, 150}, WS_CAPTION);
  ASSERT_TRUE(two);
  EXPECT_FALSE(IsWindowVisible(two));
  EXPECT_EQ(Active(), one) << "made hidden, it does not take over";
  EXPECT_TRUE(Activations().empty()) << Describe(Activations());
  ShowWindow(two, SW_SHOWNORMAL);
  EXPECT_TRUE(IsWindowVisible(two));
  EXPECT_EQ(Active(), two);
  // The shown child hears WM_CHILDACTIVATE first; only then is the old child deactivated, caption
  // before message, and the new one activated in the same order.
  const Seq expected = {{two, WM_CHILDACTIVATE},
                        {one, WM_NCACTIVATE},
                        {one, WM_MDIACTIVATE},
                        {two, WM_NCACTIVATE},
                        {two, WM_MDIACTIVATE}};
  EXPECT_EQ(Activations(), expected) << Describe(Activations());
  // Shown again while visible, or moved, a child that is not active stays so: only showing activates.
  log.Clear();
  ShowWindow(one, SW_SHOWNORMAL);
  SetWindowPos(one, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Active(), two);
  EXPECT_TRUE(Activations().empty()) << Describe(Activations());
}

TEST_F(Mdi, CreatingChildrenActivatesEachNewOneAfterDeactivatingTheLast) {
  const HWND one = NewDocument(u"One");
  ASSERT_TRUE(one);
  log.Clear();
  const HWND two = NewDocument(u"Two");
  ASSERT_TRUE(two);
  // The old child's pair comes completely before the new one's. No WM_CHILDACTIVATE is expected
  // here, unlike when a hidden child is shown.
  const Seq expected = {{one, WM_NCACTIVATE}, {one, WM_MDIACTIVATE}, {two, WM_NCACTIVATE}, {two, WM_MDIACTIVATE}};
  EXPECT_EQ(Activations(), expected) << Describe(Activations());
  const auto deactivated = log.Last(one, WM_MDIACTIVATE);
  // wParam names the child losing the activation and lParam the one gaining it, so a child can
  // tell its role by comparing its own handle with them.
  EXPECT_EQ(reinterpret_cast<HWND>(deactivated->wp), one);
  EXPECT_EQ(reinterpret_cast<HWND>(deactivated->lp), two);
  EXPECT_EQ(log.Last(one, WM_NCACTIVATE)->wp, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(log.Last(two, WM_NCACTIVATE)->wp, static_cast<WPARAM>(TRUE));
  EXPECT_EQ(Active(), two);
  EXPECT_EQ(GetDlgCtrlID(one), static_cast<int>(kFirstChildId));
  EXPECT_EQ(GetDlgCtrlID(two), static_cast<int>(kFirstChildId + 1));
  EXPECT_EQ(GetWindowLongW(two, GWL_EXSTYLE) & WS_EX_MDICHILD, static_cast<LONG>(WS_EX_MDICHILD));
  EXPECT_EQ(GetWindow(client, GW_CHILD), two);  // the active child is on top
}

TEST_F(Mdi, WindowMenuListsTheChildrenAndFollowsActivationTitlesAndDestruction) {
  const HWND one = NewDocument(u"One");
  const HWND two = NewDocument(u"Two");
  NewDocument(u"Three");
  // The list keeps the order of creation, whichever child is on top; activation moves only the
  // check mark.
  EXPECT_EQ(WindowList(), (std::vector<std::u16string>{u"-", u"&1 One", u"&2 Two", u"*&3 Three"}));
  SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
  SetWindowTextW(two, u"Second");
  EXPECT_EQ(WindowList(), (std::vector<std::u16string>{u"-", u"*&1 One", u"&2 Second", u"&3 Three"}));
  // One goes while active, so the activation falls back to Three, which was active before it, and
  // not to the next entry in the list.
  SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(one), 0);
  EXPECT_FALSE(IsWindow(one));
  EXPECT_EQ(WindowList(), (std::vector<std::u16string>{u"-", u"&1 Second", u"*&2 Three"}));
  // Ids close up when a child goes: Second had 101 and now has 100, in step with its new number in
  // the menu.
  EXPECT_EQ(GetDlgCtrlID(two), static_cast<int>(kFirstChildId));
  // Choosing an entry of the list activates its child.
  SendMessageW(frame, WM_COMMAND, kFirstChildId, 0);
  EXPECT_EQ(Active(), two);
  // A child destroyed without the client's message leaves the list all the same.
  DestroyWindow(two);
  EXPECT_EQ(WindowList(), (std::vector<std::u16string>{u"-", u"*&1 Three"}));
  SendMessageW(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(Active()), 0);
  // With the last child the separator goes as well, leaving the menu with just its own item.
  EXPECT_EQ(WindowList(), std::vector<std::u16string>{});
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(Mdi, MaximizedChildFillsTheClientAndPutsItsIconAndButtonsOnTheFrameBar) {
  const HWND one = NewDocument(u"One", {10, 10, 200, 150});
  const HWND two = NewDocument(u"Two", {40, 40, 200, 150});
  SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(two), 0);
  BOOL maximized = FALSE;
  EXPECT_EQ(Active(&maximized), two);
  EXPECT_TRUE(maximized);
  RECT inner, area;
  GetClientRect(two, &inner);
  GetClientRect(client, &area);
  // It is the child's inside that matches the client's area, so the caption and borders of a
  // maximized child lie outside and are clipped.
  EXPECT_EQ(inner, area);
  using Pictures = std::vector<std::pair<HBITMAP, ULONG_PTR>>;
  EXPECT_EQ(BarPictures(), (Pictures{{HBMMENU_SYSTEM, reinterpret_cast<ULONG_PTR>(two)},
                                     {HBMMENU_MBAR_MINIMIZE, SC_MINIMIZE},
                                     {HBMMENU_MBAR_RESTORE, SC_RESTORE},
                                     {HBMMENU_MBAR_CLOSE, SC_CLOSE}}));
  // The icon comes first, the buttons end flush with the bar's right edge.
  const std::vector<RECT> bar = menus::LayoutMenuBar(frame);
  RECT frameRect, frameClient;
  GetWindowRect(frame, &frameRect);
  GetClientRect(frame, &frameClient);
  // Six items: the icon, File, Window and the three buttons, in that order.
  ASSERT_EQ(bar.size(), 6u);
  EXPECT_LT(bar[0].right, bar[1].right);
  // Strictly greater, so there is a gap between Window and the first button: the buttons are
  // pushed to the right and do not simply follow the menus.
  EXPECT_GT(bar[3].left, bar[2].right);
  // The items' coordinates start at the window's corner and include its border. Taking off the
  // icon's left edge removes that border, which leaves the client width.
  EXPECT_EQ(bar[5].right - bar[0].left, frameClient.right);

  // The maximized state goes along with the activation.
  SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
  EXPECT_TRUE(IsZoomed(one));
  EXPECT_FALSE(IsZoomed(two));
  // The icon item must follow the activation too, or its menu would still act on the child that
  // was restored.
  EXPECT_EQ(BarPictures().front().second, reinterpret_cast<ULONG_PTR>(one));

  // The restore button on the bar reaches the child as its system command.
  log.Clear();
  SendMessageW(frame, WM_COMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(log.Last(one, WM_SYSCOMMAND).has_value());
  EXPECT_FALSE(IsZoomed(one));
  EXPECT_EQ(BarPictures(), Pictures{});
  EXPECT_EQ(menus::LayoutMenuBar(frame).size(), 2u);
}

TEST_F(Mdi, ClosingTheMaximizedChildFromTheBarMaximizesTheNextAndKeepsTheButtons) {
  const HWND one = NewDocument(u"One");
  const HWND two = NewDocument(u"Two");
  SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(two), 0);
  // Closing happens inside this call, so the next child is already active and maximized when it
  // returns.
  SendMessageW(frame, WM_COMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(two));
  EXPECT_EQ(Active(), one);
  EXPECT_TRUE(IsZoomed(one));
  EXPECT_EQ(BarPictures().front().second, reinterpret_cast<ULONG_PTR>(one));
  // Still one icon and three buttons: the handover neither drops them nor adds a second set.
  EXPECT_EQ(BarPictures().size(), 4u);
}

TEST_F(Mdi, NextVisitsEveryChildInTurnAndPreviousGoesBack) {
  const HWND a = NewDocument(u"A");
  const HWND b = NewDocument(u"B");
  const HWND c = NewDocument(u"C");
  std::vector<HWND> visited;
  for (int i = 0; i < 4; ++i) {
    // A zero wParam starts from the active child. Stacked C, B, A from the top, each step sends
    // the top one to the bottom: B, A, C, then A, C, B, then C, B, A, and B again.
    SendMessageW(client, WM_MDINEXT, 0, 0);
    visited.push_back(Active());
  }
  EXPECT_EQ(visited, (std::vector<HWND>{b, a, c, b}));
  // A nonzero lParam goes the other way: from B, A, C the bottom child C comes back to the top.
  SendMessageW(client, WM_MDINEXT, 0, 1);
  EXPECT_EQ(Active(), c);
}

TEST_F(Mdi, CtrlF6AndCtrlF4BecomeTheActiveChildsSystemCommands) {
  const HWND a = NewDocument(u"A");
  const HWND b = NewDocument(u"B");
  MSG key;
  key.hwnd = frame;
  key.message = WM_KEYDOWN;
  key.wParam = VK_F6;
  EXPECT_FALSE(TranslateMDISysAccel(client, &key));  // without Ctrl
  // The key message says nothing about Ctrl, so the modifier has to be held down on the simulated
  // keyboard.
  screen->KeyDown(VK_CONTROL);
  Pump();
  log.Clear();
  EXPECT_TRUE(TranslateMDISysAccel(client, &key));
  // The accelerator goes to the child as a system command instead of acting on the client
  // directly, so a document can handle or refuse it.
  EXPECT_EQ(log.Last(b, WM_SYSCOMMAND)->wp, SC_NEXTWINDOW);
  EXPECT_EQ(Active(), a);
  key.wParam = VK_F4;
  // Goes to A, since the Ctrl+F6 before has made it active.
  EXPECT_TRUE(TranslateMDISysAccel(client, &key));
  EXPECT_EQ(log.Last(a, WM_SYSCOMMAND)->wp, SC_CLOSE);
  EXPECT_FALSE(IsWindow(a));
  EXPECT_EQ(Active(), b);
  key.wParam = VK_F1;
  // Ctrl alone is not enough: FALSE tells the message loop to go on handling the key itself.
  EXPECT_FALSE(TranslateMDISysAccel(client, &key));
}

TEST_F(Mdi, TileAndCascadeRestoreTheMaximizedChildAndPlaceTheActiveOneFirstOrOnTop) {
  const HWND a = NewDocument(u"A", {0, 0, 50, 50});
  const HWND b = NewDocument(u"B", {0, 0, 50, 50});
  const HWND c = NewDocument(u"C", {0, 0, 50, 50});
  SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(c), 0);
  RECT area;
  GetClientRect(client, &area);
  // The three children are stacked C, B, A from the top, and tiling hands out places in that
  // order, so the active C gets the first column.
  EXPECT_EQ(SendMessageW(client, WM_MDITILE, MDITILE_VERTICAL, 0), 3);
  EXPECT_FALSE(IsZoomed(c));
  const std::vector<RECT> columns = mdi::TileRects(area, 3, true);
  EXPECT_EQ(InClient(c), columns[0]);
  EXPECT_EQ(InClient(b), columns[1]);
  EXPECT_EQ(InClient(a), columns[2]);
  EXPECT_EQ(SendMessageW(client, WM_MDICASCADE, 0, 0), 3);
  const std::vector<RECT> steps = mdi::CascadeRects(area, 3);
  // Cascading runs from the bottom of the stack upwards: A takes the corner and C the last step,
  // so each window covers the one before but leaves its caption free.
  EXPECT_EQ(InClient(a), steps[0]);
  EXPECT_EQ(InClient(c), steps[2]);
  EXPECT_EQ(GetWindow(client, GW_CHILD), c);
  EXPECT_EQ(Active(), c);
}

TEST(MdiArrange, GridsAndStepsCoverTheAreaWithoutGapsOrOverlap) {
  const RECT area{0, 0, 600, 400};
  struct Case {
    int count;
    bool vertical;
    std::vector<RECT> expected;
  };
  // Places are filled column by column when vertical. Edges that do not divide evenly are rounded
  // down and the last one ends at the area: 400 in three rows gives 0, 133, 266 and 400, so the
  // last row is a pixel taller.
  const Case cases[] = {
      {1, true, {{0, 0, 600, 400}}},
      {3, true, {{0, 0, 200, 400}, {200, 0, 400, 400}, {400, 0, 600, 400}}},
      {3, false, {{0, 0, 600, 133}, {0, 133, 600, 266}, {0, 266, 600, 400}}},
      {4, true, {{0, 0, 300, 200}, {0, 200, 300, 400}, {300, 0, 600, 200}, {300, 200, 600, 400}}},
      // Five in three columns: the last two columns hold two windows each.
      {5, true, {{0, 0, 200, 400}, {200, 0, 400, 200}, {200, 200, 400, 400}, {400, 0, 600, 200}, {400, 200, 600, 400}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mdi::TileRects(area, c.count, c.vertical), c.expected) << c.count << (c.vertical ? " vertical" : "");

  // One step is a caption and a sizing border, enough to keep the title of the window beneath in
  // view.
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
  const std::vector<RECT> cascade = mdi::CascadeRects(area, 3);
  // A cascaded window takes three quarters of the area each way: 450 of 600 and 300 of 400.
  EXPECT_EQ(cascade[0], (RECT{0, 0, 450, 300}));
  EXPECT_EQ(cascade[2], (RECT{2 * step, 2 * step, 2 * step + 450, 2 * step + 300}));
  // Steps start again at the corner before a window would reach past the bottom.
  const std::vector<RECT> many = mdi::CascadeRects(area, 100 / step + 3);
  // Windows 300 high leave 100 pixels to step down in, so 100 / step + 1 of them fit in one run.
  // The list holds two more, which would pass 400 if the steps did not start again.
  EXPECT_LE(std::max_element(many.begin(), many.end(), [](RECT x, RECT y) { return x.bottom < y.bottom; })->bottom,
            400);
  // Slots are 160 by 24 and fill from the lower left corner; a full row continues in the one
  // above.
  EXPECT_EQ(mdi::IconSlot(area, 0), (RECT{0, 376, 160, 400}));
  EXPECT_EQ(mdi::IconSlot(area, 3), (RECT{0, 352, 160, 376}));  // three icons fill a row of 600
  // Four icons need two rows, and 400 - 2 * 24 leaves 352.
  EXPECT_EQ(mdi::AreaAboveIcons(area, 4), (RECT{0, 0, 600, 352}));
}

TEST_F(Mdi, ChildrenOutsideTheClientGiveItScrollBarsThatMoveTheChildren) {
  const HWND a = NewDocument(u"A", {20, 20, 100, 80});
  Pump();
  EXPECT_FALSE(GetWindowLongW(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
  RECT area;
  GetClientRect(client, &area);
  // The child is 100 wide and starts 40 before the right edge, so 60 pixels stick out on that side
  // alone.
  SetWindowPos(a, nullptr, area.right - 40, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  log.Clear();
  Pump();
  EXPECT_TRUE(GetWindowLongW(client, GWL_STYLE) & WS_HSCROLL);
  EXPECT_FALSE(GetWindowLongW(client, GWL_STYLE) & WS_VSCROLL);
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL};
  GetScrollInfo(client, SB_HORZ, &si);
  // Read again because the new horizontal bar has taken its height from the client's area.
  GetClientRect(client, &area);
  EXPECT_EQ(si.nMin, 0);
  // The range's end is inclusive. In an area 600 wide the child reaches 660, so the range is 0 to
  // 659 with a page of 600, which leaves 60 to scroll.
  EXPECT_EQ(si.nMax, area.right - 40 + 100 - 1);
  EXPECT_EQ(si.nPage, static_cast<UINT>(area.right));
  // Scrolling right moves the child left by the step.
  const RECT before = InClient(a);
  SendMessageW(client, WM_HSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(InClient(a).left, before.left - 16);
  // Scrolled to the end, the child lies inside again and the bar goes away.
  SendMessageW(client, WM_HSCROLL, SB_BOTTOM, 0);
  // The first line took 16 of the 60 pixels and this takes the other 44, so the child's right edge
  // meets the area's.
  EXPECT_EQ(InClient(a).right, area.right);
  Pump();
  EXPECT_FALSE(GetWindowLongW(client, GWL_STYLE) & WS_HSCROLL);
  // A child above and left of the client gives a range that starts below 0.
  SetWindowPos(a, nullptr, -30, -20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  ASSERT_TRUE(GetWindowLongW(client, GWL_STYLE) & WS_VSCROLL);
  GetScrollInfo(client, SB_VERT, &si);
  EXPECT_EQ(si.nMin, -20);
  // Position 0 stands for the children as they are now, so going to the minimum of -20 moves them
  // down by 20 and the top ends at 0.
  EXPECT_EQ(si.nPos, 0);
  SendMessageW(client, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(InClient(a).top, 0);
}

// The client's own thumb dragged with the mouse: each track message moves the children by what the
// thumb moved since the last one, so a document always stands where the thumb's position says.
TEST_F(Mdi, DraggingTheClientsThumbMovesTheChildrenByTheThumbsPosition) {
  const HWND a = NewDocument(u"A", {20, 20, 200, 150});
  RECT area;
  GetClientRect(client, &area);
  // The child is 150 high and starts 40 above the bottom, so 110 pixels hang below and a vertical
  // bar is needed.
  SetWindowPos(a, nullptr, 20, area.bottom - 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  ASSERT_TRUE(GetWindowLongW(client, GWL_STYLE) & WS_VSCROLL);
  const int top = InClient(a).top;
  SCROLLBARINFO bar;
  ASSERT_TRUE(GetScrollBarInfo(client, OBJID_VSCROLL, &bar));
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  // The bar's rectangle is in screen coordinates, like the mouse, while the thumb's ends are
  // counted from the bar's top and have to be added to it.
  const int grab = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
  const auto trackPos = [&] {
    // The track position is asked for on its own, because it follows the thumb during the drag.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_TRACKPOS};
    GetScrollInfo(client, SB_VERT, &si);
    return si.nTrackPos;
  };
  screen->Press(InputEvent::Button::Left, x, grab);
  Pump();
  std::vector<int> tracked;
  // Both distances count from where the thumb was grabbed, so the second move goes 10 pixels
  // further and not 20.
  for (const int down : {10, 20}) {
    screen->MoveMouse(x, grab + down);
    Pump();
    tracked.push_back(trackPos());
    // Compared with the place before the drag: for positions 30 and then 60 the child must be 30
    // and then 60 higher. Moving by the whole position each time would put it 90 higher.
    EXPECT_EQ(InClient(a).top, top - tracked.back()) << "dragged " << down << " pixels";
  }
  // Without movement the comparisons above would hold for a thumb that never left its place.
  ASSERT_GT(tracked[1], tracked[0]);
  ASSERT_GT(tracked[0], 0);
  screen->Release(InputEvent::Button::Left, x, grab + 20);
  Pump();
  EXPECT_EQ(InClient(a).top, top - tracked.back()) << "the release leaves the document where the drag took it";
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL};
  GetScrollInfo(client, SB_VERT, &si);
  // The children themselves have moved, so their present places count as position 0 and the end of
  // the range is the child's new bottom.
  EXPECT_EQ(si.nPos, 0) << "the range follows the children's new places again";
  EXPECT_EQ(si.nMax, InClient(a).bottom - 1);
}

TEST_F(Mdi, SetMenuMovesTheListAndTheButtonsToTheNewMenus) {
  const HWND a = NewDocument(u"A");
  SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
  const HMENU other = CreateMenu();
  const HMENU otherWindow = CreatePopupMenu();
  AppendMenuW(otherWindow, MF_STRING, 3, u"&Tile");
  AppendMenuW(other, MF_POPUP, reinterpret_cast<UINT_PTR>(otherWindow), u"&Window");
  // The answer is the frame's former menu, which the caller gets back without the list and the
  // buttons.
  EXPECT_EQ(reinterpret_cast<HMENU>(SendMessageW(client, WM_MDISETMENU, reinterpret_cast<WPARAM>(other),
                                                 reinterpret_cast<LPARAM>(otherWindow))),
            menu);
  EXPECT_EQ(GetMenu(frame), other);
  EXPECT_EQ(GetMenuItemCount(menu), 2);  // the old menus are as they were before
  EXPECT_EQ(GetMenuItemCount(windowMenu), 1);
  // The Window popup, the child's icon and three buttons.
  EXPECT_EQ(GetMenuItemCount(other), 5);
  // Its own Tile, the separator and the one child.
  EXPECT_EQ(GetMenuItemCount(otherWindow), 3);
  EXPECT_EQ(reinterpret_cast<HMENU>(SendMessageW(client, WM_MDIREFRESHMENU, 0, 0)), other);
  // Refreshing replaces what the client put in and does not add it a second time.
  EXPECT_EQ(GetMenuItemCount(other), 5);
}

TEST_F(Mdi, MaximizeAndRestoreReachTheChildAsItsOwnSizeChangesAndRestoreUndoesMaximize) {
  const HWND a = NewDocument(u"A", {20, 30, 200, 150});
  const HWND b = NewDocument(u"B", {60, 40, 180, 120});
  const RECT before = InClient(b);
  // The size changes the child hears of, in order.
  auto sizes = [&](HWND child) {
    std::vector<WPARAM> found;
    for (const Entry& e : log.Entries())
      if (e.hwnd == child && e.msg == WM_SIZE) found.push_back(e.wp);
    return found;
  };
  log.Clear();
  SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b), 0);
  // Exactly one size message: a passing intermediate size would show up as a further entry.
  EXPECT_EQ(sizes(b), std::vector<WPARAM>{SIZE_MAXIMIZED});
  EXPECT_EQ(sizes(a), std::vector<WPARAM>{});
  EXPECT_EQ(BarPictures().size(), 4u);
  log.Clear();
  // Restoring a child that is not maximized changes nothing.
  SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(a), 0);
  EXPECT_EQ(sizes(a), std::vector<WPARAM>{});
  EXPECT_TRUE(IsZoomed(b));
  SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(b), 0);
  EXPECT_EQ(sizes(b), std::vector<WPARAM>{SIZE_RESTORED});
  EXPECT_FALSE(IsZoomed(b));
  // The place from before maximizing is remembered and comes back exactly, border included.
  EXPECT_EQ(InClient(b), before);
  EXPECT_EQ(BarPictures().size(), 0u);
  EXPECT_EQ(Active(), b);
}

TEST_F(Mdi, MinimizedChildrenLineUpAlongTheBottomAndHandOnTheActivation) {
  const HWND a = NewDocument(u"A", {0, 0, 100, 100});
  const HWND b = NewDocument(u"B", {0, 0, 100, 100});
  ShowWindow(b, SW_MINIMIZE);
  // A minimized child does not keep the activation while another one stands open.
  EXPECT_EQ(Active(), a);
  RECT area;
  GetClientRect(client, &area);
  EXPECT_EQ(InClient(b), mdi::IconSlot(area, 0));
  ShowWindow(a, SW_MINIMIZE);
  EXPECT_EQ(SendMessageW(client, WM_MDIICONARRANGE, 0, 0), 2);
  // B was minimized first and had slot 0, yet arranging gives that slot to A and moves B on to
  // slot 1: the order of minimizing does not decide.
  EXPECT_EQ(InClient(a), mdi::IconSlot(area, 0));
  EXPECT_EQ(InClient(b), mdi::IconSlot(area, 1));
}

}  // namespace
}  // namespace win::test
