// The skinned status bar: simple, with parts and their texts, and with the skin's grip.
#include <string>

#include <gtest/gtest.h>

#include "classlib/comctrls/StatusBar.h"
#include "skin/adapters/acStatusBarWnd.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/EditAdapterFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using edittest::EditAdapterTest;

class StatusBarWnd : public EditAdapterTest {
 protected:
  cl::TStatusBar* MakeBar(int top, bool grip) {
    auto* bar = cl::NewComponent<cl::TStatusBar>(form.get());
    bar->SetSizeGrip(grip);
    // Alignment is turned off before the bounds are set, as an aligned bar would be moved to an
    // edge of the form and several bars could not stand below each other.
    bar->SetAlign(cl::alNone);
    bar->SetParent(form.get());
    bar->SetBounds(0, top, 300, 22);
    bar->HandleNeeded();
    return bar;
  }
  void AddParts(cl::TStatusBar& bar) {
    // The widths add up to the bar's 300 pixels, so the parts begin at 0, 90 and 170.
    for (const auto& [text, width] : {std::pair{"Ready", 90}, std::pair{"3 feeds", 80}, std::pair{"Online", 130}}) {
      cl::TStatusPanel* panel = bar.AddPanel();
      panel->SetText(text);
      panel->SetWidth(width);
    }
  }
  std::vector<TacAdapterPtr<TacStatusBarWnd>> adapters;
  std::vector<std::unique_ptr<TsCommonData>> states;
  void Skin(cl::TStatusBar& bar) {
    adapters.push_back(Hang<TacStatusBarWnd>(&bar, "STATUSBAR"));
    // The fixture's itemData holds the skin data of the bar just adapted. It is moved into the
    // list so that skinning another bar does not replace it; moving the pointer leaves the object
    // at its address.
    states.push_back(std::move(itemData));
    win::RedrawWindow(bar.Handle(), nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  }
};

// The same on each of the program's skins.
using StatusBarLook = vesp::test::OnEachSkin<StatusBarWnd>;

TEST_P(StatusBarLook, GoldenSimplePartsAndGrip) {
  cl::TStatusBar* simple = MakeBar(4, false);
  simple->SetSimplePanel(true);
  simple->SetSimpleText("Loading the feed");
  cl::TStatusBar* parts = MakeBar(34, false);
  AddParts(*parts);
  cl::TStatusBar* grip = MakeBar(64, true);
  AddParts(*grip);
  for (cl::TStatusBar* bar : {simple, parts, grip}) Skin(*bar);
  EXPECT_TRUE(vesp::test::MatchesGolden(Shot({0, 0, 300, 90})->Handle(), Golden("skin/adapters/status-bars.png")));
}

TEST_F(StatusBarWnd, EachPartShowsItsText) {
  cl::TStatusBar* bar = MakeBar(4, false);
  AddParts(*bar);
  Skin(*bar);
  const auto withTexts = Shot({0, 4, 300, 26});
  // Clearing the texts leaves the parts and their widths as they were, so a difference between the
  // two pictures comes from the texts.
  for (int i = 0; i < bar->PanelCount(); ++i) bar->Panels(i)->SetText("");
  win::RedrawWindow(bar->Handle(), nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
  const auto empty = Shot({0, 4, 300, 26});
  // Each range lies 2 pixels inside its part, for example 92 to 168 in the part from 90 to 170,
  // which keeps the borders out of the comparison. One differing pixel is enough, and the search
  // stops there.
  for (const auto& [left, right] : {std::pair{2, 88}, std::pair{92, 168}, std::pair{172, 298}}) {
    bool differs = false;
    for (int y = 2; y < 20 && !differs; ++y)
      for (int x = left; x < right && !differs; ++x) differs = PixelOf(*withTexts, x, y) != PixelOf(*empty, x, y);
    EXPECT_TRUE(differs) << "a text in the part from " << left;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkins, StatusBarLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
