/*
 * Checks where the provider places a form's caption buttons and which hit-test code the parts of
 * the window answer. Each test shows a form, reads button rectangles from its provider, and
 * compares them with the skin's spacing or feeds their centres to HitTest. Rectangles and test
 * points both count from the window's top left corner, so no conversion is needed.
 */
#include "skin/forms/SystemMenu.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

int Width(const win::RECT& r) { return r.right - r.left; }

TEST_F(ProviderTest, CaptionButtonsSitRightToLeftWithTheSkinsSpacing) {
  TSkinnedTestForm& f = ShowForm();
  const TsSkinProvider& p = *f.Provider;
  const TsSkinData& globals = f.Manager->Skin().SkinData;
  const int frame = win::GetSystemMetrics(win::SM_CXFIXEDFRAME);
  const win::RECT close = p.CloseButton().Rect, min = p.MinButton().Rect;
  // Measured inward from the right edge: with width 300, frame 3, spacing 2 and margin 5, close
  // ends at 290.
  EXPECT_EQ(close.right, f.Width() - frame - globals.BISpacing - globals.BIRightMargin);
  EXPECT_EQ(min.right, close.left - globals.BISpacing);
  EXPECT_EQ(Width(close), p.ButtonWidth(p.CloseButton()));
  EXPECT_EQ(close.bottom - close.top, p.ButtonHeight());
  EXPECT_EQ(min.top, close.top);
  // A state of -1 marks a button that is not placed on this form.
  EXPECT_EQ(p.MaxButton().State, -1);
  EXPECT_EQ(p.HelpButton().State, -1);
}

TEST_F(ProviderTest, MainWindowHitTestTable) {
  TSkinnedTestForm& f = ShowForm();
  const TsSkinProvider& p = *f.Provider;
  const win::POINT close = Centre(p.CloseButton().Rect), min = Centre(p.MinButton().Rect);
  const int band = close.y;
  // The far edges are exclusive, so the last pixel inside a window 300 wide is 299.
  const int right = f.Width() - 1, bottom = f.Height() - 1;
  const struct {
    const char* part;
    win::POINT at;
    win::LRESULT want;
  } cases[] = {
      {"icon", {p.IconRect().left + 2, band}, win::HTSYSMENU},
      {"caption", {f.Width() / 2, band}, win::HTCAPTION},
      {"close", close, win::HTCLOSE},
      {"minimise", min, win::HTMINBUTTON},
      // No maximise button: where it would stand is caption.
      {"left of minimise", {p.MinButton().Rect.left - 6, band}, win::HTCAPTION},
      {"left border", {0, f.Height() / 2}, win::HTBORDER},
      {"right border", {right, f.Height() / 2}, win::HTBORDER},
      {"bottom border", {f.Width() / 2, bottom}, win::HTBORDER},
      {"client", {f.Width() / 2, f.Height() / 2}, win::HTCLIENT},
  };
  for (const auto& c : cases) EXPECT_EQ(HitTest(c.at.x, c.at.y), c.want) << c.part;
}

TEST_F(ProviderTest, EachPlacedButtonAnswersForItself) {
  const struct {
    const char* form;
    TBorderIcons icons;
    // Accessors are held as member pointers because the table is built before its forms exist;
    // each is called on the current row's provider.
    std::vector<std::pair<const TsCaptionButton& (TsSkinProvider::*)() const, win::LRESULT>> buttons;
  } cases[] = {
      {"minimise and help",
       biSystemMenu | biMinimize | biHelp,
       {{&TsSkinProvider::CloseButton, win::HTCLOSE},
        {&TsSkinProvider::MinButton, win::HTMINBUTTON},
        {&TsSkinProvider::HelpButton, win::HTHELP}}},
      {"help alone",
       biSystemMenu | biHelp,
       {{&TsSkinProvider::CloseButton, win::HTCLOSE}, {&TsSkinProvider::HelpButton, win::HTHELP}}},
  };
  for (const auto& c : cases) {
    TSkinnedTestForm& f = ShowForm(c.icons);
    for (const auto& [button, want] : c.buttons) {
      const win::POINT at = Centre((f.Provider->*button)().Rect);
      EXPECT_EQ(HitTest(at.x, at.y), want) << c.form << ", button answering " << want;
    }
    // The next row then starts without this form, and f dangles from here on.
    Application->RemoveComponent(&f);  // frees it
  }
}

}  // namespace
}  // namespace skin::test
