/*
 * Drives combo boxes of the three styles with mouse, keyboard and messages, and checks selection,
 * text, capture, focus and geometry. The fixture creates a combo and queries it by message, while
 * the inherited log collects the notifications it sends. Most expectations compare whole
 * notification sequences, so the log is cleared before a step whose codes are to be seen alone.
 * Tests that answer the combo's questions install a handler in the same log and remove it before
 * the locals it refers to go away.
 */
#include <functional>
#include <initializer_list>

#include "platform/controls/ComboBoxMessages.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/OwnerDraw.h"
#include "tests/platform/controls/FormControlTest.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace win::test {
namespace {

using Codes = std::vector<WORD>;

// Records what the drop-down list receives, through a subclass as an adapter would install.
struct ListSpy {
  // A window procedure gets no object pointer, so the state is static and serves one list at a
  // time. Attaching twice to the same list would make previous point at Proc itself, and the
  // forwarding call would never end.
  static inline WNDPROC previous = nullptr;
  static inline std::vector<std::pair<UINT, bool>> seen;  // message, list visible at that moment
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // Visibility is read before the message is passed on, so the flag shows the state the sender
    // had set up by then.
    if (msg == LBCB_STARTTRACK || msg == LBCB_ENDTRACK) seen.emplace_back(msg, IsWindowVisible(hwnd) != FALSE);
    return CallWindowProcW(previous, hwnd, msg, wp, lp);
  }
  static void Attach(HWND list) {
    seen.clear();
    previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
};

class ComboBox : public FormControlTest {
 protected:
  // The window's bottom is 20 + droppedHeight. For the drop-down styles that height describes the
  // box with its list open, while a simple combo keeps it as its own height. Clearing the log at
  // the end keeps creation and filling out of a test's expectations.
  HWND MakeCombo(DWORD style, std::initializer_list<const char16_t*> items, int droppedHeight = 150) {
    const HWND combo = Make(u"ComboBox", style, {20, 20, 180, 20 + droppedHeight});
    for (const char16_t* item : items) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    log.Clear();
    return combo;
  }
  COMBOBOXINFO Info(HWND combo) {
    COMBOBOXINFO info;
    SendMessageW(combo, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
  }
  HWND List(HWND combo) { return Info(combo).hwndList; }
  int Selection(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)); }
  bool Dropped(HWND combo) { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }
  // Index 0 asks for the height of a list row; an index of -1 would ask for the field instead.
  int ItemHeight(HWND combo) { return static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0)); }
  // A screen point inside item `index` of the dropped list.
  POINT ItemPoint(HWND combo, int index) {
    // This holds while the list is not scrolled and its rows are equally high. With rows of 16,
    // index 2 gives y = 2 * 16 + 8 = 40, the middle of the third row.
    return ScreenPoint(List(combo), 10, index * ItemHeight(combo) + ItemHeight(combo) / 2);
  }
};

TEST_F(ComboBox, ScrollBarStylesGoToTheListNotTheBox) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST | WS_VSCROLL | WS_HSCROLL, {u"one"});
  EXPECT_EQ(GetWindowLongPtrW(combo, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
  RECT window{}, client{};
  GetWindowRect(combo, &window);
  GetClientRect(combo, &client);
  EXPECT_EQ(client.right, window.right - window.left) << "no room is kept for a bar on the box";
}

TEST_F(ComboBox, PickingAnItemWithTheMouse) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST, {u"red", u"green", u"blue"});
  const HWND list = List(combo);
  ListSpy::Attach(list);
  ASSERT_FALSE(IsWindowVisible(list));
  ClickAt(combo, 10, 5);
  EXPECT_TRUE(Dropped(combo));
  EXPECT_TRUE(IsWindowVisible(list)) << "the list shows while dropped";
  EXPECT_EQ(GetCapture(), list) << "and holds the mouse";
  EXPECT_EQ(GetFocus(), combo);
  EXPECT_EQ(Notifications(combo), (Codes{CBN_SETFOCUS, CBN_DROPDOWN}));
  RECT comboRect, listRect;
  GetWindowRect(combo, &comboRect);
  GetWindowRect(list, &listRect);
  EXPECT_EQ(listRect.top, comboRect.bottom);
  EXPECT_EQ(listRect.left, comboRect.left);

  log.Clear();
  const POINT item = ItemPoint(combo, 2);
  screen->MoveMouse(item.x, item.y);
  Pump();
  // Following the mouse already moves the selection of both windows, but no notification goes out
  // until the button is clicked.
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2) << "the list follows the mouse";
  EXPECT_EQ(Selection(combo), 2);
  EXPECT_TRUE(Notifications(combo).empty());
  screen->Click(InputEvent::Button::Left, item.x, item.y);
  Pump();
  EXPECT_FALSE(Dropped(combo));
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Notifications(combo), (Codes{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
  EXPECT_EQ(Selection(combo), 2);
  EXPECT_EQ(TextOf(combo), u"blue");
  EXPECT_EQ(ListSpy::seen, (std::vector<std::pair<UINT, bool>>{{LBCB_STARTTRACK, true}, {LBCB_ENDTRACK, true}}))
      << "tracking starts once the list shows and ends before it hides";
}

TEST_F(ComboBox, APressOutsideTheListGivesTheDropDownUp) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST, {u"red", u"green", u"blue"});
  // An item must be selected before the drop, or there would be nothing to tell a restored
  // selection from an untouched one.
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  ClickAt(combo, 10, 5);
  ASSERT_TRUE(Dropped(combo));
  const POINT item = ItemPoint(combo, 1);
  // Hovering moves the selection to item 1, which is what the press outside has to undo.
  screen->MoveMouse(item.x, item.y);
  Pump();
  log.Clear();
  // The combo spans 20 to 180 across and its dropped height ends at 170, so (350, 250) on the form
  // misses both box and list.
  const POINT away = ScreenPoint(form, 350, 250);
  screen->Click(InputEvent::Button::Left, away.x, away.y);
  Pump();
  EXPECT_FALSE(Dropped(combo));
  EXPECT_EQ(Notifications(combo), (Codes{CBN_SELENDCANCEL, CBN_CLOSEUP}));
  EXPECT_EQ(Selection(combo), 0) << "the item from before the drop comes back";
  EXPECT_EQ(TextOf(combo), u"red");
}

TEST_F(ComboBox, TheDroppedListKeepsTheMouseUntilAnotherWindowTakesIt) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST, {u"a", u"b"});
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  const HWND list = List(combo);
  ASSERT_EQ(GetCapture(), list);
  log.Clear();
  // Nobody else takes the mouse here, so the list takes it back and stays open. SetCapture below
  // names a new owner, and that counts as cancelling.
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), list) << "a plain release is undone";
  EXPECT_TRUE(Dropped(combo));
  SetCapture(form);
  EXPECT_FALSE(Dropped(combo));
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_EQ(Notifications(combo), (Codes{CBN_SELENDCANCEL, CBN_CLOSEUP}));
  EXPECT_EQ(GetCapture(), form);
  // The form gives the mouse back so that the rounds below do not start with it still captured.
  ReleaseCapture();

  struct Ender {
    const char* what;
    std::function<void()> act;
  };
  const Ender enders[] = {
      {"WM_CANCELMODE to the list", [&] { SendMessageW(list, WM_CANCELMODE, 0, 0); }},
      {"WM_CANCELMODE to the combo", [&] { SendMessageW(combo, WM_CANCELMODE, 0, 0); }},
      {"disabling", [&] { EnableWindow(combo, FALSE); }},
      {"hiding", [&] { ShowWindow(combo, SW_HIDE); }},
  };
  // Disabling and hiding outlast their round, so each round first enables and shows the combo
  // again before dropping it. Without that, the next drop would start from a combo that cannot be
  // used or seen.
  for (const Ender& e : enders) {
    EnableWindow(combo, TRUE);
    ShowWindow(combo, SW_SHOW);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(Dropped(combo)) << e.what;
    e.act();
    EXPECT_FALSE(Dropped(combo)) << e.what;
    EXPECT_FALSE(IsWindowVisible(list)) << e.what;
    EXPECT_NE(GetCapture(), list) << e.what;
  }
}

TEST_F(ComboBox, KeyboardStepsDropsAndCloses) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST, {u"9", u"8", u"7"});
  SetFocus(combo);
  log.Clear();
  // Nothing is selected at first, so the first Down goes from -1 to 0 and the second from 0 to 1.
  // Each step on the closed combo reports a change at once.
  Key(VK_DOWN);
  EXPECT_EQ(Selection(combo), 0);
  Key(VK_DOWN);
  EXPECT_EQ(Selection(combo), 1);
  EXPECT_EQ(Notifications(combo), (Codes{CBN_SELCHANGE, CBN_SELCHANGE}));
  log.Clear();
  Key(VK_F4);
  EXPECT_TRUE(Dropped(combo));
  // With the list open, Down moves from 1 to 2 and reports the change immediately, unlike the
  // mouse hovering over an item. Return therefore only accepts and closes, with no second
  // CBN_SELCHANGE.
  Key(VK_DOWN);
  Key(VK_RETURN, u'\r');
  EXPECT_FALSE(Dropped(combo));
  EXPECT_EQ(Selection(combo), 2);
  EXPECT_EQ(Notifications(combo), (Codes{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  log.Clear();
  // Alt has to be down while the Down key arrives; otherwise the key would step the selection as
  // above.
  HoldKey(VK_MENU);
  Key(VK_DOWN);
  DropKey(VK_MENU);
  Pump();
  EXPECT_TRUE(Dropped(combo)) << "Alt+Down drops";
  Key(VK_ESCAPE, 27);
  EXPECT_FALSE(Dropped(combo));
  EXPECT_EQ(Notifications(combo), (Codes{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  log.Clear();
  // The selection stood at 2, so reaching 0 shows that the character was searched for. The focus
  // change that follows adds its code to the same log.
  Type(u"9");
  EXPECT_EQ(Selection(combo), 0) << "a typed letter selects by prefix";
  SetFocus(form);
  EXPECT_EQ(Notifications(combo), (Codes{CBN_SELCHANGE, CBN_KILLFOCUS}));
}

TEST_F(ComboBox, ADropDownComboTypesIntoItsEdit) {
  const HWND combo = MakeCombo(CBS_DROPDOWN | CBS_AUTOHSCROLL, {u"alpha", u"beta"});
  const COMBOBOXINFO info = Info(combo);
  ASSERT_NE(info.hwndItem, nullptr);
  EXPECT_EQ(GetParent(info.hwndItem), combo);
  ClickAt(combo, 10, 5);
  EXPECT_EQ(GetFocus(), info.hwndItem) << "the edit takes the focus";
  EXPECT_FALSE(Dropped(combo)) << "only the button drops a drop-down combo";
  Type(u"ab");
  EXPECT_EQ(TextOf(combo), u"ab");
  // Each typed character gives its own pair, the update before the change, so two characters give
  // four codes after the focus one.
  EXPECT_EQ(Notifications(combo),
            (Codes{CBN_SETFOCUS, CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE}));
  log.Clear();
  // Starting after -1 searches from the first item, and case is ignored, so "BE" finds "beta" at
  // index 1.
  EXPECT_EQ(SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"BE")), 1);
  EXPECT_EQ(TextOf(combo), u"beta");
  EXPECT_TRUE(Notifications(combo).empty()) << "text put in by the combo is not an edit change";
  // The low word is the start and the high word the end, so 1 and 3 select "et".
  EXPECT_EQ(SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 3)), TRUE);
  DWORD start = 0, end = 0;
  SendMessageW(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 3u);
  Key(VK_F4);
  EXPECT_TRUE(Dropped(combo)) << "F4 in the edit drops the list";
  // An end of -1 selects the whole text, so the typing below replaces "beta" instead of adding to
  // it.
  SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(0, static_cast<WORD>(-1)));
  Type(u"al");
  // "al" is a prefix of item 0, so the list moves there while the edit keeps just the typed
  // letters. Only the click below completes the text.
  EXPECT_EQ(SendMessageW(List(combo), LB_GETCURSEL, 0, 0), 0) << "the list points at what was typed";
  EXPECT_EQ(TextOf(combo), u"al");
  const POINT item = ItemPoint(combo, 0);
  screen->MoveMouse(item.x, item.y);
  screen->Click(InputEvent::Button::Left, item.x, item.y);
  Pump();
  EXPECT_EQ(TextOf(combo), u"alpha");
  EXPECT_EQ(GetFocus(), info.hwndItem);
}

TEST_F(ComboBox, ItemMessagesAndGeometry) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST | CBS_SORT, {u"pear", u"apple", u"fig"}, 200);
  RECT window;
  GetWindowRect(combo, &window);
  // The 6 is the part of the height that is not the field. It stays constant: setting the field to
  // 30 further down gives 36.
  EXPECT_EQ(window.bottom - window.top, SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0) + 6)
      << "the combo is as high as its field and frame";
  RECT dropped;
  SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  EXPECT_EQ(dropped.bottom - dropped.top, 200) << "the height asked for is the dropped height";

  struct TextCase {
    int index;
    const char16_t* text;
  };
  // The items went in as pear, apple, fig; CBS_SORT orders them, and the indices in the cases
  // below rely on that order.
  for (const TextCase& t : {TextCase{0, u"apple"}, TextCase{1, u"fig"}, TextCase{2, u"pear"}}) {
    char16_t buffer[16] = {};
    // The returned length leaves out the terminator, so "fig" gives 3.
    EXPECT_EQ(SendMessageW(combo, CB_GETLBTEXT, t.index, reinterpret_cast<LPARAM>(buffer)),
              static_cast<LRESULT>(std::u16string(t.text).size()));
    EXPECT_EQ(std::u16string(buffer), t.text);
  }
  struct Case {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    LRESULT expected;
  };
  // The order matters, as later rows build on earlier ones: item 1 is selected, given data 77,
  // read back and then deleted. The delete returns the 2 items left and clears the selection,
  // since the selected item is gone. "fi" fails the exact search although it is a prefix of "fig".
  const Case cases[] = {
      {CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"F"), 1},
      {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"fi"), CB_ERR},
      {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"PEAR"), 2},
      {CB_GETLBTEXTLEN, 5, 0, CB_ERR},
      {CB_SETCURSEL, 7, 0, CB_ERR},
      {CB_GETCURSEL, 0, 0, CB_ERR},
      {CB_SETCURSEL, 1, 0, 1},
      {CB_SETITEMDATA, 1, 77, CB_OKAY},
      {CB_GETITEMDATA, 1, 0, 77},
      {CB_GETEDITSEL, 0, 0, CB_ERR},
      {CB_GETCOUNT, 0, 0, 3},
      {CB_DELETESTRING, 1, 0, 2},
      {CB_GETCURSEL, 0, 0, CB_ERR},
  };
  for (const Case& c : cases) EXPECT_EQ(SendMessageW(combo, c.msg, c.wp, c.lp), c.expected) << std::hex << c.msg;
  EXPECT_EQ(TextOf(combo), u"") << "the deleted item left the field";
  EXPECT_EQ(SetWindowTextW(combo, u"PEAR"), TRUE);
  // With "fig" deleted, "pear" has moved from index 2 to 1, and the match ignores case.
  EXPECT_EQ(Selection(combo), 1) << "a drop-down list takes text that names an item";

  SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 30);
  GetWindowRect(combo, &window);
  EXPECT_EQ(window.bottom - window.top, 36);
  const COMBOBOXINFO info = Info(combo);
  // A drop-down list has no edit child, which is also why CB_GETEDITSEL fails above.
  EXPECT_EQ(info.hwndItem, nullptr);
  EXPECT_EQ(info.stateButton, 0u);
  RECT client;
  GetClientRect(combo, &client);
  EXPECT_EQ(info.rcButton.right, client.right - 2);
  EXPECT_EQ(info.rcButton.right - info.rcButton.left, GetSystemMetrics(SM_CXVSCROLL));
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_EQ(Info(combo).stateButton, STATE_SYSTEM_PRESSED);
  SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(IsWindowVisible(info.hwndList));
}

TEST_F(ComboBox, ASimpleComboShowsItsListAlways) {
  const HWND combo = MakeCombo(CBS_SIMPLE, {u"one", u"two"});
  const COMBOBOXINFO info = Info(combo);
  EXPECT_EQ(GetParent(info.hwndList), combo);
  EXPECT_TRUE(IsWindowVisible(info.hwndList));
  EXPECT_EQ(info.stateButton, STATE_SYSTEM_INVISIBLE);
  // The list is permanently visible, so there is no dropped state for this message to enter.
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_FALSE(Dropped(combo));
  RECT window;
  GetWindowRect(combo, &window);
  EXPECT_EQ(window.bottom - window.top, 150) << "a simple combo keeps its height";
  // One row height plus 2 falls just inside the second row, index 1.
  ClickAt(info.hwndList, 10, ItemHeight(combo) + 2);
  EXPECT_EQ(Selection(combo), 1);
  EXPECT_EQ(TextOf(combo), u"two") << "a click in the list picks at once";
  EXPECT_EQ(GetFocus(), info.hwndItem);
  // There is no drop to accept or close, so the pick reports only the change of selection.
  EXPECT_EQ(Notifications(combo), (Codes{CBN_SETFOCUS, CBN_SELCHANGE}));
}

TEST_F(ComboBox, TheListAsksTheComboForItsColoursBeforeItPaints) {
  const HWND combo = MakeCombo(CBS_DROPDOWNLIST, {u"x"});
  const HWND list = List(combo);
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
  HWND askedAbout = nullptr;
  // Only the colour question is answered; an empty result leaves other messages to their usual
  // handling. The log outlives the locals captured here, hence the reset before the brush is
  // deleted.
  log.handler = [&](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg != WM_CTLCOLORLISTBOX) return std::nullopt;
    askedAbout = reinterpret_cast<HWND>(lp);
    return reinterpret_cast<LRESULT>(brush);
  };
  ClickAt(combo, 10, 5);
  ASSERT_TRUE(IsWindowVisible(list));
  EXPECT_EQ(askedAbout, list) << "the list asks when it first paints; the combo passes the question on";
  // Cleared so that the second check proves a fresh question for this print, not the one from the
  // first paint.
  askedAbout = nullptr;
  TestCanvas canvas(40, 40);
  SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  EXPECT_EQ(askedAbout, list);
  RECT client;
  GetClientRect(list, &client);
  // Column 35 lies to the right of the single letter, so background shows there.
  EXPECT_EQ(canvas.At(35, client.bottom - 1), RGB(0, 128, 0)) << "the list is filled with the brush it got";
  log.handler = nullptr;
  DeleteObject(brush);
}

TEST_F(ComboBox, OwnerDrawnCombosMeasureFieldAndListAndDrawTheFieldAsAnItem) {
  std::vector<MEASUREITEMSTRUCT> measured;
  std::vector<DRAWITEMSTRUCT> drawn;
  // Installed before the combo exists, because the measuring questions arrive during its creation.
  // The structures are copied, as the pointers are good only while the message is handled.
  log.handler = [&](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg == WM_MEASUREITEM) {
      auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      measured.push_back(*mi);
      // An itemID of -1 means the field and anything else a list row; the two heights differ so
      // that a mix-up would show.
      mi->itemHeight = mi->itemID == static_cast<UINT>(-1) ? 24 : 18;
      return TRUE;
    }
    if (msg == WM_DRAWITEM) drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    return std::nullopt;
  };
  const HWND combo = Make(u"ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, {20, 20, 180, 170}, 9);
  ASSERT_EQ(measured.size(), 2u);
  EXPECT_EQ(measured[0].itemID, static_cast<UINT>(-1));
  EXPECT_EQ(measured[0].CtlType, ODT_COMBOBOX);
  EXPECT_EQ(measured[1].itemID, 0u);
  EXPECT_EQ(measured[1].CtlID, 9u);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 24);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0), 18);
  // Without CBS_HASSTRINGS an owner-drawn combo stores the lParam itself as item data, so 501 and
  // 502 are plain values and not string pointers.
  SendMessageW(combo, CB_ADDSTRING, 0, 501);
  SendMessageW(combo, CB_ADDSTRING, 0, 502);
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  TestCanvas canvas(160, 30);
  SendMessageW(combo, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  // Nothing has cleared the vector, so it counts every draw since creation; no Pump in the test
  // body lets a queued paint add another.
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].itemID, 1u);
  EXPECT_EQ(drawn[0].itemData, 502u);
  EXPECT_TRUE(drawn[0].itemState & ODS_COMBOBOXEDIT);
  EXPECT_EQ(drawn[0].hwndItem, combo);
  log.handler = nullptr;
}

}  // namespace
}  // namespace win::test
