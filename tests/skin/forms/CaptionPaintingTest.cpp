/*
 * Checks the pieces a skinned caption is painted from: the strip behind title buttons, button
 * glyphs, the title icon, the drawing mode of buttons and the caption text. Most painting tests
 * draw on a small bitmap of one plain colour, compare chosen pixels or the whole picture with a
 * result worked out here, and check that nothing outside the expected rectangle was touched. The
 * icon and mode tests compare only the values that are chosen.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Icon.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/text/Text.h"
#include "skin/data/ProgramIcons.h"
#include "skin/forms/CaptionPainting.h"
#include "skin/paint/CanvasText.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/skin/paint/SkinPaintFixture.h"
#include "tests/skin/paint/SkinTextFixture.h"

namespace skin::test {

namespace {

using namespace painttest;

// All three channels are 0x32, so a blend with this background can be worked out by the same sum
// for red, green and blue.
constexpr cl::TColor kBack = 0x323232;

// Every pixel of bmp outside Inside is still the background colour.
bool UntouchedOutside(cl::TBitmap& bmp, const cl::TRect& Inside, cl::TColor back = kBack) {
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) {
      const bool in = x >= Inside.left && x < Inside.right && y >= Inside.top && y < Inside.bottom;
      if (!in && PixelAt(bmp, x, y) != back) return false;
    }
  return true;
}

using TitleBarStripTest = SkinPaintTest;

TEST_F(TitleBarStripTest, CoversTheButtonsAndOneSideSliceOnEachSide) {
  TsMaskData& mask = s_skin->ma[border];  // 2 images of 6 x 6, ring of 2, key at the top-left
  // The mask is 12 wide with 2 images, each cut into 3 slices across, which gives 2 pixels a
  // slice.
  ASSERT_EQ(TitleBarSideSlice(mask), 12 / (2 * 3));
  // The bitmap is 12 high but the strip only 8, so painting below the strip would be noticed.
  auto cache = Make24(40, 12, [](int, int) { return kBack; });
  PaintTitleBarStrip(cache.get(), mask, 40, 8, 10, 1);
  // The 10 pixels of buttons get a slice of 2 on either side, so the strip runs from column 26 to
  // the right edge at 40.
  const cl::TRect strip{40 - 10 - 2 * 2, 0, 40, 8};
  EXPECT_TRUE(UntouchedOutside(*cache, strip));
  EXPECT_EQ(PixelAt(*cache, strip.left, 0), kBack) << "the key pixel of the corner shows the caption behind";
  EXPECT_EQ(PixelAt(*cache, strip.left, 3), Rgb(200, 100, 0)) << "the left side of state 1";
  EXPECT_EQ(PixelAt(*cache, strip.right - 1, strip.bottom - 1), Rgb(200, 100, 0));
}

TEST(TitleBarSideSlice, OwnPicturesCountNineSlicesAcross) {
  TsMaskData own;
  // With a picture of its own the slice comes from the picture's width: 90 / 9 = 10.
  own.Bmp = std::shared_ptr<cl::TBitmap>(Make24(90, 10, [](int, int) { return 0; }).release());
  own.R = {0, 0, 30, 10};
  own.ImageCount = 1;
  EXPECT_EQ(TitleBarSideSlice(own), 10);
}

// A 4 x 3 glyph: its bottom-left pixel is the key and appears once more at (2, 0).
std::unique_ptr<cl::TBitmap> KeyedGlyph() {
  return Make24(4, 3,
                [](int x, int y) { return (x == 0 && y == 2) || (x == 2 && y == 0) ? Rgb(0, 255, 0) : Pattern(x, y); });
}

TEST(TitleButtonGlyph, CentredWithoutItsKeyAndMovedWhilePressed) {
  for (const bool pressed : {false, true}) {
    SCOPED_TRACE(pressed);
    auto cache = Make24(20, 10, [](int, int) { return kBack; });
    auto glyph = KeyedGlyph();
    const cl::TRect button{2, 1, 12, 9};
    DrawTitleButtonGlyph(cache.get(), button, glyph.get(), pressed);
    // The button is 10 x 8 and the glyph 4 x 3, so it starts at (2 + 3, 1 + 2) = (5, 3). Pressed
    // adds 1 to both, giving (6, 4).
    const int x0 = 2 + (10 - 4) / 2 + pressed, y0 = 1 + (8 - 3) / 2 + pressed;
    EXPECT_TRUE(UntouchedOutside(*cache, {x0, y0, x0 + 4, y0 + 3}));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        // Both key pixels must let the background through, not just the bottom-left one the key is
        // taken from.
        const cl::TColor g = PixelAt(*glyph, x, y);
        EXPECT_EQ(PixelAt(*cache, x0 + x, y0 + y), g == Rgb(0, 255, 0) ? kBack : g) << x << "," << y;
      }
  }
}

TEST(TitleButtonGlyph, ThirtyTwoBitGlyphsBlendByTheirAlpha) {
  auto cache = Make24(8, 8, [](int, int) { return kBack; });
  // The clear pixel has alpha 0 but a vivid colour, so a drawing that ignored alpha would show it.
  const cl::TColor opaque = 0xFF000000 | Rgb(200, 100, 0), clear = Rgb(10, 250, 10);
  auto glyph = Make32(2, 1, [&](int x, int) { return x == 0 ? opaque : clear; });
  DrawTitleButtonGlyph(cache.get(), {0, 0, 8, 8}, glyph.get(), false);
  // Alpha 255 still leaves the background a weight of 1 in 256, so an opaque 200 over 0x32 becomes
  // (200 * 255 + 50) >> 8 = 199, not 200.
  const auto blend = [](int s, int d) { return (s * 255 + d * 1) >> 8; };
  // The 2 x 1 glyph is centred in the 8 x 8 button: (8 - 2) / 2 = 3 across and (8 - 1) / 2 = 3
  // down.
  EXPECT_EQ(PixelAt(*cache, 3, 3), Rgb(blend(200, 0x32), blend(100, 0x32), blend(0, 0x32)));
  EXPECT_EQ(PixelAt(*cache, 4, 3), kBack) << "alpha 0 keeps what is there";
  EXPECT_TRUE(UntouchedOutside(*cache, {3, 3, 5, 4}));
}

TEST(TitleIcon, GlyphsAtTheIconsPlaceWithoutTheirKey) {
  auto cache = Make24(20, 12, [](int, int) { return kBack; });
  auto glyph = KeyedGlyph();
  // The rectangle has the glyph's own size, so every glyph pixel lands on one bitmap pixel and can
  // be checked by adding (5, 4).
  DrawTitleGlyph(cache.get(), {5, 4, 9, 7}, glyph.get(), 4, 3);
  EXPECT_TRUE(UntouchedOutside(*cache, {5, 4, 9, 7}));
  EXPECT_EQ(PixelAt(*cache, 5 + 1, 4 + 1), Pattern(1, 1));
  EXPECT_EQ(PixelAt(*cache, 5 + 2, 4), kBack);
  EXPECT_EQ(PixelAt(*cache, 5, 4 + 2), kBack);
}

TEST(TitleIcon, TheFormsIconElseTheApplicationsElseTheSystems) {
  // Stock icons are shared, so loading the same one again gives the same handle. The checks
  // compare handles and rely on that.
  const win::HICON form = win::LoadIconA(nullptr, win::MAKEINTRESOURCEA(win::IDI_QUESTION_ID));
  const win::HICON app = win::LoadIconA(nullptr, win::MAKEINTRESOURCEA(win::IDI_HAND_ID));
  const win::HICON system = win::LoadIconA(nullptr, win::IDI_APPLICATION);
  ASSERT_TRUE(form && app && system);
  EXPECT_EQ(ChooseTitleIcon(form, app, 16), form);
  EXPECT_EQ(ChooseTitleIcon(nullptr, app, 16), app);
  EXPECT_EQ(ChooseTitleIcon(nullptr, nullptr, 16), system);
}

// The program's own icon file lies beside it; the program file's icons come between the application's
// and the system's, the large one for captions above 16 pixels.
TEST(TitleIcon, AFormWithoutIconsShowsTheProgramsOwn) {
  win::test::ScopedTempFolder folder;
  std::filesystem::copy_file(VESP_BINARY_DIR "/app/vesperine.ico", folder / "prog.ico");
  std::ofstream(folder / "prog") << "#!/bin/sh\n";
  std::filesystem::permissions(folder / "prog", std::filesystem::perms::owner_all);
  LoadProgramIcons(folder / "prog");
  // The program's icons are global state. The guard frees them even if an ASSERT leaves the test
  // early, so that later tests do not find them.
  const win::ScopeGuard freeIcons([] { FreeProgramIcons(); });
  ASSERT_NE(ExeSmallIcon(), nullptr);
  ASSERT_NE(ExeLargeIcon(), nullptr);
  EXPECT_EQ(ExeSmallIcon()->Width(), 16);
  EXPECT_EQ(ExeLargeIcon()->Width(), 32);
  const win::HICON app = win::LoadIconA(nullptr, win::MAKEINTRESOURCEA(win::IDI_HAND_ID));
  // The application's icon still wins while the program's own icons are loaded.
  EXPECT_EQ(ChooseTitleIcon(nullptr, app, 32), app);
  EXPECT_EQ(ChooseTitleIcon(nullptr, nullptr, 16), ExeSmallIcon()->Handle());
  // The large icon starts right above the limit: 16 takes the small one and 17 already the large.
  EXPECT_EQ(ChooseTitleIcon(nullptr, nullptr, 17), ExeLargeIcon()->Handle());
  // The guard frees once more at the end of the test, so FreeProgramIcons has to bear a second
  // call with nothing loaded.
  FreeProgramIcons();
  EXPECT_EQ(ChooseTitleIcon(nullptr, nullptr, 32), win::LoadIconA(nullptr, win::IDI_APPLICATION));
}

TEST(CaptionButtonModes, FadedWhenInactiveOrDisabledUnlessTheMouseIsOnIt) {
  const int N = ButtonModeNormal, F = ButtonModeFaded;
  // The whole-caption mode ignores the state and is normal only when the form is active and the
  // button enabled. A repainted system button also turns normal on an inactive form if its state
  // is above 0, but never while disabled. A title button's mode takes no enabled flag, so it is
  // faded only when the form is inactive and the state is 0 or less.
  const struct {
    bool active, enabled;
    int state, whole, system, title;
  } cases[] = {
      {true, true, 0, N, N, N},  {true, true, 1, N, N, N},   {false, true, 0, F, F, F},
      {false, true, 1, F, N, N}, {false, true, 2, F, N, N},  {true, false, 0, F, F, N},
      {true, false, 1, F, F, N}, {false, false, 2, F, F, N}, {false, true, -1, F, F, F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.active << c.enabled << c.state);
    EXPECT_EQ(CaptionButtonMode(c.active, c.enabled), c.whole);
    EXPECT_EQ(RepaintedSystemButtonMode(c.active, c.enabled, c.state), c.system);
    EXPECT_EQ(RepaintedTitleButtonMode(c.active, c.state), c.title);
  }
}

class CaptionTextTest : public SkinTextTest {};

TEST_F(CaptionTextTest, CentredInTheSectionsColoursAndCutWithAnEllipsis) {
  const cl::TColor normal = Rgb(250, 250, 250), hot = Rgb(255, 255, 0);
  // The first colour list serves inactive captions and the second, hot one active captions, as the
  // cases below expect.
  const int section = AddSection("FORMTITLE", {normal}, {hot});
  const std::string longText = "Vesperine - a feed title far too long for its caption";
  const struct {
    const char* name;
    std::string text;
    cl::TAlignment alignment;
    bool active;
    unsigned align;
    cl::TColor colour;
  } cases[] = {
      {"left, inactive", "Feeds", cl::taLeftJustify, false, win::DT_LEFT, normal},
      {"centred, active", "Feeds", cl::taCenter, true, win::DT_CENTER, hot},
      {"right", "Feeds", cl::taRightJustify, false, win::DT_RIGHT, normal},
      {"ampersands as they are", "News & more && less", cl::taLeftJustify, true, win::DT_LEFT, hot},
      {"too long", longText, cl::taLeftJustify, true, win::DT_LEFT, hot},
  };
  const cl::TRect r{6, 1, 100, 25};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = Paper(120, 26);
    DrawCaptionText(got->Canvas(), c.text, r, c.alignment, section, c.active, true, nullptr);

    // The expected picture is drawn here with plain GDI calls on the same kind of paper, so the
    // two can be compared pixel for pixel.
    auto want = Paper(120, 26);
    cl::TCanvas* canvas = want->Canvas();
    const int h = canvas->TextHeight(c.text);
    const cl::String shown = FitTextWithEllipsis(canvas, c.text, r.right - r.left);
    if (c.text == longText) {
      // Makes sure that the long text really is cut; otherwise the case would not test the
      // ellipsis.
      ASSERT_EQ(shown.substr(shown.size() - 3), "...");
    }
    // The text is centred by hand in the 24 rows of r: a height of 14 would give rows 1 + 5 = 6 up
    // to 20.
    win::RECT narrowed{r.left, r.top + (24 - h) / 2, r.right, r.top + (24 - h) / 2 + h};
    win::SetBkMode(canvas->Handle(), win::TRANSPARENT);
    win::SetTextColor(canvas->Handle(), static_cast<win::COLORREF>(c.colour));
    // DT_NOPREFIX keeps ampersands as they are; without it "&&" would be drawn as one and a single
    // "&" would underline the next letter.
    win::DrawTextA(canvas->Handle(), shown.c_str(), -1, &narrowed,
                   c.align | win::DT_SINGLELINE | win::DT_VCENTER | win::DT_NOPREFIX);
    EXPECT_TRUE(SamePixels(*got, *want));
    EXPECT_TRUE(UntouchedOutside(*got, r, kPaper));
  }
}

TEST_F(CaptionTextTest, NothingInAnEmptyRectangle) {
  const int section = AddSection("FORMTITLE", {Rgb(250, 250, 250)});
  // One rectangle has no width, one has its right edge left of its left edge, and one has no
  // height.
  for (const cl::TRect r : {cl::TRect{50, 2, 50, 24}, cl::TRect{60, 2, 40, 24}, cl::TRect{4, 10, 100, 10}}) {
    auto bmp = Paper(120, 26);
    DrawCaptionText(bmp->Canvas(), "Feeds", r, cl::taLeftJustify, section, true, true, nullptr);
    EXPECT_TRUE(SamePixels(*bmp, *Paper(120, 26)));
  }
}

}  // namespace

}  // namespace skin::test
