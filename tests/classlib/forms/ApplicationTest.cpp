/*
 * Exercises the global Application object: its window and hooks, its message loop, its handling of
 * exceptions and hints, and its message and modal boxes. Since Run blocks, the tests post their
 * messages first and arrange for the loop to end, by a quit message or by Terminate, before they
 * look at the results. Handlers and replaced window methods record what happened in locals of the
 * test. The last test ends a whole process and so runs in a child.
 */
#include <utility>

#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;

class ApplicationTest : public ControlTest {};

// Something that hooks the application window and writes what it sees.
class THookOwner {
 public:
  THookOwner(String name, Log& log, bool takes = false) : m_name(std::move(name)), m_log(log), m_takes(takes) {}
  bool Hook(TMessage& message) {
    // Only this message is ever taken. For the others Hook returns false, so the remaining hooks
    // and the window still get them.
    if (message.Msg == win::WM_USER + 5) {
      m_log.push_back(m_name);
      // A hook is found again by its object and method together, so a newly built TWindowHook
      // removes the one registered earlier.
      if (unhookOnCall) Application->UnhookMainWindow(TWindowHook(this, &THookOwner::Hook));
      return m_takes;
    }
    if (message.Msg == win::WM_SYSCOMMAND) m_log.push_back(m_name + " syscommand");
    if (message.Msg == win::WM_SIZE && message.WParam == win::SIZE_MINIMIZED) m_log.push_back(m_name + " minimized");
    return false;
  }
  bool Other(TMessage&) { return false; }
  bool unhookOnCall = false;

 private:
  String m_name;
  Log& m_log;
  bool m_takes;
};

TEST_F(ApplicationTest, HooksSeeTheApplicationWindowsMessagesInRegistrationOrder) {
  Log log;
  THookOwner a("a", log), b("b", log), c("c", log, true), d("d", log);
  // Here c takes the message, so d, registered behind it, must not see it.
  for (THookOwner* owner : {&a, &b, &c, &d}) Application->HookMainWindow(TWindowHook(owner, &THookOwner::Hook));
  win::SendMessageA(Application->Handle(), win::WM_USER + 5, 0, 0);
  EXPECT_EQ(log, (Log{"a", "b", "c"})) << "a hook that takes the message ends it";

  log.clear();
  // With c gone the first message reaches a, b and d. Since a removes itself during that call, b
  // must not be skipped, and the second message reaches just b and d.
  a.unhookOnCall = true;
  Application->UnhookMainWindow(TWindowHook(&c, &THookOwner::Hook));
  Application->UnhookMainWindow(TWindowHook(&b, &THookOwner::Other));  // not registered: nothing changes
  win::SendMessageA(Application->Handle(), win::WM_USER + 5, 0, 0);
  win::SendMessageA(Application->Handle(), win::WM_USER + 5, 0, 0);
  EXPECT_EQ(log, (Log{"a", "b", "d", "b", "d"})) << "a hook may take itself off while it runs";
}

TEST_F(ApplicationTest, MinimisingTheMainFormMinimisesTheApplicationWindow) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  Log log;
  THookOwner tray("hook", log);
  Application->HookMainWindow(TWindowHook(&tray, &THookOwner::Hook));
  bool minimized = false, restored = false;
  Application->OnMinimize = [&](TObject*) { minimized = true; };
  Application->OnRestore = [&](TObject*) { restored = true; };
  // The quit message is already waiting when Run starts, so Run shows the main form and comes back
  // instead of blocking.
  win::PostMessageA(nullptr, win::WM_QUIT, 0, 0);
  Application->Run();
  ASSERT_TRUE(win::IsWindowVisible(main->Handle()));
  EXPECT_TRUE(win::IsWindowVisible(Application->Handle())) << "shown while a form is";

  // The command goes to the main form, yet the hook on the application window sees both the
  // command and the resulting size change: the form hands minimising over.
  win::SendMessageA(main->Handle(), win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0);
  EXPECT_EQ(log, (Log{"hook syscommand", "hook minimized"}));
  EXPECT_TRUE(minimized);
  EXPECT_TRUE(win::IsIconic(Application->Handle()));
  EXPECT_FALSE(win::IsWindowVisible(main->Handle())) << "the form goes with the window that owns it";
  // Visible is the form's own setting and keeps its value while the window is off the screen.
  EXPECT_TRUE(main->Visible());

  Application->Restore();
  EXPECT_TRUE(restored);
  EXPECT_FALSE(win::IsIconic(Application->Handle()));
  EXPECT_TRUE(win::IsWindowVisible(main->Handle()));

  main->Hide();
  EXPECT_FALSE(win::IsWindowVisible(Application->Handle())) << "hidden when no form is shown";
}

TEST_F(ApplicationTest, HandleExceptionShowsTheMessageAndTheLoopGoesOn) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  int handled = 0;
  // The first four messages fail in different ways and the fifth ends the loop, so Run returns and
  // handled becomes 1 only if the loop outlives all four exceptions.
  main->SetWindowProc([&handled, saved = main->WindowProc()](TMessage& message) {
    switch (message.Msg) {
      case win::WM_USER + 1: throw EConvertError("'q' is not a valid integer value");
      case win::WM_USER + 2: throw EAbort();
      case win::WM_USER + 3: throw std::runtime_error("Disk full!");
      case win::WM_USER + 4: throw EListError("List index out of bounds (5).");
      case win::WM_USER + 5:
        ++handled;
        Application->Terminate();
        return;
      default: saved(message);
    }
  });
  Application->SetTitle("Vesperine");
  for (win::UINT msg = win::WM_USER + 1; msg <= win::WM_USER + 5; ++msg) win::PostMessageA(main->Handle(), msg, 0, 0);
  Application->Run();
  EXPECT_EQ(handled, 1) << "the messages after the failing ones were still handled";
  std::vector<String> texts;
  // Four exceptions leave three boxes, since EAbort shows none. The first text gets a period;
  // "Disk full!" and the one that already ends in a period stay as they are.
  for (const ShownBox& box : boxes) {
    texts.push_back(box.text);
    EXPECT_EQ(box.caption, "Vesperine");
    EXPECT_EQ(box.flags, 0x10u) << "OK button and stop icon";
  }
  EXPECT_EQ(texts,
            (std::vector<String>{"'q' is not a valid integer value.", "Disk full!", "List index out of bounds (5)."}))
      << "an abort stays silent; a text ending in a mark gets no period";

  boxes.clear();
  std::vector<String> seen;
  // The sender passed to HandleException arrives here unchanged, which is how the form is
  // recognised.
  Application->OnException = [&](TObject* sender, const std::exception& e) {
    seen.push_back(String(e.what()) + (sender == main ? " from the form" : ""));
  };
  try {
    throw EConvertError("bad");
  } catch (...) {
    Application->HandleException(main);
  }
  EXPECT_EQ(seen, (std::vector<String>{"bad from the form"}));
  EXPECT_TRUE(boxes.empty()) << "the event replaces the box";
}

TEST_F(ApplicationTest, OnMessageSeesPostedMessagesFirstAndMayKeepThemFromTheirWindow) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  Application->SetShowMainForm(false);
  MessageLog reached;
  TMessageRecorder recorder(*main, reached);
  std::vector<win::UINT> seen;
  Application->OnMessage = [&](win::MSG& msg, bool& handled) {
    // Messages for other windows are left alone, so the list holds the main form's messages only.
    if (msg.hwnd != main->Handle()) return;
    seen.push_back(msg.message);
    // Setting handled to true keeps WM_USER + 1 from the window; WM_USER + 2 goes on to it.
    handled = msg.message == win::WM_USER + 1;
  };
  win::PostMessageA(main->Handle(), win::WM_USER + 1, 0, 0);
  win::PostMessageA(main->Handle(), win::WM_USER + 2, 0, 0);
  // Called before Run, yet the two messages posted earlier are still dispatched before the loop
  // ends.
  Application->Terminate();
  Application->Run();
  EXPECT_EQ(seen, (std::vector<win::UINT>{win::WM_USER + 1, win::WM_USER + 2}));
  // Counted rather than compared as a whole, because the recorder may also see messages the test
  // did not send.
  EXPECT_EQ(std::count(reached.begin(), reached.end(), win::WM_USER + 1), 0);
  EXPECT_EQ(std::count(reached.begin(), reached.end(), win::WM_USER + 2), 1);
  EXPECT_FALSE(main->Visible()) << "ShowMainForm off: Run leaves the main form hidden";
}

TEST_F(ApplicationTest, TitleIsTheApplicationWindowsText) {
  // Has to come before SetTitle, while the title is still the default one.
  EXPECT_EQ(Application->Title(), "classlib_tests") << "the program's name without extension";
  Application->SetTitle("Vesperine");
  char text[32] = {};
  win::GetWindowTextA(Application->Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "Vesperine");
  EXPECT_EQ(win::FindWindowA("TApplication", "Vesperine"), Application->Handle());
}

TEST_F(ApplicationTest, TheHintIsTheLongPartOfTheHintUnderTheMouse) {
  auto form = MakeShownForm(100, 100, 200, 150);
  form->SetHint("form|the form");
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(form.get());
  shape->SetBounds(0, 0, 50, 50);
  // Without a bar the whole text serves as the long part; in "form|the form" it is what follows
  // the bar.
  shape->SetHint("Add rss feed");
  auto* quiet = NewComponent<TTestShape>(form.get());
  quiet->SetParent(form.get());
  quiet->SetBounds(60, 0, 50, 50);
  std::vector<String> hints;
  Application->OnHint = [&](TObject*) { hints.push_back(Application->Hint()); };
  // The first point is on the shape. The second is on quiet, which has no hint, so the form's is
  // used. The third is off the form and clears the hint.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{110, 110}, {170, 110}, {600, 600}}) {
    screen->MoveMouse(x, y);
    Pump();
  }
  EXPECT_EQ(hints, (std::vector<String>{"Add rss feed", "the form", ""}));
}

TEST_F(ApplicationTest, MessageBoxesOpenAboveStayOnTopFormsWhichComeBackAfterwards) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->SetFormStyle(fsStayOnTop);
  main->Show();
  // Asks the window itself, since the form's FormStyle stays fsStayOnTop while a box is open.
  auto topmost = [&] { return (win::GetWindowLongA(main->Handle(), win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0; };
  ASSERT_TRUE(topmost());

  std::vector<bool> topmostDuringBoxes;
  bool nested = true;
  // Stands in for the platform's box and looks at the form before and after a possible inner box.
  // The exchange gives true just once, so the outer call opens one inner box and the inner call
  // none. That makes four entries; the last, taken after the inner box has closed, shows that the
  // form is not lifted until the outer one is done.
  PlatformMessageBox = [&](win::HWND, const String&, const String&, win::UINT) {
    topmostDuringBoxes.push_back(topmost());
    if (std::exchange(nested, false)) Application->MessageBox("inner", "t", 0);
    topmostDuringBoxes.push_back(topmost());
    return 1;
  };
  Application->MessageBox("outer", "t", 0);
  EXPECT_EQ(topmostDuringBoxes, (std::vector<bool>{false, false, false, false}))
      << "a box inside a box keeps them down";
  EXPECT_TRUE(topmost());

  // The return type is spelled out because a body that only throws would be deduced as void.
  PlatformMessageBox = [&](win::HWND, const String&, const String&, win::UINT) -> int { throw EAbort(); };
  EXPECT_THROW(Application->MessageBox("failing", "t", 0), EAbort);
  EXPECT_TRUE(topmost()) << "a box that fails still lifts them again";
}

TEST_F(ApplicationTest, ShowModalWaitsForAResultWhileTheOtherFormsWait) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->Show();
  TForm* dialog = nullptr;
  Application->CreateForm(dialog);
  bool mainEnabledMeanwhile = true;
  // ShowModal blocks, so the timer that will end it is started from OnShow.
  dialog->OnShow = [&](TObject*) { win::SetTimer(dialog->Handle(), 1, 500, nullptr); };
  dialog->SetWindowProc([&, saved = dialog->WindowProc()](TMessage& message) {
    if (message.Msg == win::WM_TIMER) {
      win::KillTimer(dialog->Handle(), 1);
      mainEnabledMeanwhile = win::IsWindowEnabled(main->Handle());
      // A result other than mrNone ends the modal loop, and ShowModal returns it.
      dialog->SetModalResult(mrOk);
      return;
    }
    saved(message);
  });
  const auto start = clock.NowMs();
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // Exactly the timer's 500 milliseconds on the virtual clock: the modal loop neither returns
  // early nor waits on.
  EXPECT_EQ(clock.NowMs() - start, 500u);
  EXPECT_FALSE(mainEnabledMeanwhile);
  EXPECT_TRUE(win::IsWindowEnabled(main->Handle()));
  EXPECT_FALSE(dialog->Visible());
  EXPECT_THROW({ main->ShowModal(); }, EInvalidOperation) << "a visible form cannot become modal";
}

// Does without the fixture and sets the forms up itself, inside the statement the child process
// runs. The exit code must be 3, and the text on stderr shows that Halt destroys the form before
// the process ends.
TEST(HaltTest, EndsTheProcessWithTheExitCode) {
  // A fresh process: state other tests left behind must not decide how this one ends.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        InitializeForms();
        TForm* form = nullptr;
        Application->CreateForm(form);
        form->OnDestroy = [](TObject*) { std::fprintf(stderr, "form destroyed\n"); };
        Halt(3);
      },
      ::testing::ExitedWithCode(3), "form destroyed");
}

}  // namespace
}  // namespace cl::test
