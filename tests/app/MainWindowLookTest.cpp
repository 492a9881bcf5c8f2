// The main window as the program shows it, with the faces its form was laid out for, on every skin
// the program has: in the compact and the expanded height every caption is whole.
#include "classlib/stdctrls/BitBtn.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/text/FontLibrary.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinProvider.h"
#include "tests/app/AppFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"

namespace app::test {
namespace {

using vesp::test::GoldenName;
using vesp::test::ProjectSkin;

class MainWindowLook : public AppTest, public ::testing::WithParamInterface<ProjectSkin> {
 protected:
  void SetUp() override {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    AppTest::SetUp();
  }
  // The program as started, switched to the skin of the test.
  TRSSTreeForm& Start() {
    TRSSTreeForm& form = StartApp();
    form.sSkinManager1->SetSkinName(GetParam().Name);
    return form;
  }
  void TearDown() override {
    AppTest::TearDown();
    win::FontLibrary::Instance().UseStandIns(win::StandIns::DejaVu);
  }
  // Active, as the user sees it after starting the program, whichever tests ran before.
  ::testing::AssertionResult WindowMatches(TRSSTreeForm& form, const std::string& golden) {
    win::SetForegroundWindow(form.Handle());
    Pump();
    win::Surface* surface = screen->GetSurface(form.Handle());
    if (!surface) return ::testing::AssertionFailure() << "the window has no surface";
    return vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), GoldenName(golden, GetParam()));
  }
  ::testing::AssertionResult SurfaceMatches(win::Surface& surface, const std::string& golden) {
    return vesp::test::MatchesGolden(win::gdi::ViewOf(surface), GoldenName(golden, GetParam()));
  }

 private:
  vesp::test::ScopedSkinFolder m_skins;
};

TEST_P(MainWindowLook, CompactAndExpandedShowEveryCaptionWhole) {
  StoreUserId("alice");
  TRSSTreeForm& form = Start();
  form.Show();
  EXPECT_TRUE(WindowMatches(form, "app/main-window-compact.png"));

  // A loaded feed fills the feed name and the status next to their labels.
  WriteFile("news.xml", Rss({"Storm closes the coast road"}, "Harbour News"));
  StartFeed(form, "news.xml");
  Advance(1000);
  form.BitBtn3Click(form.BitBtn3);
  EXPECT_TRUE(WindowMatches(form, "app/main-window-expanded.png"));
}

// The skinned frame as the user meets it: the caption of an inactive window, a hot minimise button,
// a pressed close button, and a caption too long for its place.
TEST_P(MainWindowLook, SkinnedFrameInItsStates) {
  StoreUserId("alice");
  TRSSTreeForm& form = Start();
  form.Show();
  Pump();
  auto centre = [&](const win::RECT& r) {
    return win::POINT{form.Left() + (r.left + r.right) / 2, form.Top() + (r.top + r.bottom) / 2};
  };
  auto* other = cl::NewComponent<cl::TForm>(cl::Application);
  other->SetBounds(600, 500, 100, 80);
  other->Show();
  win::SetForegroundWindow(other->Handle());
  Pump();
  win::Surface* surface = screen->GetSurface(form.Handle());
  ASSERT_TRUE(surface);
  EXPECT_TRUE(SurfaceMatches(*surface, "app/main-window-inactive.png"));
  cl::Application->RemoveComponent(other);  // frees it

  win::SetForegroundWindow(form.Handle());
  Pump();
  const win::POINT min = centre(form.sSkinProvider1->MinButton().Rect);
  screen->MoveMouse(min.x, min.y);
  Pump();
  EXPECT_TRUE(SurfaceMatches(*surface, "app/main-window-minimise-hot.png"));

  const win::POINT close = centre(form.sSkinProvider1->CloseButton().Rect);
  screen->MoveMouse(close.x, close.y);
  screen->Press(win::InputEvent::Button::Left, close.x, close.y);
  Pump();
  EXPECT_TRUE(SurfaceMatches(*surface, "app/main-window-close-pressed.png"));
}

TEST_P(MainWindowLook, ALongCaptionEndsInAnEllipsisBeforeTheButtons) {
  StoreUserId("alice.with.a.rather.long.messenger.identity");
  TRSSTreeForm& form = Start();
  form.Show();
  EXPECT_TRUE(WindowMatches(form, "app/main-window-long-caption.png"));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, MainWindowLook, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace app::test
