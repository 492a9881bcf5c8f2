/*
 * Checks the skin text painter by comparing whole bitmaps. For outlines and colours the expected
 * picture is built by drawing the same text with plain GDI calls, one copy per outline side, on an
 * equal paper; for captions it is a stored image. Most of the tests use a hand-made skin whose
 * sections are added per case, and the last one goes through a real manager with a packed skin.
 * Both sides of a comparison need the same paper size, font, box and flags, or they differ for
 * reasons that have nothing to do with the painter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/CanvasText.h"
#include "skin/paint/SkinText.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/paint/SkinTextFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace painttest;

// The paper colour has to be the one the painter under test drew on, because SamePixels compares
// the background too.
std::unique_ptr<cl::TBitmap> DrawnByHand(const char* text, const std::vector<Copy>& copies, cl::TColor paper = kPaper) {
  auto bmp = Paper(120, 26, paper);
  DrawCopiesByHand(*bmp, text, copies);
  return bmp;
}

TEST_F(SkinTextTest, OutlineCopiesGoUnderTheTextLeftTopRightBottom) {
  const cl::TColor text = Rgb(250, 250, 250), left = Rgb(200, 0, 0), top = Rgb(0, 200, 0), right = Rgb(0, 0, 200),
                   bottom = Rgb(20, 20, 20), hot = Rgb(255, 255, 0);
  // Colours are listed as text, left, top, right, bottom, and -1 means no copy on that side. In
  // the hot case only the fourth slot is set, so its one outline copy goes to the right, at {1,
  // 0}. The wanted copies are in drawing order with the text last, as later copies cover earlier
  // ones.
  const struct {
    const char* name;
    std::initializer_list<cl::TColor> normal, hotColours;
    bool hot;
    std::vector<Copy> want;
  } cases[] = {
      {"left and bottom only", {text, left, -1, -1, bottom}, {}, false, {{-1, 0, left}, {0, 1, bottom}, {0, 0, text}}},
      {"all four",
       {text, left, top, right, bottom},
       {},
       false,
       {{-1, 0, left}, {0, -1, top}, {1, 0, right}, {0, 1, bottom}, {0, 0, text}}},
      {"no outline", {text}, {}, false, {{0, 0, text}}},
      {"hot takes the hot colours",
       {text, left, top, right, bottom},
       {hot, -1, -1, bottom, -1},
       true,
       {{1, 0, bottom}, {0, 0, hot}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int section = AddSection(c.name, c.normal, c.hotColours);
    auto bmp = Paper(120, 26);
    DrawSkinText(bmp->Canvas(), "Outlined", true, kBox, kFlags, section, c.hot);
    EXPECT_TRUE(SamePixels(*bmp, *DrawnByHand("Outlined", c.want)));
    EXPECT_EQ(bmp->Canvas()->Brush()->Style(), cl::bsClear);
  }
}

TEST_F(SkinTextTest, DisabledTextMixesFortyPercentTextIntoTheSectionColour) {
  // Black text over a white section: nearest(0 * 0.4 + 255 * 0.6) = 153, whatever the state.
  const int section = AddSection("DISABLED", {0, Rgb(255, 0, 0), -1, -1, -1}, {Rgb(0, 0, 255)}, 0xFFFFFF);
  for (const bool hot : {false, true}) {
    SCOPED_TRACE(hot);
    auto bmp = Paper(120, 26, 0xFFFFFF);
    DrawSkinText(bmp->Canvas(), "Disabled", false, kBox, kFlags, section, hot);
    EXPECT_TRUE(SamePixels(*bmp, *DrawnByHand("Disabled", {{0, 0, Rgb(153, 153, 153)}}, 0xFFFFFF)));
  }
  // The text colour comes first. Red is 0 * 0.4 + 255 * 0.6 = 153, green stays 100, and blue is
  // 255 * 0.4 + 0 = 102; swapped arguments would exchange red and blue.
  EXPECT_EQ(DisabledTextColor(Rgb(0, 100, 255), Rgb(255, 100, 0)), Rgb(153, 100, 102));
}

TEST_F(SkinTextTest, DrawsNothingWithoutManagerOrSection) {
  // This section would draw visible text and a shadow, so a blank paper is down to the case and
  // not to the colours.
  const int section = AddSection("SHADOW", {0, -1, -1, Rgb(40, 40, 40), Rgb(40, 40, 40)});
  const struct {
    const char* name;
    int index;
    bool defaultManager;
    TsSkinManager* manager;
  } cases[] = {
      {"index -1", -1, true, nullptr},
      {"index past the sections", section + 1, true, nullptr},
      {"no default manager", section, false, nullptr},
      {"no default manager, the skin's manager given", section, false, Manager()},
      {"a manager without a skin", section, true, OtherManager()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Relinks for each case, since the previous one may have removed the default manager.
    LinkManager(c.defaultManager);
    auto bmp = Paper(120, 26);
    DrawSkinText(bmp->Canvas(), "Nothing", true, kBox, kFlags, c.index, false, c.manager);
    EXPECT_TRUE(SamePixels(*bmp, *Paper(120, 26)));
  }
}

TEST_F(SkinTextTest, CaptionGoldens) {
  // Only the right and bottom slots are set, which makes a shadow instead of a full outline.
  const int shadow = AddSection("SHADOW", {Rgb(255, 255, 255), -1, -1, Rgb(30, 30, 50), Rgb(30, 30, 50)});
  const cl::TColor glowing = Rgb(255, 230, 120), hotGlowing = Rgb(255, 255, 0);
  const int glow = AddSection("GLOW", {Rgb(0, 0, 80), glowing, glowing, glowing, glowing},
                              {Rgb(140, 0, 0), hotGlowing, hotGlowing, hotGlowing, hotGlowing});
  const int plain = AddSection("PLAIN", {Rgb(0, 0, 0)}, {}, Rgb(230, 230, 230));
  const struct {
    const char* name;
    int section;
    bool enabled, hot;
    int maxWidth;  // 0: the caption as it is
  } cases[] = {
      {"shadow", shadow, true, false, 0},   {"glow", glow, true, false, 0},        {"glow-hot", glow, true, true, 0},
      {"disabled", plain, false, false, 0}, {"ellipsis", shadow, true, false, 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The disabled case gets paper in its section's own colour, the one its text is mixed with.
    auto bmp = Paper(120, 26, c.section == plain ? Rgb(230, 230, 230) : kPaper);
    cl::TCanvas* canvas = bmp->Canvas();
    // Set before the fitting below, because the width of the caption depends on the canvas font.
    canvas->Font()->SetStyle(cl::fsBold);
    const cl::String caption = c.maxWidth ? FitTextWithEllipsis(canvas, "Skinned caption", c.maxWidth) : "Skinned";
    DrawSkinText(canvas, caption.c_str(), c.enabled, kBox, kFlags, c.section, c.hot);
    // The case name is part of the image's file name, so renaming a case means renaming its image.
    EXPECT_TRUE(vesp::test::MatchesGolden(bmp->Handle(), std::string("skin/paint/skin-text-") + c.name + ".png"));
  }
}

class SkinTextOfTheDefaultManager : public cl::test::ControlTest {};

// Without a manager of its own the text takes the default manager's loaded skin, and nothing once
// that manager is gone.
TEST_F(SkinTextOfTheDefaultManager, ColoursComeFromItsSkin) {
  auto owner = MakeShownForm();
  auto* manager = cl::NewComponent<TsSkinManager>(owner.get());
  AddPackedSkin(manager->InternalSkins(), "Pulsar", PulsarSkinData());
  manager->SetSkinName("Pulsar");
  const int button = manager->Skin().FindSectionIndex("BUTTON");
  // Stops here on a negative index, which the cast below would turn into a huge one.
  ASSERT_GE(button, 0);
  const TsGeneralData& section = manager->Skin().gd[static_cast<std::size_t>(button)];
  // If the two colours were equal, the comparison below could not show that the hot one was taken.
  ASSERT_NE(section.HotFontColor[0], section.FontColor[0]);

  auto bmp = Paper(120, 26);
  DrawSkinText(bmp->Canvas(), "Pulsar", true, kBox, kFlags, button, true);
  EXPECT_TRUE(SamePixels(*bmp, *DrawnByHand("Pulsar", {{0, 0, section.HotFontColor[0]}})));

  // The section reference points into this manager's skin, so it is not used from here on.
  owner->RemoveComponent(manager);
  auto after = Paper(120, 26);
  DrawSkinText(after->Canvas(), "Pulsar", true, kBox, kFlags, button, true);
  EXPECT_TRUE(SamePixels(*after, *Paper(120, 26)));
}

}  // namespace

}  // namespace skin::test
