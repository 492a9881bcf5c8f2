#pragma once
// The MDI demo's frame and its three documents on the headless screen, painted with the
// metric-compatible faces they were laid out for, on the skin each test names.
#include <string>

#include "classlib/forms/Application.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/forms/SkinHook.h"
#include "skin/paint/SkinnedForms.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/support/ProjectSkins.h"
#include "tools/mdi-demo/MdiDemoForms.h"

namespace mdidemo::test {

class MdiDemoTest : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    ControlTest::SetUp();
    hook = std::make_unique<skin::TSkinHookUnit>();  // popup menus are skinned through it, as in the program
  }
  void TearDown() override {
    for (cl::TCustomForm* f : std::vector<cl::TCustomForm*>(skin::SkinnedForms())) skin::UnregisterSkinnedForm(f);
    ControlTest::TearDown();
    hook.reset();
    win::FontLibrary::Instance().UseStandIns(win::StandIns::DejaVu);
  }
  TMdiFrameForm& ShowFrame(const std::string& skinName) {
    cl::Application->CreateForm(frame);
    frame->ShowSkin(skinName);
    frame->Show();
    win::SetForegroundWindow(frame->Handle());
    frame->OpenStartDocuments();
    Pump();
    return *frame;
  }
  // The frame window as the screen holds it, its documents in it.
  win::Surface& Surface() { return *screen->GetSurface(frame->Handle()); }
  TDocumentForm& Document(const std::string& caption) {
    for (int i = 0; i < frame->MDIChildCount(); ++i)
      if (frame->MDIChildren(i)->Caption() == caption) return dynamic_cast<TDocumentForm&>(*frame->MDIChildren(i));
    throw std::out_of_range("no document " + caption);
  }

  TMdiFrameForm* frame = nullptr;
  vesp::test::ScopedSkinFolder skins;
  std::unique_ptr<skin::TSkinHookUnit> hook;
};

}  // namespace mdidemo::test
