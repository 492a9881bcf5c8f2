// The skinned system menu of a foreign dialog: the commands it offers for the dialog's styles and
// state, where it drops (Alt+Space, the caption icon, a right click on the caption) and what its
// commands send.
#include "classlib/menus/ShortCuts.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/display/InputEvent.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/window/Activation.h"
#include "platform/window/Metrics.h"
#include "skin/forms/DialogSystemMenu.h"
#include "skin/forms/acDialogWnd.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/skin/forms/MenuItemStates.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

using DialogSystemMenu = SkinHook;

// The WM_SYSCOMMANDs that reach the dialog's own procedure, behind the adapter.
std::vector<win::WPARAM>& Commands() {
  // One list serves the recording procedure and the tests. ShowDialog empties it, and the test
  // that runs several gestures on one dialog empties it again before each.
  static std::vector<win::WPARAM> commands;
  return commands;
}

win::WNDPROC g_dialogClassProc = nullptr;

// The low four bits are the system's, so they are masked off before the command is recorded. The
// message then goes on to the class's procedure, so recording does not swallow the command.
win::LRESULT RecordingDialogProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_SYSCOMMAND) Commands().push_back(wp & 0xFFF0);
  return win::CallWindowProcA(g_dialogClassProc, wnd, msg, wp, lp);
}

// A foreign dialog of these styles, its own procedure recording, shown and skinned.
win::HWND ShowDialog(win::DWORD style) {
  Commands().clear();
  const win::HWND dialog = win::CreateWindowExA(0, "#32770", "Foreign", win::WS_POPUP | style, 320, 240, 240, 150,
                                                nullptr, nullptr, nullptr, nullptr);
  // The procedure goes in before the dialog is shown, so the adapter comes to stand in front of it
  // and the list shows what the adapter lets through. Callers pump messages before they look up
  // the adapter.
  g_dialogClassProc = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtrA(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&RecordingDialogProc)));
  win::ShowWindow(dialog, win::SW_SHOW);
  win::SetActiveWindow(dialog);
  return dialog;
}

TacDialogWnd& AdapterOf(win::HWND dialog) {
  TacProvider* record = FindProviderOfWindow(dialog);
  // Throwing instead of returning null lets callers use the reference without a check. It holds as
  // long as the dialog keeps its skin.
  if (!record || !record->DialogWnd) throw std::runtime_error("the dialog is not skinned");
  return *record->DialogWnd;
}

TEST_F(DialogSystemMenu, TheItemsFollowTheDialogsStylesAndState) {
  const win::DWORD caption = win::WS_CAPTION | win::WS_SYSMENU;
  const win::DWORD sizeable = caption | win::WS_THICKFRAME | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX;
  struct Case {
    const char* name;
    win::DWORD style;
    int show;
    // The first flag of an item tells whether it shows, the second whether it is enabled: {"Size",
    // true, false} is shown but greyed. Hidden items are compared too, with their enabled flag.
    std::vector<ItemState> items;
  };
  // Without a thick frame Size is hidden, and without WS_SYSMENU Close is. In the sizeable dialog
  // Restore shows in both states but is enabled when maximised, where Move and Maximize are
  // disabled in turn.
  const Case cases[] = {
      {"modal frame",
       caption | win::DS_MODALFRAME,
       win::SW_SHOWNORMAL,
       {{"Restore", false, false},
        {"Move", true, true},
        {"Size", false, true},
        {"Minimize", false, false},
        {"Maximize", false, false},
        {"-", true, true},
        {"Close", true, true}}},
      {"sizeable",
       sizeable,
       win::SW_SHOWNORMAL,
       {{"Restore", true, false},
        {"Move", true, true},
        {"Size", true, true},
        {"Minimize", true, true},
        {"Maximize", true, true},
        {"-", true, true},
        {"Close", true, true}}},
      {"sizeable, maximised",
       sizeable,
       win::SW_MAXIMIZE,
       {{"Restore", true, true},
        {"Move", true, false},
        {"Size", true, true},
        {"Minimize", true, true},
        {"Maximize", true, false},
        {"-", true, true},
        {"Close", true, true}}},
      {"no system menu",
       win::WS_CAPTION | win::WS_THICKFRAME,
       win::SW_SHOWNORMAL,
       {{"Restore", false, false},
        {"Move", true, true},
        {"Size", true, true},
        {"Minimize", false, false},
        {"Maximize", false, false},
        {"-", true, true},
        {"Close", false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HWND dialog = ShowDialog(c.style);
    Pump();
    win::ShowWindow(dialog, c.show);
    Pump();
    TacSystemMenu& menu = *AdapterOf(dialog).SystemMenu();
    // The menu is not dropped in this test, so its items are brought up to date by a direct call
    // after the window's state has changed.
    menu.UpdateDialogSystemMenu();
    EXPECT_EQ(StatesOf(menu), c.items);
    // The shortcut is expected even where Close is hidden, as in the last case.
    EXPECT_EQ(cl::ShortCutToText(menu.miClose->ShortCut()), "Alt+F4");
    win::DestroyWindow(dialog);
  }
}

// Before the hook has read the window's styles only Move and a disabled Size show.
TEST_F(DialogSystemMenu, AMenuMadeBeforeTheStylesAreReadOffersOnlyMove) {
  const win::HWND dialog =
      win::CreateWindowExA(0, "#32770", "Unread", win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU, 10, 10, 200, 100,
                           nullptr, nullptr, nullptr, nullptr);
  // The adapter is built by hand on a hidden window, and its items are read with no update call in
  // between. Close is therefore still hidden although the window has WS_SYSMENU.
  TacCreateParams params;
  params.Handle = dialog;
  params.SkinManager = form->Manager;
  params.SkinSection = "DIALOG";
  TacAdapterPtr<TacDialogWnd> adapter = CreateAdapter<TacDialogWnd>(params);
  const std::vector<ItemState> want = {{"Restore", false, false},  {"Move", true, true},       {"Size", true, false},
                                       {"Minimize", false, false}, {"Maximize", false, false}, {"-", true, true},
                                       {"Close", false, true}};
  EXPECT_EQ(StatesOf(*adapter->SystemMenu()), want);
  // The adapter goes first, while the window it was made for still exists.
  adapter.reset();
  win::DestroyWindow(dialog);
}

// The menu drops below the caption icon for a left click on the icon, at the cursor for a right click
// on the caption; its items send their commands to the dialog.
TEST_F(DialogSystemMenu, TheIconAndARightClickOnTheCaptionDropItAndItsItemsCommandTheDialog) {
  const win::HWND dialog = ShowDialog(win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME);
  Pump();
  TacDialogWnd& adapter = AdapterOf(dialog);
  win::RECT box{};
  win::GetWindowRect(dialog, &box);
  // The band is the strip from the window's top edge to the bottom of the caption, and half of it
  // gives the height to click at: a frame of 4 and a caption of 20 make 24, so 12 below the top.
  const int band = adapter.FrameHeight() + adapter.CaptionHeight();
  struct Case {
    const char* name;
    win::InputEvent::Button button;
    win::POINT at;
    win::POINT dropsAt;
    win::UINT key;  // pressed in the open menu
    std::vector<win::WPARAM> commands;
  };
  const win::POINT icon{box.left + adapter.FrameWidth() + 4, box.top + band / 2};
  const win::POINT captionPoint{box.left + 120, box.top + band / 2};
  // The icon's menu is placed by the frame, not by the click: for a dialog at (320, 240) with a
  // frame of 4 and small icons 16 high it drops at (324, 260). In the second case End moves to the
  // last item and the Enter sent after it picks Close.
  const Case cases[] = {
      {"icon, then Escape",
       win::InputEvent::Button::Left,
       icon,
       {box.left + adapter.FrameWidth(), box.top + adapter.FrameHeight() + win::GetSystemMetrics(win::SM_CYSMICON)},
       win::VK_ESCAPE,
       {}},
      {"caption, then the last item",
       win::InputEvent::Button::Right,
       captionPoint,
       captionPoint,
       win::VK_END,
       {win::SC_CLOSE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Commands().clear();
    std::vector<win::HWND> popups;
    win::RECT placed{};
    bool skinned = false;
    MenuScript script;
    // The step runs while the menu is open, so what it sees is kept in locals and checked after
    // the menu has closed. Unless exactly one pop-up is open it presses nothing, and the count is
    // reported below.
    script.steps = {[&] {
      popups = MenuScript::OpenPopups();
      if (popups.size() != 1) return;
      placed = screen->PlacedAt(popups[0]);
      skinned = Handled(popups[0]);
      screen->KeyDown(c.key);
      if (c.key == win::VK_END) screen->KeyDown(win::VK_RETURN);
    }};
    screen->Click(c.button, c.at.x, c.at.y);
    Pump();
    ASSERT_EQ(popups.size(), 1u) << "the menu never dropped";
    EXPECT_EQ(placed.left, c.dropsAt.x);
    EXPECT_EQ(placed.top, c.dropsAt.y);
    EXPECT_TRUE(skinned) << "the menu window is skinned";
    EXPECT_EQ(Commands(), c.commands);
  }
  win::DestroyWindow(dialog);
}

using DialogSystemMenuOnEverySkin = SkinHookOnEverySkin;

// Alt+Space in the message box drops its skinned system menu below the caption icon; Escape closes the
// menu and Enter then the box.
TEST_P(DialogSystemMenuOnEverySkin, AltSpaceInTheMessageBoxDropsTheSkinnedMenu) {
  std::vector<win::HWND> popups;
  // The surfaces are copied, since the menu's window is gone by the time the picture is compared.
  std::vector<win::Surface> shown;
  win::RECT placed{}, boxRect{};
  int frameWidth = 0, frameHeight = 0;
  bool menuGoneBeforeEnter = false;
  MenuScript script;
  script.steps = {[&] {
    popups = MenuScript::OpenPopups();
    for (win::HWND w : popups) {
      placed = screen->PlacedAt(w);
      if (const win::Surface* s = screen->GetSurface(w)) shown.push_back(*s);
    }
    screen->KeyDown(win::VK_ESCAPE);
  }};
  // The box's rectangle and frame sizes are taken while it is up, because its adapter cannot be
  // asked once MessageBoxA has returned. The second step records that Escape closed the menu
  // alone, before Enter closes the box.
  IdleScript() = {[&](win::HWND box) {
                    win::GetWindowRect(box, &boxRect);
                    frameWidth = AdapterOf(box).FrameWidth();
                    frameHeight = AdapterOf(box).FrameHeight();
                    screen->KeyDown(win::VK_MENU);
                    screen->KeyDown(win::VK_SPACE, u' ');
                    screen->KeyUp(win::VK_SPACE);
                    screen->KeyUp(win::VK_MENU);
                  },
                  [&](win::HWND) {
                    menuGoneBeforeEnter = MenuScript::OpenPopups().empty();
                    screen->KeyDown(win::VK_RETURN, '\r');
                    screen->KeyUp(win::VK_RETURN);
                  }};
  EXPECT_EQ(win::MessageBoxA(owner, "This program is already running.", "Vesperine", win::MB_OK), win::IDOK);
  ASSERT_EQ(popups.size(), 1u) << "Alt+Space dropped no menu";
  EXPECT_TRUE(menuGoneBeforeEnter);
  // The place follows the same rule as for a click on the caption icon, so the keyboard and the
  // mouse drop the menu at one spot.
  EXPECT_EQ(placed.left, boxRect.left + frameWidth);
  EXPECT_EQ(placed.top, boxRect.top + frameHeight + win::GetSystemMetrics(win::SM_CYSMICON));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shown[0]), Golden("dialog-system-menu")));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, DialogSystemMenuOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
