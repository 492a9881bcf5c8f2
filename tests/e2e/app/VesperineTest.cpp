#include "tests/e2e/app/VesperineFixture.h"
// The headers below may bring Xlib in.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/display/x11/XConnection.h"
#include "platform/gdi/SysColors.h"
#include "tests/e2e/support/OpenPopupMenus.h"
#include "tests/e2e/support/XSession.h"

namespace {

using namespace e2e;

TEST_F(VesperineTest, TheMessengerGetsTheFeedItemsInRotationOrder) {
  const Window form = StartProgram({.stub = true});
  ASSERT_NE(form, 0u) << "the main window never appeared";

  ClickClient(form, 72, 46);  // "Start"
  // 4 items: the rotation runs over the first three, back and forth.
  for (int item : {0, 1, 2, 1, 0, 1}) EXPECT_EQ(Stub().ReadLine(10s), Line(item));
  Program().Stop();
  Stub().Stop();
}

TEST_F(VesperineTest, SigtermClosesTheWindowAsTheUserWouldSavingTheFeedListAndClearingTheStatus) {
  ASSERT_NE(StartProgram({.stub = true}), 0u) << "the main window never appeared";
  const std::string list = Server().Url("/feed.xml") + "\r\n";
  // The list was read at start-up; only closing writes it again.
  ASSERT_EQ(std::remove("feeds.txt"), 0);

  ASSERT_EQ(kill(Program().Pid(), SIGTERM), 0);
  EXPECT_EQ(Program().Wait(10s), 0) << "the program ends on its own, after closing";
  std::ifstream saved("feeds.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), list);
  EXPECT_EQ(Stub().ReadLine(5s).rfind("status user=\"alice\" 1_W=\"\"", 0), 0u) << Stub().Output();
  Stub().Stop();
}

// On an X server of its own, which then goes away under it.
TEST_F(VesperineTest, TheFeedListIsSavedWhenTheXServerGoesAway) {
  LocalHttpServer server;
  PrepareStart(server);
  const std::string list = server.Url("/feed.xml") + "\r\n";
  const std::string shared = std::getenv("DISPLAY");
  const win::ScopeGuard restoreDisplay([&] { setenv("DISPLAY", shared.c_str(), 1); });
  auto own = std::make_unique<e2e::XSession>();
  ASSERT_TRUE(own->Ok()) << own->Error();
  ChildProcess program({kProgram}, ChildProcess::Options{.quiet = true});
  {
    // Closed before the server goes: a connection of this process would lose its display too.
    auto x = win::x11::XConnection::Open(own->Display().c_str());
    ASSERT_NE(x, nullptr);
    const std::string cls = "TRSSTreeForm";
    // Shown once start-up, which reads the feed list, is over.
    ASSERT_TRUE(Eventually([&] {
      const std::vector<Window> found = win::x11::FindTopLevelWindows(*x, &cls, nullptr);
      XWindowAttributes a{};
      return !found.empty() && XGetWindowAttributes(x->Get(), found[0], &a) && a.map_state == IsViewable;
    })) << "the main window never appeared";
  }
  ASSERT_EQ(std::remove("feeds.txt"), 0);

  own.reset();
  EXPECT_NE(program.Wait(10s), -1000) << "the program ends with its display";
  std::ifstream saved("feeds.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), list);
}

TEST_F(VesperineTest, MinimisesIntoTheTrayByItsCaptionButtonAndAClickOnTheIconBringsItBack) {
  ASSERT_TRUE(Session().StartTray());
  const Window form = StartProgram();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  ExpectTrayRoundTrip(form, [&] { ClickMinimize(form); });
  Program().Stop();
}

// A click on the title icon drops the skin's own system menu: its frame and icon column come from the
// skin, not from the platform's plain menu. Escape closes it, so does a click on the desktop beside
// every window, and its Minimize sends the window to the tray.
TEST_F(VesperineTest, TheTitleIconDropsTheSkinnedSystemMenuThatEscapeAndTheDesktopClose) {
  ASSERT_TRUE(Session().StartTray());
  const Window form = StartProgram();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  const Placement p = PlacementOf(form);
  const int band = win::GetSystemMetrics(win::SM_CYCAPTION) + p.border;
  const win::POINT icon{p.left + p.border + 10, p.top + band / 2};
  auto drop = [&] {
    ClickAt(icon.x, icon.y);
    Window popup = 0;
    EXPECT_TRUE(Eventually([&] {
      const auto open = e2e::OpenPopupMenus(X());
      return open.size() == 1 && (popup = open[0]) != 0;
    })) << "the system menu never dropped";
    return popup;
  };
  auto closed = [&] { return Eventually([&] { return e2e::OpenPopupMenus(X()).empty(); }); };

  const Window popup = drop();
  ASSERT_NE(popup, 0u);
  ASSERT_TRUE(WaitMapped(popup));
  XWindowAttributes a{};
  ASSERT_TRUE(XGetWindowAttributes(X().Get(), popup, &a));
  int left = 0, top = 0;
  Window child = 0;
  XTranslateCoordinates(X().Get(), popup, X().Root(), 0, 0, &left, &top, &child);
  win::Surface shot;
  Eventually([&] {
    shot = Screenshot(left, top, a.width, a.height);
    std::this_thread::sleep_for(100ms);
    return Screenshot(left, top, a.width, a.height).pixels == shot.pixels;
  });
  Save(shot, "e2e/app/system-menu.png");
  const int y = a.height / 2;
  // The platform's menu is one colour inside its raised frame; the skinned one has its icon column.
  EXPECT_NE(SurfacePixel(shot, 6, y), SurfacePixel(shot, a.width - 8, y)) << "no icon column";
  EXPECT_NE(SurfacePixel(shot, 0, y), win::GetSysColor(win::COLOR_3DLIGHT)) << "the platform's frame";
  EXPECT_NE(SurfacePixel(shot, a.width / 2, y), win::GetSysColor(win::COLOR_MENU));

  Xdotool({"key", "Escape"});
  EXPECT_TRUE(closed()) << "Escape left the menu open";

  ASSERT_NE(drop(), 0u);
  ClickAt(5, 760);  // the desktop, beside every window
  EXPECT_TRUE(closed()) << "a click on the desktop left the menu open";
  win::Surface after = SettledShot(form);
  Save(after, "e2e/app/system-menu-closed.png");

  // Minimize is the fourth of five items of one height, a 2-pixel divider before the last.
  ExpectTrayRoundTrip(form, [&] {
    const Window menu = drop();
    ASSERT_NE(menu, 0u);
    ASSERT_TRUE(WaitMapped(menu));
    XWindowAttributes m{};
    XGetWindowAttributes(X().Get(), menu, &m);
    int x = 0, y = 0;
    Window unused = 0;
    XTranslateCoordinates(X().Get(), menu, X().Root(), 0, 0, &x, &y, &unused);
    const int row = (m.height - 6 - 2) / 5;
    ClickAt(x + m.width / 2, y + 3 + 3 * row + row / 2);
  });

  // Typed, the underlined letter of "Mi&nimize" chooses it too: the window goes to the tray again.
  ASSERT_NE(drop(), 0u);
  Xdotool({"key", "n"});
  EXPECT_TRUE(closed()) << "\"n\" left the menu open";
  EXPECT_TRUE(Eventually([&] { return !Viewable(form); })) << "\"n\" did not minimise the window";
  Program().Stop();
}

// The skinned controls of the started program, each in a state the user brings about; the test output
// keeps a screenshot of each.
TEST_F(VesperineTest, TheSkinnedControlsAnswerTheMouseAndTheKeyboard) {
  const Window form = StartProgram();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  const win::Surface started = Settled(form, "started");

  // "Menu": hot under the mouse, then pressed.
  const win::RECT menuButton{8, 34, 48, 59};
  MouseAtClient(form, 28, 46, "mousemove");
  const win::Surface hot = Settled(form, "button-hot");
  MouseAtClient(form, 28, 46, "mousedown");
  EXPECT_TRUE(Eventually([&] { return Differs(form, hot, Shot(form, "button-pressed"), menuButton); }))
      << "a pressed button looks pressed";
  MouseAtClient(form, 28, 46, "mouseup");
  ASSERT_TRUE(Eventually([&] { return PlacementOf(form).height > 150; })) << "Menu expands the window";
  Settled(form, "expanded");
  MoveMouseAway();
  ClickClient(form, 28, 46);  // the other "Menu"
  ASSERT_TRUE(Eventually([&] { return PlacementOf(form).height < 150; })) << "Menu compacts the window";
  MoveMouseAway();
  const win::Surface compact = Settled(form, "compact-again");

  // The feed combo box's arrow drops its skinned list over the buttons below.
  ClickClient(form, 238, 14);
  const win::RECT belowCombo{6, 28, 247, 60};
  EXPECT_TRUE(Eventually([&] { return Differs(form, compact, Shot(form, "combo-dropped"), belowCombo); }))
      << "the list opens below the combo box";
  Xdotool({"key", "Escape"});

  // The checked radio button takes the focus when clicked again and keeps the dot of its glyph.
  ClickClient(form, 140, 70);
  MoveMouseAway();
  const win::Surface radio = Settled(form, "radio-checked");
  EXPECT_TRUE(Differs(form, started, radio, {96, 64, 187, 77})) << "it shows the focus";
  EXPECT_FALSE(Differs(form, started, radio, {102, 70, 104, 72})) << "its glyph keeps the dot";

  // "+" shows the address edit over the combo box; what is typed shows in it.
  const win::RECT edit{8, 4, 245, 25};
  ClickClient(form, 261, 14);
  MoveMouseAway();
  EXPECT_TRUE(Eventually([&] { return Differs(form, compact, Shot(form, "edit-shown"), edit); }));
  ClickClient(form, 120, 14);
  MoveMouseAway();
  const win::Surface shown = Settled(form, "edit-shown");
  Xdotool({"type", "--delay", "20", "news.example"});
  EXPECT_TRUE(Eventually([&] { return Differs(form, shown, Shot(form, "text-typed"), edit); }))
      << "the typed text shows in the skinned edit";
  Settled(form, "text-typed");
  Program().Stop();
}

TEST_F(VesperineTest, StartsSkinnedWithCutCornersLivelyButtonsAndACaptionThatDrags) {
  const win::COLORREF root = OneColourDesktop();
  win::ScopeGuard blackAgain([&] { PaintDesktop(BlackPixel(X().Get(), X().Screen())); });
  // The same window each run.
  const Window form = StartProgram({.stub = true, .feedList = "http://news.example/feed.xml"});
  ASSERT_NE(form, 0u) << "the main window never appeared";
  Xdotool({"mousemove", "0", "0"});

  const Placement start = PlacementOf(form);
  ASSERT_EQ(SurfacePixel(Screenshot(start.left - 1, start.top - 1, 1, 1), 0, 0), root);
  win::Surface started = SettledShot(form);
  Save(started, "e2e/skinned-window-started.png");
  EXPECT_EQ(SurfacePixel(started, 0, 0), root) << "the desktop shows through the cut corner";
  EXPECT_EQ(SurfacePixel(started, started.width - 1, 0), root);
  EXPECT_NE(SurfacePixel(started, started.width / 2, 2), root) << "the caption is there";
  EXPECT_TRUE(vesp::test::MatchesGolden({started.pixels.data(), started.Stride(), started.width, started.height, 32},
                                        "app/started-window.png"));

  const win::POINT min = ButtonCentre(form, Minimise), close = ButtonCentre(form, Close);
  Xdotool({"mousemove", std::to_string(min.x), std::to_string(min.y)});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != started.pixels; })) << "the minimise button lights";
  win::Surface hot = SettledShot(form);
  Save(hot, "e2e/skinned-window-minimise-hot.png");
  EXPECT_NE(SurfacePixel(hot, min.x - start.left - 12, min.y - start.top),
            SurfacePixel(started, min.x - start.left - 12, min.y - start.top));

  Xdotool({"mousemove", std::to_string(close.x), std::to_string(close.y), "mousedown", "1"});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != hot.pixels; })) << "the close button goes down";
  win::Surface pressed = SettledShot(form);
  Save(pressed, "e2e/skinned-window-close-pressed.png");
  // Dragged off the button and let go over the caption: the window stays.
  const int captionY = start.top + start.border + 8;
  Xdotool({"mousemove", std::to_string(start.left + 120), std::to_string(captionY), "mouseup", "1"});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != pressed.pixels; }));
  EXPECT_TRUE(Viewable(form)) << "a press dragged off the close button does not close";

  // A drag on the caption moves the window.
  Xdotool({"mousemove", std::to_string(start.left + 120), std::to_string(captionY), "mousedown", "1"});
  Xdotool({"mousemove", std::to_string(start.left + 150), std::to_string(captionY + 20)});
  Xdotool({"mousemove", std::to_string(start.left + 180), std::to_string(captionY + 40), "mouseup", "1"});
  EXPECT_TRUE(Eventually([&] {
    const Placement now = PlacementOf(form);
    return now.left == start.left + 60 && now.top == start.top + 40;
  })) << "the window follows its caption";
  win::Surface moved = SettledShot(form);
  Save(moved, "e2e/skinned-window-moved.png");
  win::Surface wholeScreen = Screenshot(0, 0, 1024, 768);
  Save(wholeScreen, "e2e/skinned-window-screen.png");
  Program().Stop();
  Stub().Stop();
}

}  // namespace

// "Go to own link" asks for the link in the class library's input box; the skin hook gives that form
// a skin provider when it comes up, so it shows the skin's frame with cut corners, not the system's.
// What is typed into it and confirmed with Enter (its OK) goes out with the next status.
TEST_F(VesperineTest, TheOwnLinkInputBoxComesUpSkinnedThroughTheHook) {
  const win::COLORREF desktop = OneColourDesktop();
  win::ScopeGuard blackAgain([&] { PaintDesktop(BlackPixel(X().Get(), X().Screen())); });
  const Window form = StartProgram({.stub = true});
  ASSERT_NE(form, 0u) << "the main window never appeared";
  ClickClient(form, 72, 46);  // "Start": the feed loads and the own link can be chosen
  ASSERT_EQ(Stub().ReadLine(10s), Line(0));
  ClickClient(form, 230, 70);  // "Go to own link"

  const std::u16string title = u"Write your own link";
  std::vector<Window> found;
  ASSERT_TRUE(Eventually([&] { return !(found = win::x11::FindTopLevelWindows(X(), nullptr, &title)).empty(); }))
      << "the input box never appeared";
  ASSERT_TRUE(WaitMapped(found[0]));
  win::Surface box = SettledTopLevelShot(found[0]);
  Save(box, "e2e/app/own-link-input-box.png");
  EXPECT_EQ(SurfacePixel(box, 0, 0), desktop) << "the skin's frame cuts the corner";
  EXPECT_EQ(SurfacePixel(box, box.width - 1, 0), desktop);
  EXPECT_NE(SurfacePixel(box, box.width / 2, 3), desktop) << "the caption is there";
  Xdotool({"key", "End"});
  Xdotool({"type", "--delay", "20", "own.example/"});
  Xdotool({"key", "Return"});
  const std::string own = "1_W=\"http://own.example/ Story ";
  EXPECT_NE(Stub().ReadUntil(own, 10s).find(own), std::string::npos) << "the typed link never went out";
  Program().Stop();
  Stub().Stop();
}

// A second start of the program finds the first one running and says so in a message box, which the
// skin hook skins like the program's own windows; Alt+Space drops the box's skinned system menu, and
// after Escape has closed that, Enter closes the box and the second instance ends.
TEST_F(VesperineTest, ASecondStartShowsTheSkinnedAlreadyRunningBox) {
  const win::COLORREF desktop = OneColourDesktop();
  win::ScopeGuard blackAgain([&] { PaintDesktop(BlackPixel(X().Get(), X().Screen())); });
  ASSERT_NE(StartProgram(), 0u) << "the main window never appeared";

  ChildProcess second({kProgram}, ChildProcess::Options{});
  const std::string dialogClass = "#32770";
  std::vector<Window> found;
  ASSERT_TRUE(Eventually([&] { return !(found = win::x11::FindTopLevelWindows(X(), &dialogClass, nullptr)).empty(); }))
      << "the message box never appeared";
  ASSERT_TRUE(WaitMapped(found[0]));
  win::Surface box = SettledTopLevelShot(found[0]);
  Save(box, "e2e/app/already-running-box.png");
  // The caption band is the skin's title, not the system's caption colours.
  const win::COLORREF caption = SurfacePixel(box, box.width * 2 / 3, 3);
  EXPECT_NE(caption, desktop);
  EXPECT_NE(caption, win::GetSysColor(win::COLOR_ACTIVECAPTION));
  EXPECT_NE(caption, win::GetSysColor(win::COLOR_GRADIENTACTIVECAPTION));
  EXPECT_NE(caption, win::GetSysColor(win::COLOR_INACTIVECAPTION));
  EXPECT_NE(caption, win::GetSysColor(win::COLOR_GRADIENTINACTIVECAPTION));

  // Alt+Space drops the box's skinned system menu below its caption icon; Escape closes it.
  Xdotool({"key", "alt+space"});
  Window menu = 0;
  ASSERT_TRUE(Eventually([&] {
    const auto open = e2e::OpenPopupMenus(X());
    return open.size() == 1 && (menu = open[0]) != 0;
  })) << "Alt+Space dropped no menu";
  ASSERT_TRUE(WaitMapped(menu));
  win::Surface shot = SettledTopLevelShot(menu);
  Save(shot, "e2e/app/already-running-box-system-menu.png");
  const int y = shot.height / 2;
  EXPECT_NE(SurfacePixel(shot, 6, y), SurfacePixel(shot, shot.width - 8, y)) << "no icon column";
  EXPECT_NE(SurfacePixel(shot, 0, y), win::GetSysColor(win::COLOR_3DLIGHT)) << "the platform's frame";
  EXPECT_NE(SurfacePixel(shot, shot.width / 2, y), win::GetSysColor(win::COLOR_MENU));
  int boxLeft = 0, boxTop = 0, menuLeft = 0, menuTop = 0;
  Window child = 0;
  XTranslateCoordinates(X().Get(), found[0], X().Root(), 0, 0, &boxLeft, &boxTop, &child);
  XTranslateCoordinates(X().Get(), menu, X().Root(), 0, 0, &menuLeft, &menuTop, &child);
  EXPECT_GT(menuTop, boxTop) << "below the caption icon";
  EXPECT_LT(menuTop, boxTop + 40);
  EXPECT_GE(menuLeft, boxLeft);
  EXPECT_LT(menuLeft, boxLeft + 12);
  XWindowAttributes boxSize{};
  XGetWindowAttributes(X().Get(), found[0], &boxSize);
  win::Surface both = Screenshot(boxLeft, boxTop, std::max(boxSize.width, menuLeft - boxLeft + shot.width),
                                 std::max(boxSize.height, menuTop - boxTop + shot.height));
  Save(both, "e2e/app/already-running-box-with-its-system-menu.png");
  Xdotool({"key", "Escape"});
  EXPECT_TRUE(Eventually([&] { return e2e::OpenPopupMenus(X()).empty(); })) << "Escape left the menu open";
  Xdotool({"key", "Return"});
  EXPECT_NE(second.Wait(10s), -1000) << "the second instance ends once the box is closed";
  EXPECT_TRUE(Program().Running());
  Program().Stop();
}
