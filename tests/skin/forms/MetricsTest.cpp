/*
 * Checks the title bar measures of a skinned form. The step from caption height to icon size is
 * tested as a pure function, then reused to predict the icon width on a live form for each border
 * style. Expected heights come from the system metrics, so they follow the platform's settings.
 */
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

TEST(TitleIconSize, ClassesOfTheCaptionHeight) {
  // The pairs 8 and 9, 16 and 17, 27 and 28 straddle the steps, so a limit off by one fails.
  const std::pair<int, int> cases[] = {{8, 0}, {9, 8}, {16, 8}, {17, 16}, {27, 16}, {28, 32}};
  for (const auto& [height, size] : cases) EXPECT_EQ(TsSkinProvider::TitleIconSizeClass(height), size) << height;
}

TEST_F(ProviderTest, MeasuresFollowTheBorderStyle) {
  const int caption = win::GetSystemMetrics(win::SM_CYCAPTION), small = win::GetSystemMetrics(win::SM_CYSMCAPTION);
  const int fixed = win::GetSystemMetrics(win::SM_CYFIXEDFRAME), sizing = win::GetSystemMetrics(win::SM_CYFRAME);
  const struct {
    TFormBorderStyle style;
    int captionHeight, border;
    bool icon, largeImages;
  } cases[] = {
      {bsSingle, caption, fixed, true, true},       {bsSizeable, caption, sizing, true, true},
      {bsDialog, caption, fixed, false, false},     {bsToolWindow, small, fixed, false, false},
      {bsSizeToolWin, small, sizing, false, false}, {bsNone, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    TSkinnedTestForm& f = ShowForm();
    f.SetBorderStyle(c.style);
    Pump();
    const TsSkinProvider& p = *f.Provider;
    EXPECT_EQ(p.CaptionHeight(), c.captionHeight) << c.style;
    EXPECT_EQ(p.SysBorderHeight(), c.border) << c.style;
    EXPECT_EQ(p.ShowsIcon(), c.icon) << c.style;
    // With a caption of 20, bsSingle expects 16, while bsDialog expects 0 because it shows no
    // icon.
    EXPECT_EQ(p.TitleIconWidth(), c.icon ? TsSkinProvider::TitleIconSizeClass(c.captionHeight) : 0) << c.style;
    // bsNone has no caption, so its largeImages entry is never compared.
    if (c.captionHeight) {
      EXPECT_EQ(p.CloseButton().HaveAlignment, c.largeImages) << c.style;
      // The client area lies where the system puts it, below the caption inside the frame.
      EXPECT_EQ(p.ClientOffsetY(), c.border + c.captionHeight) << c.style;
    }
    Application->RemoveComponent(&f);  // frees it
  }
}

}  // namespace
}  // namespace skin::test
