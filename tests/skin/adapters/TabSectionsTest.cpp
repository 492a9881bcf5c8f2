/*
 * Checks which skin sections a tab control is painted with: one for the body, chosen by section
 * name, side and the presence of tabs, and one for the tabs, chosen by kind and side. The tab
 * tests use a small skin built in memory, where the order of the sections fixes the expected
 * indexes.
 */
#include <gtest/gtest.h>

#include "skin/adapters/TabSections.h"
#include "skin/data/LoadedSkin.h"

namespace skin::test {
namespace {

TEST(TabSectionsTest, OnlyThePageControlSectionFollowsTheSide) {
  struct Case {
    const char* section;
    TabSide side;
    bool hasTabs;
    const char* expected;
  };
  // Missing tabs outweigh both section and side: the result is then CHECKBOX, even for a bottom
  // PAGECONTROL.
  const Case cases[] = {
      {"PAGECONTROL", TabSide::Top, true, "PAGECONTROL"},
      {"PAGECONTROL", TabSide::Bottom, true, "PAGECONTROLBOTTOM"},
      {"PAGECONTROL", TabSide::Left, true, "PAGECONTROLLEFT"},
      {"PAGECONTROL", TabSide::Right, true, "PAGECONTROLRIGHT"},
      {"TABCONTROL", TabSide::Left, true, "TABCONTROL"},
      {"PAGECONTROL", TabSide::Bottom, false, "CHECKBOX"},
      {"TABCONTROL", TabSide::Top, false, "CHECKBOX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.section << " side " << static_cast<int>(c.side) << " tabs " << c.hasTabs);
    EXPECT_EQ(TabFrameSection(c.section, c.side, c.hasTabs), c.expected);
  }
}

// A skin whose sections are, in order, TABTOP, TABBOTTOM, BUTTON and TOOLBUTTON, each with a border.
TsLoadedSkin TabSkinFixture() {
  TsLoadedSkin skin;
  // Section and border are added in the same pass, so a name has the same position in both lists;
  // BUTTON is 2 in each.
  for (const char* name : {"TABTOP", "TABBOTTOM", "BUTTON", "TOOLBUTTON"}) {
    TsGeneralData section;
    section.ClassName = name;
    skin.gd.push_back(section);
    TsMaskData border;
    border.ClassName = name;
    border.PropertyName = "BORDERSMASK";
    skin.ma.push_back(border);
  }
  // Runs once the lists are complete, because it records positions in them; after a later change
  // to the lists it has to run again.
  skin.FillConstantIndexes();
  return skin;
}

TEST(TabSectionsTest, TabsFollowKindAndSideAndTheFirstSectionCounts) {
  const TsLoadedSkin skin = TabSkinFixture();
  ASSERT_EQ(skin.ConstData.IndexTabTop, 0) << "the fixture puts TABTOP first";
  struct Case {
    TabKind kind;
    TabSide side;
    const char* name;
    int index, mask;
  };
  // The side does not matter for buttons. The skin has no TABLEFT, so the left case still gets
  // that name but -1 for index and mask.
  const Case cases[] = {
      {TabKind::Tabs, TabSide::Top, "TABTOP", 0, 0},
      {TabKind::Tabs, TabSide::Bottom, "TABBOTTOM", 1, 1},
      {TabKind::Tabs, TabSide::Left, "TABLEFT", -1, -1},
      {TabKind::Buttons, TabSide::Bottom, "BUTTON", 2, 2},
      {TabKind::FlatButtons, TabSide::Top, "TOOLBUTTON", 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TabSkin tab = TabSkinOf(skin, c.kind, c.side);
    EXPECT_EQ(tab.Name, c.name);
    EXPECT_EQ(tab.Index, c.index);
    EXPECT_EQ(tab.Mask, c.mask);
  }
}

TEST(TabSectionsTest, ASkinWithoutTabTopHasNoTabBackgrounds) {
  TsLoadedSkin skin = TabSkinFixture();
  // Removing the first entry from both lists keeps them in step. BUTTON is still there, now at 1,
  // yet buttons are expected to get -1 as well: without TABTOP no kind finds a background.
  skin.gd.erase(skin.gd.begin());
  skin.ma.erase(skin.ma.begin());
  skin.FillConstantIndexes();
  for (const TabKind kind : {TabKind::Tabs, TabKind::Buttons}) {
    const TabSkin tab = TabSkinOf(skin, kind, TabSide::Bottom);
    EXPECT_EQ(tab.Index, -1);
    EXPECT_EQ(tab.Mask, -1);
  }
}

}  // namespace
}  // namespace skin::test
