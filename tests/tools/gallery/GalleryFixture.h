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
  // The gallery on the skin named, the stored one or one of the program's skin folder.
  TGalleryForm& ShowGallery(const std::string& Skin = {}) {
    form = cl::NewComponent<TGalleryForm>(cl::Application);
    form->Show();
    win::SetForegroundWindow(form->Handle());
    Pump();
    if (!Skin.empty()) form->ShowSkin(Skin);
    Pump();
    return *form;
  }
  // The window as the screen holds it.
  win::Surface& Surface() { return *screen->GetSurface(form->Handle()); }

  vesp::test::ScopedSkinFolder skinFolder;
  TGalleryForm* form = nullptr;
};

}  // namespace gallery::test
