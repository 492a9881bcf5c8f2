// A window made on a skinned form has its background flags computed as the form-wide pass of the
// flags would reach it, and the rest of the form is not passed over again.
#include <string>
#include <vector>

#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

// A panel that counts the passes of the background flags it is given. A skinned one answers as a
// skin state does and hands each pass on to its children; a plain one knows nothing of skins.
class TFlagsPanel : public cl::test::TTestPanel {
  CL_CLASS(TFlagsPanel, cl::test::TTestPanel)
 public:
  using TTestPanel::TTestPanel;
  bool Skinned = false;
  int Passes = 0;

 protected:
  void WndProc(TMessage& m) override {
    if (Skinned && IsSkinCommand(m.Msg)) {
      const int code = SkinCommandCode(m.WParam);
      if (code == CmdIsHandled) {
        m.Result = 1;
        return;
      }
      if (code == CmdGetBgFlags && m.LParam == 1) {
        ++Passes;
        for (int i = 0; i < ControlCount(); ++i) SendSkinCommandToControl(Controls(i), CmdGetBgFlags, 1);
        return;
      }
    }
    TTestPanel::WndProc(m);
  }
};

class NewChildBackgroundFlagsTest : public ProviderTest {
 protected:
  // A panel on parent, its window not made yet (a hidden control on a shown form waits to be asked).
  TFlagsPanel* Place(TWinControl* parent, bool skinned) {
    auto* panel = NewComponent<TFlagsPanel>(form);
    panel->Skinned = skinned;
    panel->SetVisible(false);
    panel->SetParent(parent);
    panel->SetBounds(0, 0, 60, 40);
    made.push_back(panel);
    return panel;
  }
  TFlagsPanel* Make(TWinControl* parent, bool skinned) {
    TFlagsPanel* panel = Place(parent, skinned);
    panel->HandleNeeded();
    return panel;
  }
  std::vector<TFlagsPanel*> made;
};

TEST_F(NewChildBackgroundFlagsTest, TheNewWindowAloneGetsThePassWhereThePassOverTheFormWouldReachIt) {
  ShowForm();
  TFlagsPanel* earlier = Make(form, true);
  struct Case {
    const char* where;
    std::vector<bool> around;  // the skinned state of the panels it sits in, outermost first
    int passes;
  };
  const Case cases[] = {
      {"on the form", {}, 1},
      {"in a plain panel", {false}, 1},
      {"in a skinned panel", {true}, 1},
      {"in skinned panels", {true, true}, 1},
      {"in a plain panel in a skinned one, which hands the pass to skin states only", {true, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    TWinControl* parent = form;
    for (bool skinned : c.around) parent = Make(parent, skinned);
    // Counted from the window's making on (a control put straight on the form hears of it then too).
    TFlagsPanel* created = Place(parent, true);
    for (TFlagsPanel* panel : made) panel->Passes = 0;
    created->HandleNeeded();
    EXPECT_EQ(created->Passes, c.passes);
    EXPECT_EQ(earlier->Passes, 0) << "a window made elsewhere changes no flags of this one";
    for (TFlagsPanel* panel : made)
      if (panel != created) EXPECT_EQ(panel->Passes, 0);
  }
}

}  // namespace
}  // namespace skin::test
