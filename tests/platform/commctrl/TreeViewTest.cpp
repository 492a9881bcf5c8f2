/*
 * Exercises the tree view through messages, mouse and keyboard, and checks the item structure,
 * notification order, layout, scrolling and drawing. SetUp installs a hook that turns the parent's
 * notifications into TreeNote records, with item handles replaced by the names Insert filed in
 * names. Names stay filed after an item is deleted, so even the deletion notes can be read by
 * name. Most tests start from BuildSample, which builds the sample tree and then empties the
 * record, so that only the tested action is seen. Item rectangles are in the tree's client
 * coordinates, while LabelPoint and ButtonPoint give parent coordinates for clicks.
 */
#include <cstring>
#include <functional>
#include <string>

#include "platform/commctrl/TreeView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/imagelist/ImageList.h"
#include "tests/platform/commctrl/CommonControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// Makes the tree 200 x 100. LabelPoint and ButtonPoint add this rectangle's corner, so they fit
// only trees created with it.
constexpr RECT kTreeRect{10, 10, 210, 110};
constexpr DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;

// A tree notification as the parent saw it, with the items by name.
struct TreeNote {
  // Notifications that carry no items are stored with action 0 and two empty names, which is how
  // the expected lists write clicks, keys and focus changes.
  UINT code;
  UINT action;
  std::string oldItem;
  std::string newItem;
  bool operator==(const TreeNote&) const = default;
};

// Only makes failure messages readable; comparisons use the number itself. Other codes print as
// signed numbers, because notification codes are small negative values held in an unsigned type:
// -12 is easier to look up than 4294967284.
std::string CodeName(UINT code) {
  switch (code) {
    case TVN_SELCHANGINGW: return "SELCHANGING";
    case TVN_SELCHANGEDW: return "SELCHANGED";
    case TVN_ITEMEXPANDINGW: return "ITEMEXPANDING";
    case TVN_ITEMEXPANDEDW: return "ITEMEXPANDED";
    case TVN_DELETEITEMW: return "DELETEITEM";
    case TVN_KEYDOWN: return "KEYDOWN";
    case NM_CLICK: return "NM_CLICK";
    case NM_DBLCLK: return "NM_DBLCLK";
    case NM_SETFOCUS: return "NM_SETFOCUS";
    case NM_KILLFOCUS: return "NM_KILLFOCUS";
  }
  return std::to_string(static_cast<int>(code));
}

// GoogleTest finds this function by the argument's type and uses it to print mismatching notes, so
// it must stay in the same namespace as TreeNote.
void PrintTo(const TreeNote& n, std::ostream* out) {
  *out << "{" << CodeName(n.code) << ", action " << n.action << ", '" << n.oldItem << "' -> '" << n.newItem << "'}";
}

// The tree of every test: A (expanded) holds A1 and A2, A2 (collapsed) holds A2a; B is a leaf.
class TreeViewTest : public CommonControlTest {
 protected:
  void SetUp() override {
    CommonControlTest::SetUp();
    // A test may replace this hook with its own, and then notes stays empty for the rest of that
    // test.
    copy = [this](const NMHDR& h) {
      // Only these codes come with an NMTREEVIEW behind the header. Listing a code that carries a
      // smaller record would make the cast below read past its end. The ANSI codes are not listed,
      // so they would be noted without names.
      const bool treeRecord = h.code == TVN_SELCHANGINGW || h.code == TVN_SELCHANGEDW || h.code == TVN_ITEMEXPANDINGW ||
                              h.code == TVN_ITEMEXPANDEDW || h.code == TVN_DELETEITEMW;
      if (!treeRecord) {
        notes.push_back({h.code, 0, "", ""});
        return;
      }
      // The NMHDR is the first member of NMTREEVIEW, so a reference to it can be cast to the whole
      // record.
      const auto& nm = reinterpret_cast<const NMTREEVIEW&>(h);
      notes.push_back({h.code, nm.action, Name(nm.itemOld.hItem), Name(nm.itemNew.hItem)});
    };
  }

  HWND MakeTree(DWORD style = kTreeStyle, RECT r = kTreeRect) {
    return tree = Make(u"SysTreeView32", u"", style, r, 5);
  }

  HTREEITEM Insert(HTREEITEM parentItem, const char16_t* text, HTREEITEM after = TVI_LAST) {
    std::u16string copyOfText = text;
    TVINSERTSTRUCTW insert;
    insert.hParent = parentItem;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = copyOfText.data();
    // The first item of a test gets 100, the next new one 101 and so on, which lets a test foresee
    // the value it reads back.
    insert.item.lParam = static_cast<LPARAM>(names.size() + 100);
    const auto item =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    // Each character is narrowed to one byte, so labels need to stay within Latin-1 for their
    // names to be readable. A handle value that turns up again simply gets the new name.
    names[item] = std::string(copyOfText.begin(), copyOfText.end());
    return item;
  }

  void BuildSample() {
    MakeTree();
    a = Insert(TVI_ROOT, u"A");
    a1 = Insert(a, u"A1");
    a2 = Insert(a, u"A2");
    a2a = Insert(a2, u"A2a");
    b = Insert(TVI_ROOT, u"B");
    // Expanding A here marks it as expanded once, so later expansions and collapses of A by
    // message are silent. A2 has never been expanded, which makes it the item for testing first
    // expansions.
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a));
    Pump();
    // Building and expanding has already sent notifications, and they must not appear in a test's
    // expected list.
    Clear();
  }

  void Clear() {
    notes.clear();
    codes.clear();
  }

  // A null or unknown handle gives an empty name, which is how the expected notes say that there
  // is no item.
  std::string Name(HTREEITEM item) const {
    const auto found = names.find(item);
    return found == names.end() ? "" : found->second;
  }

  HTREEITEM Next(UINT code, HTREEITEM item = nullptr) const {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
  }
  HTREEITEM Caret() const { return Next(TVGN_CARET); }
  LRESULT Select(HTREEITEM item) {
    return SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  }
  LRESULT Expand(HTREEITEM item, UINT code) {
    return SendMessageW(tree, TVM_EXPAND, code, reinterpret_cast<LPARAM>(item));
  }
  LRESULT Delete(HTREEITEM item) { return SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)); }
  UINT State(HTREEITEM item) const {
    TVITEMW get;
    get.mask = TVIF_STATE;
    get.hItem = item;
    get.stateMask = ~0u;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get));
    return get.state;
  }

  bool ItemRect(HTREEITEM item, bool textOnly, RECT& r) const {
    // The message reads the item handle from the first bytes of the rectangle and then overwrites
    // them with the result. Copying the bytes avoids treating the RECT as a handle, and on 64-bit
    // it covers both left and top.
    std::memcpy(static_cast<void*>(&r), &item, sizeof item);
    // False means the item has no row at the moment, for instance under a collapsed parent.
    return SendMessageW(tree, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&r)) != 0;
  }
  // The middle of an item's label, in the parent's client coordinates.
  POINT LabelPoint(HTREEITEM item) const {
    RECT r;
    EXPECT_TRUE(ItemRect(item, true, r));
    return {kTreeRect.left + (r.left + r.right) / 2, kTreeRect.top + (r.top + r.bottom) / 2};
  }
  // The middle of the button column left of an item.
  POINT ButtonPoint(HTREEITEM item) const {
    RECT r;
    EXPECT_TRUE(ItemRect(item, true, r));
    const int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
    // The button's column is one indent wide and ends where the label starts: with an indent of 19
    // the point lies 9 pixels left of the label. This holds for trees without images, which would
    // sit between button and label.
    return {kTreeRect.left + static_cast<int>(r.left) - indent / 2, kTreeRect.top + (r.top + r.bottom) / 2};
  }
  void Key(UINT vk) {
    screen->KeyDown(vk);
    screen->KeyUp(vk);
    Pump();
  }

  HWND tree = nullptr;
  HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, a2a = nullptr, b = nullptr;
  std::map<HTREEITEM, std::string> names;
  std::vector<TreeNote> notes;
};

TEST_F(TreeViewTest, InsertPlacesItemsWhereAsked) {
  struct Case {
    const char* label;
    const char16_t* text;
    // The handles differ for each new tree, so the table stores an index into the afters array
    // built inside the loop.
    int after;  // 0 first, 1 last, 2 sorted, 3 after "b", 4 after an item of another parent, 5 after "d"
    std::vector<std::string> order;
  };
  // The sorted cases show that letter case is ignored: by character code "C" would come before
  // "b", but it lands between "b" and "d".
  const Case cases[] = {
      {"first", u"x", 0, {"x", "b", "d"}},
      {"last", u"x", 1, {"b", "d", "x"}},
      {"sorted between", u"C", 2, {"b", "C", "d"}},
      {"sorted before all", u"a", 2, {"a", "b", "d"}},
      {"after a sibling", u"x", 3, {"b", "x", "d"}},
      {"after a stranger appends", u"x", 4, {"b", "d", "x"}},
      {"after the last sibling", u"x", 5, {"b", "d", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MakeTree();
    const HTREEITEM other = Insert(TVI_ROOT, u"other");
    const HTREEITEM stranger = Insert(other, u"stranger");
    const HTREEITEM top = Insert(TVI_ROOT, u"top");
    const HTREEITEM first = Insert(top, u"b");
    const HTREEITEM last = Insert(top, u"d");
    // The order of this array is what the numbers in the table's after column mean.
    const HTREEITEM afters[] = {TVI_FIRST, TVI_LAST, TVI_SORT, first, stranger, last};
    Insert(top, c.text, afters[c.after]);
    std::vector<std::string> order;
    for (HTREEITEM i = Next(TVGN_CHILD, top); i; i = Next(TVGN_NEXT, i)) order.push_back(Name(i));
    EXPECT_EQ(order, c.order);
    // Three items at setup's top two levels plus b, d and the new one make six, so a misplaced
    // insert cannot pass by adding or losing an item.
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 6);
    DestroyWindow(tree);
  }
}

TEST_F(TreeViewTest, InsertUnderAnUnknownParentFails) {
  MakeTree();
  const HTREEITEM gone = Insert(TVI_ROOT, u"gone");
  Delete(gone);
  // Sent by hand because Insert would file the null result as an item in names.
  TVINSERTSTRUCTW insert;
  insert.hParent = gone;
  insert.hInsertAfter = TVI_LAST;
  EXPECT_EQ(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)), 0);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(TreeViewTest, GetNextItemWalksTheTree) {
  BuildSample();
  struct Case {
    const char* label;
    UINT code;
    HTREEITEM from;
    HTREEITEM expected;
  };
  // The handles are copied into the table at this point, so the sample must be built first. A2 is
  // collapsed, so A2a is not visible and stepping on from A2 leads to B.
  const Case cases[] = {
      {"root", TVGN_ROOT, nullptr, a},
      {"next", TVGN_NEXT, a, b},
      {"next of the last", TVGN_NEXT, b, nullptr},
      {"previous", TVGN_PREVIOUS, a2, a1},
      {"previous of the first", TVGN_PREVIOUS, a1, nullptr},
      {"parent", TVGN_PARENT, a1, a},
      {"parent of a root item", TVGN_PARENT, a, nullptr},
      {"child", TVGN_CHILD, a, a1},
      {"child of nothing is the first root", TVGN_CHILD, nullptr, a},
      {"child of a leaf", TVGN_CHILD, a1, nullptr},
      {"next visible skips a collapsed subtree", TVGN_NEXTVISIBLE, a2, b},
      {"next visible of a hidden item", TVGN_NEXTVISIBLE, a2a, nullptr},
      {"previous visible", TVGN_PREVIOUSVISIBLE, b, a2},
      {"first visible", TVGN_FIRSTVISIBLE, nullptr, a},
      {"last visible", TVGN_LASTVISIBLE, nullptr, b},
      {"caret before any selection", TVGN_CARET, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The names are compared first because they make a failure readable; the handle comparison
    // below is the exact check.
    EXPECT_EQ(Name(Next(c.code, c.from)), Name(c.expected));
    EXPECT_EQ(Next(c.code, c.from), c.expected);
  }
}

TEST_F(TreeViewTest, ItemRecordsReadAndWrite) {
  MakeTree();
  const HTREEITEM item = Insert(TVI_ROOT, u"Caf\u00e9 menu");
  TVITEMW set;
  set.mask = TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  set.hItem = item;
  set.state = TVIS_BOLD | TVIS_SELECTED;
  // The mask offers both bits, yet only the bold one may stick. A selected bit set this way would
  // mark an item that is not the caret.
  set.stateMask = TVIS_BOLD | TVIS_SELECTED;
  set.iImage = 3;
  set.iSelectedImage = 4;
  EXPECT_EQ(SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&set)), TRUE);
  EXPECT_EQ(State(item), TVIS_BOLD) << "the selection moves only with the caret";

  char16_t wide[5];
  TVITEMW get;
  get.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
  get.hItem = item;
  get.pszText = wide;
  // Room for four characters and the terminator, so "Café menu" is cut after the é.
  get.cchTextMax = 5;
  ASSERT_EQ(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)), TRUE);
  EXPECT_EQ(std::u16string(wide), u"Caf\u00e9") << "cut to the buffer, terminated";
  EXPECT_EQ(get.iImage, 3);
  EXPECT_EQ(get.iSelectedImage, 4);
  // The first item Insert makes in a test gets 100.
  EXPECT_EQ(get.lParam, 100);
  EXPECT_EQ(get.cChildren, 0);

  char narrow[32];
  TVITEMA getA;
  getA.mask = TVIF_TEXT;
  getA.hItem = item;
  getA.pszText = narrow;
  getA.cchTextMax = 32;
  ASSERT_EQ(SendMessageW(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&getA)), TRUE);
  // The é comes back as the single byte e9, so the text was converted to the ANSI code page on the
  // way out.
  EXPECT_EQ(std::string(narrow), "Caf\xe9 menu");

  Delete(item);
  EXPECT_EQ(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)), FALSE) << "a dead handle";
}

// Deleted items' storage serves later items: nothing of the old item may show through, and no
// dead handle may find the new item.
TEST_F(TreeViewTest, ItemsAfterDeletionsStartFresh) {
  BuildSample();
  TVITEMW set;
  // Gives the doomed items a non-default value in each field that is checked on the new ones
  // below, so a leftover would be noticed.
  set.mask = TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
  set.state = TVIS_BOLD;
  set.stateMask = TVIS_BOLD;
  set.iImage = 7;
  set.iSelectedImage = 8;
  set.cChildren = 1;
  for (HTREEITEM item : {a, a1, a2, a2a}) {
    set.hItem = item;
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&set));
  }
  Delete(a1);
  // Takes A2 and A2a along with A. Together with A1 that makes four items gone, and only B is
  // left.
  Delete(a);
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 1);

  // Byte 80 is the euro sign in code page 1252 but U+0080 if merely widened, so the text shows
  // that a real conversion took place.
  char euro[] = "\x80 x";
  TVINSERTSTRUCTA insert;
  insert.hParent = TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = euro;
  std::vector<HTREEITEM> fresh;
  // As many inserts as deletions, so any storage that was freed has the chance to be used again.
  // Only the text is given, so the other fields must come out as defaults.
  for (int i = 0; i < 4; ++i)
    fresh.push_back(
        reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert))));
  EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 5);
  // The old handles must stay dead even though new items may now occupy the same storage.
  for (HTREEITEM dead : {a, a1, a2, a2a}) {
    EXPECT_EQ(State(dead), 0u);
    EXPECT_EQ(Next(TVGN_NEXT, dead), nullptr) << "a dead handle finds nothing";
  }
  for (HTREEITEM item : fresh) {
    char16_t text[16];
    TVITEMW get;
    get.mask = TVIF_TEXT | TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    get.hItem = item;
    get.stateMask = ~0u;
    get.pszText = text;
    get.cchTextMax = 16;
    ASSERT_EQ(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)), TRUE);
    EXPECT_EQ(std::u16string(text), u"\u20ac x");
    EXPECT_EQ(get.state, 0u);
    EXPECT_EQ(get.iImage, 0);
    EXPECT_EQ(get.iSelectedImage, 0);
    EXPECT_EQ(get.lParam, 0);
    EXPECT_EQ(get.cChildren, 0);
    EXPECT_EQ(Next(TVGN_CHILD, item), nullptr);
  }
  EXPECT_EQ(Next(TVGN_ROOT), b);
  // The new items were appended at the root, so the first of them directly follows B.
  EXPECT_EQ(Next(TVGN_NEXT, b), fresh.front());
}

// What the parent hears, in order, for each action on the sample tree.
TEST_F(TreeViewTest, NotificationSequences) {
  using Step = std::function<void()>;
  const UINT changing = TVN_SELCHANGINGW, changed = TVN_SELCHANGEDW, expanding = TVN_ITEMEXPANDINGW,
             expanded = TVN_ITEMEXPANDEDW, deleted = TVN_DELETEITEMW;
  struct Case {
    const char* name;
    // Runs on the built sample, and what it triggers is discarded before act runs. It may also set
    // answers, which then stay in force during act.
    Step prepare;  // before recording starts
    Step act;
    std::vector<TreeNote> expected;
    std::string caretAfter;
  };
  const Step nothing = [] {};
  // The lambdas must read a, b and the other handles when they run, because the sample is rebuilt
  // for each case and does not exist yet while this table is filled.
  const Case cases[] = {
      {"select by message",
       nothing,
       [&] { Select(a1); },
       {{changing, TVC_UNKNOWN, "", "A1"}, {changed, TVC_UNKNOWN, "", "A1"}},
       "A1"},
      {"select the selected item again", [&] { Select(a1); }, [&] { Select(a1); }, {}, "A1"},
      {"the parent refuses the change",
       [&] {
         // Selected before the refusal is set, or this first selection would be refused too.
         Select(a1);
         answers[changing] = 1;
       },
       [&] { Select(b); },
       {{changing, TVC_UNKNOWN, "A1", "B"}},
       "A1"},
      {"select a hidden item expands its parent",
       nothing,
       [&] { Select(a2a); },
       {{changing, TVC_UNKNOWN, "", "A2a"},
        {expanding, TVE_EXPAND, "", "A2"},
        {expanded, TVE_EXPAND, "", "A2"},
        {changed, TVC_UNKNOWN, "", "A2a"}},
       "A2a"},
      {"first expansion by message",
       nothing,
       [&] { Expand(a2, TVE_EXPAND); },
       {{expanding, TVE_EXPAND, "", "A2"}, {expanded, TVE_EXPAND, "", "A2"}},
       ""},
      {"later expansions by message are silent",
       [&] {
         // The first expansion marks A2 as expanded once, and after that messages no longer
         // report. The two toggles open and close it again without a note.
         Expand(a2, TVE_EXPAND);
         Expand(a2, TVE_COLLAPSE);
       },
       [&] {
         Expand(a2, TVE_TOGGLE);
         Expand(a2, TVE_TOGGLE);
       },
       {},
       ""},
      {"the parent refuses an expansion",
       [&] { answers[expanding] = 1; },
       [&] { Expand(a2, TVE_EXPAND); },
       {{expanding, TVE_EXPAND, "", "A2"}},
       ""},
      {"a collapse hides the caret: it moves up",
       [&] { Select(a1); },
       [&] { Expand(a, TVE_COLLAPSE); },
       {{changing, TVC_UNKNOWN, "A1", "A"}, {changed, TVC_UNKNOWN, "A1", "A"}},
       "A"},
      {"deleting the caret's branch selects the next sibling",
       [&] { Select(a1); },
       [&] { Delete(a); },
       {{changing, TVC_UNKNOWN, "A1", "B"},
        {changed, TVC_UNKNOWN, "A1", "B"},
        {deleted, 0, "A1", ""},
        {deleted, 0, "A2a", ""},
        {deleted, 0, "A2", ""},
        {deleted, 0, "A", ""}},
       "B"},
      {"deleting the last item selects the one before",
       [&] { Select(b); },
       [&] { Delete(b); },
       {{changing, TVC_UNKNOWN, "B", "A"}, {changed, TVC_UNKNOWN, "B", "A"}, {deleted, 0, "B", ""}},
       "A"},
      {"deleting an only child selects its parent",
       [&] { Select(a2a); },
       [&] { Delete(a2a); },
       {{changing, TVC_UNKNOWN, "A2a", "A2"}, {changed, TVC_UNKNOWN, "A2a", "A2"}, {deleted, 0, "A2a", ""}},
       "A2"},
      {"deleting everything",
       [&] { Select(a1); },
       [&] { Delete(TVI_ROOT); },
       {{changing, TVC_UNKNOWN, "A1", ""},
        {changed, TVC_UNKNOWN, "A1", ""},
        {deleted, 0, "A1", ""},
        {deleted, 0, "A2a", ""},
        {deleted, 0, "A2", ""},
        {deleted, 0, "A", ""},
        {deleted, 0, "B", ""}},
       ""},
      {"a click on a label: click first, then the selection",
       nothing,
       [&] { Click(LabelPoint(b)); },
       {{NM_SETFOCUS, 0, "", ""},
        {NM_CLICK, 0, "", ""},
        {changing, TVC_BYMOUSE, "", "B"},
        {changed, TVC_BYMOUSE, "", "B"}},
       "B"},
      {"the parent takes the click itself",
       [&] { answers[NM_CLICK] = 1; },
       [&] { Click(LabelPoint(b)); },
       {{NM_SETFOCUS, 0, "", ""}, {NM_CLICK, 0, "", ""}},
       ""},
      {"a click on a button expands without selecting",
       [&] {
         // A2 has already been expanded once, so a message would be silent here. The mouse reports
         // the expansion all the same.
         Expand(a2, TVE_EXPAND);
         Expand(a2, TVE_COLLAPSE);
       },
       [&] { Click(ButtonPoint(a2)); },
       {{NM_SETFOCUS, 0, "", ""},
        {expanding, TVE_EXPAND, "", "A2"},
        {expanded, TVE_EXPAND, "", "A2"},
        {NM_CLICK, 0, "", ""}},
       ""},
      {"a press that leaves the item selects nothing",
       nothing,
       [&] {
         // The release lands on another item. The click is still reported, but neither of the two
         // items becomes the caret.
         Press(LabelPoint(a1));
         Release(LabelPoint(b));
       },
       {{NM_SETFOCUS, 0, "", ""}, {NM_CLICK, 0, "", ""}},
       ""},
      {"a double click on a label toggles the item",
       [&] {
         // Focus and caret are set beforehand, so the recorded part holds neither a focus note nor
         // a selection change.
         SetFocus(tree);
         Select(a2);
       },
       [&] {
         // The second click at the same point arrives as a double click: it reports NM_DBLCLK in
         // place of a second NM_CLICK, and the toggle follows it.
         Click(LabelPoint(a2));
         Click(LabelPoint(a2));
       },
       {{NM_CLICK, 0, "", ""},
        {NM_DBLCLK, 0, "", ""},
        {expanding, TVE_EXPAND, "", "A2"},
        {expanded, TVE_EXPAND, "", "A2"}},
       "A2"},
      {"arrow down",
       [&] {
         // Keys go to the focused window, so the tree needs the focus first. Setting it here keeps
         // NM_SETFOCUS out of the expected list.
         SetFocus(tree);
         Select(a);
       },
       [&] { Key(VK_DOWN); },
       {{TVN_KEYDOWN, 0, "", ""}, {changing, TVC_BYKEYBOARD, "A", "A1"}, {changed, TVC_BYKEYBOARD, "A", "A1"}},
       "A1"},
      {"arrow up at the top stays",
       [&] {
         // A is the first row, so the key is reported but leads to no selection change.
         SetFocus(tree);
         Select(a);
       },
       [&] { Key(VK_UP); },
       {{TVN_KEYDOWN, 0, "", ""}},
       "A"},
      {"end",
       [&] {
         // End goes to the last visible row, which is B. A2a is hidden and does not count.
         SetFocus(tree);
         Select(a);
       },
       [&] { Key(VK_END); },
       {{TVN_KEYDOWN, 0, "", ""}, {changing, TVC_BYKEYBOARD, "A", "B"}, {changed, TVC_BYKEYBOARD, "A", "B"}},
       "B"},
      {"right expands, right again enters",
       [&] {
         SetFocus(tree);
         Select(a2);
       },
       [&] {
         // The first press opens A2 and leaves the caret there, the second moves to its first
         // child. Each press reports the key before its effect.
         Key(VK_RIGHT);
         Key(VK_RIGHT);
       },
       {{TVN_KEYDOWN, 0, "", ""},
        {expanding, TVE_EXPAND, "", "A2"},
        {expanded, TVE_EXPAND, "", "A2"},
        {TVN_KEYDOWN, 0, "", ""},
        {changing, TVC_BYKEYBOARD, "A2", "A2a"},
        {changed, TVC_BYKEYBOARD, "A2", "A2a"}},
       "A2a"},
      {"left goes to the parent, then collapses it",
       [&] {
         SetFocus(tree);
         Select(a1);
       },
       [&] {
         // The first press moves from A1 to its parent, the second collapses it. A was expanded
         // once already, so a message would be silent, but the keyboard reports the collapse.
         Key(VK_LEFT);
         Key(VK_LEFT);
       },
       {{TVN_KEYDOWN, 0, "", ""},
        {changing, TVC_BYKEYBOARD, "A1", "A"},
        {changed, TVC_BYKEYBOARD, "A1", "A"},
        {TVN_KEYDOWN, 0, "", ""},
        {expanding, TVE_COLLAPSE, "", "A"},
        {expanded, TVE_COLLAPSE, "", "A"}},
       "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildSample();
    c.prepare();
    // Separates preparation from action: selections and expansions made by prepare must not count.
    Clear();
    c.act();
    EXPECT_EQ(notes, c.expected);
    // Compared by name, because the table was written before this pass's handles existed.
    EXPECT_EQ(Name(Caret()), c.caretAfter);
    // Must happen before the next BuildSample, whose own expansion of A would be stopped by a
    // refusal left over from this case.
    answers.clear();
    // Sends deletion notes for the remaining items, which the next BuildSample clears away.
    DestroyWindow(tree);
    Pump();
  }
}

TEST_F(TreeViewTest, CaretItemCarriesTheSelectedState) {
  BuildSample();
  Select(a1);
  Select(b);
  // The caret has moved on to B, so A1 must have lost the bit again.
  EXPECT_EQ(State(a1) & TVIS_SELECTED, 0u);
  EXPECT_EQ(State(b) & TVIS_SELECTED, TVIS_SELECTED);
  EXPECT_EQ(State(a) & (TVIS_EXPANDED | TVIS_EXPANDEDONCE), TVIS_EXPANDED | TVIS_EXPANDEDONCE);
}

TEST_F(TreeViewTest, AnsiParentGetsAnsiCodes) {
  // Set before the tree is created, so the whole exchange takes place with an ANSI parent.
  ansiParent = true;
  BuildSample();
  Select(a1);
  Expand(a2, TVE_EXPAND);
  // The codes are compared instead of notes, because the hook from SetUp reads names only from the
  // wide codes.
  EXPECT_EQ(codes, (std::vector<UINT>{TVN_SELCHANGINGA, TVN_SELCHANGEDA, TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDEDA}));
}

TEST_F(TreeViewTest, DestroyingTheTreeDeletesEveryItem) {
  BuildSample();
  Select(a1);
  Clear();
  DestroyWindow(tree);
  std::vector<std::string> gone;
  for (const TreeNote& n : notes) {
    EXPECT_EQ(n.code, TVN_DELETEITEMW) << "no selection changes while going";
    gone.push_back(n.oldItem);
  }
  // Children go before their parent, A2a before A2 and both before A. The caret was on A1, yet
  // unlike deleting everything by message, this sends no selection change.
  EXPECT_EQ(gone, (std::vector<std::string>{"A1", "A2a", "A2", "A", "B"}));
}

TEST_F(TreeViewTest, ExpandAnswers) {
  BuildSample();
  struct Case {
    const char* label;
    HTREEITEM item;
    UINT code;
    LRESULT result;
  };
  // The cases run in order on one tree and depend on each other: the fourth collapses A, which the
  // first needs expanded. Toggling A2 afterwards succeeds although its row is hidden by then.
  const Case cases[] = {
      {"expanding an expanded item succeeds", a, TVE_EXPAND, TRUE},
      {"a leaf cannot expand", b, TVE_EXPAND, FALSE},
      {"collapsing a collapsed item fails", a2, TVE_COLLAPSE, FALSE},
      {"collapsing an expanded item", a, TVE_COLLAPSE, TRUE},
      {"toggling", a2, TVE_TOGGLE, TRUE},
      {"no action", a2, 0, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Expand(c.item, c.code), c.result);
  }
}

TEST_F(TreeViewTest, CollapseResetDropsTheChildren) {
  BuildSample();
  // Uses up the reported first expansion, so the collapse below is silent and the deletion is the
  // only note left.
  Expand(a2, TVE_EXPAND);
  Clear();
  Expand(a2, TVE_COLLAPSE | TVE_COLLAPSERESET);
  EXPECT_EQ(notes, (std::vector<TreeNote>{{TVN_DELETEITEMW, 0, "A2a", ""}}));
  EXPECT_EQ(Next(TVGN_CHILD, a2), nullptr);
  // With the mark cleared, A2 counts as never expanded again, the condition under which messages
  // report an expansion.
  EXPECT_EQ(State(a2) & TVIS_EXPANDEDONCE, 0u);
}

TEST_F(TreeViewTest, HitTestNamesThePartUnderThePoint) {
  BuildSample();
  RECT label;
  ASSERT_TRUE(ItemRect(a2, true, label));
  const int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
  // Points for this message are in the tree's own client coordinates, so nothing is added for its
  // place in the parent.
  const int midY = (label.top + label.bottom) / 2;
  struct Case {
    const char* label;
    POINT p;
    UINT flags;
    HTREEITEM item;
  };
  // With an indent of 19, the button point is 9 pixels left of A2's label and the indent point 21,
  // which is one column further out. The leaf case goes one pixel above A2's row and so lands on
  // A1, at the same level but without children. Y 95 lies below the four visible rows yet still
  // inside the 100 pixel window.
  const Case cases[] = {
      {"label", {label.left + 2, midY}, TVHT_ONITEMLABEL, a2},
      {"right of the label", {label.right + 5, midY}, TVHT_ONITEMRIGHT, a2},
      {"button", {label.left - indent / 2, midY}, TVHT_ONITEMBUTTON, a2},
      {"indent", {label.left - indent - 2, midY}, TVHT_ONITEMINDENT, a2},
      {"leaf has no button", {label.left - indent / 2, (label.top - 1)}, TVHT_ONITEMINDENT, a1},
      {"below the last row", {20, 95}, TVHT_NOWHERE, nullptr},
      {"above", {20, -3}, TVHT_ABOVE, nullptr},
      {"right of the window", {400, 5}, TVHT_TORIGHT, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The message fills flags and item into this record and also returns the item, so both ways
    // are compared.
    TVHITTESTINFO info;
    info.pt = c.p;
    const auto hit = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.flags, c.flags);
    EXPECT_EQ(info.hItem, c.item);
    EXPECT_EQ(hit, c.item);
  }
}

TEST_F(TreeViewTest, ItemRectsFollowLevelsAndRows) {
  BuildSample();
  RECT parentLabel, childLabel, row, hidden;
  ASSERT_TRUE(ItemRect(a, true, parentLabel));
  ASSERT_TRUE(ItemRect(a1, true, childLabel));
  ASSERT_TRUE(ItemRect(a1, false, row));
  const int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
  const int height = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
  EXPECT_EQ(indent, 19);
  EXPECT_EQ(childLabel.left - parentLabel.left, indent);
  // A takes row 0, so A1 in row 1 starts exactly one row height down.
  EXPECT_EQ(childLabel.top, height);
  EXPECT_EQ(row.left, 0);
  // Without the text-only flag the rectangle covers the row across the whole width, here 200.
  EXPECT_EQ(row.right, kTreeRect.right - kTreeRect.left);
  EXPECT_FALSE(ItemRect(a2a, true, hidden)) << "an item under a collapsed parent has no row";
}

TEST_F(TreeViewTest, OverflowShowsTheScrollBarAndScrolls) {
  MakeTree(kTreeStyle);
  std::vector<HTREEITEM> items;
  for (int i = 0; i < 20; ++i) items.push_back(Insert(TVI_ROOT, (u"Item " + std::u16string(1, u'a' + i)).c_str()));
  Pump();
  ASSERT_TRUE(GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL);
  const int full = static_cast<int>(SendMessageW(tree, TVM_GETVISIBLECOUNT, 0, 0));
  // The window must hold more than one row but not all twenty, or the scroll positions below would
  // prove nothing.
  ASSERT_GT(full, 1);
  ASSERT_LT(full, 20);
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(tree, SB_VERT, &info));
  // The range counts rows from 0, so twenty items end at 19, and the page is the number of rows
  // that fit entirely.
  EXPECT_EQ(info.nMax, 19);
  EXPECT_EQ(info.nPage, static_cast<UINT>(full));

  SetFocus(tree);
  Select(items[0]);
  Key(VK_END);
  EXPECT_EQ(Caret(), items[19]);
  // The last page starts at 20 minus the rows that fit: if six fit, item 14 is on top and item 19
  // at the bottom.
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[20 - full]) << "the caret's row scrolled into view";
  info.fMask = SIF_POS;
  GetScrollInfo(tree, SB_VERT, &info);
  EXPECT_EQ(info.nPos, 20 - full);

  SendMessageW(tree, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[0]);
  SendMessageW(tree, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[1]);
  // Item 0 is one row above the window at this point, so the tree has to scroll back by exactly
  // that row.
  SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(items[0]));
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[0]);
  SendMessageW(tree, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[20 - full]) << "never past the last full page";

  // The bar's own arrow scrolls the tree a row.
  SendMessageW(tree, WM_VSCROLL, SB_TOP, 0);
  RECT window;
  GetWindowRect(tree, &window);
  // Three pixels in from the lower right corner hits the scroll bar's down arrow, one row's worth
  // of scrolling.
  Click({window.right - kOrigin.x - 3, window.bottom - kOrigin.y - 3});
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[1]);

  // Leaves three items. The tree still stood one row down, so it has to return to the top as well
  // as drop the bar.
  for (int i = 19; i >= 3; --i) Delete(items[static_cast<size_t>(i)]);
  Pump();
  EXPECT_FALSE(GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL) << "the bar goes once all rows fit";
  EXPECT_EQ(Next(TVGN_FIRSTVISIBLE), items[0]);
}

TEST_F(TreeViewTest, ImageListAndColoursSwap) {
  MakeTree();
  const HIMAGELIST list = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR24, 2, 2);
  // Both setters answer the previous value: 0 stands for no image list, and further down -1 for a
  // colour that was never set.
  EXPECT_EQ(SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(list)), 0);
  EXPECT_EQ(SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0), reinterpret_cast<LRESULT>(list));
  EXPECT_GE(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0), 17) << "rows grow to hold the images";
  EXPECT_EQ(SendMessageW(tree, TVM_SETBKCOLOR, 0, RGB(1, 2, 3)), -1) << "the default colour";
  EXPECT_EQ(SendMessageW(tree, TVM_GETBKCOLOR, 0, 0), static_cast<LRESULT>(RGB(1, 2, 3)));
  // A tree view does not own its normal image list, so the test has to free it.
  ImageList_Destroy(list);
}

TEST_F(TreeViewTest, CustomDrawAsksPerItemWhenTold) {
  BuildSample();
  recordCustomDraw = true;
  std::vector<std::pair<DWORD, std::string>> stages;
  // Replaces the recording hook for this test. The paint notification uses a different record from
  // the item notifications, with the item handle in dwItemSpec.
  copy = [&](const NMHDR& h) {
    if (h.code != NM_CUSTOMDRAW) return;
    const auto& cd = reinterpret_cast<const NMTVCUSTOMDRAW&>(h);
    stages.push_back({cd.nmcd.dwDrawStage, Name(reinterpret_cast<HTREEITEM>(cd.nmcd.dwItemSpec))});
  };
  // Asks to be called for each item. With any plainer answer only the first stage, which has no
  // item, would be reported.
  answers[NM_CUSTOMDRAW] = CDRF_NOTIFYITEMDRAW;
  TestCanvas canvas(200, 100);
  SendMessageW(tree, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  // One call per visible row from top to bottom; A2a is under a collapsed parent and never comes
  // up.
  EXPECT_EQ(stages, (std::vector<std::pair<DWORD, std::string>>{{CDDS_PREPAINT, ""},
                                                                {CDDS_ITEMPREPAINT, "A"},
                                                                {CDDS_ITEMPREPAINT, "A1"},
                                                                {CDDS_ITEMPREPAINT, "A2"},
                                                                {CDDS_ITEMPREPAINT, "B"}}));

  // The parent that paints everything itself leaves the background alone.
  stages.clear();
  answers[NM_CUSTOMDRAW] = CDRF_SKIPDEFAULT;
  // Filled with a colour of its own, so it can be told whether the control painted anything at
  // all.
  TestCanvas untouched(200, 100, 32, true, RGB(1, 2, 3));
  SendMessageW(tree, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(untouched.Dc()), PRF_CLIENT);
  // The first stage is still reported, but after that answer no items are asked about.
  EXPECT_EQ(stages.size(), 1u);
  // The left edge of A's button box: drawn the first time, left out now.
  const int middle = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0)) / 2;
  // Half the indent is the middle of the first column, and the box begins 4 pixels left of it: 19
  // / 2 - 4 = 5. Row 0 belongs to A, whose children give it a button.
  const int boxLeft = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0)) / 2 - 4;
  EXPECT_EQ(canvas.At(boxLeft, middle), GetSysColor(COLOR_GRAYTEXT));
  // The window colour has replaced the canvas's own fill, so the background was painted and only
  // the box is absent.
  EXPECT_EQ(untouched.At(boxLeft, middle), GetSysColor(COLOR_WINDOW));
}

TEST_F(TreeViewTest, GoldenPicture) {
  // TVS_SHOWSELALWAYS keeps the selection visible even if the tree should not have the focus.
  MakeTree(kTreeStyle | TVS_SHOWSELALWAYS, {0, 0, 180, 120});
  a = Insert(TVI_ROOT, u"Feeds");
  a1 = Insert(a, u"News");
  a2 = Insert(a, u"Weather");
  Insert(a1, u"Item one");
  Insert(a1, u"Item two");
  // Weather stays collapsed, so this item never shows and only gives its parent a button to draw.
  Insert(a2, u"Hidden");
  b = Insert(TVI_ROOT, u"Archive");
  Expand(a, TVE_EXPAND);
  Expand(a1, TVE_EXPAND);
  SetFocus(tree);
  // The handle of "Item one" was not kept, so it is looked up as the first child of News.
  Select(Next(TVGN_CHILD, a1));
  Pump();

  TestCanvas canvas(180, 120);
  SendMessageW(tree, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.View(), "platform/commctrl/tree-view.png"));
}

}  // namespace
}  // namespace win::test
