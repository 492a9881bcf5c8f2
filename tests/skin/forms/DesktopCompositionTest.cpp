/*
 * Checks that composition counts as off on an old system without its library being loaded, and
 * that a window can be hidden by the layered style and shown again. The layering test runs between
 * InitLayeredWindows and DoneLayeredWindows, which the fixture calls.
 */
#include "platform/system/Modules.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "skin/forms/DesktopComposition.h"
#include "skin/paint/LayeredWindows.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {
namespace {

win::LONG ReportsEnabled(win::BOOL* enabled) {
  *enabled = win::TRUE;
  return 0;
}

// The platform reports system version 5.1, older than composition: the library is not even looked for.
TEST(DesktopComposition, IsOffBeforeVersion6EvenWhereTheLibrarySaysOn) {
  // The registered function would say on, so a false answer cannot come from it.
  win::RegisterLibraryProc("DWMAPI", "DwmIsCompositionEnabled", &ReportsEnabled);
  EXPECT_FALSE(CompositionEnabled());
  EXPECT_EQ(win::GetModuleHandleA("DWMAPI.DLL"), nullptr);
  DoneDesktopComposition();
}

class LayeredHiding : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    InitLayeredWindows();
  }
  void TearDown() override {
    DoneLayeredWindows();
    ControlTest::TearDown();
  }
  static bool Layered(win::HWND wnd) { return (win::GetWindowLongA(wnd, win::GWL_EXSTYLE) & win::WS_EX_LAYERED) != 0; }
};

TEST_F(LayeredHiding, LayersAWindowOnceAndTakesTheLayerAwayAgain) {
  auto form = MakeShownForm();
  const win::HWND wnd = form->Handle();
  EXPECT_TRUE(HideWhilePreparing(wnd, true));
  EXPECT_TRUE(Layered(wnd));
  EXPECT_FALSE(HideWhilePreparing(wnd, true)) << "already layered: not this call's doing";
  // Taking the layer away gives false even though it works; true means only that this call added
  // the layer.
  EXPECT_FALSE(HideWhilePreparing(wnd, false));
  EXPECT_FALSE(Layered(wnd));
}

}  // namespace
}  // namespace skin::test
