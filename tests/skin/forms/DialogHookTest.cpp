// Foreign dialogs under the skin hook: the message box, dialogs of each border kind, the tab-control
// rule, and what a skinned dialog gives back when it goes.
#include "platform/ScopeGuard.h"
#include "platform/controls/Button.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/display/InputEvent.h"
#include "platform/display/Surface.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LayeredWindows.h"
#include "platform/gdi/PixelView.h"
#include "platform/system/GuiResources.h"
#include "platform/window/Activation.h"
#include "skin/data/WindowHook.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/LayeredWindows.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

using DialogHook = SkinHook;

// A foreign dialog window of the given styles, 240 x 150, with a push button.
win::HWND MakeDialog(win::DWORD style, const char* caption = "Foreign") {
  // The dialog has no owner and no template, and its button is made after it, so whatever runs
  // during the dialog's creation finds no child yet. Whether it starts hidden or shown is up to
  // the caller's style.
  const win::HWND dialog =
      win::CreateWindowExA(0, "#32770", caption, style, 320, 240, 240, 150, nullptr, nullptr, nullptr, nullptr);
  win::CreateWindowExA(0, "Button", "OK", win::WS_CHILD | win::WS_VISIBLE | win::BS_DEFPUSHBUTTON, 80, 70, 75, 23,
                       dialog, reinterpret_cast<win::HMENU>(win::IDOK), nullptr, nullptr);
  return dialog;
}

TEST_F(DialogHook, TheMessageBoxComesUpSkinnedAndItsRecordGoesWithIt) {
  bool seen = false;
  // MessageBoxA runs its own message loop and returns when the box closes, so the checks go into a
  // step that is set beforehand and runs while the box is up. The flag proves that the step ran.
  IdleScript() = {[&](win::HWND box) {
    seen = true;
    TacProvider* record = FindProviderOfWindow(box);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->DialogWnd);
    EXPECT_EQ(record->DialogWnd->BorderKind(), bkModalFrame);
    EXPECT_TRUE(Handled(box));
    EXPECT_TRUE(Handled(win::GetDlgItem(box, win::IDOK)));
    // Enter presses the default button OK, which ends the box's loop and makes MessageBoxA return
    // IDOK.
    screen->KeyDown(win::VK_RETURN, '\r');
    screen->KeyUp(win::VK_RETURN);
  }};
  EXPECT_EQ(win::MessageBoxA(owner, "This program is already running.", "Vesperine", win::MB_OK), win::IDOK);
  EXPECT_TRUE(seen);
  // A modal-frame dialog's record goes with its window, and a box after it is skinned again.
  EXPECT_EQ(ProviderCount(), 0u);
  seen = false;
  IdleScript() = {[&](win::HWND box) {
    seen = true;
    EXPECT_TRUE(Handled(box));
    screen->KeyDown(win::VK_RETURN, '\r');
    screen->KeyUp(win::VK_RETURN);
  }};
  win::MessageBoxA(owner, "Again.", "Vesperine", win::MB_OK);
  EXPECT_TRUE(seen);
  EXPECT_EQ(ProviderCount(), 0u);
}

using DialogHookOnEverySkin = SkinHookOnEverySkin;

TEST_P(DialogHookOnEverySkin, TheMessageBoxWhole) {
  bool seen = false;
  IdleScript() = {[&](win::HWND box) {
    seen = true;
    win::Surface* surface = screen->GetSurface(box);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), Golden("message-box")));
    screen->KeyDown(win::VK_RETURN, '\r');
    screen->KeyUp(win::VK_RETURN);
  }};
  EXPECT_EQ(win::MessageBoxA(owner, "This program is already running.", "Vesperine", win::MB_OK), win::IDOK);
  EXPECT_TRUE(seen);
}

TEST_P(DialogHookOnEverySkin, EachBorderKindPaintsItsFrameActiveAndInactive) {
  struct Case {
    const char* name;
    win::DWORD style;
    TacBorderKind kind;
  };
  const win::DWORD shown = win::WS_POPUP | win::WS_VISIBLE;
  // Caption and thick frame tell the kinds apart here: a caption with DS_MODALFRAME gives
  // bkModalFrame, a thick frame without caption bkPopup, and both together bkSizeable. The name
  // also picks the pictures: "popup" leads to "dialog-popup-active" and "dialog-popup-inactive".
  const Case cases[] = {
      {"modal-frame", shown | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME, bkModalFrame},
      {"popup", shown | win::WS_THICKFRAME, bkPopup},
      {"sizeable",
       shown | win::WS_CAPTION | win::WS_SYSMENU | win::WS_THICKFRAME | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX,
       bkSizeable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HWND dialog = MakeDialog(c.style);
    win::SetActiveWindow(dialog);
    Pump();
    TacProvider* record = FindProviderOfWindow(dialog);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->DialogWnd);
    EXPECT_EQ(record->DialogWnd->BorderKind(), c.kind);
    EXPECT_TRUE(Handled(win::GetDlgItem(dialog, win::IDOK)));
    win::Surface* surface = screen->GetSurface(dialog);
    ASSERT_NE(surface, nullptr);
    const std::string name = std::string("dialog-") + c.name;
    EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), Golden(name + "-active")));
    // The dialog stays on screen while the form takes the activation. The surface pointer from
    // above is read again, so the second comparison sees what the inactive repaint left in the
    // same surface.
    win::SetActiveWindow(form->Handle());
    Pump();
    EXPECT_FALSE(record->DialogWnd->IsActive());
    EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), Golden(name + "-inactive")));
    win::DestroyWindow(dialog);
    // No messages are pumped between the destruction and this lookup, so the record has to go
    // within DestroyWindow.
    EXPECT_EQ(FindProviderOfWindow(dialog), nullptr);
  }
  EXPECT_EQ(ProviderCount(), 0u);
}

// The hot close button glows around it where the skin gives it a glow (Linen's buttons have none);
// the glow goes when the mouse leaves the button or the dialog its activation.
TEST_P(DialogHookOnEverySkin, TheHotCloseButtonGlowsWhereTheSkinGivesItAGlow) {
  const bool glows = GetParam().Name != "Linen";
  win::gdi::RegisterUser32Procs();
  InitLayeredWindows();
  // The guard also runs when an ASSERT leaves the test early. Glows are cleared first, while the
  // layered-window support is still there.
  win::ScopeGuard noLayers([] {
    ClearGlows();
    DoneLayeredWindows();
  });
  const win::HWND dialog = MakeDialog(win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::WS_SYSMENU |
                                      win::WS_THICKFRAME | win::WS_MINIMIZEBOX | win::WS_MAXIMIZEBOX);
  win::SetActiveWindow(dialog);
  Pump();
  TacProvider* record = FindProviderOfWindow(dialog);
  ASSERT_TRUE(record && record->DialogWnd);
  const TacDialogWnd& adapter = *record->DialogWnd;
  win::RECT window{};
  win::GetWindowRect(dialog, &window);
  // The button's rectangle counts from the window's top-left corner, not the screen's, hence the
  // offset. With the dialog at (320, 240), a left edge of 200 would become 520 on the screen.
  const cl::TRect& r = adapter.CloseButton().Rect;
  const win::RECT onScreen{window.left + r.left, window.top + r.top, window.left + r.right, window.top + r.bottom};
  screen->MoveMouse((onScreen.left + onScreen.right) / 2, (onScreen.top + onScreen.bottom) / 2);
  Pump();
  EXPECT_EQ(adapter.HotButton(), win::HTCLOSE);
  // The handle is copied so that the glow can still be asked for after the button has emptied its
  // own: further down, FindGlow(shown) tells whether the glow itself has gone, not just the
  // button's link to it.
  const TGlowHandle shown = adapter.CloseButton().Glow;
  const TacGlowEffect* glow = FindGlow(shown);
  // Comparing the two truths covers both outcomes: a glow missing where one is due fails, and so
  // does a glow on Linen.
  ASSERT_EQ(glow != nullptr, glows);
  if (glow) {
    win::RECT around{};
    win::GetWindowRect(glow->GlowForm->Handle(), &around);
    EXPECT_LT(around.left, onScreen.left);
    EXPECT_LT(around.top, onScreen.top);
    EXPECT_GT(around.right, onScreen.right);
    EXPECT_GT(around.bottom, onScreen.bottom);
  }
  // This point is still inside the dialog but off both buttons: x is 320 + 60 = 380, while OK
  // starts at 400 or further right, being 80 from the left edge of the client area.
  screen->MoveMouse(window.left + 60, window.bottom - 20);
  Pump();
  EXPECT_EQ(adapter.HotButton(), 0);
  EXPECT_TRUE(adapter.CloseButton().Glow.Empty());
  EXPECT_EQ(FindGlow(shown), nullptr);

  // Hot again, the dialog loses the activation under the resting mouse: the glow goes all the same.
  screen->MoveMouse((onScreen.left + onScreen.right) / 2, (onScreen.top + onScreen.bottom) / 2);
  Pump();
  const TGlowHandle again = adapter.CloseButton().Glow;
  ASSERT_EQ(FindGlow(again) != nullptr, glows);
  win::SetActiveWindow(form->Handle());
  Pump();
  EXPECT_EQ(FindGlow(again), nullptr) << "no glow stays on an inactive dialog";
  win::DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(AllSkins, DialogHookOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

TEST_F(DialogHook, ATabControlOfTheOneRefusedSizeKeepsTheWholeDialogPlain) {
  struct Case {
    int width, height;
    bool skinned;
  };
  // The sizes after the first differ from it by one pixel in one direction, so a rule that looked
  // at the width alone or the height alone would fail a case.
  for (const Case c : {Case{470, 349, false}, Case{471, 349, true}, Case{470, 350, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const win::HWND dialog =
        win::CreateWindowExA(0, "#32770", "Tabs", win::WS_POPUP | win::WS_CAPTION | win::DS_MODALFRAME, 100, 100, 520,
                             420, nullptr, nullptr, nullptr, nullptr);
    // The tab control sits in a nested dialog, after a button: the walk meets the button first.
    const win::HWND button = win::CreateWindowExA(0, "Button", "Go", win::WS_CHILD | win::WS_VISIBLE, 4, 4, 60, 20,
                                                  dialog, nullptr, nullptr, nullptr);
    const win::HWND page = win::CreateWindowExA(0, "#32770", "", win::WS_CHILD | win::WS_VISIBLE, 4, 30, 500, 370,
                                                dialog, nullptr, nullptr, nullptr);
    // As a child of the page, the tab control is a grandchild of the dialog, and a walk over
    // direct children would miss it.
    win::CreateWindowExA(0, "SysTabControl32", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, c.width, c.height, page,
                         nullptr, nullptr, nullptr);
    EXPECT_EQ(AttachProviderToWindow(dialog), c.skinned);
    EXPECT_EQ(Handled(dialog), c.skinned);
    // The button is met before the tab control, so in the refused case this catches a walk that
    // skins controls as it goes and gives up too late.
    EXPECT_EQ(Handled(button), c.skinned);
    EXPECT_EQ(ProviderCount(), c.skinned ? 1u : 0u);
    win::DestroyWindow(dialog);
    EXPECT_EQ(ProviderCount(), 0u);
  }
}

TEST_F(DialogHook, TheDialogKeepsOneBackgroundBrushAndDropsItOnASkinChange) {
  const win::HWND dialog = MakeDialog(win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::DS_MODALFRAME);
  win::SetActiveWindow(dialog);
  Pump();
  ASSERT_TRUE(Handled(dialog));
  // WM_CTLCOLORDLG is how Windows asks for a dialog's background brush, and the result is the
  // brush handle. No device context is passed, as the test looks at the handle alone.
  const auto ask = [&] { return reinterpret_cast<win::HBRUSH>(win::SendMessageA(dialog, win::WM_CTLCOLORDLG, 0, 0)); };
  const win::HBRUSH first = ask();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ask(), first);
  SendSkinCommand(dialog, CmdSetNewSkin, reinterpret_cast<win::LPARAM>(form->Manager));
  // GetObjectType gives 0 for a handle that no longer names an object. The check has to come
  // before the next request, because a new brush could be given the freed handle's value; for the
  // same reason the second brush is not compared with the first.
  EXPECT_EQ(win::GetObjectType(first), 0u) << "the old brush is freed";
  const win::HBRUSH second = ask();
  EXPECT_NE(second, nullptr);
  win::DestroyWindow(dialog);
  EXPECT_EQ(win::GetObjectType(second), 0u) << "the brush goes with the dialog";
}

TEST_F(DialogHook, TheManagerReachesTheSkinnedDialogsOnScreen) {
  const win::HWND dialog = MakeDialog(win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::DS_MODALFRAME);
  win::SetActiveWindow(dialog);
  Pump();
  ASSERT_TRUE(Handled(dialog));
  EXPECT_EQ(VisibleHookedDialogs(), std::vector<win::HWND>{dialog});
  win::ShowWindow(dialog, win::SW_HIDE);
  EXPECT_TRUE(VisibleHookedDialogs().empty());
  // A hidden dialog would be absent from the list anyway, so it is shown again first; otherwise
  // the next check would say nothing about the records.
  win::ShowWindow(dialog, win::SW_SHOW);
  form->Manager->SetActive(false);
  EXPECT_TRUE(VisibleHookedDialogs().empty()) << "the records go with the skin";
  EXPECT_FALSE(Handled(dialog));
  win::DestroyWindow(dialog);
}

// The dialog's own procedure: counts the user's commands (a click on OK, maximise) and runs g_onCommand
// for each.
int g_commands = 0;
// It holds functions that refer to the test's locals, so the test empties it after the first
// gesture of each case. An empty one is skipped.
std::function<void()> g_onCommand;
win::WNDPROC g_dialogClassProc = nullptr;

// The low four bits of a WM_SYSCOMMAND parameter are used by the system and have to be masked off:
// a double click on the caption can send 0xF032, which becomes 0xF030, SC_MAXIMIZE. The handler
// runs before the message is passed on, so the skin goes while the adapter in front is still
// waiting for this call to return.
win::LRESULT CommandHandlingProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if ((msg == win::WM_COMMAND && win::LOWORD(wp) == win::IDOK) ||
      (msg == win::WM_SYSCOMMAND && (wp & 0xFFF0) == win::SC_MAXIMIZE)) {
    ++g_commands;
    if (g_onCommand) g_onCommand();
  }
  return win::CallWindowProcA(g_dialogClassProc, wnd, msg, wp, lp);
}

// A handler that the dialog runs removes the skin, or removes it and applies it again, while the
// adapters of the dialog (and of its clicked button) are still at work on the message: the windows are
// let go at once, the adapters leave memory once their messages are done, and the dialog works on.
TEST_F(DialogHook, TheSkinGoesFromAHandlerTheDialogRuns) {
  TsSkinManager& manager = *form->Manager;
  const std::function<void()> inactive = [&] { manager.SetActive(false); };
  const std::function<void()> again = [&] {
    manager.SetActive(false);
    manager.SetActive(true);
  };
  enum Gesture { ClickOk, DoubleClickCaption };
  const struct {
    const char* name;
    Gesture gesture;
    std::function<void()> act;
  } cases[] = {
      {"a click on OK, the manager made inactive", ClickOk, inactive},
      {"a click on OK, the skin removed and applied again", ClickOk, again},
      {"a double click on the caption, the manager made inactive", DoubleClickCaption, inactive},
      {"a double click on the caption, the skin removed and applied again", DoubleClickCaption, again},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_commands = 0;
    g_onCommand = c.act;
    // Its procedure goes in before the hook puts the adapter in front of it.
    const win::HWND dialog =
        MakeDialog(win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::WS_THICKFRAME | win::WS_MAXIMIZEBOX);
    // The dialog was made without WS_VISIBLE, so it is still hidden while its procedure is
    // exchanged.
    g_dialogClassProc = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&CommandHandlingProc)));
    win::ShowWindow(dialog, win::SW_SHOW);
    win::SetActiveWindow(dialog);
    Pump();
    const win::HWND button = win::GetDlgItem(dialog, win::IDOK);
    ASSERT_TRUE(Handled(dialog));
    ASSERT_TRUE(Handled(button));
    const auto act = [&] {
      win::RECT r{};
      if (c.gesture == ClickOk) {
        win::GetWindowRect(button, &r);
        screen->Click(win::InputEvent::Button::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
      } else {
        win::GetWindowRect(dialog, &r);
        // Two clicks on one spot, with no pumping between them, make the double click. The point
        // lies in the caption, at (400, 252) on the screen for a dialog at (320, 240).
        screen->Click(win::InputEvent::Button::Left, r.left + 80, r.top + 12);
        screen->Click(win::InputEvent::Button::Left, r.left + 80, r.top + 12);
      }
      Pump();
    };
    act();
    EXPECT_EQ(g_commands, 1);
    // The expectation is the same for both handlers: applying the skin again in the handler does
    // not take the open dialog or its button back.
    EXPECT_FALSE(Handled(dialog));
    EXPECT_FALSE(Handled(button));
    EXPECT_EQ(ProviderCount(), 0u);
    g_onCommand = nullptr;
    if (c.gesture == ClickOk) {
      act();
      EXPECT_EQ(g_commands, 2) << "the dialog works on with its own procedure";
    }
    win::DestroyWindow(dialog);
    // Two of the handlers leave the manager inactive; without this the next dialog would come up
    // plain and fail its Handled check.
    manager.SetActive(true);
  }
}

TEST_F(DialogHook, WhileASkinnedDialogIsShownAnotherIsTakenOnlyWithAToolBar) {
  const win::DWORD style = win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::DS_MODALFRAME;
  const win::HWND first = MakeDialog(style);
  win::SetActiveWindow(first);
  Pump();
  ASSERT_TRUE(Handled(first));
  const win::HWND plain = MakeDialog(style);
  // The style is the same as the first dialog's, so the refusal comes from the one already on
  // screen.
  EXPECT_FALSE(AttachProviderToWindow(plain));
  const win::HWND withBar = MakeDialog(style);
  // The tool bar has to be in place before attaching, as it is what changes the answer.
  win::CreateWindowExA(0, "ToolbarWindow32", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 100, 24, withBar, nullptr,
                       nullptr, nullptr);
  EXPECT_TRUE(AttachProviderToWindow(withBar));
  for (win::HWND w : {first, plain, withBar}) win::DestroyWindow(w);
  EXPECT_EQ(ProviderCount(), 0u);
}

TEST_F(DialogHook, AThousandSkinnedMessageBoxesSystemMenusAndPopupsLeaveNoObjectBehind) {
  // Each box drops its skinned system menu (Alt+Space), which Escape closes, before Enter closes it.
  MenuScript menus;
  // Both scripts are set anew for each box, since their steps write to flags that live in this
  // call. A box counts when it and its menu were both skinned.
  const auto showBox = [&] {
    bool skinned = false, menuSkinned = false;
    menus.steps = {[&] {
      const std::vector<win::HWND> open = MenuScript::OpenPopups();
      menuSkinned = open.size() == 1 && Handled(open[0]);
      screen->KeyDown(win::VK_ESCAPE);
    }};
    // The first step opens the menu with Space pressed while Alt is down. The menu's own step
    // closes it, and the second step then finds the box waiting for Enter.
    IdleScript() = {[&](win::HWND box) {
                      skinned = Handled(box);
                      screen->KeyDown(win::VK_MENU);
                      screen->KeyDown(win::VK_SPACE, u' ');
                      screen->KeyUp(win::VK_SPACE);
                      screen->KeyUp(win::VK_MENU);
                    },
                    [&](win::HWND) {
                      screen->KeyDown(win::VK_RETURN, '\r');
                      screen->KeyUp(win::VK_RETURN);
                    }};
    EXPECT_EQ(win::MessageBoxA(owner, "This program is already running.", "Vesperine", win::MB_OK), win::IDOK);
    return skinned && menuSkinned;
  };
  // A pop-up without caption keeps its own region: the one made for it must go again.
  const auto showPopup = [&] {
    const win::HWND popup = MakeDialog(win::WS_POPUP | win::WS_VISIBLE | win::WS_BORDER);
    win::SetActiveWindow(popup);
    Pump();
    const bool skinned = Handled(popup);
    win::DestroyWindow(popup);
    return skinned;
  };
  // The first of each fills what lives on (fonts, glyph pictures of the skin).
  ASSERT_TRUE(showBox());
  ASSERT_TRUE(showPopup());
  const win::HANDLE self = win::GetCurrentProcess();
  // The counts are taken after the warm-up round and held to exact equality below, so one object
  // left behind per box or pop-up would show as a rise of 1000.
  const win::DWORD gdi = win::GetGuiResources(self, win::GR_GDIOBJECTS);
  const win::DWORD user = win::GetGuiResources(self, win::GR_USEROBJECTS);
  // GetGuiResources gives 0 when it fails, and two failures would compare equal.
  ASSERT_GT(gdi, 0u);
  ASSERT_GT(user, 0u);
  int skinned = 0;
  // A true adds 1, so a full run gives 1000 x 2 = 2000, and a single plain window or menu shows as
  // a shortfall.
  for (int i = 0; i < 1000; ++i) skinned += showBox() + showPopup();
  EXPECT_EQ(skinned, 2000);
  EXPECT_EQ(win::GetGuiResources(self, win::GR_GDIOBJECTS), gdi);
  EXPECT_EQ(win::GetGuiResources(self, win::GR_USEROBJECTS), user);
  EXPECT_EQ(ProviderCount(), 0u);
}

}  // namespace
}  // namespace skin::test
