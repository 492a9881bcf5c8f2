/*
 * Runs popup menus end to end with simulated keys, mouse and clock, and checks what the owner
 * window is told, what is chosen and where the popup windows sit. A test fills script with steps
 * and calls Track, which enters the modal loop; the steps then run one after another from inside
 * it, while the loop is idle. Facts about an open popup therefore have to be captured in a step
 * and compared after Track returns. Input queued in one step is handled before the next step looks
 * at its effect, which is why acting and observing are often separate steps.
 */
#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/platform/menus/MenuTest.h"

namespace win::test {
namespace {

using Button = InputEvent::Button;
using Seq = std::vector<UINT>;

// With no alignment flags this is the popup's top left corner. Tests that click or move outside
// the menu, at (150, 150) or (20, 700), rely on those points lying left of x = 500.
constexpr POINT kAt{500, 200};

// Open, Recent > (First, Second), separator, Exit.
struct SampleMenu {
  // Positions in root are 0 Open, 1 Recent, 2 separator and 3 Exit, while Open has command 1 and
  // Exit command 3. Position 1 and command 1 are therefore different items, and MF_BYPOSITION or
  // MF_BYCOMMAND decides which one a call reaches.
  HMENU root = CreatePopupMenu();
  HMENU recent = CreatePopupMenu();
  SampleMenu() {
    AppendMenuW(recent, MF_STRING, 21, u"First");
    AppendMenuW(recent, MF_STRING, 22, u"&Second");
    AppendMenuW(root, MF_STRING, 1, u"&Open\tCtrl+O");
    AppendMenuW(root, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), u"&Recent");
    AppendMenuW(root, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(root, MF_STRING, 3, u"E&xit");
  }
  // Attaching recent with MF_POPUP made it part of root, so destroying root takes the submenu
  // along and recent needs no call of its own.
  ~SampleMenu() { DestroyMenu(root); }
};

// With MF_OWNERDRAW the text argument is not a string but the item's own data. Each item gets its
// id times 100, so item 10 carries 1000. The caller destroys the menu.
HMENU OwnerDrawnMenu(std::initializer_list<UINT> ids) {
  const HMENU menu = CreatePopupMenu();
  for (UINT id : ids) AppendMenuW(menu, MF_OWNERDRAW, id, reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(id * 100)));
  return menu;
}

class MenuLoop : public MenuTest {
 protected:
  void Keys(std::initializer_list<UINT> keys) {
    for (UINT key : keys) screen->KeyDown(key);
  }
  // The virtual key of a letter is its upper case code, so u'q' (113) is sent as key 81 together
  // with the character u'q'. Other characters use their own code for both.
  void Type(char16_t ch) { screen->KeyDown(static_cast<UINT>(ch >= u'a' && ch <= u'z' ? ch - 32 : ch), ch); }
  BOOL Track(HMENU menu, UINT flags) { return TrackPopupMenuEx(menu, flags, kAt.x, kAt.y, owner, nullptr); }
  // WM_COMMAND is posted, not sent, so it is still in the queue when Track returns. Pumping first
  // lets it reach the owner and the log; an empty result means that no such message was logged.
  std::optional<Entry> Posted(UINT msg) {
    Pump();
    return log.Last(owner, msg);
  }
};

// The whole message order of one popup chosen with the keyboard, for each notification flag.
struct FlagsCase {
  std::string name;
  UINT flags;
  // With TPM_RETURNCMD this is the chosen command, such as 10; without it, just TRUE.
  BOOL result;
  Seq expected;
};
// GoogleTest finds PrintTo through the argument's namespace and then prints the case by name
// instead of as raw bytes, so the function has to stay in the same namespace as the struct.
void PrintTo(const FlagsCase& c, std::ostream* os) { *os << c.name; }

class MenuLoopOrder : public MenuLoop, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(MenuLoopOrder, OwnerDrawnPopupChosenWithTheKeyboard) {
  const FlagsCase& c = GetParam();
  const HMENU menu = OwnerDrawnMenu({10, 11});
  // Queued before the loop: with TPM_NONOTIFY there is no WM_ENTERIDLE to act on.
  Keys({VK_DOWN, VK_RETURN});
  EXPECT_EQ(Track(menu, c.flags), c.result);
  Pump();
  EXPECT_EQ(MenuSequence(), c.expected) << Names(MenuSequence());
  DestroyMenu(menu);
}

// Two items give two measure messages and two first draws. The third WM_DRAWITEM is item 10
// painted again when Down highlights it, just before its WM_MENUSELECT. The second WM_MENUSELECT
// is the closing notice, which comes after the popup is gone and before the loop's exit notice.
const Seq kNotified = {WM_ENTERMENULOOP,   WM_INITMENU,     WM_INITMENUPOPUP, kPopupCreated,  WM_MEASUREITEM,
                       WM_MEASUREITEM,     WM_DRAWITEM,     WM_DRAWITEM,      WM_DRAWITEM,    WM_MENUSELECT,
                       WM_UNINITMENUPOPUP, kPopupDestroyed, WM_MENUSELECT,    WM_EXITMENULOOP};
// Takes the sequence by value, so kNotified itself stays unchanged for the ReturnCmd case, which
// expects no WM_COMMAND.
Seq With(Seq s, UINT last) {
  s.push_back(last);
  return s;
}
// TPM_NONOTIFY drops the loop, init and select notices and the WM_COMMAND, but only the owner can
// measure and draw owner-drawn items, so those messages remain.
const Seq kQuiet = {kPopupCreated, WM_MEASUREITEM, WM_MEASUREITEM, WM_DRAWITEM,
                    WM_DRAWITEM,   WM_DRAWITEM,    kPopupDestroyed};

INSTANTIATE_TEST_SUITE_P(Flags, MenuLoopOrder,
                         ::testing::Values(FlagsCase{"Posted", 0, TRUE, With(kNotified, WM_COMMAND)},
                                           FlagsCase{"ReturnCmd", TPM_RETURNCMD, 10, kNotified},
                                           FlagsCase{"NoNotify", TPM_NONOTIFY, TRUE, kQuiet},
                                           FlagsCase{"NoNotifyReturnCmd", TPM_NONOTIFY | TPM_RETURNCMD, 10, kQuiet}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuLoop, NotificationsCarryTheMenuThePositionAndTheItem) {
  SampleMenu m;
  script = {[&] { Keys({VK_DOWN, VK_DOWN, VK_RIGHT}); }, [&] { Keys({VK_ESCAPE, VK_ESCAPE}); }};
  // Without TPM_RETURNCMD the result does not tell whether an item was chosen: it is TRUE here
  // although the second Escape dismissed the menu.
  EXPECT_EQ(Track(m.root, 0), TRUE);
  EXPECT_FALSE(Posted(WM_COMMAND)) << "a dismissed menu commands nothing";
  EXPECT_EQ(log.Last(owner, WM_ENTERMENULOOP)->wp, static_cast<WPARAM>(TRUE));
  EXPECT_EQ(reinterpret_cast<HMENU>(log.Last(owner, WM_INITMENU)->wp), m.root);

  std::vector<Entry> inits, selects, uninits;
  for (const Entry& e : log.Entries()) {
    if (e.hwnd != owner) continue;
    if (e.msg == WM_INITMENUPOPUP) inits.push_back(e);
    if (e.msg == WM_MENUSELECT) selects.push_back(e);
    if (e.msg == WM_UNINITMENUPOPUP) uninits.push_back(e);
  }
  ASSERT_EQ(inits.size(), 2u);
  EXPECT_EQ(reinterpret_cast<HMENU>(inits[1].wp), m.recent);
  EXPECT_EQ(LOWORD(static_cast<DWORD_PTR>(inits[1].lp)), 1) << "the submenu's position in its parent";
  EXPECT_EQ(HIWORD(static_cast<DWORD_PTR>(inits[1].lp)), 0) << "not a system menu";
  ASSERT_EQ(uninits.size(), 2u);
  EXPECT_EQ(reinterpret_cast<HMENU>(uninits[0].wp), m.recent) << "the submenu closes first";
  EXPECT_EQ(reinterpret_cast<HMENU>(uninits[1].wp), m.root);

  // Open, Recent, First (opened with Right), then the closing notice.
  ASSERT_EQ(selects.size(), 4u);
  EXPECT_EQ(LOWORD(selects[0].wp), 1);
  EXPECT_EQ(HIWORD(selects[0].wp), MF_HILITE);
  // Recent's position and Open's command are both 1, so the low word alone cannot tell them apart.
  // MF_POPUP in the high word says that this 1 is a position.
  EXPECT_EQ(LOWORD(selects[1].wp), 1) << "a submenu item is named by its position";
  EXPECT_EQ(HIWORD(selects[1].wp), MF_HILITE | MF_POPUP);
  EXPECT_EQ(reinterpret_cast<HMENU>(selects[1].lp), m.root);
  EXPECT_EQ(LOWORD(selects[2].wp), 21);
  EXPECT_EQ(reinterpret_cast<HMENU>(selects[2].lp), m.recent);
  // The closing notice has 0xFFFF in the high word and names no menu. That it is already the
  // fourth select shows that the first Escape, which goes back to Recent, sends none of its own.
  EXPECT_EQ(selects[3].wp, MAKEWPARAM(0, 0xFFFF));
  EXPECT_EQ(selects[3].lp, 0);
}

TEST_F(MenuLoop, MouseOpensTheSubmenuOnHoverAndAClickChoosesFromIt) {
  SampleMenu m;
  HWND parentPopup = nullptr, subPopup = nullptr;
  std::uint64_t hoveredAt = 0, openedAt = 0;
  script = {[&] {
              // The popup handles are saved while the windows exist, so that IsWindow can be asked
              // after the loop whether these very windows are gone.
              parentPopup = PopupOf(m.root);
              const POINT p = ItemCentre(m.root, 1);
              screen->MoveMouse(p.x, p.y);
              hoveredAt = clock.NowMs();
            },
            [] {},  // nothing more: the loop waits for the hover timer
            [&] {
              openedAt = clock.NowMs();
              subPopup = PopupOf(m.recent);
              ASSERT_NE(subPopup, nullptr) << "hovering opened the submenu";
              const POINT p = ItemCentre(m.recent, 1);
              screen->Click(Button::Left, p.x, p.y);
            }};
  EXPECT_EQ(Track(m.root, 0), TRUE);
  EXPECT_GE(openedAt - hoveredAt, 300u) << "the submenu waits for the hover delay";
  const auto command = Posted(WM_COMMAND);
  ASSERT_TRUE(command);
  // The low word is the command of Second. The high word is 0 for a menu, where an accelerator
  // would give 1.
  EXPECT_EQ(command->wp, MAKEWPARAM(22, 0));
  EXPECT_EQ(command->lp, 0);
  EXPECT_FALSE(IsWindow(parentPopup));
  EXPECT_FALSE(IsWindow(subPopup));
  // Hovering opens the submenu without highlighting an item in it, so no select comes between its
  // creation and the click on Second. Both popups close, the inner one first, before the closing
  // select, and WM_COMMAND comes last because it was posted. String items need no measure or draw
  // messages.
  const Seq expected = {WM_ENTERMENULOOP,   WM_INITMENU,     WM_INITMENUPOPUP, kPopupCreated,      WM_MENUSELECT,
                        WM_INITMENUPOPUP,   kPopupCreated,   WM_MENUSELECT,    WM_UNINITMENUPOPUP, kPopupDestroyed,
                        WM_UNINITMENUPOPUP, kPopupDestroyed, WM_MENUSELECT,    WM_EXITMENULOOP,    WM_COMMAND};
  EXPECT_EQ(MenuSequence(), expected) << Names(MenuSequence());
  const auto firstSelect =
      std::find_if(log.Entries().begin(), log.Entries().end(), [](const Entry& e) { return e.msg == WM_MENUSELECT; });
  ASSERT_NE(firstSelect, log.Entries().end());
  EXPECT_EQ(HIWORD(firstSelect->wp), MF_HILITE | MF_POPUP | MF_MOUSESELECT);
}

TEST_F(MenuLoop, HoveringAnotherItemClosesTheSubmenuAndLeavingTheMenuDropsTheHighlight) {
  SampleMenu m;
  bool subOpen = false, subClosed = false;
  UINT openState = 0, stateAfterLeaving = 0;
  script = {[&] {
              const POINT p = ItemCentre(m.root, 1);
              screen->MoveMouse(p.x, p.y);
            },
            [] {},
            [&] {
              subOpen = PopupOf(m.recent) != nullptr;
              const POINT p = ItemCentre(m.root, 0);
              screen->MoveMouse(p.x, p.y);
            },
            [&] {
              subClosed = PopupOf(m.recent) == nullptr;
              // The highlight is kept in the state of the menu item, so it can be read while the
              // loop runs. With MF_BYCOMMAND the 1 means Open, not Recent at position 1.
              openState = GetMenuState(m.root, 1, MF_BYCOMMAND);
              screen->MoveMouse(20, 700);
            },
            [&] { stateAfterLeaving = GetMenuState(m.root, 1, MF_BYCOMMAND); }};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD), 0);
  EXPECT_TRUE(subOpen);
  EXPECT_TRUE(subClosed);
  EXPECT_EQ(openState & MF_HILITE, MF_HILITE);
  EXPECT_EQ(stateAfterLeaving & MF_HILITE, 0u);
  EXPECT_EQ(GetMenuState(m.root, 1, MF_BYCOMMAND) & MF_HILITE, 0u);
}

TEST_F(MenuLoop, AKeyWithoutMnemonicAsksTheOwner) {
  SampleMenu m;
  // This has to be a copy, since log.handler is replaced next: through a reference the new handler
  // would call itself without end. Messages it does not answer still go to the former handler.
  const auto recorder = log.handler;
  WPARAM asked = 0;
  log.handler = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
    if (hwnd == owner && msg == WM_MENUCHAR) {
      asked = wp;
      // The low word names an item by position and the high word tells the menu to execute it.
      // Position 3 is Exit, whose command is also 3, so Track returns 3.
      return MAKELRESULT(3, MNC_EXECUTE);
    }
    return recorder(hwnd, msg, wp, lp);
  };
  script = {[&] { Type(u'q'); }};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD), 3);
  EXPECT_EQ(LOWORD(asked), u'q');
  EXPECT_EQ(HIWORD(asked) & MF_POPUP, MF_POPUP);
}

// Keys pressed in one go, and what the loop answers with TPM_RETURNCMD.
struct KeysCase {
  std::string name;
  std::vector<UINT> keys;  // virtual keys; letters come with their character
  UINT result;
};
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class MenuKeys : public MenuLoop, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(MenuKeys, ChooseWithArrowsEnterEscapeAndMnemonics) {
  SampleMenu m;
  // The name of the case picks the state. Renaming MnemonicOfAGreyedItem without changing this
  // string would leave Exit enabled, and X would then choose it and return 3 instead of 0.
  EnableMenuItem(m.root, 3, MF_BYCOMMAND | (GetParam().name == "MnemonicOfAGreyedItem" ? MF_GRAYED : MF_ENABLED));
  script = {[&] {
    for (UINT key : GetParam().keys) {
      // The arrow, Enter, Escape and Alt keys have codes below 'A' (65), so the range test picks
      // out just the letters. 'X' becomes Type(u'x'), which sends the key and its character.
      if (key >= 'A' && key <= 'Z')
        Type(static_cast<char16_t>(key - 'A' + u'a'));
      else
        screen->KeyDown(key);
    }
  }};
  EXPECT_EQ(static_cast<UINT>(Track(m.root, TPM_RETURNCMD)), GetParam().result);
  EXPECT_FALSE(Posted(WM_COMMAND)) << "TPM_RETURNCMD posts nothing";
  // #32768 is the system's window class for menu popups, so finding none shows that they were all
  // destroyed.
  EXPECT_EQ(FindWindowW(u"#32768", nullptr), nullptr);
}

// In LeftClosesTheSubmenu, Left returns to Recent, Up moves to Open and Enter answers 1. In
// SeparatorSkippedAndWrapping, four Downs visit Open, Recent, Exit and Open again. A submenu
// opened with a key starts on its first item, so EnterOpensASubmenu gets 21. A result of 0 means
// that nothing was chosen.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MenuKeys,
    ::testing::Values(KeysCase{"DownIntoTheSubmenu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, 22},
                      KeysCase{"LeftClosesTheSubmenu", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, 1},
                      KeysCase{"EnterOpensASubmenu", {VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN}, 21},
                      KeysCase{"EscapeTwiceDismisses", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}, 0},
                      KeysCase{"UpStartsAtTheBottom", {VK_UP, VK_RETURN}, 3},
                      KeysCase{"SeparatorSkippedAndWrapping", {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 1},
                      KeysCase{"Mnemonic", {'X'}, 3}, KeysCase{"MnemonicOpensSubmenu", {'R', 'S'}, 22},
                      KeysCase{"MnemonicOfAGreyedItem", {'X'}, 0}, KeysCase{"EnterOnNothing", {VK_RETURN}, 0},
                      KeysCase{"AltDismisses", {VK_DOWN, VK_MENU, VK_RETURN}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuLoop, AClickOutsideDismissesAndIsNotPassedOn) {
  SampleMenu m;
  script = {[&] { screen->Click(Button::Left, 150, 150); }};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD), 0);
  // A click that was passed on could still be waiting in the queue, so the queue is emptied before
  // the log is searched for it.
  Pump();
  EXPECT_FALSE(log.Last(owner, WM_LBUTTONDOWN)) << "the owner under the click never sees it";
  EXPECT_EQ(log.Last(owner, WM_EXITMENULOOP).has_value(), true);
}

TEST_F(MenuLoop, GreyedItemsAndSeparatorsCannotBeChosen) {
  SampleMenu m;
  EnableMenuItem(m.root, 0, MF_BYPOSITION | MF_GRAYED);
  bool stillOpen = false;
  script = {[&] {
              const POINT p = ItemCentre(m.root, 0);
              screen->Click(Button::Left, p.x, p.y);
              const POINT s = ItemCentre(m.root, 2);
              screen->Click(Button::Left, s.x, s.y);
            },
            [&] {
              // Both refused clicks have been handled by now. The popup must survive them and
              // still take the click on Exit, which gives the 3.
              stillOpen = PopupOf(m.root) != nullptr;
              const POINT p = ItemCentre(m.root, 3);
              screen->Click(Button::Left, p.x, p.y);
            }};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD), 3);
  EXPECT_TRUE(stillOpen);
}

TEST_F(MenuLoop, TheRightButtonChoosesOnlyWithTpmRightButton) {
  SampleMenu m;
  const auto rightClickOnOpen = [&] {
    const POINT p = ItemCentre(m.root, 0);
    screen->Click(Button::Right, p.x, p.y);
  };
  script = {rightClickOnOpen};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD), 0);
  log.Clear();
  script = {rightClickOnOpen};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD | TPM_RIGHTBUTTON), 1);
}

TEST_F(MenuLoop, OwnerDrawnItemsAreMeasuredBeforeThePopupPaintsAndDrawnWithTheirStates) {
  const HMENU menu = OwnerDrawnMenu({10, 11, 12, 13, 14});
  CheckMenuItem(menu, 11, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(menu, 12, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(menu, 13, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
  SetMenuDefaultItem(menu, 14, FALSE);
  ownerDrawWidth = 90;
  ownerDrawHeight = 22;
  HWND popup = nullptr;
  script = {[&] {
    popup = PopupOf(menu);
    // Drops the entries of the first paint, so that only the redraw caused by the hover remains.
    drawn.clear();
    const POINT p = ItemCentre(menu, 0);
    screen->MoveMouse(p.x, p.y);
  }};
  Track(menu, TPM_RETURNCMD);
  EXPECT_EQ(measured, (std::vector<UINT>{10, 11, 12, 13, 14}));
  ASSERT_EQ(drawn.size(), 1u) << "hovering redraws the one item";
  EXPECT_EQ(drawn[0].id, 10u);
  EXPECT_EQ(drawn[0].state, ODS_SELECTED);
  EXPECT_EQ(drawn[0].menu, menu) << "hwndItem carries the menu";
  // The rectangle is in client coordinates, so the first item starts at (0, 0) inside the frame.
  // Its width is the 90 the owner measured plus 12, which makes 102, and its height is the
  // measured 22.
  EXPECT_EQ(drawn[0].rect, (RECT{0, 0, 90 + 12, 22}));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(drawn[0].dcWindow, popup) << "items are drawn on a DC of the popup window";
  DestroyMenu(menu);

  // The states as the first paint draws them.
  const HMENU again = OwnerDrawnMenu({10, 11, 12, 13, 14});
  CheckMenuItem(again, 11, MF_BYCOMMAND | MF_CHECKED);
  EnableMenuItem(again, 12, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(again, 13, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
  SetMenuDefaultItem(again, 14, FALSE);
  drawn.clear();
  script = {};
  Track(again, TPM_RETURNCMD);
  ASSERT_EQ(drawn.size(), 5u);
  // One state per item in order: 10 plain, 11 checked, 12 greyed, 13 greyed and disabled, 14
  // default. Greying alone does not bring ODS_DISABLED with it.
  const UINT states[] = {0, ODS_CHECKED, ODS_GRAYED, ODS_GRAYED | ODS_DISABLED, ODS_DEFAULT};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(drawn[i].state, states[i]) << "item " << i;
    // Items are stacked without gaps at the measured height, so the tops are 0, 22, 44, 66 and 88.
    EXPECT_EQ(drawn[i].rect.top, static_cast<LONG>(22 * i));
  }
  DestroyMenu(again);
}

// A CBT hook subclasses the popup as it is created (as a skinning layer does) and sees it paint
// its frame and background only after every item was measured, and before any item is drawn.
std::vector<std::pair<HWND, WNDPROC>> g_subclassed;
// Logs the message under the popup's handle and passes it to the procedure that window had before.
// Without the forwarding the popup's own painting and answers would be lost. A window that is not
// in the list gets 0.
LRESULT PopupSpy(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  MessageLog::Instance().Add({hwnd, msg, wp, lp});
  for (const auto& [h, proc] : g_subclassed)
    if (h == hwnd) return CallWindowProcW(proc, hwnd, msg, wp, lp);
  return 0;
}
LRESULT SubclassPopups(int code, WPARAM wp, LPARAM lp) {
  // This hook code comes before the new window receives its first message, so a procedure swapped
  // in here sees the window from the start. wp is the window and lp points at its creation data.
  if (code == HCBT_CREATEWND) {
    const auto* cbt = reinterpret_cast<const CBT_CREATEWNDW*>(lp);
    if (std::u16string(cbt->lpcs->lpszClass) == u"#32768") {
      const HWND hwnd = reinterpret_cast<HWND>(wp);
      // SetWindowLongPtrW returns the former procedure. The pair is kept in a global because hook
      // and window procedures are plain functions that cannot capture anything.
      g_subclassed.emplace_back(
          hwnd, reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PopupSpy))));
    }
  }
  // Other hooks get their turn, and their answer counts: a nonzero result for HCBT_CREATEWND would
  // stop the window from being created.
  return CallNextHookEx(nullptr, code, wp, lp);
}

TEST_F(MenuLoop, ASubclassingHookSeesThePopupPaintAfterMeasuringAndBeforeDrawing) {
  g_subclassed.clear();
  const HHOOK hook = SetWindowsHookExW(WH_CBT, SubclassPopups, nullptr, 0);
  const HMENU menu = OwnerDrawnMenu({10, 11, 12});
  LRESULT answered = 0;
  script = {[&] { answered = SendMessageW(g_subclassed.at(0).first, MN_GETHMENU, 0, 0); }};
  Track(menu, TPM_RETURNCMD);
  // The hook is removed before the first ASSERT, because a failed ASSERT leaves the test at once
  // and the hook would stay active for later tests.
  UnhookWindowsHookEx(hook);
  ASSERT_EQ(g_subclassed.size(), 1u);
  const HWND popup = g_subclassed[0].first;
  EXPECT_EQ(reinterpret_cast<HMENU>(answered), menu);
  std::vector<std::string> order;
  for (const Entry& e : log.Entries()) {
    if (e.hwnd == owner && e.msg == WM_MEASUREITEM) order.push_back("measure");
    if (e.hwnd == owner && e.msg == WM_DRAWITEM) order.push_back("draw");
    if (e.hwnd == popup && e.msg == WM_NCPAINT) order.push_back("ncpaint");
    if (e.hwnd == popup && e.msg == WM_ERASEBKGND) order.push_back("erase");
    if (e.hwnd == popup && e.msg == WM_DESTROY) order.push_back("destroy");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"measure", "measure", "measure", "ncpaint", "erase", "draw", "draw",
                                             "draw", "destroy"}));
  DestroyMenu(menu);
}

TEST_F(MenuLoop, ThePopupWindowHasAThreePixelFrameNeverTakesActivationAndSitsOnItsItems) {
  SampleMenu m;
  RECT window{}, client{}, item{};
  HWND popup = nullptr, underItem = nullptr, active = nullptr;
  BOOL visible = FALSE;
  script = {[&] {
    popup = PopupOf(m.root);
    GetWindowRect(popup, &window);
    GetClientRect(popup, &client);
    // The item's rectangle is in screen coordinates, so it can be compared with the window's, and
    // its centre can be given to WindowFromPoint.
    GetMenuItemRect(nullptr, m.root, 3, &item);
    underItem = WindowFromPoint(POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    active = GetActiveWindow();
    visible = IsWindowVisible(popup);
  }};
  Track(m.root, TPM_RETURNCMD);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(window.left, kAt.x);
  EXPECT_EQ(window.top, kAt.y);
  // The frame takes 3 pixels on each side, so 6 from the width and 6 from the height.
  EXPECT_EQ(client.right, window.right - window.left - 6);
  EXPECT_EQ(client.bottom, window.bottom - window.top - 6);
  EXPECT_EQ(item.left, window.left + 3);
  EXPECT_EQ(item.right, window.right - 3);
  EXPECT_EQ(item.bottom, window.bottom - 3) << "the last item ends at the bottom frame";
  EXPECT_EQ(underItem, popup);
  EXPECT_EQ(active, owner);
  EXPECT_TRUE(visible);
  EXPECT_FALSE(GetMenuItemRect(nullptr, m.root, 0, &item)) << "no popup shows the menu any more";
}

// A menu changed while its popup is open: the popup is laid out again where it is, at the size the
// changed menu opens with afresh.
TEST_F(MenuLoop, APopupWhoseMenuChangesWhileOpenIsLaidOutAgainInPlace) {
  SampleMenu m;
  RECT before{}, after{}, fresh{}, added{};
  script = {[&] {
              GetWindowRect(PopupOf(m.root), &before);
              AppendMenuW(m.root, MF_STRING, 4, u"A far longer item than the others");
            },
            [&] {
              GetWindowRect(PopupOf(m.root), &after);
              GetMenuItemRect(nullptr, m.root, 4, &added);
            }};
  Track(m.root, TPM_RETURNCMD);
  // A second run on the changed menu supplies the rectangle to compare with. Both runs open at
  // kAt, so position and size must match, not just the size.
  script = {[&] { GetWindowRect(PopupOf(m.root), &fresh); }};
  Track(m.root, TPM_RETURNCMD);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_GT(after.right, before.right);
  EXPECT_GT(after.bottom, before.bottom);
  EXPECT_EQ(after, fresh);
  EXPECT_EQ(added.bottom, after.bottom - 3) << "the new last item ends at the bottom frame";
}

// Where the popup goes for each alignment flag, and at the screen's edges.
struct PlaceCase {
  std::string name;
  UINT flags;
  POINT at;
  int dx;  // expected left = at.x - dx * width / 2
  int dy;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class MenuPlacement : public MenuLoop, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MenuPlacement, AlignmentFlagsAndScreenEdges) {
  const PlaceCase& c = GetParam();
  SampleMenu m;
  RECT window{};
  script = {[&] { GetWindowRect(PopupOf(m.root), &window); }};
  TrackPopupMenu(m.root, c.flags | TPM_RETURNCMD, c.at.x, c.at.y, 0, owner, nullptr);
  const int w = window.right - window.left, h = window.bottom - window.top;
  ASSERT_GT(w, 0);
  // dx and dy count halves: 0 puts the left or top edge at the point, 1 centres the popup on it, 2
  // puts the right or bottom edge there. The product is taken before the division, so a width of
  // 101 gives 50 for dx 1 and the full 101 for dx 2.
  EXPECT_EQ(window.left, c.at.x - c.dx * w / 2);
  EXPECT_EQ(window.top, c.at.y - c.dy * h / 2);
}

// The two Flips cases pass no alignment flag, but the popup does not fit right of x = 1020 or
// below y = 760, so they expect the place of a right-aligned or bottom-aligned popup.
INSTANTIATE_TEST_SUITE_P(Flags, MenuPlacement,
                         ::testing::Values(PlaceCase{"LeftTop", TPM_LEFTALIGN | TPM_TOPALIGN, {300, 300}, 0, 0},
                                           PlaceCase{
                                               "CenterVCenter", TPM_CENTERALIGN | TPM_VCENTERALIGN, {300, 300}, 1, 1},
                                           PlaceCase{"RightBottom", TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {300, 300}, 2, 2},
                                           PlaceCase{"FlipsLeftAtTheRightEdge", 0, {1020, 300}, 2, 0},
                                           PlaceCase{"FlipsUpAtTheBottomEdge", 0, {300, 760}, 0, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MenuLoop, TheExcludedRectangleStaysUncovered) {
  SampleMenu m;
  TPMPARAMS params;
  params.rcExclude = {280, 290, 360, 320};  // a button the menu drops from
  RECT beside{}, below{};
  script = {[&] { GetWindowRect(PopupOf(m.root), &beside); }};
  // The point (300, 300) lies inside the excluded rectangle, so the popup has to move. Without
  // TPM_VERTICAL it goes sideways to the right edge, 360, and keeps its y; with the flag it goes
  // down to the bottom edge, 320, and keeps its x.
  TrackPopupMenuEx(m.root, TPM_RETURNCMD, 300, 300, owner, &params);
  script = {[&] { GetWindowRect(PopupOf(m.root), &below); }};
  TrackPopupMenuEx(m.root, TPM_RETURNCMD | TPM_VERTICAL, 300, 300, owner, &params);
  EXPECT_EQ(beside.left, 360);
  EXPECT_EQ(beside.top, 300);
  EXPECT_EQ(below.left, 300);
  EXPECT_EQ(below.top, 320);
}

TEST_F(MenuLoop, SubmenusOpenBesideTheirItemAndToTheLeftAtTheScreenEdge) {
  SampleMenu m;
  RECT parent{}, sub{}, item{};
  // Used as the second step, when the keys queued by the first have opened the submenu. In the
  // same step as the keys there would be no submenu to measure yet.
  const auto measure = [&] {
    GetWindowRect(PopupOf(m.root), &parent);
    GetWindowRect(PopupOf(m.recent), &sub);
    GetMenuItemRect(nullptr, m.root, 1, &item);
  };
  script = {[&] { Keys({VK_DOWN, VK_DOWN, VK_RIGHT}); }, measure};
  TrackPopupMenu(m.root, TPM_RETURNCMD, 100, 100, 0, owner, nullptr);
  EXPECT_EQ(sub.left, parent.right - 3) << "the frames overlap";
  // The submenu's own frame puts its first item 3 pixels below its top edge, so the window has to
  // start 3 pixels higher than the parent item.
  EXPECT_EQ(sub.top, item.top - 3) << "the first item level with its parent item";
  script = {[&] { Keys({VK_DOWN, VK_DOWN, VK_RIGHT}); }, measure};
  TrackPopupMenu(m.root, TPM_RETURNCMD, 1000, 100, 0, owner, nullptr);
  EXPECT_EQ(parent.right, 1000) << "the popup opened left of the point";
  EXPECT_EQ(sub.right, parent.left + 3);
}

TEST_F(MenuLoop, OneMenuAtATimeAndBadArgumentsFail) {
  SampleMenu m;
  // Starts as TRUE, so the check also fails if the step never runs.
  BOOL nested = TRUE;
  script = {[&] { nested = TrackPopupMenu(m.recent, TPM_RETURNCMD, 0, 0, 0, owner, nullptr); }};
  Track(m.root, TPM_RETURNCMD);
  EXPECT_EQ(nested, FALSE);
  const HMENU dead = CreatePopupMenu();
  DestroyMenu(dead);
  EXPECT_EQ(Track(dead, 0), FALSE);
  EXPECT_EQ(TrackPopupMenu(m.root, 0, 0, 0, 0, reinterpret_cast<HWND>(0x1234), nullptr), FALSE);
  const HMENU empty = CreatePopupMenu();
  // The loop that ran for m.root left its own messages in the log, and they would spoil the checks
  // on the empty menu.
  log.Clear();
  EXPECT_EQ(Track(empty, 0), FALSE) << "nothing to show";
  EXPECT_FALSE(log.Last(owner, WM_ENTERIDLE)) << "and no loop ran";
  EXPECT_TRUE(log.Last(owner, WM_EXITMENULOOP)) << "the loop's notices stay paired";
  DestroyMenu(empty);
}

TEST_F(MenuLoop, EndMenuAndADestroyedOwnerEndTheLoop) {
  SampleMenu m;
  script = {[&] { EXPECT_TRUE(EndMenu()); }};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD), 0);
  EXPECT_FALSE(EndMenu()) << "no menu is shown";
  const HMENU doomed = CreatePopupMenu();
  AppendMenuW(doomed, MF_STRING, 5, u"Item");
  script = {[&] { DestroyMenu(doomed); }};
  EXPECT_EQ(Track(doomed, TPM_RETURNCMD), 0) << "a menu destroyed while shown ends the loop";
  EXPECT_EQ(FindWindowW(u"#32768", nullptr), nullptr);
  // This part comes last, since the owner is gone afterwards and no further menu could be tracked
  // for it.
  script = {[&] { DestroyWindow(owner); }};
  EXPECT_EQ(TrackPopupMenu(m.root, TPM_RETURNCMD, 10, 10, 0, owner, nullptr), 0);
  EXPECT_EQ(FindWindowW(u"#32768", nullptr), nullptr);
}

TEST_F(MenuLoop, AnExceptionOutOfTheOwnerLeavesNoPopupAndAllowsTheNextMenu) {
  SampleMenu m;
  // Thrown inside the loop, the exception travels through the tracking call to the test. The popup
  // and the mark that a menu is running must be cleared on the way, or the next Track would be
  // refused like a nested menu.
  script = {[] { throw std::runtime_error("handler failed"); }};
  EXPECT_THROW(Track(m.root, TPM_RETURNCMD), std::runtime_error);
  EXPECT_EQ(FindWindowW(u"#32768", nullptr), nullptr);
  script = {[&] { Keys({VK_DOWN, VK_RETURN}); }};
  EXPECT_EQ(Track(m.root, TPM_RETURNCMD), 1);
}

}  // namespace
}  // namespace win::test
