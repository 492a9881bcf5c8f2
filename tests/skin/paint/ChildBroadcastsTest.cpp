/*
 * Sends skin commands down a form's control tree and reads from the shared log who received them
 * and in what order. ForwardToChildren looks through unskinned panels to the skinned controls
 * within, whereas RefreshChildControls and ForwardToChildWindows stay with direct children.
 * Controls are added with names, since the log identifies receivers by name, and messages are
 * pumped before sending.
 */
#include <functional>

#include "skin/paint/AnimatedShow.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/SkinCommandLog.h"

namespace skin::test {

namespace {

using namespace cl;

// A control that is neither windowed nor graphic.
using TBareControl = TLogging<TControl, 0>;

// A panel that refreshes its form's children while it is being painted.
class TRefreshingPanel : public TPlainPanel {
 public:
  using TPlainPanel::TPlainPanel;
  void Paint() override {
    TPlainPanel::Paint();
    if (onPaint) onPaint();
  }
  std::function<void()> onPaint;
};

class ChildBroadcasts : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The log outlives a test, so entries of an earlier one would count as receivers here.
    SkinCommandLog().clear();
    form = MakeShownForm();
  }
  template <class T>
  T* Add(const char* name, TWinControl* parent) {
    auto* c = NewComponent<T>(form.get());
    c->SetName(name);
    c->SetParent(parent);
    return c;
  }
  std::vector<std::string> Receivers() const {
    std::vector<std::string> names;
    for (const auto& e : SkinCommandLog()) names.push_back(e.receiver);
    return names;
  }
  static TMessage NewSkin() { return {SM_ALPHACMD, SkinCommandWParam(CmdSetNewSkin), 1, 0}; }

  TOwned<TForm> form;
};

TEST_F(ChildBroadcasts, APlainPanelIsPassedOverAndItsSkinnedChildrenReached) {
  auto* plain = Add<TPlainPanel>("Plain", form.get());
  Add<TSkinnedPanel>("Button", plain);
  Add<TLoggingShape>("Shape", plain);
  auto* skinned = Add<TSkinnedPanel>("Skinned", form.get());
  Add<TSkinnedPanel>("Inner", skinned);
  Pump();
  ForwardToChildren(form.get(), NewSkin());
  // Shape comes before Button although added later, as windowless controls go first. Inner is
  // absent: the walk does not go below a skinned control.
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"Shape", "Button", "Skinned"}));
}

TEST_F(ChildBroadcasts, AChildBeingDestroyedIsSkippedAndTheWalkGoesOn) {
  Add<TSkinnedPanel>("First", form.get());
  auto* going = Add<TSkinnedPanel>("Going", form.get());
  Add<TSkinnedPanel>("Last", form.get());
  Add<TLoggingShape>("Shape", form.get());
  Pump();
  // Marks the control while it still stands in its parent's list, the state the walk has to step
  // over.
  going->Destroying();
  ForwardToChildren(form.get(), NewSkin());
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"Shape", "First", "Last"}));
}

TEST_F(ChildBroadcasts, RefreshReachesShowingWindowsAndBareControlsOnly) {
  Add<TLoggingShape>("Shape", form.get());
  Add<TSkinnedPanel>("Shown", form.get());
  Add<TSkinnedPanel>("Nested", Add<TPlainPanel>("Outer", form.get()));
  Add<TSkinnedPanel>("Hidden", form.get())->SetVisible(false);
  auto* windowless = Add<TSkinnedPanel>("Windowless", form.get());
  Add<TBareControl>("Bare", form.get());
  auto* going = Add<TSkinnedPanel>("Going", form.get());
  Pump();
  // Taking the handle away leaves a visible child without a window, which the refresh must pass
  // over as it does the hidden one.
  windowless->DestroyHandle();
  going->Destroying();
  RefreshChildControls(form.get());
  // The windowless controls lead the parent's list.
  EXPECT_EQ(SkinCommandLog(),
            (std::vector<LoggedCommand>{
                {"Bare", CmdUpdateFinished, 0}, {"Shown", CmdUpdateFinished, 0}, {"Outer", CmdUpdateFinished, 0}}));
}

TEST_F(ChildBroadcasts, RefreshWaitsForTheEndOfAnAnimatedShow) {
  auto* animated = Add<TRefreshingPanel>("Animated", form.get());
  Add<TSkinnedPanel>("Sibling", form.get());
  Pump();
  bool refreshedDuringShow = false;
  animated->onPaint = [&] {
    // Paints outside an animated show are ignored, so the flag proves the refresh happened during
    // one.
    if (!AnimationRunning()) return;
    refreshedDuringShow = true;
    RefreshChildControls(form.get());
  };
  AnimatedShowControl(animated, 0);
  // Without this an empty log would prove nothing, as no refresh might have been tried.
  ASSERT_TRUE(refreshedDuringShow);
  EXPECT_EQ(SkinCommandLog(), std::vector<LoggedCommand>{});
  // The hook is taken out so that a later paint cannot refresh again and add entries.
  animated->onPaint = nullptr;
  RefreshChildControls(form.get());
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"Animated", "Sibling"}));
}

TEST_F(ChildBroadcasts, ChildWindowsGetTheMessageOnlyFromTheirOwnParent) {
  auto* outer = Add<TSkinnedPanel>("Outer", form.get());
  // Nested is a child of Outer's window, so a message for the form's own child windows must not
  // reach it.
  Add<TSkinnedPanel>("Nested", outer);
  Add<TPlainPanel>("Second", form.get());
  Pump();
  ForwardToChildWindows(form->Handle(), NewSkin());
  // From the top down: the later control lies above.
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"Second", "Outer"}));
}

}  // namespace

}  // namespace skin::test
