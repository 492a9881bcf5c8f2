#pragma once
// A skinned form on any of the program's skins, taken from the program's skin folder, with fonts of
// fixed metrics so that its pictures compare exactly.
#include <string>

#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/text/FontLibrary.h"
#include "tests/skin/forms/ProviderFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"

namespace skin::test {

class SkinsLookTest : public ProviderTest {
 protected:
  void SetUp() override {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    ProviderTest::SetUp();
  }
  void TearDown() override {
    ProviderTest::TearDown();
    win::FontLibrary::Instance().UseStandIns(win::StandIns::DejaVu);
  }
  // The form, not shown yet, on the skin.
  TSkinnedTestForm& MakeForm(const vesp::test::ProjectSkin& skin) {
    form = cl::NewComponent<TSkinnedTestForm>(cl::Application);
    form->Manager->SetSkinDirectory(vesp::test::ProgramSkinDirectory);
    form->Manager->SetSkinName(skin.Name);
    return *form;
  }
  void ShowActive() {
    form->Show();
    win::SetForegroundWindow(form->Handle());
    Pump();
  }
  ::testing::AssertionResult WindowMatches(const std::string& golden, const vesp::test::ProjectSkin& skin) {
    win::Surface* surface = screen->GetSurface(form->Handle());
    if (!surface) return ::testing::AssertionFailure() << "the form has no surface";
    return vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), vesp::test::GoldenName(golden, skin));
  }

 private:
  vesp::test::ScopedSkinFolder m_skins;
};

}  // namespace skin::test
