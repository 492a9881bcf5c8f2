// Hints: shown after the pause over a control with ShowHint, gone after the hide pause, on a click
// or when the mouse leaves; the application's Hint follows the mouse.
#include "classlib/actnlist/Action.h"
#include "classlib/forms/Application.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/Label.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/SysColors.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/support/Golden.h"

namespace cl::test {
namespace {

using Button = win::InputEvent::Button;

// Three buttons in a row on a shown form, of which the last has a hint but ShowHint off. Tests
// move the pointer and the test clock instead of really waiting, and each step handles the
// messages before anything is checked.
class HintTest : public ShownFormTest {
 protected:
  void SetUp() override {
    ShownFormTest::SetUp();
    add = AddButton("Add", 10, 10, "Add|Adds a feed to the list");
    remove = AddButton("Remove", 100, 10, "Remove");
    silent = AddButton("Silent", 190, 10, "Never shown");
    // AddButton switches ShowHint on, so it has to be switched off again afterwards.
    silent->SetShowHint(false);
    Application->OnHint = [this](TObject*) { hints.push_back(Application->Hint()); };
    Pump();
  }
  TButton* AddButton(const String& name, int x, int y, const String& hint) {
    auto* button = NewComponent<TButton>(form.get());
    button->SetName(name);
    button->SetBounds(x, y, 75, 25);
    button->SetHint(hint);
    button->SetShowHint(true);
    button->SetParent(form.get());
    return button;
  }
  // Moves the mouse to a client point of the form.
  void MoveTo(int x, int y) {
    // The form's client area starts at screen point (100, 100), so client point (20, 20), inside
    // Add, is (120, 120) on the screen.
    screen->MoveMouse(100 + x, 100 + y);
    Pump();
  }
  void Wait(std::uint64_t ms) {
    // Advances the clock first and then pumps, so that a timer which has come due takes effect
    // before the next check.
    clock.Advance(ms);
    Pump();
  }
  // The hint on screen, or "" when none is.
  static String ShownHint() {
    // Finds the window by its class name alone, so a hint window of another class is not seen
    // here. A window that exists but is hidden counts as no hint.
    const win::HWND hint = win::FindWindowA("THintWindow", nullptr);
    if (!hint || !win::IsWindowVisible(hint)) return "";
    // Holds 63 characters and the terminator; a longer hint would be cut.
    char text[64] = {};
    win::GetWindowTextA(hint, text, sizeof text);
    return text;
  }

  TButton* add = nullptr;
  TButton* remove = nullptr;
  TButton* silent = nullptr;
  std::vector<String> hints;
};

TEST_F(HintTest, TheShortHintShowsAfterThePauseBelowThePointerOnTheToolTipColour) {
  MoveTo(20, 20);
  EXPECT_EQ(Application->Hint(), "Adds a feed to the list") << "the long part at once";
  // One millisecond short of the 500 ms pause nothing may show yet; the next millisecond completes
  // it.
  Wait(499);
  EXPECT_EQ(ShownHint(), "");
  Wait(1);
  ASSERT_EQ(ShownHint(), "Add");
  const win::HWND hint = win::FindWindowA("THintWindow", nullptr);
  win::RECT r;
  win::GetWindowRect(hint, &r);
  EXPECT_EQ(r.left, 120);
  EXPECT_GT(r.top, 120) << "below the pointer";
  EXPECT_NE(win::GetActiveWindow(), hint) << "a hint never takes the activation";
  win::Surface* surface = screen->GetSurface(hint);
  ASSERT_NE(surface, nullptr);
  // The third pixel of the third row, at four bytes a pixel, which lies clear of the window's
  // edge. The bytes are in blue, green, red order, hence the indices 2, 1, 0 for RGB.
  const auto* pixel = surface->Row(2) + 4 * 2;
  EXPECT_EQ((win::RGB(pixel[2], pixel[1], pixel[0])), win::GetSysColor(win::COLOR_INFOBK));
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), "classlib/forms/hint-window.png"));
  EXPECT_EQ(hints, (std::vector<String>{"Adds a feed to the list"})) << "OnHint once per change";
}

TEST_F(HintTest, TheHintGoesAfterTheHidePauseAndStaysAwayUntilTheMouseLeaves) {
  MoveTo(20, 20);
  Wait(500);
  ASSERT_EQ(ShownHint(), "Add");
  Wait(Application->HintHidePause());
  EXPECT_EQ(ShownHint(), "");
  // Still inside Add, which spans 10 to 85 across and 10 to 35 down. A move within the same
  // control must not start the pause again.
  MoveTo(25, 22);
  Wait(1000);
  EXPECT_EQ(ShownHint(), "") << "still on the same button";
  // A point on the bare form, which counts as leaving the button.
  MoveTo(150, 100);
  MoveTo(20, 20);
  Wait(500);
  EXPECT_EQ(ShownHint(), "Add") << "back after leaving and returning";
}

TEST_F(HintTest, AClickOrLeavingForAPlaceWithoutHintTakesItDown) {
  MoveTo(20, 20);
  Wait(500);
  ASSERT_EQ(ShownHint(), "Add");
  // Click takes screen coordinates: this is client point (20, 20), where the pointer already
  // rests, so the click takes the hint down and not a move.
  screen->Click(Button::Left, 120, 120);
  Pump();
  EXPECT_EQ(ShownHint(), "") << "a click";
  Wait(600);
  EXPECT_EQ(ShownHint(), "") << "and it stays down while the mouse rests";

  MoveTo(110, 20);
  Wait(500);
  ASSERT_EQ(ShownHint(), "Remove");
  MoveTo(150, 150);
  EXPECT_EQ(ShownHint(), "") << "the form has no hint";
  EXPECT_EQ(Application->Hint(), "");
  MoveTo(200, 20);
  Wait(1000);
  EXPECT_EQ(ShownHint(), "") << "a control with ShowHint off shows none";
}

TEST_F(HintTest, MovingOnWhileAHintIsUpShowsTheNextAfterTheShortPause) {
  MoveTo(110, 20);
  Wait(500);
  ASSERT_EQ(ShownHint(), "Remove");
  MoveTo(20, 20);
  EXPECT_EQ(ShownHint(), "");
  // Going straight from a control whose hint is showing to another needs only the short pause, not
  // the full one.
  Wait(Application->HintShortPause());
  EXPECT_EQ(ShownHint(), "Add");
}

TEST_F(HintTest, NoHintsWhileTheApplicationsShowHintIsOff) {
  Application->SetShowHint(false);
  MoveTo(20, 20);
  Wait(1000);
  EXPECT_EQ(ShownHint(), "");
}

TEST_F(HintTest, TheShortcutOfTheControlsActionFollowsTheHintWhileHintShortCutsIsOn) {
  auto* action = NewComponent<TAction>(form.get());
  action->SetCaption("Save");
  action->SetHint("Save|Saves the feed list");
  auto* save = AddButton("Save", 10, 50, "");
  // The button's own hint is empty, so the text shown below comes from the action.
  save->SetAction(action);
  // The last row leaves the setting off on the application; the guard turns it back on however the
  // test ends.
  const win::ScopeGuard restore([] { Application->SetHintShortCuts(true); });
  const struct {
    TShortCut shortCut;
    bool hintShortCuts;
    const char* shown;
  } cases[] = {
      {ShortCut('S', ssCtrl), true, "Save (Ctrl+S)"},
      {ShortCut(win::VK_F1, ssShift), true, "Save (Shift+F1)"},
      {scNone, true, "Save"},
      {ShortCut('S', ssCtrl), false, "Save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    action->SetShortCut(c.shortCut);
    Application->SetHintShortCuts(c.hintShortCuts);
    // Moves off the button first, because a hint does not come back while the pointer stays on its
    // control. The return to (20, 60), inside Save, then shows a hint with this row's shortcut.
    MoveTo(150, 150);
    MoveTo(20, 60);
    Wait(Application->HintPause());
    EXPECT_EQ(ShownHint(), c.shown);
  }
}

TEST_F(HintTest, AControlFreedUnderItsHintTakesTheHintWithIt) {
  MoveTo(20, 20);
  Wait(500);
  ASSERT_EQ(ShownHint(), "Add");
  // The button is gone after this, so the add member must not be used again.
  form->RemoveComponent(add);
  Pump();
  EXPECT_EQ(ShownHint(), "");
  Wait(3000);  // no timer reaches for the freed button
}

// A button that has its say before its hint shows, through CM_HINTSHOW.
class THintingButton : public TButton {
  CL_CLASS(THintingButton, TButton)
 public:
  using TButton::TButton;
  std::function<win::LRESULT(THintInfo&)> onHintShow;

 protected:
  void WndProc(TMessage& message) override {
    // Without a handler the message goes on to TButton, and the button behaves like a plain one.
    if (message.Msg == CM_HINTSHOW && onHintShow) {
      // LParam carries the address of the hint's data, so the handler changes the hint in place. A
      // result of 0 lets it show and 1 refuses it.
      message.Result = onHintShow(*reinterpret_cast<THintInfo*>(message.LParam));
      return;
    }
    TButton::WndProc(message);
  }
};

// Differs from its base in the class name only, which is enough for FindWindowA to tell the two
// apart.
class TBigHintWindow : public THintWindow {
  CL_CLASS(TBigHintWindow, THintWindow)
 public:
  using THintWindow::THintWindow;
};

TEST_F(HintTest, TheControlMayChangeOrRefuseItsHintBeforeItShows) {
  auto* button = NewComponent<THintingButton>(form.get());
  button->SetBounds(10, 100, 75, 25);
  button->SetHint("Own|long");
  button->SetShowHint(true);
  button->SetParent(form.get());
  std::vector<TControl*> asked;
  struct Case {
    const char* name;
    std::function<win::LRESULT(THintInfo&)> answer;
    const char* shownClass;
    String shown;
  };
  const Case cases[] = {
      {"Refused", [](THintInfo&) { return 1; }, "THintWindow", ""},
      {"NewText",
       [](THintInfo& i) {
         i.HintStr = "Changed";
         return 0;
       },
       "THintWindow", "Changed"},
      {"OwnWindowClass",
       [](THintInfo& i) {
         i.HintWindowClass = HintWindowClassOf<TBigHintWindow>();
         return 0;
       },
       "TBigHintWindow", "Own"},
  };
  for (const Case& c : cases) {
    button->onHintShow = [&](THintInfo& info) {
      asked.push_back(info.HintControl);
      // Each showing starts from fresh data: the "Changed" of the second row must not turn up in
      // the third.
      EXPECT_EQ(info.HintStr, "Own") << c.name << ": the short part";
      EXPECT_EQ(info.HintWindowClass.ClassInfo, &THintWindow::StaticClass()) << c.name;
      return c.answer(info);
    };
    MoveTo(150, 180);
    MoveTo(20, 110);
    Wait(500);
    // After a refusal the window may be missing or merely hidden, and both count as not visible.
    const win::HWND window = win::FindWindowA(c.shownClass, nullptr);
    const bool visible = window && win::IsWindowVisible(window);
    EXPECT_EQ(visible, !c.shown.empty()) << c.name;
    if (visible) {
      char text[64] = {};
      win::GetWindowTextA(window, text, sizeof text);
      EXPECT_EQ(String(text), c.shown) << c.name;
    }
  }
  // One entry for each of the three rows: the button is asked exactly once per showing, a refused
  // one included.
  EXPECT_EQ(asked, std::vector<TControl*>(3, button));
}

struct SplitCase {
  const char* name;
  const char* hint;
  const char* shortHint;
  const char* longHint;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

// Needs no form or application, as the two functions work on the text alone.
class HintSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HintSplit, TheBarSeparatesTheShortPartFromTheLong) {
  // The first bar splits the text, so "a|b|c" gives "a" and "b|c". Without a bar both parts are
  // the whole text, while a bar at either end leaves the part on that side empty.
  EXPECT_EQ(GetShortHint(GetParam().hint), GetParam().shortHint);
  EXPECT_EQ(GetLongHint(GetParam().hint), GetParam().longHint);
}

INSTANTIATE_TEST_SUITE_P(Table, HintSplit,
                         ::testing::Values(SplitCase{"Both", "Add|Adds a feed", "Add", "Adds a feed"},
                                           SplitCase{"NoBar", "Add", "Add", "Add"},
                                           SplitCase{"OnlyLong", "|Adds", "", "Adds"},
                                           SplitCase{"OnlyShort", "Add|", "Add", ""},
                                           SplitCase{"SecondBarBelongsToTheLong", "a|b|c", "a", "b|c"},
                                           SplitCase{"Empty", "", "", ""}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cl::test
