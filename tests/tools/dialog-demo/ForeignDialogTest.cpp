// The demo's foreign dialog under the skin hook on every skin of the project: every child that the
// skin can draw is taken over, so that hardly any of the platform's plain face is left, and the
// whole dialog is pictured.
#include <gtest/gtest.h>

#include "platform/gdi/PixelView.h"
#include "platform/window/Activation.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/support/Golden.h"
#include "tools/dialog-demo/ForeignDialog.h"
#include "tools/gallery/PlainFace.h"

namespace dialogdemo::test {
namespace {

using ForeignDialogOnSkin = skin::test::SkinHookOnEverySkin;

TEST_P(ForeignDialogOnSkin, EveryChildTheSkinDrawsIsTakenOverAndTheWholeIsPictured) {
  const win::HWND dialog = ShowForeignDialog(nullptr);
  ASSERT_TRUE(dialog);
  win::SetActiveWindow(dialog);
  Pump();
  const skin::TacProvider* record = skin::FindProviderOfWindow(dialog);
  ASSERT_TRUE(record && record->DialogWnd);
  const int taken[] = {IdToolBar, IdNested, IdPanel, IdInterval, IdSpin, IdIntervalLabel, win::IDOK, win::IDCANCEL};
  for (const int id : taken) {
    const win::HWND child = win::GetDlgItem(dialog, id);
    ASSERT_TRUE(child) << id;
    EXPECT_TRUE(Handled(child)) << id;
    // What the nested dialog and the panel hold as well.
    for (win::HWND inner = win::GetTopWindow(child); inner; inner = win::GetWindow(inner, win::GW_HWNDNEXT))
      EXPECT_TRUE(Handled(inner)) << id << " holds an unskinned child";
  }
  EXPECT_FALSE(Handled(win::GetDlgItem(dialog, IdSwatch))) << "the program draws its own static";
  win::Surface* surface = screen->GetSurface(dialog);
  ASSERT_NE(surface, nullptr);
  EXPECT_LT(gallery::PlainFaceShare(win::gdi::ViewOf(*surface), {0, 0, surface->width, surface->height}), 0.05);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(*surface),
                                        vesp::test::GoldenName("tools/dialog-demo/foreign.png", GetParam())));
  win::DestroyWindow(dialog);
  EXPECT_EQ(skin::ProviderCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllSkins, ForeignDialogOnSkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace dialogdemo::test
