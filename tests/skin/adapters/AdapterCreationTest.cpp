/*
 * Creates adapters over raw windows and panels and checks what they start with: whose skin state
 * they use, which section and manager they end up with, and what they change on the control. The
 * later tests cover the helpers around creation, which detect a hot state, access a colour by
 * property name, find the control of a window and notify the top-level window. The fixture
 * supplies the form and the active skin they all work on.
 */
#include "classlib/graphics/Colors.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "tests/skin/adapters/AdapterFixture.h"

namespace skin::test {

namespace {

using namespace adaptertest;

using AdapterCreation = AdapterTest;

TEST_F(AdapterCreation, AdapterWithoutSkinStateMakesItsOwnWithTheSectionGiven) {
  const win::HWND wnd = MakeRawWindow();
  win::SetWindowTextA(wnd, "Caption");
  // The section is given in lower case to show that the skin state stores it in upper case.
  auto adapter = CreateAdapter<TacMainWnd>({wnd, nullptr, nullptr, "edit", false});
  EXPECT_TRUE(adapter->OwnSkinData);
  ASSERT_NE(adapter->SkinData, nullptr);
  EXPECT_EQ(adapter->SkinData->OwnerControl, nullptr);
  EXPECT_NE(adapter->SkinData->CacheBitmap, nullptr);
  EXPECT_EQ(adapter->SkinData->SkinSection(), "EDIT");
  EXPECT_EQ(adapter->SkinData->SkinIndex, manager->Skin().FindSectionIndex("EDIT"));
  EXPECT_EQ(adapter->SkinManager, nullptr) << "the manager passed, none";
  EXPECT_EQ(adapter->WndText, u"Caption");
  EXPECT_FALSE(adapter->ForeignDialog);
  EXPECT_FALSE(adapter->ColorsApplied);
  EXPECT_FALSE(adapter->Detached);
}

TEST_F(AdapterCreation, ControlsSkinStateKeepsItsSectionAndTheControlBecomesOpaque) {
  const struct {
    const char* name;
    const char* own;
    const char* want;
  } cases[] = {{"no section yet", "", "PANEL"}, {"a section of its own", "BUTTON", "BUTTON"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLoggedPanel* panel = MakePanel();
    // Cleared beforehand, so that finding the flag set later proves that the adapter set it.
    panel->SetControlStyle(panel->ControlStyle() & ~cl::csOpaque);
    TsCommonData data(panel, true);
    if (*c.own) data.SetSkinSection(c.own);
    auto adapter = CreateAdapter<TacMainWnd>({panel->Handle(), &data, nullptr, "PANEL", false});
    EXPECT_FALSE(adapter->OwnSkinData);
    EXPECT_EQ(adapter->SkinData, &data);
    EXPECT_EQ(data.SkinSection(), c.want);
    // No manager was passed to CreateAdapter, so this one can only have come through data.
    EXPECT_EQ(adapter->SkinManager, manager) << "the skin state's manager";
    EXPECT_TRUE(panel->ControlStyle() & cl::csOpaque);
    adapter.reset();
    EXPECT_TRUE(panel->ControlStyle() & cl::csOpaque) << "kept after the adapter";
  }
}

TEST_F(AdapterCreation, AdaptersMadeForAForeignDialogsChildrenAreMarked) {
  MakingForeignDialogChildren = true;
  auto marked = CreateAdapter<TacMainWnd>({MakeRawWindow(), nullptr, nullptr, "EDIT", false});
  // The flag is global and read while an adapter is being made, so it is switched back before the
  // next one and for later tests.
  MakingForeignDialogChildren = false;
  auto plain = CreateAdapter<TacMainWnd>({MakeRawWindow(), nullptr, nullptr, "EDIT", false});
  EXPECT_TRUE(marked->ForeignDialog);
  EXPECT_FALSE(plain->ForeignDialog);
}

TEST_F(AdapterCreation, HotStateNeedsABorderOfMoreThanOneImage) {
  const struct {
    const char* section;
    bool hot;
  } cases[] = {{"EDIT", true}, {"PAGECONTROL", false}, {"PANEL", false}};
  for (const auto& c : cases) {
    TsCommonData data(nullptr, false);
    data.SetSkinSection(c.section);
    EXPECT_EQ(SectionHasHotState(data), c.hot) << c.section;
  }
  TsCommonData edit(nullptr, false);
  edit.SetSkinSection("EDIT");
  // This section had a hot state in the loop above, so the false below comes from the inactive
  // manager alone.
  manager->SetActive(false);
  EXPECT_FALSE(SectionHasHotState(edit)) << "without a skin";
}

TEST_F(AdapterCreation, ColourPropertyIsWrittenByNameAndReadAsRgb) {
  TLoggedPanel* panel = MakePanel();
  // A system colour is a symbolic value, not RGB: the property keeps it as written, and only the
  // read by name converts it.
  SetColorPropByName(panel, "Color", cl::clBtnFace);
  EXPECT_EQ(panel->Color(), cl::clBtnFace);
  EXPECT_EQ(GetColorPropByName(panel, "Color"), cl::ColorToRGB(cl::clBtnFace)) << "read as RGB";
}

TEST_F(AdapterCreation, ControlOfAWindowIsFoundAmongTheComponentsOfComponents) {
  TLoggedPanel* outer = MakePanel();
  // Owned by outer and not by the form, so a search through the form's direct components alone
  // would miss it.
  auto* inner = cl::NewComponent<cl::test::TTestPanel>(outer);
  inner->SetParent(outer);
  inner->HandleNeeded();
  auto* windowless = cl::NewComponent<cl::test::TTestPanel>(form.get());
  EXPECT_EQ(FindWinControlByHandle(outer->Handle(), form.get()), outer);
  EXPECT_EQ(FindWinControlByHandle(inner->Handle(), form.get()), inner);
  EXPECT_EQ(FindWinControlByHandle(form->Handle(), form.get()), nullptr) << "the owner itself is no component";
  // The searches must not create a handle for a control that has none, and the null handle below
  // must not match such a control.
  EXPECT_FALSE(windowless->HandleAllocated());
  EXPECT_EQ(FindWinControlByHandle(nullptr, form.get()), nullptr);
}

TEST_F(AdapterCreation, TopLevelWindowIsToldOfANewControl) {
  // Two raw windows deep, so the notification has to climb past both to reach the form.
  const win::HWND inner = MakeRawWindow({2, 2, 30, 30}, MakeRawWindow());
  // Forgets the commands the form received during set-up and window creation.
  form->Commands.clear();
  NotifyTopLevelWindow(inner);
  EXPECT_EQ(form->Commands, std::vector<win::WORD>{CmdAddControl});
}

}  // namespace

}  // namespace skin::test
