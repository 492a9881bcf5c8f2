// The main window as the program shows it, with the faces its form was laid out for: in the
// compact and the expanded height every caption is whole.
#include "classlib/stdctrls/BitBtn.h"
#include "platform/display/Surface.h"
#include "platform/gdi/PixelView.h"
#include "platform/gdi/text/FontLibrary.h"
#include "tests/app/AppFixture.h"
#include "tests/support/Golden.h"

namespace app::test {
namespace {

class MainWindowLook : public AppTest {
 protected:
  void SetUp() override {
    win::FontLibrary::Instance().UseStandIns(win::StandIns::MetricCompatible);
    AppTest::SetUp();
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
    return vesp::test::MatchesGolden(win::gdi::ViewOf(*surface), golden);
  }
};

TEST_F(MainWindowLook, CompactAndExpandedShowEveryCaptionWhole) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  form.Show();
  EXPECT_TRUE(WindowMatches(form, "app/main-window-compact.png"));

  // A loaded feed fills the feed name and the status next to their labels.
  WriteFile("news.xml", Rss({"Storm closes the coast road"}, "Harbour News"));
  StartFeed(form, "news.xml");
  Advance(1000);
  form.BitBtn3Click(form.BitBtn3);
  EXPECT_TRUE(WindowMatches(form, "app/main-window-expanded.png"));
}

}  // namespace
}  // namespace app::test
