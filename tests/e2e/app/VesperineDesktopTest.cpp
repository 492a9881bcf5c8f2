// The program on a desktop with a window manager (openbox) as a user meets it: one taskbar entry
// while its window is shown, none while it sits in the tray, its window active from the start, and
// its boxes above the window they belong to.
#include <filesystem>

#include "tests/e2e/app/VesperineFixture.h"
#include "tests/e2e/support/DesktopView.h"

namespace {

using namespace e2e;
using Windows = std::vector<Window>;

class VesperineDesktopTest : public VesperineTest {
 protected:
  void SetUp() override {
    VesperineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(Session().StartWindowManager()) << "openbox did not start (scripts/setup installs it)";
    m_desktop = DesktopView(X().Get());
  }

  // Starts the program; its window once the desktop lists it as the program's one entry and it is
  // active.
  Window StartedAndActive(const Start& how = {}) {
    const Window form = StartProgram(how);
    if (!form) return 0;
    EXPECT_TRUE(Eventually([&] { return m_desktop.TaskbarEntriesOf(Program().Pid()) == Windows{form}; }))
        << "one taskbar entry, the window itself";
    EXPECT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == form; })) << "the window is active";
    return form;
  }
  // The one window of `program` besides `form`, once the desktop lists it; 0 when none comes.
  Window SecondClient(const ChildProcess& program, Window form) {
    Window other = 0;
    Eventually([&] {
      for (Window client : m_desktop.ClientsOf(program.Pid()))
        if (client != form) other = client;
      return other != 0;
    });
    return other;
  }
  // Whether `upper` lies above `lower` in the window manager's stacking.
  bool StackedOver(Window upper, Window lower) {
    const Windows stack = m_desktop.Stacking();
    const auto u = std::find(stack.begin(), stack.end(), upper), l = std::find(stack.begin(), stack.end(), lower);
    return u != stack.end() && l != stack.end() && u > l;
  }
  DesktopView m_desktop{nullptr};
};

// The desktop's view of the program at start: exactly its window, named as the application, active,
// with no frame of the manager's own. The caption shows the skin's active look: the golden picture of
// the skinned window, the same as on a bare server (the application window taking the activation
// would paint it inactive).
TEST_F(VesperineDesktopTest, StartsAsOneActiveTaskbarEntryNamedAsTheApplicationInTheSkinsActiveLook) {
  constexpr unsigned long kDesktop = 0x2E8B57;  // as the golden picture has it
  XSetWindowBackground(X().Get(), X().Root(), kDesktop);
  XClearWindow(X().Get(), X().Root());
  Xdotool({"mousemove", "0", "0"});
  const Window form = StartedAndActive({.feedList = "http://news.example/feed.xml"});  // the golden's window
  ASSERT_NE(form, 0u) << "the main window never appeared";
  EXPECT_EQ(m_desktop.ClientsOf(Program().Pid()), Windows{form}) << "nothing else of the program is managed";
  EXPECT_EQ(m_desktop.Name(form), "Vesperine");
  EXPECT_EQ(m_desktop.FrameExtents(form), (std::vector<long>{0, 0, 0, 0})) << "no decorations of the manager's own";

  // Mapped but not painted yet, the window shows the desktop beneath it.
  const Placement at = PlacementOf(form);
  ASSERT_TRUE(Eventually([&] {
    return ScreenPixel(at.left + at.width / 2, at.top + at.clientTop / 2) != win::RGB(0x2E, 0x8B, 0x57);
  })) << "the caption is painted";
  win::Surface active = SettledShot(form);
  Save(active, "e2e/desktop/started-active.png");
  EXPECT_TRUE(vesp::test::MatchesGolden({active.pixels.data(), active.Stride(), active.width, active.height, 32},
                                        "app/started-window.png"));

  Program().Stop();
}

// A click on another program's window takes the keyboard away: the caption turns to the skin's
// inactive look; a click back brings the active one. Both are the window's golden pictures.
TEST_F(VesperineDesktopTest, AClickOnAnotherProgramShowsTheInactiveCaptionAndAClickBackTheActiveOne) {
  constexpr unsigned long kDesktop = 0x2E8B57;  // as the golden pictures have it
  XSetWindowBackground(X().Get(), X().Root(), kDesktop);
  XClearWindow(X().Get(), X().Root());
  Xdotool({"mousemove", "0", "0"});
  const Window form = StartedAndActive({.stub = true, .feedList = "http://news.example/feed.xml"});
  ASSERT_NE(form, 0u) << "the main window never appeared";
  const Window stub = SecondClient(Stub(), 0);
  ASSERT_NE(stub, 0u) << "the messenger stand-in shows no window";
  // The screen shows the program's new look a moment after the desktop's change.
  auto looksLike = [&](const std::string& golden) {
    win::Surface shot;
    Eventually([&] {
      shot = SettledShot(form);
      return bool(vesp::test::MatchesGolden(win::gdi::ViewOf(shot), golden));
    });
    return vesp::test::MatchesGolden(win::gdi::ViewOf(shot), golden);
  };
  ASSERT_TRUE(looksLike("app/started-window.png"));
  const win::Surface active = SettledShot(form);

  // A point of the stand-in's window outside the main window.
  const Placement ours = PlacementOf(form), other = PlacementOf(stub);
  int x = other.left + 10, y = other.top + other.height - 10;
  if (x >= ours.left && x < ours.left + ours.width && y >= ours.top && y < ours.top + ours.height)
    x = other.left + other.width - 10;
  ClickAt(x, y);
  ASSERT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == stub; })) << "the stand-in took the keyboard";
  win::Surface inactive;
  EXPECT_TRUE(Eventually([&] { return (inactive = SettledShot(form)).pixels != active.pixels; }))
      << "the caption changes";
  Save(inactive, "e2e/desktop/another-program-active.png");
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(inactive), "app/started-window-inactive.png"));

  MouseAtClient(form, 278, 82, "mousedown");  // no control there
  MouseAtClient(form, 278, 82, "mouseup");
  ASSERT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == form; })) << "the click brought the window back";
  EXPECT_TRUE(looksLike("app/started-window.png"));
  Program().Stop();
}

TEST_F(VesperineDesktopTest, InTheTrayNothingIsListedAndTheTrayClickBringsTheOneEntryBackActive) {
  ASSERT_TRUE(Session().StartTray());
  const Window form = StartedAndActive();
  ASSERT_NE(form, 0u) << "the main window never appeared";

  ClickMinimize(form);
  EXPECT_TRUE(Eventually([&] { return m_desktop.ClientsOf(Program().Pid()).empty(); }))
      << "nothing of the program is listed while it sits in the tray";
  Window icon = 0;
  ASSERT_TRUE(Eventually([&] { return (icon = DockedIcon()) != 0; })) << "the icon never docked in the tray";
  ClickOn(icon);
  EXPECT_TRUE(Eventually([&] { return m_desktop.TaskbarEntriesOf(Program().Pid()) == Windows{form}; }));
  EXPECT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == form; })) << "back from the tray, it is active";
  EXPECT_EQ(m_desktop.ClientsOf(Program().Pid()), Windows{form});
  Program().Stop();
}

TEST_F(VesperineDesktopTest, ASecondStartSaysSoInAnActiveBoxAndEnterEndsIt) {
  const Window form = StartedAndActive();
  ASSERT_NE(form, 0u) << "the main window never appeared";

  ChildProcess second({kProgram}, ChildProcess::Options{});
  const Window box = SecondClient(second, 0);
  ASSERT_NE(box, 0u) << "the second start shows nothing";
  EXPECT_EQ(m_desktop.ClassOf(box), "#32770");
  EXPECT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == box; })) << "the box is active";
  Xdotool({"key", "Return"});
  EXPECT_EQ(second.Wait(std::chrono::seconds(15)), 0) << "Enter ends the second instance";
  EXPECT_TRUE(Program().Running());
  EXPECT_EQ(m_desktop.TaskbarEntriesOf(Program().Pid()), Windows{form});
  Program().Stop();
}

// "Go to own link" asks for an address in the input box: it comes up active above the window, which
// takes no clicks meanwhile (its "Menu" would make it taller); Enter answers it.
TEST_F(VesperineDesktopTest, TheInputBoxIsModalAboveTheWindowAndEnterAnswersIt) {
  const Window form = StartedAndActive();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  ClickClient(form, 72, 46);  // "Start" enables "Go to own link"
  ClickClient(form, 230, 70);
  const Window box = SecondClient(Program(), form);
  ASSERT_NE(box, 0u) << "no input box";
  EXPECT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == box; })) << "the box is active";
  EXPECT_EQ(m_desktop.TransientFor(box), form);
  EXPECT_TRUE(m_desktop.HasState(box, "_NET_WM_STATE_MODAL"));
  EXPECT_TRUE(m_desktop.HasState(box, "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(Eventually([&] { return StackedOver(box, form); }));
  ASSERT_TRUE(WaitMapped(box));
  SettledShot(box);

  ClickClient(form, 28, 46);  // "Menu"
  EXPECT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == box; })) << "the box keeps the keyboard";
  EXPECT_TRUE(StackedOver(box, form)) << "and stays above the window";
  Xdotool({"key", "Return"});
  EXPECT_TRUE(Eventually([&] { return m_desktop.ClientsOf(Program().Pid()) == Windows{form}; })) << "Enter answers";
  // The click came before the key: had the window taken it, it would be tall by now.
  EXPECT_LT(PlacementOf(form).height, 150) << "the window took no click while the box was up";
  EXPECT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == form; }));
  Program().Stop();
}

// Closing writes "feeds.txt"; a folder in its place fails that, and the error comes in a message box
// above the window, active; Enter closes it and the closing goes on: the program ends.
TEST_F(VesperineDesktopTest, AMessageBoxComesUpActiveAboveTheWindowAndEnterClosesIt) {
  const Window form = StartedAndActive();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  std::filesystem::remove("feeds.txt");
  std::filesystem::create_directory("feeds.txt");

  const win::POINT close = ButtonCentre(form, Close);
  ClickAt(close.x, close.y);
  const Window box = SecondClient(Program(), form);
  ASSERT_NE(box, 0u) << "no message box";
  EXPECT_EQ(m_desktop.ClassOf(box), "#32770");
  EXPECT_TRUE(Eventually([&] { return m_desktop.ActiveWindow() == box; })) << "the box is active";
  EXPECT_EQ(m_desktop.TransientFor(box), form);
  EXPECT_TRUE(m_desktop.HasState(box, "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(Eventually([&] { return StackedOver(box, form); })) << "the box is above the window";
  ASSERT_TRUE(WaitMapped(box));
  win::Surface shot = Screenshot(0, 0, XSession::kWidth, XSession::kHeight);
  Save(shot, "e2e/desktop/message-box.png");

  Xdotool({"key", "Return"});
  EXPECT_EQ(Program().Wait(std::chrono::seconds(15)), 0) << "Enter closes the box and the program ends";
}

}  // namespace
