#pragma once
// The control gallery on the headless screen, shown and painted with the metric-compatible faces it
// was laid out for.
#include <string>

#include "classlib/forms/Application.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/paint/SkinnedForms.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/support/ProjectSkins.h"
#include "tools/gallery/GalleryForm.h"

namespace gallery::test {

class GalleryTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    ControlTest::SetUp();
  }
  void TearDown() override {
    for (cl::TCustomForm* f : std::vector<cl::TCustomForm*>(skin::SkinnedForms())) skin::UnregisterSkinnedForm(f);
    ControlTest::TearDown();
    win::FontLibrary::Instance().UseStandIns(win::StandIns::DejaVu);
  }
  enum class SkinWhen { AfterShowing, BeforeShowing };
  // The gallery on the skin named, the stored one or one of the program's skin folder, taken after
  // the window first showed (as a user switches) or before (as the program starts with one).
  TGalleryForm& ShowGallery(const std::string& Skin = {}, SkinWhen When = SkinWhen::AfterShowing) {
    form = cl::NewComponent<TGalleryForm>(cl::Application);
    if (When == SkinWhen::BeforeShowing) form->ShowSkin(Skin);
    form->Show();
    win::SetForegroundWindow(form->Handle());
    Pump();
    if (When == SkinWhen::AfterShowing && !Skin.empty()) form->ShowSkin(Skin);
    Pump();
    return *form;
  }
  // The window as the screen holds it.
  win::Surface& Surface() { return *screen->GetSurface(form->Handle()); }

  vesp::test::ScopedSkinFolder skinFolder;
  TGalleryForm* form = nullptr;
};

}  // namespace gallery::test
