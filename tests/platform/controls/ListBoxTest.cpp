/*
 * Checks the list box control by sending it messages and scripted input and comparing its answers,
 * its scroll position and the messages its form receives. MakeList fills a list and clears the
 * log, so a test sees only what follows the setup. Tests that need creation messages or a height
 * taken from the item height call Make themselves. Expected indexes depend on the steps before
 * them, since insertions, deletions and selections build on each other within a test.
 */
#include <initializer_list>

#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/controls/ScrollCodes.h"
#include "tests/platform/controls/FormControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::test {
namespace {

using Codes = std::vector<WORD>;

class ListBox : public FormControlTest {
 protected:
  HWND MakeList(DWORD style, std::initializer_list<const char16_t*> items, RECT r = {10, 10, 150, 110}) {
    const HWND list = Make(u"ListBox", style, r);
    for (const char16_t* item : items) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    log.Clear();
    return list;
  }
  std::u16string Text(HWND list, int index) {
    // LB_GETTEXTLEN does not count the terminator that LB_GETTEXT writes, hence one more unit here
    // and the resize to the copied length below.
    std::u16string text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, index, 0)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
    return text;
  }
  int ItemHeight(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0)); }
  // The search begins with the item after start and wraps around, so -1 means from the first item.
  LRESULT Find(HWND list, UINT msg, int start, const char16_t* text) {
    return SendMessageW(list, msg, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text));
  }
};

TEST_F(ListBox, ItemsSortFindAndCarryData) {
  const HWND list = MakeList(LBS_SORT, {u"pear", u"Apple", u"banana", u"apricot"});
  ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(Text(list, 0), u"Apple");
  EXPECT_EQ(Text(list, 1), u"apricot");
  EXPECT_EQ(Text(list, 3), u"pear");
  EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(u"zebra")), 1)
      << "insertion ignores sorting";
  // Index -1 appends. The list is now Apple, zebra, apricot, banana, pear, end, and the searches
  // below count on that order.
  EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"end")), 5);

  struct FindCase {
    UINT msg;
    int start;
    const char16_t* text;
    LRESULT expected;
  };
  // Prefix and exact searches both ignore case. From start 0, "ap" skips Apple and finds apricot
  // at 2; from start 2 it passes the end and wraps to Apple at 0. "ap" is only a prefix, so the
  // exact search fails.
  const FindCase finds[] = {
      {LB_FINDSTRING, -1, u"AP", 0},
      {LB_FINDSTRING, 0, u"ap", 2},
      {LB_FINDSTRING, 2, u"ap", 0},
      {LB_FINDSTRING, -1, u"kiwi", LB_ERR},
      {LB_FINDSTRINGEXACT, -1, u"ap", LB_ERR},
      {LB_FINDSTRINGEXACT, -1, u"PEAR", 4},
      {LB_FINDSTRING, -1, u"", 0},
  };
  for (const FindCase& f : finds)
    EXPECT_EQ(Find(list, f.msg, f.start, f.text), f.expected) << std::hex << f.msg << " " << f.start;

  EXPECT_EQ(SendMessageW(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"ban")), 3);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(SendMessageW(list, LB_SETITEMDATA, 3, 0xBEEF), LB_OKAY);
  // The answer is the number of items left. Removing zebra moves banana from 3 to 2, and both the
  // selection and the item data must move with it.
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 1, 0), 5);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2) << "the selection follows its item";
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 2, 0), 0xBEEF);
  EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 2, 0), 4);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR) << "deleting the selected item clears the selection";

  struct ErrorCase {
    UINT msg;
    WPARAM wp;
  };
  // Four items remain, so index 9 is out of range. LB_SETCURSEL with -1 is the odd one: it is the
  // valid way to clear the selection, yet it answers LB_ERR too.
  for (const ErrorCase& e :
       {ErrorCase{LB_GETTEXTLEN, 9}, ErrorCase{LB_DELETESTRING, 9}, ErrorCase{LB_GETITEMDATA, 9},
        ErrorCase{LB_SETCURSEL, 9}, ErrorCase{LB_SETCURSEL, static_cast<WPARAM>(-1)}, ErrorCase{LB_SETTOPINDEX, 9}})
    EXPECT_EQ(SendMessageW(list, e.msg, e.wp, 0), LB_ERR) << std::hex << e.msg;
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListBox, MouseAndKeyboardSelectAndNotify) {
  const HWND list = MakeList(LBS_NOTIFY, {u"one", u"two", u"three", u"four"});
  const int h = ItemHeight(list);
  // One pixel into the third row, which is index 2. The click moves the focus before it selects,
  // so LBN_SETFOCUS comes first.
  ClickAt(list, 20, h * 2 + 1);
  EXPECT_EQ(GetFocus(), list);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Notifications(list), (Codes{LBN_SETFOCUS, LBN_SELCHANGE}));
  log.Clear();
  // From 2, the first Down goes to 3 and the second stays there; the first Home goes to 0 and the
  // second stays. The letter then moves from 0 to "two" at 1. That makes three changes out of five
  // keys.
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_HOME);
  Key(VK_HOME);
  Type(u"t");
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1) << "a typed letter picks the next item starting with it";
  EXPECT_EQ(Notifications(list), (Codes{LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE})) << "no change, no notice";
  log.Clear();
  // Puts the earlier click outside the double-click time, so that the next click counts as a first
  // one.
  clock.Advance(1000);
  DoubleClickAt(list, 20, 1);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
  // The first click moves the selection from 1 to 0. The second reports LBN_DBLCLK and then
  // LBN_SELCHANGE once more, although item 0 is already selected. The list kept the focus, so
  // there is no LBN_SETFOCUS.
  EXPECT_EQ(Notifications(list), (Codes{LBN_SELCHANGE, LBN_DBLCLK, LBN_SELCHANGE}));
  log.Clear();
  ClickAt(list, 20, h * 6);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0) << "a click below the last item selects nothing";
  EXPECT_TRUE(Notifications(list).empty());

  const HWND quiet = MakeList(0, {u"a", u"b"}, {160, 10, 260, 110});
  ClickAt(quiet, 10, h + 1);
  EXPECT_EQ(SendMessageW(quiet, LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(Notifications(quiet).empty()) << "without LBS_NOTIFY the parent hears nothing";
}

TEST_F(ListBox, ScrollingKeepsTheSelectionInViewAndGeometryFollowsTheTopItem) {
  // Created with no height, because the item height has to be read from a list before it can be
  // made exactly five rows high.
  const HWND list = Make(u"ListBox", LBS_NOTIFY, {10, 10, 150, 10});
  const int h = ItemHeight(list);
  MoveWindow(list, 10, 10, 140, h * 5, TRUE);
  for (int i = 0; i < 20; ++i) {
    const std::u16string text = u"item " + std::u16string(1, static_cast<char16_t>(u'A' + i));
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  EXPECT_EQ(SendMessageW(list, LB_SETTOPINDEX, 19, 0), LB_OKAY);
  // With 20 items and 5 rows the largest top index is 20 - 5 = 15, so the request for 19 is cut to
  // that.
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 15) << "the last page stays full";
  RECT r;
  // Item rectangles are relative to the client area: with 15 on top, item 16 fills the second row,
  // from h to 2h.
  SendMessageW(list, LB_GETITEMRECT, 16, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r.top, h);
  EXPECT_EQ(r.bottom, 2 * h);
  // One pixel into the third row gives 15 + 2 = 17. The high word of the answer is 0 for a point
  // inside the client area, so the whole result can be compared with the index.
  EXPECT_EQ(SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, static_cast<WORD>(2 * h + 1))), 17);
  SendMessageW(list, LB_SETCURSEL, 3, 0);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 3) << "LB_SETCURSEL scrolls its item into view";
  SetFocus(list);
  Key(VK_END);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 15);
  SendMessageW(list, WM_VSCROLL, SB_PAGEUP, 0);
  EXPECT_LT(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 15);
  SendMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7), 0);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 7) << "SB_THUMBTRACK carries the new top";
}

TEST_F(ListBox, OwnerDrawnItemsAreMeasuredOnceAndDrawnAfterTheColourQuestion) {
  // Has to be in place before the list is made, since a fixed-height owner-drawn list asks for its
  // item height while it is being created.
  log.handler = [](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg == WM_MEASUREITEM) {
      reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = 20;
      return TRUE;
    }
    return std::nullopt;
  };
  const HWND list = Make(u"ListBox", LBS_OWNERDRAWFIXED, {10, 10, 150, 70}, 7);
  ASSERT_EQ(FormMessages(WM_MEASUREITEM).size(), 1u);
  EXPECT_EQ(ItemHeight(list), 20);
  for (LPARAM data : {11, 22, 33, 44}) SendMessageW(list, LB_ADDSTRING, 0, data);
  EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, 2, 0), 33) << "without LBS_HASSTRINGS the item is its data";
  SendMessageW(list, LB_SETCURSEL, 1, 0);

  std::vector<DRAWITEMSTRUCT> drawn;
  // The structure belongs to the sender and is only good during the message, so the handler keeps
  // a copy. Returning nullopt leaves the message without an answer from here.
  log.handler = [&drawn](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg == WM_DRAWITEM) drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    return std::nullopt;
  };
  log.Clear();
  TestCanvas canvas(140, 60);
  // Paints into the canvas at once, without waiting for a paint message. Rows start at 0, 20 and
  // 40; the fourth item would start at 60, just outside.
  SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  std::vector<UINT> order;
  for (const Entry& e : log.Entries())
    if (e.hwnd == form) order.push_back(e.msg);
  EXPECT_EQ(order, (std::vector<UINT>{WM_CTLCOLORLISTBOX, WM_DRAWITEM, WM_DRAWITEM, WM_DRAWITEM}))
      << "60 pixels show three items of 20";
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].itemID, 1u);
  EXPECT_EQ(drawn[1].itemData, 22u);
  EXPECT_EQ(drawn[1].CtlType, ODT_LISTBOX);
  EXPECT_EQ(drawn[1].CtlID, 7u);
  EXPECT_TRUE(drawn[1].itemState & ODS_SELECTED);
  EXPECT_FALSE(drawn[0].itemState & ODS_SELECTED);
  EXPECT_EQ(drawn[2].rcItem.top, 40);
  // The handler holds a reference to drawn, which ends with this test body, while the form can
  // still get messages during teardown.
  log.handler = nullptr;
}

}  // namespace
}  // namespace win::test
