/*
 * Drives a list box, a multi-line edit and a combo box's dropped list by their own vertical bars
 * and checks that bar and content stay in step. Each test fills a control, checks whether the bar
 * shows, clicks its lower arrow with simulated mouse input and asks the control for its new top
 * row. The click helper pumps messages, so the control has handled the click before the checks
 * read its state.
 */
#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/ScrollInfo.h"
#include "tests/platform/controls/FormControlTest.h"

namespace win::test {
namespace {

class ControlScrollBars : public FormControlTest {
 protected:
  SCROLLINFO Info(HWND hwnd) {
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd, SB_VERT, &si);
    return si;
  }
  bool BarShown(HWND hwnd) {
    SCROLLBARINFO sbi;
    GetScrollBarInfo(hwnd, OBJID_VSCROLL, &sbi);
    return !(sbi.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  }
  // Clicks the lower arrow of a window's vertical bar.
  void ClickDownArrow(HWND hwnd) {
    SCROLLBARINFO sbi;
    ASSERT_TRUE(GetScrollBarInfo(hwnd, OBJID_VSCROLL, &sbi));
    // The bar's rectangle is in screen coordinates, as are the simulated mouse's, so nothing is
    // converted. Three pixels above the bottom edge lies inside the lower arrow.
    const int x = (sbi.rcScrollBar.left + sbi.rcScrollBar.right) / 2, y = sbi.rcScrollBar.bottom - 3;
    screen->MoveMouse(x, y);
    screen->Click(InputEvent::Button::Left, x, y);
    Pump();
  }
  // The message decides which kind of control is filled. Labels start again at "item A" on each
  // call, so a second call adds duplicates.
  void AddItems(HWND hwnd, UINT msg, int count) {
    for (int i = 0; i < count; ++i) {
      const std::u16string text = u"item " + std::u16string(1, static_cast<char16_t>(u'A' + i));
      SendMessageW(hwnd, msg, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }
};

TEST_F(ControlScrollBars, AListBoxBarFollowsItemsAndScrollsTheList) {
  const HWND list = Make(u"ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {10, 10, 150, 10});
  // Row height depends on the font, so the list is created with no height and then sized to
  // exactly five rows.
  const int h = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  MoveWindow(list, 10, 10, 140, 5 * h, TRUE);
  AddItems(list, LB_ADDSTRING, 3);
  EXPECT_FALSE(BarShown(list)) << "nothing to scroll, no bar";
  AddItems(list, LB_ADDSTRING, 17);
  EXPECT_TRUE(BarShown(list));
  SCROLLINFO si = Info(list);
  // 3 + 17 items have the indices 0 to 19; nMax is the last index, not the count.
  EXPECT_EQ(si.nMax, 19);
  EXPECT_EQ(si.nPage, 5u);
  SendMessageW(list, LB_SETTOPINDEX, 8, 0);
  EXPECT_EQ(Info(list).nPos, 8);
  ClickDownArrow(list);
  EXPECT_EQ(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 9) << "the arrow scrolls one item";
  EXPECT_EQ(Info(list).nPos, 9);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  EXPECT_FALSE(BarShown(list));
}

TEST_F(ControlScrollBars, AMultiLineEditKeepsItsBarAndScrollsByIt) {
  const HWND edit = Make(u"Edit", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, {10, 10, 200, 70}, 100, u"short");
  EXPECT_TRUE(BarShown(edit)) << "the bar stays, disabled";
  std::u16string text;
  for (int i = 0; i < 20; ++i) text += u"line\r\n";
  SetWindowTextW(edit, text.c_str());
  SCROLLINFO si = Info(edit);
  // Twenty line breaks leave an empty line after the last one: 21 lines, indices 0 to 20.
  EXPECT_EQ(si.nMax, 20);
  EXPECT_GT(si.nPage, 0u);
  EXPECT_EQ(si.nPos, 0);
  ClickDownArrow(edit);
  EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
  EXPECT_EQ(Info(edit).nPos, 1);
  SetFocus(edit);
  HoldKey(VK_CONTROL);
  Key(VK_END);
  DropKey(VK_CONTROL);
  Pump();
  EXPECT_EQ(Info(edit).nPos, SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0)) << "keys move the bar too";
  EXPECT_GT(Info(edit).nPos, 1);
}

TEST_F(ControlScrollBars, TheDroppedListScrollsByItsBarAndStaysDropped) {
  const HWND combo = Make(u"ComboBox", CBS_DROPDOWNLIST, {20, 20, 180, 100}, 100);
  AddItems(combo, CB_ADDSTRING, 12);
  ClickAt(combo, 10, 5);
  COMBOBOXINFO info;
  SendMessageW(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
  ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_TRUE(BarShown(info.hwndList)) << "more items than rows";
  // Drops what opening the list sent, so the last check sees only notifications caused by the
  // click on the bar.
  log.Clear();
  ClickDownArrow(info.hwndList);
  EXPECT_EQ(SendMessageW(info.hwndList, LB_GETTOPINDEX, 0, 0), 1);
  EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0)) << "a click on the bar is no pick";
  EXPECT_EQ(GetCapture(), info.hwndList) << "the list has the mouse again";
  EXPECT_TRUE(Notifications(combo).empty());
}

}  // namespace
}  // namespace win::test
