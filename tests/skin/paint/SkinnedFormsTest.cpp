/*
 * Follows what happens to forms while a skin changes: the broadcast of skin commands, the list of
 * registered forms, and the lock and unlock that freeze and reveal them. TProvidedForm is both the
 * form and its own skin provider, and it writes down redraw messages and region rebuilds in the
 * order they arrive. The fixture links a fake manager whose animation can be switched per case,
 * and tests compare the recorded steps and the time that passed on the clock. The list of
 * registered forms is global, so it has to be emptied between tests and between cases.
 */
#include <functional>

#include "skin/data/SkinCommands.h"
#include "skin/paint/FormProvider.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinnedForms.h"
#include "tests/skin/SkinCommandLog.h"
#include "tests/skin/adapters/MessageTable.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using namespace cl;

using painttest::FakeManager;

// A form with a skin provider of the given manager that notes what the freezing does to it.
class TProvidedForm : public TForm, public TsFormProvider {
  CL_CLASS(TProvidedForm, TForm)
 public:
  explicit TProvidedForm(TComponent* owner) : TForm(owner) {}
  void WndProc(TMessage& m) override {
    // Answers the provider query itself and does not pass it on. The pointer travels as an integer
    // and the form has two bases, so it goes out as TObject* and has to be read back as exactly
    // that type.
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdGetProvider) {
      m.Result = reinterpret_cast<win::LRESULT>(static_cast<TObject*>(this));
      return;
    }
    // Noted and then still handed to TForm, so drawing really is switched off and on.
    if (m.Msg == win::WM_SETREDRAW) seen.push_back(m.WParam ? "redraw on" : "redraw off");
    TForm::WndProc(m);
  }
  TsSkinManager* ProviderManager() const override { return manager; }
  // Decides two things in the expected steps: whether the region is rebuilt and whether the
  // animation takes time.
  bool DrawNonClientArea() const override { return drawsFrame; }
  void RebuildBorderRegion() override { seen.push_back("region"); }

  TsSkinManager* manager = FakeManager(0);
  bool drawsFrame = true;
  std::vector<std::string> seen;
};

class SkinnedFormsTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Static, so a case that turned it off would otherwise affect the next test.
    animates = true;
    SetManagerLink({[] { return FakeManager(0); }, nullptr, nullptr, [](const TsSkinManager*) { return animates; },
                    nullptr, nullptr, nullptr, [](const TsSkinManager*) -> Word { return 24; }});
  }
  void TearDown() override {
    // Walks a copy, because unregistering changes the list itself.
    for (TCustomForm* form : std::vector<TCustomForm*>(SkinnedForms())) UnregisterSkinnedForm(form);
    SetManagerLink({});
    ControlTest::TearDown();
  }
  TProvidedForm* NewProvidedForm(bool show = true) {
    auto* form = NewComponent<TProvidedForm>(Application);
    form->SetBorderStyle(bsNone);
    form->SetBounds(20, 20, 100, 80);
    if (show) form->Show();
    // Handles the messages from showing the form before it is registered.
    Pump();
    RegisterSkinnedForm(form);
    return form;
  }
  static inline bool animates = true;
};

TEST_F(SkinnedFormsTest, AnUnskinnedMDIFormsBroadcastReachesItsClientWindowButNotItsChildren) {
  TForm* mdi = nullptr;
  Application->CreateForm(mdi);
  mdi->SetFormStyle(fsMDIForm);
  mdi->Show();
  TForm* child = nullptr;
  Application->CreateForm(child);
  child->SetFormStyle(fsMDIChild);
  Pump();
  // Attached after the windows exist and the pending messages are handled, so the logs start right
  // before the broadcast.
  ProcLog frame(mdi->Handle()), client(mdi->ClientHandle()), document(child->Handle());
  BroadcastToAllForms({SM_ALPHACMD, SkinCommandWParam(CmdRefresh), 0, 0});
  EXPECT_TRUE(frame.Saw(SM_ALPHACMD));
  EXPECT_TRUE(client.Saw(SM_ALPHACMD));
  // The child hears of it through its provider once the MDI form's provider takes it over.
  EXPECT_FALSE(document.Saw(SM_ALPHACMD));
}

// Removal fills the gap with the last entry instead of shifting the rest, so the order is not
// kept: taking a out of {a, b, c} puts c in slot 0 and gives {c, b}.
TEST_F(SkinnedFormsTest, UnregisteringMovesTheLastFormIntoTheHole) {
  TForm a(nullptr), b(nullptr), c(nullptr);
  const struct {
    const char* name;
    std::vector<TCustomForm*> registered;
    TCustomForm* removed;
    std::vector<TCustomForm*> want;
  } cases[] = {
      {"the only form", {&a}, &a, {}},
      {"the middle of three", {&a, &b, &c}, &b, {&a, &c}},
      {"the first of three", {&a, &b, &c}, &a, {&c, &b}},
      {"a form not in the list", {&a, &b}, &c, {&a, &b}},
  };
  for (const auto& k : cases) {
    for (TCustomForm* f : k.registered) RegisterSkinnedForm(f);
    UnregisterSkinnedForm(k.removed);
    EXPECT_EQ(SkinnedForms(), k.want) << k.name;
    // Empties the list for the next case. It also has to be done before a, b and c go out of
    // scope, or the list would keep pointers to destroyed forms.
    for (TCustomForm* f : std::vector<TCustomForm*>(SkinnedForms())) UnregisterSkinnedForm(f);
  }
}

TEST_F(SkinnedFormsTest, LockAndUnlockFreezeTheFormsOfTheManager) {
  auto* mine = NewProvidedForm();
  auto* plain = NewProvidedForm();
  plain->drawsFrame = false;
  auto* others = NewProvidedForm();
  others->manager = FakeManager(1);
  auto* hidden = NewProvidedForm(false);
  // An MDI child is frozen with its frame, never on its own.
  NewComponent<TForm>(Application)->SetFormStyle(fsMDIForm);
  auto* child = NewProvidedForm();
  child->SetFormStyle(fsMDIChild);

  // The first round unlocks with repaint and the second without, so the expected steps below are
  // the two rounds one after the other.
  LockSkinnedForms(FakeManager(0));
  EXPECT_TRUE(SkinChangeAnimating());
  UnlockSkinnedForms(FakeManager(0), true);
  EXPECT_FALSE(SkinChangeAnimating());
  LockSkinnedForms(FakeManager(0));
  UnlockSkinnedForms(FakeManager(0), false);

  // The skin-change animation turns drawing on when it reveals the form, before the unlock does.
  using Steps = std::vector<std::string>;
  // The first four steps belong to the repainting round: frozen, revealed by the animation,
  // unlocked, region rebuilt. The second round only switches drawing off and on.
  EXPECT_EQ(mine->seen, (Steps{"redraw off", "redraw on", "redraw on", "region", "redraw off", "redraw on"}));
  // Without a frame to draw there is no region step, but the animation's extra "redraw on"
  // remains.
  EXPECT_EQ(plain->seen, (Steps{"redraw off", "redraw on", "redraw on", "redraw off", "redraw on"}));
  EXPECT_EQ(others->seen, Steps{});
  EXPECT_EQ(hidden->seen, Steps{});
  EXPECT_EQ(child->seen, Steps{});
}

TEST_F(SkinnedFormsTest, RepaintingUnlockPlaysTheSkinChangeAnimation) {
  // A provider that draws the frame gets the manager's 24 ms, three frames 8 ms apart on the
  // virtual clock; one that leaves the frame alone changes at once.
  const struct {
    // Two "redraw on" steps mean that the animation ran, even where no time passed. Without
    // repaint both the animation and the region rebuild are left out, whatever the other flags
    // say.
    const char* name;
    bool animates, drawsFrame, repaint;
    std::uint64_t elapsed;
    std::vector<std::string> seen;
  } cases[] = {
      {"animated with the frame", true, true, true, 24, {"redraw off", "redraw on", "redraw on", "region"}},
      {"animated without the frame", true, false, true, 0, {"redraw off", "redraw on", "redraw on"}},
      {"not animated", false, true, true, 0, {"redraw off", "redraw on", "region"}},
      {"unlocked without repaint", true, true, false, 0, {"redraw off", "redraw on"}},
  };
  for (const auto& k : cases) {
    animates = k.animates;
    auto* form = NewProvidedForm();
    form->drawsFrame = k.drawsFrame;
    LockSkinnedForms(FakeManager(0));
    // Taken after the lock, so only the time spent in the unlock counts.
    const std::uint64_t start = clock.NowMs();
    UnlockSkinnedForms(FakeManager(0), k.repaint);
    EXPECT_EQ(clock.NowMs() - start, k.elapsed) << k.name;
    EXPECT_EQ(form->seen, k.seen) << k.name;
    // Keeps this form out of the next case's lock, which would freeze it too.
    UnregisterSkinnedForm(form);
  }
}

TEST_F(SkinnedFormsTest, NothingChangesWhileTheApplicationIsMinimised) {
  auto* form = NewProvidedForm();
  Application->Minimize();
  Pump();
  // The rest proves nothing unless the application window really is minimised.
  ASSERT_TRUE(win::IsIconic(Application->Handle()));
  LockSkinnedForms(FakeManager(0));
  // The lock does not even begin a change here, and the unlock that follows has to cope with that:
  // the form sees neither redraw message.
  EXPECT_FALSE(SkinChangeAnimating());
  UnlockSkinnedForms(FakeManager(0), true);
  EXPECT_EQ(form->seen, std::vector<std::string>{});
}

}  // namespace

}  // namespace skin::test
