// The Unicode layer's hooks on the application: wide characters for Unicode windows, the wide hint
// through the hint action, the idle control, the wide title, and the start-up registrations.
#include "classlib/actnlist/HintAction.h"
#include "platform/system/Atoms.h"
#include "platform/system/CodePage.h"
#include "platform/window/MessageQueue.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "unicode/UniActions.h"
#include "unicode/UniAppIdleEventControl.h"
#include "unicode/UniApplication.h"
#include "unicode/UniDialogs.h"
#include "unicode/UniStdCtrls.h"
#include "unicode/UnicodeUnit.h"
#include "unicode/WideMessageHook.h"

namespace uni::test {
namespace {

using cl::WideString;

// Shows hints as a status bar with an automatic hint does; notes which action brought each one.
class THintShower : public cl::test::TTestShape {
  CL_CLASS(THintShower, cl::test::TTestShape)
 public:
  using TTestShape::TTestShape;
  // The wide action is tried first, so one that is also a plain hint action would still be noted
  // as wide. The prefix keeps the way apart from the text, since 8-bit hints are widened into the
  // same list. Returning false leaves other actions to whoever else may take them.
  bool ExecuteAction(cl::TBasicAction* action) override {
    if (auto* wide = dynamic_cast<TUniHintAction*>(action))
      shown.push_back(u"wide:" + wide->Hint());
    else if (auto* plain = dynamic_cast<cl::THintAction*>(action))
      shown.push_back(u"8-bit:" + win::AnsiToWide(plain->Hint()));
    else
      return false;
    return true;
  }
  std::vector<WideString> shown;
};

// Global because a window procedure has no way to the fixture; SetUp clears it for each test.
std::vector<char16_t> g_received;

// The flag is a template argument, so this gives two plain functions, each of which ends in the
// default procedure that fits its window class. Each WM_CHAR is noted as a full 16-bit unit, to
// show whether the upper byte survived the way here.
template <bool Unicode>
win::LRESULT RecordChars(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_CHAR) g_received.push_back(static_cast<char16_t>(wp));
  return Unicode ? win::DefWindowProcW(hwnd, msg, wp, lp) : win::DefWindowProcA(hwnd, msg, wp, lp);
}

class UniApplicationTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    g_received.clear();
    // The layer hooks itself into the application, so it starts after the base fixture is up and
    // TearDown ends it before that goes down.
    unit = std::make_unique<TUnicodeUnit>();
  }
  void TearDown() override {
    unit.reset();
    ControlTest::TearDown();
  }
  // A top-level window of a wide or an 8-bit class, with the keyboard focus.
  win::HWND FocusedWindow(bool unicode) {
    win::HWND window;
    if (unicode) {
      // Registering through the wide call is what makes this a Unicode window; the 8-bit branch
      // below differs in nothing else that matters here.
      win::WNDCLASSW wc{};
      wc.lpfnWndProc = RecordChars<true>;
      wc.lpszClassName = u"WideCharTarget";
      // The result is not looked at: if the class is already there, the window is simply made from
      // it.
      win::RegisterClassW(&wc);
      window = win::CreateWindowExW(0, u"WideCharTarget", u"", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                    nullptr, nullptr, nullptr);
    } else {
      win::WNDCLASSA wc{};
      wc.lpfnWndProc = RecordChars<false>;
      wc.lpszClassName = "AnsiCharTarget";
      win::RegisterClassA(&wc);
      window = win::CreateWindowExA(0, "AnsiCharTarget", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                    nullptr, nullptr, nullptr);
    }
    win::SetActiveWindow(window);
    // Typed characters go to the window with the focus, so TypeChar would miss this one without
    // it.
    win::SetFocus(window);
    return window;
  }
  std::unique_ptr<TUnicodeUnit> unit;
};

struct CharCase {
  const char* name;
  bool layer;    // the Unicode layer started
  bool unicode;  // typed into a window of a wide class
  char16_t typed;
  char16_t received;
};

// Found by the test library through the argument's type; failures then show the case name instead
// of the bytes of the struct.
void PrintTo(const CharCase& c, std::ostream* os) { *os << c.name; }

class WideChars : public UniApplicationTest, public ::testing::WithParamInterface<CharCase> {};

// Without the layer the loop's 8-bit dispatch keeps only the low byte of a wide character.
TEST_P(WideChars, ACharacterTypedArrivesOnceAsTheWindowCanTakeIt) {
  const CharCase& c = GetParam();
  // Ending the unit takes its hooks off again, which leaves the class library's own message loop.
  if (!c.layer) unit.reset();
  const win::HWND window = FocusedWindow(c.unicode);
  screen->TypeChar(c.typed);
  Pump();
  // The whole list is compared, so a character that arrived twice would fail as well as a wrong
  // one.
  EXPECT_EQ(g_received, std::vector<char16_t>{c.received});
  win::DestroyWindow(window);
}

// The last case shows the cut: U+0E01 has the low byte 0x01, so U+0001 is left. U+00E9 fits into
// one byte and would not tell the two ways apart by itself.
INSTANTIATE_TEST_SUITE_P(Typing, WideChars,
                         ::testing::Values(CharCase{"ThaiIntoUnicodeWindow", true, true, u'\u0E01', u'\u0E01'},
                                           CharCase{"LatinIntoUnicodeWindow", true, true, u'\u00E9', u'\u00E9'},
                                           CharCase{"ThaiIntoAnsiWindow", true, false, u'\u0E01', u'\u0E01'},
                                           CharCase{"ThaiWithoutTheLayer", false, true, u'\u0E01', u'\u0001'}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UniApplicationTest, TheApplicationsMessageHandlerCanTakeAWideCharacterFirst) {
  const win::HWND window = FocusedWindow(true);
  std::vector<win::WPARAM> seen;
  cl::Application->OnMessage = [&](win::MSG& msg, bool& handled) {
    // Every other message is left unhandled, so that the loop goes on treating it as usual.
    if (msg.message != win::WM_CHAR) return;
    seen.push_back(msg.wParam);
    handled = true;
  };
  screen->TypeChar(u'\u0E01');
  Pump();
  // The handler refers to a local variable of this test, so it must not stay behind on the
  // application.
  cl::Application->OnMessage = nullptr;
  EXPECT_EQ(seen, std::vector<win::WPARAM>{0x0E01}) << "once, before the loop's own handling";
  EXPECT_TRUE(g_received.empty());
  win::DestroyWindow(window);
}

TEST_F(UniApplicationTest, AHintWithAWideTextBehindItReachesHintShowersWide) {
  auto form = MakeShownForm(100, 100, 200, 100);
  auto* shower = cl::NewComponent<THintShower>(form.get());
  shower->SetParent(form.get());
  auto* label = cl::NewComponent<TUniLabel>(form.get());
  // Turned off before the bounds are set, so that the label keeps the size that the mouse position
  // relies on.
  label->SetAutoSize(false);
  label->SetBounds(50, 10, 100, 40);
  label->SetParent(form.get());
  // The part after the bar is the long hint, and that is the part the application announces.
  label->SetHint(u"short|\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35");
  // 60, 20 from the form's corner lies inside the label, which covers 50 to 150 across and 10 to
  // 50 down.
  screen->MoveMouse(100 + 60, 100 + 20);
  Pump();
  ASSERT_FALSE(shower->shown.empty());
  EXPECT_EQ(shower->shown.back(), u"wide:\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35");
  // The 8-bit hint has one question mark for each of the six Thai characters, so the wide text
  // cannot be won back from it and has to be kept beside it.
  EXPECT_EQ(cl::Application->Hint(), "??????");
  EXPECT_EQ(WideApplication->Hint(), u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35");

  // The application's hint set in 8 bits: the wide hint follows it, and goes out wide.
  cl::Application->SetHint("Loading");
  EXPECT_EQ(shower->shown.back(), u"wide:Loading");
  EXPECT_EQ(WideApplication->Hint(), u"Loading");
  // A hint action whose text is not the application's hint has no wide text behind it: the class
  // library's own action goes out.
  const auto other = cl::MakeComponent<cl::THintAction>();
  other->SetHint("Other");
  EXPECT_TRUE(other->Execute());
  EXPECT_EQ(shower->shown.back(), u"8-bit:Other");
  // And a wide hint set directly goes out wide.
  WideApplication->SetHint(u"\u0416 done");
  // No Pump is needed here or in the two steps before: the hint goes out while the call runs.
  EXPECT_EQ(shower->shown.back(), u"wide:\u0416 done");
}

TEST_F(UniApplicationTest, TheMainFormGetsOneIdleControlWhateverTheNumberOfMessages) {
  cl::TForm* mainForm = nullptr;
  cl::Application->CreateForm(mainForm);
  mainForm->Show();
  // WM_NULL does nothing by itself, but each one passes through the message loop, where a careless
  // hook would add a control every time.
  for (int i = 0; i < 50; ++i) win::PostMessageA(mainForm->Handle(), win::WM_NULL, 0, 0);
  Pump();
  Pump();
  int idleControls = 0;
  // Counts what really sits on the form; IdleControl alone could name one control and hide further
  // ones.
  for (int i = 0; i < mainForm->ControlCount(); ++i)
    idleControls += dynamic_cast<TUniAppIdleEventControl*>(mainForm->Controls(i)) != nullptr;
  EXPECT_EQ(idleControls, 1);
  ASSERT_NE(WideApplication->IdleControl(), nullptr);
  EXPECT_EQ(WideApplication->IdleControl()->Parent(), mainForm);
  // With no width the control takes up no visible room on the user's form.
  EXPECT_EQ(WideApplication->IdleControl()->Width(), 0);
}

TEST_F(UniApplicationTest, TheWideTitleIsTheApplicationWindowsText) {
  WideApplication->SetTitle(u"Vesperine \u03A9");
  EXPECT_EQ(WideApplication->Title(), u"Vesperine \u03A9");
  EXPECT_EQ(cl::Application->Title(), "Vesperine ?");
  // The title is changed behind the layer's back, and the wide title must follow instead of giving
  // the older text.
  cl::Application->SetTitle("Plain");
  EXPECT_EQ(WideApplication->Title(), u"Plain");
}

TEST_F(UniApplicationTest, StartUpRegistersTheDialogMessagesAndAnAtomThatShutDownDeletes) {
  // Registering the same name again gives the same number, so this compares the stored value
  // without knowing it.
  EXPECT_EQ(HelpMsg, win::RegisterWindowMessageA("commdlg_help"));
  EXPECT_EQ(FindMsg, win::RegisterWindowMessageA("commdlg_FindReplace"));
  EXPECT_NE(HelpMsg, FindMsg);
  const std::string name = WndProcPtrAtomName();
  // rfind with position 0 can match only at the start, so this checks the prefix. The prefix has
  // 10 characters, so the length check below asks for at least 16 more.
  EXPECT_EQ(name.rfind("WndProcPtr", 0), 0u);
  EXPECT_GE(name.size(), 26u);
  EXPECT_EQ(win::GlobalFindAtomA(name.c_str()), WndProcPtrAtom);
  EXPECT_NE(WideMessageHook, nullptr);
  // Ends the layer early, to look at what it leaves behind; the reset in TearDown then finds
  // nothing to do. The atom's name was copied before, so it can still be looked up, and 0 means
  // that no such atom exists.
  unit.reset();
  EXPECT_EQ(win::GlobalFindAtomA(name.c_str()), 0);
  EXPECT_EQ(WideMessageHook, nullptr);
  EXPECT_EQ(WideApplication, nullptr);
}

}  // namespace
}  // namespace uni::test
