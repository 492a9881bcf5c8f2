/*
 * Tests the skin state attached to a control: which section and manager it uses, when it reads its
 * indexes into the skin again, what it tells its owner, and when its cached picture must be
 * repainted. Most tests edit the fixture's skin or the state's fields directly and then ask one
 * question. Whether an edit is noticed depends on the question: some answers are read from the
 * skin at the call, while indexes and flags change only through a setter, a skin command or a
 * refresh. The tables put neighbouring values side by side to pin down the limits.
 */
#include <string>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/ControlPainting.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/paint/CommonDataFixture.h"

namespace skin::test {

namespace {

using namespace statetest;

// The skin notifications a control gets, as "code:manager index" (-1 for none).
class NotificationLog {
 public:
  // The hook holds a pointer to this object, so the log must stay where it is and must go before
  // the control does. Declaring it after the form ensures that.
  explicit NotificationLog(cl::TControl& control) : m_control(control), m_saved(control.WindowProc()) {
    control.SetWindowProc([this](cl::TMessage& m) {
      if (IsSkinCommand(m.Msg)) {
        const win::WORD code = SkinCommandCode(m.WParam);
        // Other skin commands, such as CmdGetUpdating, are passed on without being recorded.
        if (code == CmdRefresh || code == CmdRemoveSkin || code == CmdSetNewSkin) {
          const auto* manager = reinterpret_cast<TsSkinManager*>(m.LParam);
          const int which = manager == FakeManager(0) ? 0 : manager == FakeManager(1) ? 1 : -1;
          seen.push_back(std::to_string(code) + ":" + std::to_string(which));
        }
      }
      m_saved(m);
    });
  }
  // Puts back the procedure found at construction, even if a test has replaced the hook in the
  // meantime.
  ~NotificationLog() { m_control.SetWindowProc(m_saved); }
  std::vector<std::string> seen;

 private:
  cl::TControl& m_control;
  cl::TWndMethod m_saved;
};

const std::string Refresh0 = std::to_string(CmdRefresh) + ":0";
const std::string Remove0 = std::to_string(CmdRemoveSkin) + ":0";

// Kinds without an entry fall back to the owner's class name in upper case, here TTESTPANEL. The
// rows straddle the gaps: 8 and 10 are edits but 9 is not, and 142 falls out between 141 and 143.
TEST_F(SkinStateTest, DefaultSectionByKindTable) {
  const struct {
    int kind;
    const char* section;
  } cases[] = {
      {0, "TTESTPANEL"},   {2, "EDIT"},          {8, "EDIT"},         {9, "TTESTPANEL"},  {10, "EDIT"},
      {41, "EDIT"},        {76, "EDIT"},         {77, "TTESTPANEL"},  {97, "EDIT"},       {140, "EDIT"},
      {11, "COMBOBOX"},    {18, "COMBOBOX"},     {81, "COMBOBOX"},    {19, "BAR"},        {20, "BARTITLE"},
      {32, "CHECKBOX"},    {152, "CHECKBOX"},    {33, "RADIOBUTTON"}, {51, "PANEL"},      {73, "PANEL"},
      {52, "PANEL_LOW"},   {58, "PANEL_LOW"},    {53, "TOOLBAR"},     {60, "TOOLBAR"},    {56, "DRAGBAR"},
      {57, "TABSHEET"},    {74, "GROUPBOX"},     {226, "GROUPBOX"},   {75, "SPLITTER"},   {92, "SPEEDBUTTON"},
      {95, "SPEEDBUTTON"}, {93, "BUTTON"},       {94, "BUTTON"},      {98, "TOOLBUTTON"}, {141, "PAGECONTROL"},
      {142, "TTESTPANEL"}, {143, "PAGECONTROL"}, {151, "STATUSBAR"},  {161, "GAUGE"},     {165, "TRACKBAR"},
      {224, "TTESTPANEL"}, {227, "EDIT"},        {300, "TTESTPANEL"},
  };
  for (const auto& c : cases) {
    auto owner = cl::MakeComponent<cl::test::TTestPanel>();
    TsCommonData data(owner.get(), false);
    data.ControlKind = c.kind;
    data.DefaultSectionForControl();
    EXPECT_EQ(data.SkinSection(), c.section) << c.kind;
  }
  // A section already named stays; its indexes are read again.
  auto owner = cl::MakeComponent<cl::test::TTestPanel>();
  TsCommonData data(owner.get(), false);
  data.SetSkinSection("panel");
  // Kind 2 would give EDIT if no section had been named. The index is spoiled on purpose, so that
  // finding the right one again proves it was looked up anew.
  data.ControlKind = 2;
  data.SkinIndex = -1;
  data.DefaultSectionForControl();
  EXPECT_EQ(data.SkinSection(), "PANEL");
  EXPECT_EQ(data.SkinIndex, Index("PANEL"));
}

// The sets are independent of each other: 19 is barred from hot but not from glow, 92 from glow
// but not from hot, and 300 is in none of them.
TEST_F(SkinStateTest, KindSetsTable) {
  const struct {
    int kind;
    bool noHot, noGlow, edit;
  } cases[] = {
      {0, false, false, false},   {2, false, false, true},   {18, false, false, true},   {19, true, false, false},
      {51, true, true, false},    {55, true, false, false},  {74, true, true, false},    {80, false, false, true},
      {92, false, true, false},   {95, false, false, false}, {110, true, true, false},   {141, true, true, false},
      {150, true, false, false},  {161, true, true, false},  {162, false, false, false}, {226, false, true, false},
      {300, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNoHotKind(c.kind), c.noHot) << c.kind;
    EXPECT_EQ(IsNoGlowKind(c.kind), c.noGlow) << c.kind;
    EXPECT_EQ(IsEditKind(c.kind), c.edit) << c.kind;
  }
}

TEST_F(SkinStateTest, SectionSetterStoresUpperCaseAndTellsTheOwner) {
  auto form = MakeShownForm();
  auto* panel = Add<TSkinnedPanel>(form.get(), "PANEL");
  NotificationLog log(*panel);
  TsCommonData& data = *panel->SkinData;

  // Lower case input is stored in upper case. Together with the repeated assignment below, it must
  // leave exactly one refresh in the log.
  data.SetSkinSection("half");
  EXPECT_EQ(data.SkinSection(), "HALF");
  EXPECT_EQ(data.SkinIndex, Index("HALF"));
  data.SetSkinSection("HALF");  // the same text: nothing
  EXPECT_EQ(log.seen, (std::vector<std::string>{Refresh0}));

  // A section the skin lacks leaves every index at -1 and takes the skin off the owner.
  data.SetSkinSection("THICK");
  // Checked first, so that the -1 after the missing section is a real change and not a leftover.
  EXPECT_EQ(data.BorderIndex, 0);
  data.SetSkinSection("missing");
  EXPECT_EQ(data.SkinIndex, -1);
  EXPECT_EQ(data.BorderIndex, -1);
  EXPECT_EQ(data.TextureIndex, -1);
  EXPECT_EQ(data.HotTextureIndex, -1);
  EXPECT_EQ(log.seen.back(), Remove0);

  // Empty stores "UNKNOWN"; the comparison comes first, so every empty assignment runs again.
  log.seen.clear();
  // The stored text is then "UNKNOWN", which never equals the empty input. The skin has no such
  // section, so both assignments send a removal.
  data.SetSkinSection("");
  data.SetSkinSection("");
  EXPECT_EQ(data.SkinSection(), "UNKNOWN");
  EXPECT_EQ(log.seen, (std::vector<std::string>{Remove0, Remove0}));
}

TEST_F(SkinStateTest, ManagerSetterFollowsTheDefaultAndTellsTheOwner) {
  skins[FakeManager(1)] = MakeSkin();
  // Dropping FORM moves PANEL from 1 to 0.
  Skin(1).gd.erase(Skin(1).gd.begin());  // PANEL sits one place earlier in the second skin
  auto form = MakeShownForm();
  auto* panel = Add<TSkinnedPanel>(form.get(), "PANEL");
  NotificationLog log(*panel);
  TsCommonData& data = *panel->SkinData;

  data.SetSkinManager(FakeManager(1));
  EXPECT_EQ(data.StoredSkinManager(), FakeManager(1));
  EXPECT_EQ(data.SkinIndex, Index("PANEL", 1));
  // Guards the test itself: with equal indexes in both skins, a stale index would pass the check
  // above.
  EXPECT_NE(data.SkinIndex, Index("PANEL"));
  // The default manager is stored as nil and still followed.
  data.SetSkinManager(FakeManager(0));
  // Storing nil keeps the state tied to whichever manager is the default, and SkinManager()
  // resolves it through the link at the call.
  EXPECT_EQ(data.StoredSkinManager(), nullptr);
  EXPECT_EQ(data.SkinManager(), FakeManager(0));
  EXPECT_EQ(data.SkinIndex, Index("PANEL"));
  EXPECT_EQ(log.seen, (std::vector<std::string>{std::to_string(CmdRefresh) + ":1", Refresh0}));

  // A manager without a skin takes the skin off; an owner that fails to follow does not stop it.
  panel->SetWindowProc([](cl::TMessage&) { throw cl::Exception("the owner fails"); });
  // The procedure that throws replaces the log's hook, so nothing is recorded from here on. The
  // setter has to swallow the exception itself.
  EXPECT_NO_THROW(data.SetSkinManager(FakeManager(1)));
  skins.erase(FakeManager(1));
  // Going through nil makes the next assignment a real change of manager. By then the link returns
  // no skin for manager 1, so the index drops to -1.
  data.SetSkinManager(nullptr);
  data.SetSkinManager(FakeManager(1));
  EXPECT_EQ(data.SkinIndex, -1);
}

TEST_F(SkinStateTest, IndexesAreReadAgainOnTheOwnManagersNewSkin) {
  auto form = MakeShownForm();
  auto* panel = Add<TSkinnedPanel>(form.get(), "THICK");
  TsCommonData& data = *panel->SkinData;
  ASSERT_EQ(data.BorderIndex, 0);
  ASSERT_EQ(data.SkinIndex, Index("THICK"));

  // The new skin has the section and its border elsewhere.
  auto changed = MakeSkin();
  // A copy of PANEL in front moves THICK from 6 to 7, and a copy of the texture in front moves its
  // border from mask 0 to 1. The border index stored in the section has to be moved along by hand.
  changed->gd.insert(changed->gd.begin(), changed->gd[1]);
  changed->ma.insert(changed->ma.begin(), changed->ma[1]);
  changed->gd[7].BorderIndex = 1;
  // Swapping the skin sends nothing, so the state keeps its old indexes until a command arrives.
  skins[FakeManager(0)] = std::move(changed);
  auto send = [&](win::WORD code, TsSkinManager* manager) {
    cl::TMessage m{SM_ALPHACMD, SkinCommandWParam(code), reinterpret_cast<win::LPARAM>(manager), 0};
    // Braces evaluate from left to right, so m.Result is read after the handler has run.
    return std::pair{HandleSkinCommand(m, &data), m.Result};
  };

  // Another manager's skin is none of this control's business.
  data.BGChanged = false;
  // The handler returns false with result 0 here and also for the control's own manager below.
  // Whether a skin was taken over shows only in the indexes and in BGChanged.
  EXPECT_EQ(send(CmdSetNewSkin, FakeManager(1)), (std::pair<bool, win::LRESULT>{false, 0}));
  EXPECT_EQ(data.SkinIndex, 7 - 1);
  EXPECT_FALSE(data.BGChanged);
  EXPECT_EQ(send(CmdSetNewSkin, FakeManager(0)), (std::pair<bool, win::LRESULT>{false, 0}));
  EXPECT_EQ(data.SkinIndex, 7);
  EXPECT_EQ(data.BorderIndex, 1);
  EXPECT_TRUE(data.BGChanged);

  // A removed skin drops the indexes and the cache and holds painting back until a refresh.
  data.CacheBitmap->SetSize(50, 30);
  // The cache was given a size just before, so that a width of 0 shows it was emptied.
  send(CmdRemoveSkin, FakeManager(0));
  EXPECT_EQ(data.SkinIndex, -1);
  EXPECT_EQ(data.BorderIndex, -1);
  EXPECT_TRUE(data.UpdatingFlag());
  EXPECT_EQ(data.CacheBitmap->Width(), 0);
  // The flag is checked after both commands, in the order new skin, then refresh; the index must
  // be 7 again.
  send(CmdSetNewSkin, FakeManager(0));
  send(CmdRefresh, FakeManager(0));
  EXPECT_FALSE(data.UpdatingFlag());
  EXPECT_EQ(data.SkinIndex, 7);
}

// Without the fallback the state would keep a pointer to a manager that is on its way out.
TEST_F(SkinStateTest, RemovalByAGoingManagerFallsBackToTheDefault) {
  skins[FakeManager(1)] = MakeSkin();
  auto form = MakeShownForm();
  auto* panel = Add<TSkinnedPanel>(form.get(), "PANEL");
  panel->SkinData->SetSkinManager(FakeManager(1));
  // Has to be set before the command, as the handler asks the link while it runs. TearDown resets
  // it.
  managerGoing = true;
  cl::TMessage m{SM_ALPHACMD, SkinCommandWParam(CmdRemoveSkin), reinterpret_cast<win::LPARAM>(FakeManager(1)), 0};
  HandleSkinCommand(m, panel->SkinData.get());
  EXPECT_EQ(panel->SkinData->StoredSkinManager(), nullptr);
}

// The flags add up: an image percentage gives 4, a gradient with mode 0 gives 2 and one with mode
// 2 gives 1, so image 30 with modes 2 and 0 makes 7. Mode 3 adds nothing, and at gradient 0 the
// modes do not count.
TEST_F(SkinStateTest, FillFlagsTable) {
  const struct {
    int image, gradient;
    std::vector<int> modes;
    std::uint16_t flags;
  } cases[] = {
      {30, 50, {2, 0}, 7}, {0, 50, {0}, 2}, {0, 50, {1, 2}, 1}, {0, 50, {3}, 0},
      {0, 0, {2}, 0},      {30, 0, {}, 4},  {0, 50, {}, 0},     {0, 0, {}, 0},
  };
  auto owner = cl::MakeComponent<cl::test::TTestPanel>();
  for (const auto& c : cases) {
    // Edits stay in the skin from row to row, so each row writes all three values.
    TsGeneralData& section = Skin().gd[Index("GRADIENT")];
    section.ImagePercent = c.image;
    section.GradientPercent = c.gradient;
    section.GradientArray.clear();
    for (int mode : c.modes) section.GradientArray.push_back({0, 0, 100, mode});
    // A new state for each row, because naming the same section again on an old one does nothing
    // and would leave the previous flags.
    TsCommonData data(owner.get(), false);
    data.SetSkinSection("GRADIENT");
    EXPECT_EQ(data.FillFlags, c.flags) << c.image << " " << c.gradient;
  }
}

// With true as second argument the skin must also be active; with false an inactive one still
// counts. A going manager, a missing section or an empty link makes the answer false in either
// case where it is asked here.
TEST_F(SkinStateTest, SkinnedQuestionsTable) {
  auto form = MakeShownForm();
  auto* panel = Add<TSkinnedPanel>(form.get(), "PANEL");
  TsCommonData& data = *panel->SkinData;
  EXPECT_FALSE(IsSkinned(nullptr, false));
  EXPECT_TRUE(IsSkinned(&data, true));
  Skin().SkinData.Active = false;
  EXPECT_FALSE(IsSkinned(&data, true));
  EXPECT_TRUE(IsSkinned(&data, false));
  managerGoing = true;
  EXPECT_FALSE(IsSkinned(&data, false));
  managerGoing = false;
  data.SetSkinSection("missing");
  EXPECT_FALSE(IsSkinned(&data, false));
  EXPECT_FALSE(SectionIsTransparent(&data));
  data.SetSkinSection("HALF");
  EXPECT_TRUE(SectionIsTransparent(&data));
  SetManagerLink({});
  EXPECT_FALSE(IsSkinned(&data, false));
}

TEST_F(SkinStateTest, AStateWhoseOwnerObjectIsGoingIsNotSkinned) {
  auto form = MakeShownForm();
  auto* panel = Add<TSkinnedPanel>(form.get(), "PANEL");
  TsCommonData& data = *panel->SkinData;
  auto other = cl::MakeComponent<cl::test::TTestPanel>();
  auto plain = cl::MakeComponent<cl::TComponent>();
  struct Case {
    const char* owner;
    // The same object twice, since OwnerObject takes a TObject while only a component can be
    // marked as going.
    cl::TObject* object;
    cl::TComponent* going;
  };
  const Case cases[] = {
      {"the owner control", panel, panel},
      {"a component that is no control", plain.get(), plain.get()},
      {"another control than the owner control", other.get(), other.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    data.OwnerObject = c.object;
    // After the first row the panel itself stays marked as going, yet the state must count as
    // skinned again. So it is OwnerObject that decides, not the owner control.
    ASSERT_TRUE(IsSkinned(&data, false));
    c.going->Destroying();
    EXPECT_FALSE(IsSkinned(&data, false));
  }
  // The two stand-alone components are destroyed before the form, so the state must not be left
  // pointing at one of them.
  data.OwnerObject = panel;
}

// Kind 51 is barred from hot, so hovering does nothing there while focus still counts. A disabled
// control is never hot in this table, even when hovered and focused.
TEST_F(SkinStateTest, HotOrFocusedTable) {
  auto form = MakeShownForm();
  auto* panel = Add<TSkinnedPanel>(form.get(), "PANEL");
  TsCommonData& data = *panel->SkinData;
  const struct {
    int kind;
    bool hovered, focused, enabled, hot;
  } cases[] = {
      {51, true, false, true, false}, {300, true, false, true, true}, {0, true, false, true, true},
      {51, false, true, true, true},  {0, false, false, true, false}, {0, true, true, false, false},
  };
  for (const auto& c : cases) {
    data.ControlKind = c.kind;
    data.MouseOver = c.hovered;
    data.Focused = c.focused;
    panel->SetEnabled(c.enabled);
    EXPECT_EQ(IsHotOrFocused(&data), c.hot) << c.kind << c.hovered << c.focused << c.enabled;
  }
  EXPECT_FALSE(IsHotOrFocused(nullptr));
}

TEST_F(SkinStateTest, ParentDependenceAndPlainBackgrounds) {
  auto form = MakeShownForm();
  auto* host = Add<TSkinnedPanel>(form.get(), "GRADIENT", {0, 0, 150, 120});
  auto* child = Add<TSkinnedPanel>(host, "PANEL");
  Pump();
  TsCommonData& data = *child->SkinData;
  EXPECT_FALSE(NeedsParentBg(&data));  // opaque
  data.SetSkinSection("HALF");
  // See-through: depends on whether the parent's background is more than a colour.
  Skin().gd[Index("GRADIENT")].GradientPercent = 40;
  // Nothing is refreshed between these edits and the questions, so the parent's gradient is read
  // from the skin at the call.
  EXPECT_TRUE(NeedsParentBg(&data));
  Skin().gd[Index("GRADIENT")].GradientPercent = 0;
  EXPECT_FALSE(NeedsParentBg(&data));
  data.UseParentBg = true;
  EXPECT_TRUE(NeedsParentBg(&data));
  data.UseParentBg = false;
  child->SetVisible(false);
  // A hidden control and a missing state both count as dependent, whatever the parent looks like.
  EXPECT_TRUE(NeedsParentBg(&data));
  EXPECT_TRUE(NeedsParentBg(nullptr));

  // Only scrolling windows, page controls and providers may call their background a plain colour.
  EXPECT_EQ(data.BgFlags & BgPlainColor, 0);
  EXPECT_TRUE(NeedsSkinPaint(&data));
  auto hidden = cl::MakeComponent<cl::TForm>();
  auto formData = std::make_unique<TsCommonData>(hidden.get(), false);
  formData->SetSkinSection("FORM");
  // For a form in a section with neither image nor gradient the flag is set, and with it the need
  // for skin painting goes away.
  EXPECT_EQ(formData->BgFlags & BgPlainColor, BgPlainColor);
  EXPECT_FALSE(NeedsSkinPaint(formData.get()));
  formData->SetSkinSection("GRADIENT");
  Skin().gd[Index("GRADIENT")].GradientPercent = 40;
  // BgFlags is a stored value. Section GRADIENT was named while its gradient was still 0, and
  // naming it again would do nothing, so the indexes must be refreshed to bring in the 40.
  formData->RefreshSkinIndexes();
  EXPECT_EQ(formData->BgFlags & BgPlainColor, 0);
}

// See-through sections have no look of their own over a plain parent, but gain one from an image,
// from partial opacity (40) or from a parent that is not plain. An opaque section without image or
// gradient has none either.
TEST_F(SkinStateTest, OwnLookTable) {
  auto form = MakeShownForm();
  auto* host = Add<TSkinnedPanel>(form.get(), "PANEL", {0, 0, 150, 120});
  auto* child = Add<TSkinnedPanel>(host, "TRANSPARENT");
  const struct {
    const char* section;
    int transparency, image, gradient;
    std::uint16_t parentFlags;
    bool own;
  } cases[] = {
      {"TRANSPARENT", 100, 0, 0, BgPlainColor, false},
      {"TRANSPARENT", 100, 10, 0, BgPlainColor, true},
      {"TRANSPARENT", 100, 0, 0, 0, true},
      {"TRANSPARENT", 40, 0, 0, BgPlainColor, true},
      {"TRANSPARENT", 0, 0, 0, 0, false},
      {"TRANSPARENT", 0, 0, 5, 0, true},
      {"THICK", 100, 0, 0, BgPlainColor, false},
  };
  for (const auto& c : cases) {
    TsGeneralData& section = Skin().gd[Index(c.section)];
    section.Transparency = c.transparency;
    section.ImagePercent = c.image;
    section.GradientPercent = c.gradient;
    // Written straight into the parent's state to play a plain or a patterned background. A
    // refresh of the host's indexes could overwrite it.
    host->SkinData->BgFlags = c.parentFlags;
    child->SkinData->SetSkinSection(c.section);
    EXPECT_EQ(child->SkinData->HasOwnLook(), c.own) << c.section << c.transparency << c.image << c.gradient;
  }
  // A border of 16 + 15 (over 30) is always a look of its own.
  Skin().ma[0].WL = 16;
  // The child still has section THICK over a plain parent, where 13 + 13 = 26 was not enough. 16 +
  // 15 = 31 alone turns the answer.
  Skin().ma[0].WR = 15;
  EXPECT_TRUE(child->SkinData->HasOwnLook());
}

TEST_F(SkinStateTest, UpdatingTable) {
  auto form = MakeShownForm();
  auto* host = Add<TSkinnedPanel>(form.get(), "PANEL", {0, 0, 150, 120});
  auto* child = Add<TSkinnedPanel>(host, "PANEL");
  TsCommonData& data = *child->SkinData;
  // CmdGetUpdating says 1 while the cache is stale even when the flag is clear.
  data.SetUpdating(false);
  data.BGChanged = true;
  // The command combines both fields, so either a set flag or a stale cache is reason enough to
  // wait.
  EXPECT_EQ(SendSkinCommandToControl(child, CmdGetUpdating, 0), 1);
  data.BGChanged = false;
  EXPECT_EQ(SendSkinCommandToControl(child, CmdGetUpdating, 0), 0);

  // A control painted from the skin holds back while its parent does.
  host->SkinData->BGChanged = true;
  // The child's own flag and cache are clear at this point, so the answer can come only from the
  // host.
  EXPECT_TRUE(data.Updating());
  host->SkinData->BGChanged = false;
  EXPECT_FALSE(data.Updating());
  data.SetUpdating(true);
  EXPECT_TRUE(data.Updating());
  auto orphan = cl::MakeComponent<cl::test::TTestPanel>();
  TsCommonData alone(orphan.get(), false);
  alone.SetSkinSection("PANEL");
  EXPECT_TRUE(alone.Updating());  // painted from the skin and without a parent
  // The same state changes its answer without being touched, because the manager is looked up at
  // the call.
  SetManagerLink({});
  EXPECT_FALSE(alone.Updating());  // no manager at all
}

TEST_F(SkinStateTest, CacheIsRepaintedOnlyWhenItsFlagsSaySo) {
  auto form = MakeShownForm();
  auto* host = Add<TSkinnedPanel>(form.get(), "PANEL", {0, 0, 150, 120});
  auto* child = Add<TSkinnedPanel>(host, "PANEL", {5, 5, 45, 25});
  TsCommonData& data = *child->SkinData;
  // A stale host would hold the child back as updating, and no row would render.
  host->SkinData->BGChanged = false;
  const struct {
    const char* name;
    bool stale, updating;
    int width;
    bool painted;
  } cases[] = {
      {"stale", true, false, 40, true},
      {"fresh and of the owner's size", false, false, 40, false},
      {"fresh but resized", false, false, 30, true},
      {"stale while updating", true, true, 40, false},
  };
  for (const auto& c : cases) {
    // The control measures 40 by 20, so only the row with width 30 has a cache of the wrong size.
    // That alone forces a repaint, and the callback must already see the corrected size.
    data.CacheBitmap->SetSize(c.width, 20);
    data.BGChanged = c.stale;
    data.SetUpdating(c.updating);
    int renders = 0;
    EXPECT_EQ(RenderCacheIfStale(data,
                                 [&](cl::TBitmap& cache) {
                                   ++renders;
                                   EXPECT_EQ(cache.Width(), 40);
                                   EXPECT_EQ(cache.Height(), 20);
                                 }),
              c.painted)
        << c.name;
    EXPECT_EQ(renders, c.painted ? 1 : 0) << c.name;
    // Painting clears the stale mark. In the updating row it stays set, so the repaint is put off
    // and not lost.
    EXPECT_EQ(data.BGChanged, c.stale && !c.painted) << c.name;
  }
}

}  // namespace

}  // namespace skin::test
