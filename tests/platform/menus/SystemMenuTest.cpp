/*
 * Checks that a window's system menu follows the window's styles, class and state, that its handle
 * lives as long as it should, and that a choice from it arrives as a system command. The
 * parameterized test compares the enabled state of the six commands for windows of different
 * kinds. The other tests use the fixture's owner or a window of their own, and the last one picks
 * items by key from inside the menu loop.
 */
#include <ostream>
#include <string>

#include "tests/platform/menus/MenuTest.h"

namespace win::test {
namespace {

// The order must match StateCase::enabled, as both are read with the same index.
constexpr UINT kCommands[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};

// A window's styles and state, and which of the six commands are enabled in its system menu.
struct StateCase {
  std::string name;
  DWORD style;
  const char16_t* cls;
  int show;         // ShowWindow command after creation
  bool enabled[6];  // restore, move, size, minimize, maximize, close
};
// Lets the test framework print the case by its name when it reports a parameter.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class SystemMenuStates : public MenuTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SystemMenuStates, StandardItemsFollowTheWindow) {
  const StateCase& c = GetParam();
  const HWND hwnd = MakeTop(c.style | WS_VISIBLE, {100, 100, 400, 300}, 0, c.cls);
  // MakeTop has already shown the window; this puts it into the state under test before
  // GetSystemMenu sets the items from it.
  ShowWindow(hwnd, c.show);
  const HMENU menu = GetSystemMenu(hwnd, FALSE);
  ASSERT_NE(menu, nullptr);
  for (int i = 0; i < 6; ++i) {
    const UINT state = GetMenuState(menu, kCommands[i], MF_BYCOMMAND);
    // A missing item gives all bits set, which would pass for grayed below, so it is ruled out
    // first.
    ASSERT_NE(state, 0xFFFFFFFFu) << "command " << std::hex << kCommands[i];
    EXPECT_EQ((state & MF_GRAYED) == 0, c.enabled[i]) << "command " << std::hex << kCommands[i];
  }
}

// Restore is off for a normal window, and move and size are off for a maximized one. FixedDialog
// has neither sizing border nor boxes, which leaves move and close. NoCloseClass has the same
// styles and state as Normal, so its class alone accounts for the disabled close.
INSTANTIATE_TEST_SUITE_P(
    Windows, SystemMenuStates,
    ::testing::Values(
        StateCase{"Normal", WS_OVERLAPPEDWINDOW, u"Recorder", SW_SHOWNORMAL, {false, true, true, true, true, true}},
        StateCase{"Maximized", WS_OVERLAPPEDWINDOW, u"Recorder", SW_MAXIMIZE, {true, false, false, true, false, true}},
        StateCase{"Minimized", WS_OVERLAPPEDWINDOW, u"Recorder", SW_MINIMIZE, {true, true, false, false, true, true}},
        StateCase{"FixedDialog",
                  WS_CAPTION | WS_SYSMENU,
                  u"Recorder",
                  SW_SHOWNORMAL,
                  {false, true, false, false, false, true}},
        StateCase{"MinimizeBoxOnly",
                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                  u"Recorder",
                  SW_SHOWNORMAL,
                  {false, true, false, true, false, true}},
        StateCase{"NoCloseClass",
                  WS_OVERLAPPEDWINDOW,
                  u"RecorderNoClose",
                  SW_SHOWNORMAL,
                  {false, true, true, true, true, false}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MenuTest, SystemMenuHoldsTheStandardItemsInOrder) {
  const HMENU menu = GetSystemMenu(owner, FALSE);
  ASSERT_EQ(GetMenuItemCount(menu), 7);
  // The 0 at position 5 is the separator's id; it brings the six commands to seven items.
  const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GetMenuItemID(menu, i), ids[i]) << i;
  EXPECT_EQ(GetMenuState(menu, 5, MF_BYPOSITION), MF_SEPARATOR);
  char text[64];
  GetMenuStringA(menu, SC_CLOSE, text, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::string(text), "&Close\tAlt+F4");
  EXPECT_EQ(GetMenuDefaultItem(menu, FALSE, 0), SC_CLOSE);
  EXPECT_EQ(GetSystemMenu(owner, FALSE), menu) << "the same copy each time";

  // Grayed by hand although this window can be moved; the next GetSystemMenu call must enable it
  // again.
  EnableMenuItem(menu, SC_MOVE, MF_BYCOMMAND | MF_GRAYED);
  EXPECT_EQ(GetMenuState(GetSystemMenu(owner, FALSE), SC_MOVE, MF_BYCOMMAND) & MF_GRAYED, 0u)
      << "asking again sets the states after the window";
  // TRUE discards the window's copy and returns null, so `menu` is a dead handle from here on and
  // the next call with FALSE makes a new one.
  EXPECT_EQ(GetSystemMenu(owner, TRUE), nullptr);
  EXPECT_FALSE(IsMenu(menu)) << "reverting throws the copy away";
  const HMENU fresh = GetSystemMenu(owner, FALSE);
  EXPECT_NE(fresh, menu);

  const HWND plain = MakeTop(WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr) << "no WS_SYSMENU, no system menu";
  EXPECT_EQ(GetSystemMenu(MakeChild(owner, {0, 0, 10, 10}), FALSE), nullptr);
  DestroyWindow(owner);
  EXPECT_EQ(GetSystemMenu(owner, FALSE), nullptr);
  EXPECT_FALSE(IsMenu(fresh)) << "a dead window's copy goes";
}

// IsMenu is asked straight after DestroyWindow. A GetSystemMenu call in between could do the
// cleaning up itself and hide a late release.
TEST_F(MenuTest, TheSystemMenuCopyGoesWithItsWindow) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW);
  const HMENU menu = GetSystemMenu(top, FALSE);
  ASSERT_TRUE(IsMenu(menu));
  DestroyWindow(top);
  EXPECT_FALSE(IsMenu(menu)) << "gone with the window, not on some later call";
}

TEST_F(MenuTest, AChoiceFromTheSystemMenuBecomesWmSysCommand) {
  const HMENU menu = GetSystemMenu(owner, FALSE);
  script = {[&] { screen->KeyDown('N', u'n'); }};  // Mi&nimize
  // Without TPM_RETURNCMD the result only tells success; the command is posted to the owner, which
  // is why Pump comes before the checks for it.
  EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTBUTTON, 120, 130, 0, owner, nullptr));
  const auto init = log.Last(owner, WM_INITMENUPOPUP);
  ASSERT_TRUE(init);
  EXPECT_EQ(HIWORD(static_cast<DWORD_PTR>(init->lp)), 1) << "marked as a system menu";
  bool selectedAsSystem = false;
  // The closing WM_MENUSELECT has 0xFFFF as its flags, which includes the MF_SYSMENU bit, so
  // counting it would make the check pass for any menu. Of the others, the last one decides.
  for (const Entry& e : log.Entries())
    if (e.msg == WM_MENUSELECT && HIWORD(e.wp) != 0xFFFF) selectedAsSystem = (HIWORD(e.wp) & MF_SYSMENU) != 0;
  EXPECT_TRUE(selectedAsSystem);
  Pump();
  const auto command = log.Last(owner, WM_SYSCOMMAND);
  ASSERT_TRUE(command);
  EXPECT_EQ(command->wp, SC_MINIMIZE);
  EXPECT_FALSE(log.Last(owner, WM_COMMAND));
  EXPECT_TRUE(IsIconic(owner)) << "the default procedure carried the command out";

  // The way a skinned form shows the real system menu: the command comes back, nothing is posted.
  log.Clear();
  // The first half left the owner minimized.
  ShowWindow(owner, SW_RESTORE);
  script = {[&] { screen->KeyDown('C', u'c'); }};
  EXPECT_EQ(static_cast<WPARAM>(TrackPopupMenu(GetSystemMenu(owner, FALSE), TPM_RIGHTBUTTON | TPM_RETURNCMD, 120, 130,
                                               0, owner, nullptr)),
            SC_CLOSE);
  Pump();
  EXPECT_FALSE(log.Last(owner, WM_SYSCOMMAND));
  // SC_CLOSE was only returned; had it been posted, Pump would have delivered it and the default
  // handling would close the owner.
  EXPECT_TRUE(IsWindow(owner));
}

}  // namespace
}  // namespace win::test
