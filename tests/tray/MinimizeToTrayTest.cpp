/*
 * Drives a main form and its tray icon through minimising, clicking, tray restarts and removal,
 * and checks what the user would then see. SetUp creates the form through Application, hooks the
 * icon onto it and only then shows it. The tests send commands to the form's or the application's
 * window, let Pump handle what was queued, and ask the recording tray which icons it holds. Later
 * tests free icons, once with foreign window procedures in front of them, and load icons by hand
 * as a form stream would.
 */
#include "tests/tray/TrayIconFixture.h"

using namespace cl;

namespace tray::test {
namespace {

using Log = std::vector<String>;

// A main form with the icon the program's window makes, started the way the application shows it.
class MinimizeToTray : public TrayIconTest {
 protected:
  void SetUp() override {
    TrayIconTest::SetUp();
    Application->CreateForm(main);
    main->SetBounds(100, 100, 300, 200);
    // Read before the icon exists, so this is the form's procedure without the icon's hook; the
    // freeing test expects exactly this value back.
    formProc = win::GetWindowLongPtrA(main->Handle(), win::GWL_WNDPROC);
    icon = NewMinimizingTrayIcon(main, "Vesperine - Click to restore");
    main->SetVisible(true);
    Pump();
  }
  // Asks the window system, not the form's own Visible, so that a test can compare the two.
  bool FormShown() { return win::IsWindowVisible(main->Handle()) != 0; }
  bool AppShown() { return win::IsWindowVisible(Application->Handle()) != 0; }
  void Minimize() {
    win::SendMessageA(main->Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
    Pump();
  }
  void ClickIcon() {
    Mouse(*icon, win::WM_LBUTTONDOWN);
    Mouse(*icon, win::WM_LBUTTONUP);
  }
  // Start leaves the notice of a new taskbar in the queue; the Pump has it handled before the test
  // looks at the tray.
  void RestartTray() {
    Tray().Stop();
    Tray().Start();
    Pump();
  }

  TForm* main = nullptr;
  TTrayIcon* icon = nullptr;
  win::LONG_PTR formProc = 0;
};

TEST_F(MinimizeToTray, MinimisingEndsInTheTrayAndAClickBringsTheFormBack) {
  ASSERT_TRUE(FormShown());
  EXPECT_TRUE(Tray().Icons().empty()) << "no icon before the first minimise";

  Minimize();
  EXPECT_FALSE(FormShown());
  EXPECT_FALSE(main->Visible());
  EXPECT_FALSE(AppShown()) << "no taskbar button remains";
  ASSERT_TRUE(Shown(*icon));
  EXPECT_EQ(Shown(*icon)->tip, u"Vesperine - Click to restore");

  ClickIcon();
  EXPECT_TRUE(FormShown());
  EXPECT_TRUE(main->Visible());
  EXPECT_TRUE(AppShown());
  EXPECT_FALSE(win::IsIconic(Application->Handle()));
  EXPECT_EQ(win::GetActiveWindow(), main->Handle());
  EXPECT_TRUE(Shown(*icon)) << "the icon stays from the first minimise on";

  Minimize();
  EXPECT_FALSE(FormShown());
  // The icon stayed in the tray while the form was shown, so the second minimise must not add
  // another.
  EXPECT_EQ(Tray().Icons().size(), 1u);
  // The restore command of the application window brings the form back as well.
  win::SendMessageA(Application->Handle(), win::WM_SYSCOMMAND, win::SC_RESTORE, 0);
  Pump();
  EXPECT_TRUE(FormShown());
  EXPECT_TRUE(Shown(*icon));
}

// The record of calls outlives a restart, so Adds goes 0, 1, 2: nothing before the first minimise,
// one for the minimise itself, one more for the notice after the second restart.
TEST_F(MinimizeToTray, ARestartedTrayGetsTheIconAgainOnlyAfterTheFirstMinimise) {
  RestartTray();
  EXPECT_EQ(Adds(), 0);
  EXPECT_TRUE(Tray().Icons().empty());

  Minimize();
  ClickIcon();
  ASSERT_EQ(Adds(), 1);
  RestartTray();
  EXPECT_EQ(Adds(), 2);
  ASSERT_TRUE(Shown(*icon)) << "added again with its tip";
  EXPECT_EQ(Shown(*icon)->tip, u"Vesperine - Click to restore");
}

TEST_F(MinimizeToTray, AnUnregisteredTaskbarNoticeNeverMatchesWmNull) {
  Minimize();
  // A new tray without the icon, whose notice is still queued: any add would now reach it.
  Tray().Stop();
  Tray().Start();
  // Drops the add made by Minimize, so that the counts below start at 0.
  Tray().ClearCalls();
  const win::UINT registered = TaskbarCreatedMessage;
  // WM_NULL is message number 0. With the notice's number at 0 too, a bare comparison of the two
  // would match and add the icon.
  TaskbarCreatedMessage = 0;
  win::SendMessageA(Application->Handle(), win::WM_NULL, 0, 0);
  // Put back before Pump, because the queued notice carries the registered number and is
  // recognised only by it.
  TaskbarCreatedMessage = registered;
  EXPECT_EQ(Adds(), 0) << "WM_NULL is no notice";
  Pump();
  EXPECT_EQ(Adds(), 1);
  EXPECT_TRUE(Shown(*icon)) << "the queued notice brings the icon back";
}

TEST_F(MinimizeToTray, OnMinimizeToTrayTakesOverTheMinimiseCommand) {
  Log log;
  // The handler notes whether the form is still shown at the moment of the call, which the checks
  // after the command could no longer tell.
  icon->OnMinimizeToTray = [&](TObject*) { log.push_back(FormShown() ? "event, form shown" : "event, form hidden"); };
  const win::LRESULT result = win::SendMessageA(main->Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(log, (Log{"event, form shown"}));
  EXPECT_FALSE(FormShown());
  EXPECT_FALSE(AppShown());
  EXPECT_FALSE(win::IsIconic(Application->Handle())) << "the application never reaches the minimised state";
  EXPECT_FALSE(win::IsIconic(main->Handle()));
  EXPECT_TRUE(Shown(*icon));
}

TEST_F(MinimizeToTray, ANonPersistentIconGoesWithAnySystemCommandAndWhenTheFormShows) {
  Minimize();
  ASSERT_TRUE(Shown(*icon));
  icon->SetPersistenttrayIcon(false);
  ASSERT_FALSE(Shown(*icon)) << "the property writes IconVisible";
  icon->SetIconVisible(true);
  // SC_MOVE neither minimises nor restores, so the icon can only have gone because a system
  // command came at all.
  win::SendMessageA(Application->Handle(), win::WM_SYSCOMMAND, win::SC_MOVE, 0);
  EXPECT_FALSE(Shown(*icon));

  icon->SetIconVisible(true);
  main->SetVisible(true);
  Pump();
  EXPECT_TRUE(FormShown());
  EXPECT_FALSE(Shown(*icon)) << "showing the form removes it";
}

TEST_F(MinimizeToTray, FreeingTheIconTakesItOutOfTheTrayAndOffBothWindows) {
  Minimize();
  ClickIcon();
  ASSERT_TRUE(Shown(*icon));
  // Makes sure that the hook is in place; otherwise finding formProc again after the removal would
  // prove nothing.
  ASSERT_NE(win::GetWindowLongPtrA(main->Handle(), win::GWL_WNDPROC), formProc);
  main->RemoveComponent(icon);
  EXPECT_TRUE(Tray().Icons().empty());
  EXPECT_EQ(win::GetWindowLongPtrA(main->Handle(), win::GWL_WNDPROC), formProc);
  Minimize();
  EXPECT_TRUE(win::IsIconic(Application->Handle())) << "an ordinary minimise now";
  EXPECT_TRUE(Tray().Icons().empty());
}

// Procedures put in front of the form's after an icon's: each passes on to the one it replaced.
win::WNDPROC g_behind[2] = {};
// A window procedure gets no argument that says which one it replaced, so each N makes a function
// of its own with its own slot in g_behind.
template <int N>
win::LRESULT PassOn(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  return win::CallWindowProcA(g_behind[N], hwnd, msg, wp, lp);
}

TEST_F(MinimizeToTray, IconsFreedUnderSomeoneElsesProcedureLeaveTheChainWhole) {
  // Twice: an icon hooks the form, another procedure goes in front of it, the icon is freed and its
  // stub has to stay, passing messages on.
  const win::WNDPROC fronts[2] = {PassOn<0>, PassOn<1>};
  for (int i = 0; i < 2; ++i) {
    TTrayIcon* hooked = i == 0 ? icon : NewMinimizingTrayIcon(main, "second");
    g_behind[i] = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(main->Handle(), win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(fronts[i])));
    main->RemoveComponent(hooked);
  }
  icon = nullptr;
  // By now a message passes PassOn<1>, the second stub, PassOn<0>, the first stub and then the
  // form's procedure. Setting and reading the text both take that way, so a break at one link
  // would lose it.
  win::SetWindowTextA(main->Handle(), "reached the form");
  char text[32] = {};
  win::GetWindowTextA(main->Handle(), text, sizeof text);
  EXPECT_STREQ(text, "reached the form");
}

TEST_F(MinimizeToTray, AStreamedIconThatSaysNoAtStartUpKeepsTheProgramInTheTray) {
  auto* streamed = NewComponent<TTrayIcon>(main);
  streamed->Loading();
  streamed->OnStartup = [&](TObject* sender, bool& show) {
    EXPECT_EQ(sender, streamed);
    show = false;
  };
  streamed->Loaded();
  EXPECT_FALSE(Application->ShowMainForm());
  EXPECT_FALSE(FormShown());
  EXPECT_FALSE(AppShown());
  EXPECT_FALSE(Shown(*streamed)) << "the icon shows only when it was streamed visible";

  auto* visible = NewComponent<TTrayIcon>(main);
  visible->Loading();
  // Visible is set before the hint, yet the tip must be right once Loaded has run: the order of
  // streamed properties must not matter.
  visible->SetIconVisible(true);
  visible->SetHint("streamed");
  visible->Loaded();
  ASSERT_TRUE(Shown(*visible));
  EXPECT_EQ(Shown(*visible)->tip, u"streamed");
}

}  // namespace
}  // namespace tray::test
