#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/SkinCommandLog.h"

namespace skin::test {

namespace {

using namespace cl;

class ChildBroadcasts : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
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
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"Shape", "Button", "Skinned"}));
}

TEST_F(ChildBroadcasts, AChildBeingDestroyedIsSkippedAndTheWalkGoesOn) {
  Add<TSkinnedPanel>("First", form.get());
  auto* going = Add<TSkinnedPanel>("Going", form.get());
  Add<TSkinnedPanel>("Last", form.get());
  Add<TLoggingShape>("Shape", form.get());
  Pump();
  going->Destroying();
  ForwardToChildren(form.get(), NewSkin());
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"Shape", "First", "Last"}));
}

TEST_F(ChildBroadcasts, ChildWindowsGetTheMessageOnlyFromTheirOwnParent) {
  auto* outer = Add<TSkinnedPanel>("Outer", form.get());
  Add<TSkinnedPanel>("Nested", outer);
  Add<TPlainPanel>("Second", form.get());
  Pump();
  ForwardToChildWindows(form->Handle(), NewSkin());
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"Outer", "Second"}));
}

}  // namespace

}  // namespace skin::test
