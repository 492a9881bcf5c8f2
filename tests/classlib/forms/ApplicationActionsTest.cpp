// An action nobody handled reaches the components of the forms through the application window;
// idle time brings the actions of visible forms' controls up to date.
#include "classlib/actnlist/HintAction.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

// Shows hints as a status bar with an automatic hint does: it carries out hint actions.
class THintShower : public TTestShape {
  CL_CLASS(THintShower, TTestShape)
 public:
  using TTestShape::TTestShape;
  bool ExecuteAction(TBasicAction* action) override {
    const auto* hint = dynamic_cast<const THintAction*>(action);
    if (!hint || !takes) return false;
    shown.push_back(hint->Hint());
    return true;
  }
  bool takes = true;
  std::vector<String> shown;
};

class ApplicationActions : public ControlTest {
 protected:
  // Runs the loop dry, then one idle turn; a timer ends the wait that follows it.
  void IdleOnce(win::HWND window) {
    Pump();
    win::SetTimer(window, 77, 10, nullptr);
    Application->HandleMessage();
    win::KillTimer(window, 77);
  }
};

TEST_F(ApplicationActions, AHintChangeWithoutHandlerGoesOutAsAHintActionToTheFormsComponents) {
  auto form = MakeShownForm();
  auto* shower = NewComponent<THintShower>(form.get());
  shower->SetParent(form.get());
  Application->SetHint("Loads the feed");
  EXPECT_EQ(shower->shown, (std::vector<String>{"Loads the feed"}));

  // A handler of OnHint takes the change instead.
  int handled = 0;
  Application->OnHint = [&](TObject*) { ++handled; };
  Application->SetHint("Stops");
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(shower->shown.size(), 1u);
  Application->OnHint = nullptr;

  // A component that leaves it: the action runs unhandled, and nothing breaks.
  shower->takes = false;
  const auto action = MakeComponent<THintAction>();
  action->SetHint("x");
  EXPECT_FALSE(action->Execute());
  shower->takes = true;
  EXPECT_TRUE(action->Execute());
  EXPECT_EQ(shower->shown.back(), "x");
}

TEST_F(ApplicationActions, IdleTimeUpdatesTheActionsOfVisibleFormsOnly) {
  auto shown = MakeShownForm();
  auto hidden = MakeComponent<TForm>();
  auto* action = NewComponent<TAction>(shown.get());
  int updates = 0;
  action->OnUpdate = [&](TObject*) { ++updates; };
  auto* onShown = NewComponent<TTestShape>(shown.get());
  onShown->SetParent(shown.get());
  onShown->SetAction(action);
  IdleOnce(shown->Handle());
  const int afterShown = updates;
  EXPECT_EQ(afterShown, 1);

  auto* onHidden = NewComponent<TTestShape>(hidden.get());
  onHidden->SetParent(hidden.get());
  onHidden->SetAction(action);
  onShown->SetAction(nullptr);
  updates = 0;
  IdleOnce(shown->Handle());
  EXPECT_EQ(updates, 0) << "a hidden form's controls are not updated";
}

}  // namespace
}  // namespace cl::test
