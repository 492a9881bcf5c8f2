/*
 * Exercises a SysListView32 control through messages, mouse and keyboard, comparing its state and
 * the exact order of the notifications its parent sees. SetUp installs a callback that turns
 * notifications into ListNote records in notes, while the inherited codes list holds bare codes.
 * Most helpers send to the handle that MakeList stores, so it has to run first; BuildSample does
 * this and adds two columns and three items. Tests that build several lists destroy each one and
 * clear the parent's answers before the next.
 */
#include <string>

#include "platform/commctrl/Header.h"
#include "platform/commctrl/ListView.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/commctrl/CommonControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// The list sits at (10, 10) in its parent. Mouse helpers take parent coordinates while list
// messages use the list's own, so points for clicks need this offset added.
constexpr RECT kListRect{10, 10, 250, 160};

// An item notification as the parent saw it.
struct ListNote {
  UINT code;
  // Holds the column for a column click, and -1 for codes that SetUp does not treat as item
  // records.
  int item;
  UINT oldState;
  UINT newState;
  bool operator==(const ListNote&) const = default;
};

void PrintTo(const ListNote& n, std::ostream* out) {
  *out << "{" << static_cast<int>(n.code) << ", item " << n.item << ", " << n.oldState << " -> " << n.newState << "}";
}

constexpr UINT kSF = LVIS_SELECTED | LVIS_FOCUSED;

class ListViewTest : public CommonControlTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, and the callback is added to it afterwards.
    CommonControlTest::SetUp();
    copy = [this](const NMHDR& h) {
      // The cast is valid only for codes that carry an item record. Others, such as LVN_KEYDOWN,
      // come with a different structure, so nm is read only when itemRecord is true.
      const auto& nm = reinterpret_cast<const NMLISTVIEW&>(h);
      const bool itemRecord = h.code == LVN_ITEMCHANGING || h.code == LVN_ITEMCHANGED || h.code == LVN_INSERTITEM ||
                              h.code == LVN_DELETEITEM || h.code == LVN_COLUMNCLICK || h.code == NM_CLICK ||
                              h.code == LVN_ITEMACTIVATE || h.code == NM_DBLCLK;
      notes.push_back(
          itemRecord ? ListNote{h.code, h.code == LVN_COLUMNCLICK ? nm.iSubItem : nm.iItem, nm.uOldState, nm.uNewState}
                     : ListNote{h.code, -1, 0, 0});
    };
  }

  HWND MakeList(DWORD style = LVS_REPORT | LVS_SHOWSELALWAYS, RECT r = kListRect) {
    return list = Make(u"SysListView32", u"", style, r, 12);
  }
  // The default position lies past the end, so items are appended unless a place is given. Each
  // item's lParam is its text length, which the sorting and finding tests rely on: "Beta" carries
  // 4. The result is the index the item actually got.
  int Insert(const char16_t* text, int at = 10000) {
    std::u16string copyOfText = text;
    LVITEMW item;
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = at;
    item.pszText = copyOfText.data();
    item.lParam = static_cast<LPARAM>(copyOfText.size());
    return static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  }
  void Column(const char16_t* text, int width) {
    std::u16string copyOfText = text;
    LVCOLUMNW column;
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = copyOfText.data();
    column.cx = width;
    // Index 100 is past the last column, so columns keep the order in which they are added.
    SendMessageW(list, LVM_INSERTCOLUMNW, 100, reinterpret_cast<LPARAM>(&column));
  }
  // No mask is needed, because this message reads only the sub-item and the text.
  void SetSubText(int i, int sub, const char16_t* text) {
    std::u16string copyOfText = text;
    LVITEMW item;
    item.iSubItem = sub;
    item.pszText = copyOfText.data();
    SendMessageW(list, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
  }
  std::u16string Text(int i, int sub = 0) const {
    // The buffer starts zeroed, so a call that writes nothing reads as empty text. It holds up to
    // 63 characters and the terminator.
    char16_t text[64] = {};
    LVITEMW item;
    item.iSubItem = sub;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
    return text;
  }
  // Only the bits in mask change, and state gives their new values; setting LVIS_FOCUSED alone
  // leaves an item's selection as it was.
  void SetState(int i, UINT state, UINT mask) {
    LVITEMW item;
    item.state = state;
    item.stateMask = mask;
    SendMessageW(list, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&item));
  }
  // Asks for the selected and focused bits only, so other state cannot disturb a comparison.
  UINT State(int i) const { return static_cast<UINT>(SendMessageW(list, LVM_GETITEMSTATE, i, kSF)); }
  RECT ItemRect(int i, int code = LVIR_BOUNDS) const {
    // The message takes the kind of rectangle wanted in the left field and overwrites it with the
    // result, in the list's client coordinates.
    RECT r{code, 0, 0, 0};
    SendMessageW(list, LVM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    return r;
  }
  // Gives the middle of an item's label in parent coordinates, ready for Click.
  POINT LabelPoint(int i) const {
    const RECT r = ItemRect(i, LVIR_LABEL);
    return {kListRect.left + (r.left + r.right) / 2, kListRect.top + (r.top + r.bottom) / 2};
  }
  // Column 0 spans 0 to 120 and column 1 spans 120 to 200; Gamma gets no date. The notes made
  // while building are dropped, but codes is not cleared, so a test that compares codes has to do
  // that itself.
  void BuildSample() {
    MakeList();
    Column(u"Title", 120);
    Column(u"Date", 80);
    for (const char16_t* t : {u"Alpha", u"Beta", u"Gamma"}) Insert(t);
    SetSubText(0, 1, u"Mon");
    SetSubText(1, 1, u"Tue");
    notes.clear();
  }

  HWND list = nullptr;
  std::vector<ListNote> notes;
};

TEST_F(ListViewTest, ItemsAndSubItems) {
  MakeList();
  Column(u"Title", 100);
  Column(u"Date", 80);
  EXPECT_EQ(Insert(u"second"), 0);
  // Inserting at 0 pushes "second" down to index 1.
  EXPECT_EQ(Insert(u"first", 0), 0);
  EXPECT_EQ(Insert(u"third", 99), 2) << "past the end appends";
  SetSubText(0, 1, u"Mon");
  EXPECT_EQ(Text(0), u"first");
  EXPECT_EQ(Text(0, 1), u"Mon");
  EXPECT_EQ(Text(1, 1), u"") << "a sub-item never set is empty";
  char narrow[4];
  LVITEMA item;
  item.iSubItem = 0;
  item.pszText = narrow;
  // Four bytes hold three characters and the terminator, so "third" comes back as "thi" with a
  // length of 3.
  item.cchTextMax = 4;
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMTEXTA, 2, reinterpret_cast<LPARAM>(&item)), 3);
  EXPECT_EQ(std::string(narrow), "thi");
  // Each note has the index at the time of insertion, which is why 0 appears twice. Setting the
  // sub-item text adds no note.
  EXPECT_EQ(notes,
            (std::vector<ListNote>{{LVN_INSERTITEM, 0, 0, 0}, {LVN_INSERTITEM, 0, 0, 0}, {LVN_INSERTITEM, 2, 0, 0}}));
  LVITEMW sub;
  sub.mask = LVIF_TEXT;
  sub.iSubItem = 1;
  EXPECT_EQ(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&sub)), -1) << "only whole items go in";
}

TEST_F(ListViewTest, SortedListsPlaceNewItems) {
  MakeList(LVS_REPORT | LVS_SORTASCENDING);
  // Insert asks for the end each time, but the sort style overrides that: "Bravo" comes last and
  // still lands at index 1.
  for (const char16_t* t : {u"delta", u"Alpha", u"charlie", u"Bravo"}) Insert(t);
  EXPECT_EQ(Text(0), u"Alpha");
  EXPECT_EQ(Text(1), u"Bravo");
  EXPECT_EQ(Text(2), u"charlie");
  EXPECT_EQ(Text(3), u"delta");
  // Sorting on demand compares the items' values: here the text lengths.
  const auto byLengthDown = [](LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(b - a); };
  // The plus turns the lambda, which captures nothing, into the plain function pointer that the
  // message expects. The lengths are 5, 5, 7 and 5, so only "charlie" moves to the front.
  SendMessageW(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(+byLengthDown));
  EXPECT_EQ(Text(0), u"charlie");
  EXPECT_EQ(Text(3), u"delta") << "equal values keep their order";
}

TEST_F(ListViewTest, SelectionSequences) {
  struct Case {
    const char* name;
    // Preparing is kept apart from acting so that its own notes can be dropped before the part
    // under test.
    std::function<void()> prepare;
    std::function<void()> act;
    std::vector<ListNote> expected;
    std::vector<UINT> statesAfter;
  };
  const UINT changing = LVN_ITEMCHANGING, changed = LVN_ITEMCHANGED;
  // The lambdas read the list member when they run, so they reach the list built for their own
  // case. An old item is reported as losing its state before the new one gains it. In the last
  // case a message moves only the focus, so item 0 stays selected while item 2 is focused but not
  // selected.
  const Case cases[] = {
      {"click an item",
       [&] { SetFocus(list); },
       [&] { Click(LabelPoint(1)); },
       {{changing, 1, 0, kSF}, {changed, 1, 0, kSF}, {NM_CLICK, 1, 0, 0}},
       {0, kSF, 0}},
      {"click another item",
       [&] {
         SetFocus(list);
         // With item 0 already selected and focused, the click on item 2 has to clear item 0
         // first.
         SetState(0, kSF, kSF);
       },
       [&] { Click(LabelPoint(2)); },
       {{changing, 0, kSF, 0}, {changed, 0, kSF, 0}, {changing, 2, 0, kSF}, {changed, 2, 0, kSF}, {NM_CLICK, 2, 0, 0}},
       {0, 0, kSF}},
      {"the parent refuses",
       [&] {
         SetFocus(list);
         // A nonzero answer blocks the change: no LVN_ITEMCHANGED follows and the states stay 0,
         // yet the click is still reported.
         answers[LVN_ITEMCHANGING] = 1;
       },
       [&] { Click(LabelPoint(1)); },
       {{changing, 1, 0, kSF}, {NM_CLICK, 1, 0, 0}},
       {0, 0, 0}},
      {"click below the items",
       [&] {
         SetFocus(list);
         SetState(0, kSF, kSF);
       },
       [&] {
         // This point is inside the list but below its third row. The click clears both selection
         // and focus and is reported with item -1.
         Click({50, 140});
       },
       {{changing, 0, kSF, 0}, {changed, 0, kSF, 0}, {NM_CLICK, -1, 0, 0}},
       {0, 0, 0}},
      {"arrow down",
       [&] {
         SetFocus(list);
         SetState(0, kSF, kSF);
       },
       [&] {
         // The key enters through the simulated screen, so the messages must be pumped before its
         // notes can be compared. LVN_KEYDOWN arrives ahead of the state changes it causes.
         screen->KeyDown(VK_DOWN);
         Pump();
       },
       {{LVN_KEYDOWN, -1, 0, 0},
        {changing, 0, kSF, 0},
        {changed, 0, kSF, 0},
        {changing, 1, 0, kSF},
        {changed, 1, 0, kSF}},
       {0, kSF, 0}},
      {"focus moves by message",
       [&] { SetState(0, kSF, kSF); },
       [&] { SetState(2, LVIS_FOCUSED, LVIS_FOCUSED); },
       {{changing, 0, kSF, LVIS_SELECTED},
        {changed, 0, kSF, LVIS_SELECTED},
        {changing, 2, 0, LVIS_FOCUSED},
        {changed, 2, 0, LVIS_FOCUSED}},
       {LVIS_SELECTED, 0, LVIS_FOCUSED}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildSample();
    c.prepare();
    notes.clear();
    c.act();
    EXPECT_EQ(notes, c.expected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(State(i), c.statesAfter[static_cast<std::size_t>(i)]) << i;
    // The refusal from one case must not reach the next.
    answers.clear();
    DestroyWindow(list);
  }
}

TEST_F(ListViewTest, SingleSelectionKeepsOneItem) {
  MakeList(LVS_REPORT | LVS_SINGLESEL);
  for (const char16_t* t : {u"a", u"b", u"c"}) Insert(t);
  SetState(0, LVIS_SELECTED, LVIS_SELECTED);
  // Selecting item 2 takes the selection away from item 0 instead of adding to it.
  SetState(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  // Starting from -1 includes item 0 in the search, so the answer 2 also shows that item 0 is no
  // longer selected.
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);
}

TEST_F(ListViewTest, ReportHeaderFollowsColumns) {
  BuildSample();
  const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  ASSERT_NE(header, nullptr);
  char16_t name[32];
  GetClassNameW(header, name, 32);
  EXPECT_EQ(std::u16string(name), u"SysHeader32");
  EXPECT_EQ(GetWindow(list, GW_CHILD), header) << "the first child, where a subclasser looks";
  EXPECT_TRUE(IsWindowVisible(header));
  EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 2);
  RECT headerRect;
  GetWindowRect(header, &headerRect);
  // Window rectangles are in screen coordinates, but the difference of two edges is the same in
  // any of them.
  const int headerHeight = headerRect.bottom - headerRect.top;
  EXPECT_EQ(ItemRect(0).top, headerHeight) << "rows start under the header";
  EXPECT_EQ(ItemRect(0).right, 200) << "rows span the columns";

  // A click on a column title reaches the parent as a column click.
  Click({kListRect.left + 150, kListRect.top + headerHeight / 2});
  // The x of 150 falls in column 1, which spans 120 to 200; the note carries that column as its
  // item.
  EXPECT_EQ(notes, (std::vector<ListNote>{{LVN_COLUMNCLICK, 1, 0, 0}}));
  // Dragging the first divider widens the first column.
  Press({kListRect.left + 120, kListRect.top + headerHeight / 2});
  Release({kListRect.left + 140, kListRect.top + headerHeight / 2});
  // Moving the divider 20 to the right makes the column 140 wide, and with the 80 of the second
  // column the rows now end at 220.
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 140);
  EXPECT_EQ(ItemRect(0).right, 220);

  struct Case {
    WPARAM view;
    bool headerShown;
  };
  // Only the details view shows the header. It comes last, so the loop also proves that the header
  // returns after being hidden.
  for (const Case& c : {Case{LV_VIEW_LIST, false}, Case{LV_VIEW_ICON, false}, Case{LV_VIEW_SMALLICON, false},
                        Case{LV_VIEW_DETAILS, true}}) {
    SCOPED_TRACE(c.view);
    EXPECT_EQ(SendMessageW(list, LVM_SETVIEW, c.view, 0), 1);
    EXPECT_EQ(SendMessageW(list, LVM_GETVIEW, 0, 0), static_cast<LRESULT>(c.view));
    EXPECT_EQ(IsWindowVisible(header) != FALSE, c.headerShown);
  }
  EXPECT_EQ(SendMessageW(list, LVM_SETVIEW, 7, 0), -1);
}

TEST_F(ListViewTest, ScrollingByRows) {
  MakeList();
  Column(u"Title", 120);
  // The texts run on past Z for the last four items, which does no harm as only their number
  // matters here.
  for (int i = 0; i < 30; ++i) Insert((u"Item " + std::u16string(1, u'A' + i)).c_str());
  Pump();
  ASSERT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
  // The row height is measured, not assumed, so the test does not depend on the font.
  const int rowHeight = ItemRect(1).top - ItemRect(0).top;
  const int perPage = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
  ASSERT_GT(perPage, 2);
  struct Case {
    const char* label;
    int dy;
    int top;
  };
  // The cases build on one another, each starting where the last one stopped: 0, 3, 4, 0, 0 and
  // then the last full page. The distances are pixels, and even one pixel moves a whole row.
  const Case cases[] = {
      {"three rows", 3 * rowHeight, 3},
      {"part of a row still moves one", 1, 4},
      {"back up", -4 * rowHeight, 0},
      {"never above the first", -rowHeight, 0},
      {"never past the last page", 100 * rowHeight, 30 - perPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SendMessageW(list, LVM_SCROLL, 0, c.dy);
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), c.top);
  }
  // Item 2 is above the page now showing, so the list scrolls back just until it is the top row.
  SendMessageW(list, LVM_ENSUREVISIBLE, 2, FALSE);
  EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 2);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  GetScrollInfo(list, SB_VERT, &info);
  // The scroll bar counts in rows, so its position equals the top index.
  EXPECT_EQ(info.nPos, 2);
}

// The header takes its rows from a page whether or not the list is on screen yet: a list filled in a
// hidden window shows its bar once the window shows.
TEST_F(ListViewTest, AListFilledWhileHiddenCountsItsHeader) {
  MakeList();
  Column(u"Title", 120);
  // This first list, in a visible parent, serves only to measure how many rows fit under the
  // header.
  const auto perPage = SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0);
  DestroyWindow(list);
  ShowWindow(parent, SW_HIDE);
  MakeList();
  Column(u"Title", 120);
  // The loop includes perPage itself, so it adds one item more than a page holds.
  for (int i = 0; i <= perPage; ++i) Insert(u"Item");
  ShowWindow(parent, SW_SHOWNA);
  Pump();
  EXPECT_EQ(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0), perPage);
  EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) << "a row more than a page";
}

TEST_F(ListViewTest, HitTestAndRectangles) {
  BuildSample();
  const RECT label = ItemRect(1, LVIR_LABEL);
  struct Case {
    const char* name;
    POINT p;
    int item;
    UINT flags;
    int subItem;
  };
  // These points are in the list's own coordinates. The x of 150 lies in column 1, but without
  // full-row selection only the label in column 0 counts as a hit.
  const Case cases[] = {
      {"on a label", {label.left + 5, label.top + 2}, 1, LVHT_ONITEMLABEL, 0},
      {"on a sub-item without full rows", {150, label.top + 2}, -1, LVHT_NOWHERE, 0},
      {"below the items", {30, 140}, -1, LVHT_NOWHERE, 0},
      {"on the header", {30, 3}, -1, LVHT_ABOVE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LVHITTESTINFO info;
    info.pt = c.p;
    EXPECT_EQ(SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item);
    EXPECT_EQ(info.flags, c.flags);
    EXPECT_EQ(info.iSubItem, c.subItem);
  }
  // The first value selects which styles to change and the second gives their new setting, so
  // other extended styles stay as they are.
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  LVHITTESTINFO info;
  info.pt = {150, label.top + 2};
  EXPECT_EQ(SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&info)), 1)
      << "a full row is hit anywhere";
  EXPECT_EQ(info.iSubItem, 1);
  // On input the left field holds the kind of rectangle and the top field the sub-item, here
  // column 1; the item comes in the message's first parameter.
  RECT sub{LVIR_BOUNDS, 1, 0, 0};
  ASSERT_TRUE(SendMessageW(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&sub)));
  EXPECT_EQ(sub.left, 120);
  EXPECT_EQ(sub.right, 200);
  RECT none{LVIR_BOUNDS, 0, 0, 0};
  // The three items have indexes 0 to 2, so 3 is just past the last.
  EXPECT_FALSE(SendMessageW(list, LVM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&none)));
}

TEST_F(ListViewTest, ColoursStartAsTheSystemsAndChange) {
  MakeList();
  // The defaults are compared with the system colours, not with fixed values, so the test holds
  // under any colour scheme.
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(list, LVM_GETBKCOLOR, 0, 0)), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(list, LVM_GETTEXTCOLOR, 0, 0)), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_TRUE(SendMessageW(list, LVM_SETBKCOLOR, 0, RGB(10, 20, 30)));
  EXPECT_TRUE(SendMessageW(list, LVM_SETTEXTBKCOLOR, 0, CLR_NONE));
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(list, LVM_GETBKCOLOR, 0, 0)), RGB(10, 20, 30));
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(list, LVM_GETTEXTBKCOLOR, 0, 0)), CLR_NONE);
}

TEST_F(ListViewTest, DeletingTellsTheParent) {
  struct Case {
    const char* name;
    bool parentTakesAll;
    std::vector<UINT> codes;
  };
  const Case cases[] = {
      {"item by item", false, {LVN_DELETEALLITEMS, LVN_DELETEITEM, LVN_DELETEITEM, LVN_DELETEITEM}},
      {"the parent takes it all", true, {LVN_DELETEALLITEMS}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildSample();
    // A nonzero answer to LVN_DELETEALLITEMS means the parent wants no notice for each item; the
    // list is emptied all the same.
    if (c.parentTakesAll) answers[LVN_DELETEALLITEMS] = 1;
    codes.clear();
    EXPECT_TRUE(SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
    answers.clear();
    DestroyWindow(list);
  }
  BuildSample();
  codes.clear();
  EXPECT_TRUE(SendMessageW(list, LVM_DELETEITEM, 1, 0));
  EXPECT_FALSE(SendMessageW(list, LVM_DELETEITEM, 5, 0));
  // Item 5 does not exist, so the failed call adds no second code.
  EXPECT_EQ(codes, std::vector<UINT>{LVN_DELETEITEM});
  EXPECT_EQ(Text(1), u"Gamma");
}

TEST_F(ListViewTest, FindAndNext) {
  BuildSample();
  LVFINDINFOW find;
  find.flags = LVFI_STRING;
  // The search ignores case, so this finds "Gamma".
  find.psz = u"gamma";
  EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 2);
  find.flags = LVFI_PARTIAL;
  // Only "Alpha" begins with this, and it is item 0, where the search starts and which it skips.
  // With LVFI_WRAP below, the search comes round to it again.
  find.psz = u"Al";
  EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, 0, reinterpret_cast<LPARAM>(&find)), -1)
      << "the search starts after item 0";
  find.flags = LVFI_PARTIAL | LVFI_WRAP;
  EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, 0, reinterpret_cast<LPARAM>(&find)), 0);
  find.flags = LVFI_PARAM;
  find.lParam = 4;  // the length of "Beta"
  EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 1);
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, 0, LVNI_BELOW), 1);
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, 0, LVNI_ABOVE), -1);
}

TEST_F(ListViewTest, GoldenPicture) {
  MakeList(LVS_REPORT | LVS_SHOWSELALWAYS, {0, 0, 220, 80});
  Column(u"Title", 130);
  Column(u"Date", 70);
  for (const char16_t* t : {u"First headline", u"Second headline", u"Third"}) Insert(t);
  SetSubText(0, 1, u"Mon");
  SetSubText(1, 1, u"Tue");
  // A mask of 0 sets all the extended styles at once, unlike the masked call in the hit test.
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  // Focus is set before drawing so that the selected row appears as it does in an active list.
  SetFocus(list);
  SetState(1, kSF, kSF);
  Pump();
  TestCanvas canvas(220, 80);
  SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  // The header is a child window that paints itself, so it is printed separately. It sits at the
  // list's top left corner, so the same canvas needs no offset.
  SendMessageW(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/list-view.png"));
}

}  // namespace
}  // namespace win::test
