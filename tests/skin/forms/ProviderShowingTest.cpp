// Showing a skinned form with the show animation, and a new caption painted behind the cover.
#include <algorithm>
#include <stdexcept>

#include "classlib/extctrls/Panel.h"
#include "platform/window/Styles.h"
#include "skin/forms/CaptionCover.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

class ProviderShowingTest : public ProviderTest {
 protected:
  // The form with a panel on it, not yet shown; the panel's WM_SETREDRAW switches are logged.
  TSkinnedTestForm& MakeForm() {
    form = cl::NewComponent<TSkinnedTestForm>(cl::Application);
    panel = cl::NewComponent<cl::TPanel>(form);
    panel->SetBounds(10, 10, 50, 30);
    panel->SetParent(form);
    panel->HandleNeeded();
    panel->SetWindowProc([this, saved = panel->WindowProc()](cl::TMessage& m) {
      if (m.Msg == win::WM_SETREDRAW) panelRedraw.push_back(static_cast<int>(m.WParam));
      saved(m);
    });
    return *form;
  }

  cl::TPanel* panel = nullptr;
  std::vector<int> panelRedraw;
};

TEST_F(ProviderShowingTest, TheShowAnimationHoldsSkinnedPaintingOnlyWhileItPlays) {
  TSkinnedTestForm& f = MakeForm();
  bool animatingWhileShown = false;
  f.OnShow = [&](cl::TObject*) { animatingWhileShown = SkinChangeAnimating(); };
  f.Show();
  Pump();
  EXPECT_TRUE(animatingWhileShown);
  EXPECT_FALSE(SkinChangeAnimating());
  EXPECT_FALSE(f.Provider->RegionChanging());
  EXPECT_EQ(panelRedraw, (std::vector<int>{0, 1})) << "the children are drawn once, after the show";
  EXPECT_TRUE(win::IsWindowVisible(f.Handle()));
  EXPECT_EQ(win::WindowFromPoint(Screen(f.Width() / 2, f.Height() / 2)), f.Handle()) << "on the screen";
  EXPECT_TRUE(HasRegion());
}

TEST_F(ProviderShowingTest, WithoutTheAnimationTheFormIsShownPlainly) {
  TSkinnedTestForm& f = MakeForm();
  f.Manager->AnimEffects().FormShow.Active = false;
  bool animatingWhileShown = true;
  f.OnShow = [&](cl::TObject*) { animatingWhileShown = SkinChangeAnimating(); };
  f.Show();
  Pump();
  EXPECT_FALSE(animatingWhileShown);
  EXPECT_TRUE(panelRedraw.empty());
  EXPECT_TRUE(HasRegion());
}

TEST_F(ProviderShowingTest, WindowsAndDialogsTakeTheirOwnShowAnimation) {
  const struct {
    cl::TFormBorderStyle style;
    bool formShow, dialogShow, animated;
  } cases[] = {
      {cl::bsSingle, true, false, true}, {cl::bsSingle, false, true, false}, {cl::bsSizeable, true, false, true},
      {cl::bsDialog, false, true, true}, {cl::bsDialog, true, false, false}, {cl::bsToolWindow, false, true, true},
  };
  for (const auto& c : cases) {
    TSkinnedTestForm& f = MakeForm();
    f.SetBorderStyle(c.style);
    f.Manager->AnimEffects().FormShow.Active = c.formShow;
    f.Manager->AnimEffects().DialogShow.Active = c.dialogShow;
    bool animated = !c.animated;
    f.OnShow = [&](cl::TObject*) { animated = SkinChangeAnimating(); };
    f.Show();
    Pump();
    EXPECT_EQ(animated, c.animated) << "border style " << c.style << ", window animation " << c.formShow;
    cl::Application->RemoveComponent(&f);
    panelRedraw.clear();
  }
}

TEST_F(ProviderShowingTest, AShowThatFailsLeavesNoFlagBehind) {
  TSkinnedTestForm& f = MakeForm();
  f.OnShow = [](cl::TObject*) { throw cl::Exception("no show"); };
  EXPECT_THROW(f.Show(), cl::Exception);
  EXPECT_FALSE(SkinChangeAnimating());
  EXPECT_FALSE(f.Provider->RegionChanging());
  ASSERT_FALSE(panelRedraw.empty());
  EXPECT_EQ(panelRedraw.back(), 1) << "the children draw again";
}

// Notes, while its own window method takes a new caption, whether a helper window covers its caption.
class TRetitledForm : public TSkinnedTestForm {
 public:
  using TSkinnedTestForm::TSkinnedTestForm;
  bool coveredWhileRetitled = false;

 protected:
  void WndProc(cl::TMessage& m) override {
    if (m.Msg == win::WM_SETTEXT) {
      const cl::TControl* over = cl::FindControl(win::WindowFromPoint({Left() + Width() / 2, Top() + 8}));
      coveredWhileRetitled = over && over->Tag() == AuxWindowTag;
    }
    TSkinnedTestForm::WndProc(m);
  }
};

TEST_F(ProviderShowingTest, ANewCaptionIsSetBehindTheCoverAndPaintedWhenItGoes) {
  auto* f = cl::NewComponent<TRetitledForm>(cl::Application);
  form = f;
  f->Show();
  Pump();
  int framePaints = 0;
  f->SetWindowProc([&, saved = f->WindowProc()](cl::TMessage& m) {
    if (m.Msg == win::WM_NCPAINT) ++framePaints;
    saved(m);
  });
  f->SetCaption("Story 2");
  EXPECT_TRUE(f->coveredWhileRetitled) << "the system's caption drawing happens under the cover";
  Pump();
  EXPECT_EQ(win::WindowFromPoint(Screen(f->Width() / 2, 8)), f->Handle()) << "the cover is gone";
  EXPECT_GE(framePaints, 1) << "the uncovered caption is painted";
  EXPECT_FALSE(f->Provider->SkinData()->BGChanged) << "from the new image";
}

}  // namespace
}  // namespace skin::test
