/*
 * Draws a control's caption twice and compares the pixels, to check which colour, font and outline
 * copies are used. DrawControlText paints on a bitmap from Canvas(), while DrawnByHand() repeats
 * the expected copies, offset by offset, with the plain text call. SetUp must first add the
 * sections to the skin and give the form its font and colour, because the controls made in the
 * tests name those sections and the expected pictures rely on that font. The last test needs no
 * second picture: it looks at the pixels outside the rectangle and at the clip of the device
 * context.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/ControlText.h"
#include "skin/paint/SkinText.h"
#include "tests/skin/paint/CommonDataFixture.h"
#include "tests/skin/paint/SkinTextFixture.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace statetest;
using painttest::Copy;
using painttest::DrawCopiesByHand;
using painttest::kBox;
using painttest::kFlags;
using painttest::Paper;
using painttest::Rgb;
using painttest::SamePixels;

// Colours are written 0x00BBGGRR, so kLeft is red 200 and kHot is yellow. They all differ, so text
// drawn in the colour of a wrong source fails the comparison.
constexpr cl::TColor kOwnerColour = 0x00207020;
constexpr cl::TColor kText = 0x00FAFAFA, kLeft = 0x000000C8, kBottom = 0x00141414, kHot = 0x0000FFFF;
constexpr cl::TColor kGiverText = 0x00005A00;

void UseTestFont(cl::TFont* font, bool underline = false) {
  font->SetName("Tahoma");
  // A negative height asks GDI for a character height, here 13 pixels, rather than a cell height.
  // The colour is left alone, so SetUp sets it separately.
  font->SetHeight(-13);
  font->SetStyle(underline ? cl::TFontStyles{cl::fsUnderline} : 0u);
}

// The copies drawn with the plain text call in the owner's font, in order.
std::unique_ptr<cl::TBitmap> DrawnByHand(const char* text, const std::vector<Copy>& copies, bool underline = false) {
  auto bmp = Paper(120, 26);
  UseTestFont(bmp->Canvas()->Font(), underline);
  DrawCopiesByHand(*bmp, text, copies);
  return bmp;
}

// A canvas whose own font differs from the owner's, so that taking the owner's font shows.
std::unique_ptr<cl::TBitmap> Canvas() {
  auto bmp = Paper(120, 26);
  bmp->Canvas()->Font()->SetHeight(-20);
  bmp->Canvas()->Font()->SetStyle(cl::fsBold);
  // A clear brush leaves the background of the letters unpainted, so a later copy does not wipe
  // out the outline copies beneath it.
  bmp->Canvas()->Brush()->SetStyle(cl::bsClear);
  return bmp;
}

class ControlTextTest : public SkinStateTest {
 protected:
  void SetUp() override {
    SkinStateTest::SetUp();
    // Entry 0 is the text, entry 1 the copy at (-1, 0) and entry 4 the copy at (0, 1). An entry of
    // -1 draws no copy, so the hot list leads to a single copy in kHot.
    AddSection("OUTLINED", {kText, kLeft, -1, -1, kBottom}, {kHot, -1, -1, -1, -1});
    AddSection("WEBBUTTON", {Rgb(0, 0, 200)}, {Rgb(200, 0, 0)});
    Skin().gd[static_cast<std::size_t>(Index("FONTGIVER"))].FontColor[0] = kGiverText;
    form = MakeShownForm(100, 100, 300, 200);
    UseTestFont(form->Font());
    form->Font()->SetColor(kOwnerColour);
  }
  static void AddSection(const char* name, std::initializer_list<cl::TColor> normal,
                         std::initializer_list<cl::TColor> hot) {
    TsGeneralData gd;
    gd.ClassName = name;
    // Entries past the end of a list keep the defaults of TsGeneralData. A list must not be longer
    // than its array, since std::copy does not check the room.
    std::copy(normal.begin(), normal.end(), gd.FontColor);
    std::copy(hot.begin(), hot.end(), gd.HotFontColor);
    Skin().gd.push_back(gd);
  }

  // Made anew for each test and owned by the fixture, so it stays alive through the whole test
  // body.
  cl::TOwned<cl::TForm> form;
};

TEST_F(ControlTextTest, ColoursBySectionStateAndParent) {
  struct Case {
    const char* name;
    // Called when the case runs, not when the table is built, so a control comes into being only
    // for its own case.
    std::function<TsCommonData&()> owner;
    bool enabled, hot;
    std::vector<Copy> want;
  };
  // A control on the form, its font the form's.
  auto onForm = [this](const char* section, std::function<void(TsCommonData&)> adjust = nullptr) {
    // The section and the adjustment are copied into the inner function, because the parameters of
    // the outer one are gone by the time the loop calls it.
    return [=, this]() -> TsCommonData& {
      auto* shape = Add<TSkinnedShape>(form.get(), section);
      if (adjust) adjust(*shape->SkinData);
      return *shape->SkinData;
    };
  };
  // A control in a see-through section on a panel whose section gives its own font.
  auto onGiver = [this](const char* section, bool parentFont, int kind, bool windowed) {
    return [=, this]() -> TsCommonData& {
      auto* giver = Add<TSkinnedPanel>(form.get(), "FONTGIVER", {0, 0, 200, 100});
      TsCommonData* data = windowed ? Add<TSkinnedPanel>(giver, section)->SkinData.get()
                                    : Add<TSkinnedShape>(giver, section)->SkinData.get();
      // With a TRANSPARENT section, the parent's font and kind 0 or 32 lead to kGiverText, while
      // kind 51 or a font of its own leads to the section's Grey(3).
      data->OwnerControl->SetParentFont(parentFont);
      data->ControlKind = kind;
      return *data;
    };
  };
  // Copies stand in drawing order: the text comes last and covers the outlines where they overlap.
  // A custom font drops the outlines as well as the section's text colour.
  const Case cases[] = {
      {"outlines, then the text", onForm("OUTLINED"), true, false, {{-1, 0, kLeft}, {0, 1, kBottom}, {0, 0, kText}}},
      {"hot colours", onForm("OUTLINED"), true, true, {{0, 0, kHot}}},
      {"custom font keeps the owner's colour",
       onForm("OUTLINED", [](TsCommonData& d) { d.SetCustomFont(true); }),
       true,
       false,
       {{0, 0, kOwnerColour}}},
      // nearest(250 * 0.4 + 77 * 0.6) = 146 against the manager's global colour.
      {"disabled mixes with the global colour", onForm("OUTLINED"), false, false, {{0, 0, Grey(146)}}},
      {"not skinned", onForm("NOSUCH"), true, false, {{0, 0, kOwnerColour}}},
      {"not skinned, disabled", onForm("NOSUCH"), false, false, {{0, 0, kOwnerColour}}},
      {"graphic control through to the parent's font",
       onGiver("TRANSPARENT", true, 0, false),
       true,
       false,
       {{0, 0, kGiverText}}},
      {"check box through to the parent's font",
       onGiver("TRANSPARENT", true, 32, true),
       true,
       false,
       {{0, 0, kGiverText}}},
      {"a panel keeps its own", onGiver("TRANSPARENT", true, 51, true), true, false, {{0, 0, Grey(3)}}},
      {"without the parent's font its own", onGiver("TRANSPARENT", false, 0, false), true, false, {{0, 0, Grey(3)}}},
      {"an opaque section its own", onGiver("PANEL", true, 0, false), true, false, {{0, 0, Grey(3)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TsCommonData& data = c.owner();
    auto bmp = Canvas();
    DrawControlText(bmp->Canvas(), "Caption", c.enabled, kBox, kFlags, data, c.hot);
    EXPECT_TRUE(SamePixels(*bmp, *DrawnByHand("Caption", c.want)));
  }
}

TEST_F(ControlTextTest, HotWebButtonIsUnderlined) {
  const struct {
    const char* name;
    // The underline needs both the WEBBUTTON section and the hot state. OUTLINED is hot in the
    // last case and still expects plain letters.
    const char* section;
    bool hot, underlined;
    cl::TColor colour;
  } cases[] = {
      {"webbutton", "WEBBUTTON", false, false, Rgb(0, 0, 200)},
      {"webbutton-hot", "WEBBUTTON", true, true, Rgb(200, 0, 0)},
      {"outlined-hot", "OUTLINED", true, false, kHot},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* shape = Add<TSkinnedShape>(form.get(), c.section);
    auto bmp = Canvas();
    DrawControlText(bmp->Canvas(), "Web link", true, kBox, kFlags, *shape->SkinData, c.hot);
    EXPECT_TRUE(SamePixels(*bmp, *DrawnByHand("Web link", {{0, 0, c.colour}}, c.underlined)));
    // The stored pictures are named after the case, so renaming a WEBBUTTON case means renaming
    // its picture too.
    if (std::string(c.section) == "WEBBUTTON") {
      EXPECT_TRUE(vesp::test::MatchesGolden(bmp->Handle(), std::string("skin/paint/control-text-") + c.name + ".png"));
    }
  }
}

TEST_F(ControlTextTest, ClippedToTheRectangleAndTheDcGivenBack) {
  auto* shape = Add<TSkinnedShape>(form.get(), "OUTLINED");
  auto bmp = Canvas();
  const win::HDC dc = bmp->Canvas()->Handle();
  const cl::TRect narrow{30, 2, 50, 24};
  DrawControlText(bmp->Canvas(), "A caption wider than its box", true, narrow, win::DT_SINGLELINE | win::DT_VCENTER,
                  *shape->SkinData, false);
  // Guards against a call that draws nothing, which would pass the check of the outside pixels.
  bool inside = false;
  for (int y = 0; y < 26; ++y) {
    for (int x = 0; x < 120; ++x) {
      const bool in = x >= narrow.left && x < narrow.right && y >= narrow.top && y < narrow.bottom;
      if (in)
        inside = inside || painttest::PixelAt(*bmp, x, y) != painttest::kPaper;
      else
        ASSERT_EQ(painttest::PixelAt(*bmp, x, y), painttest::kPaper) << x << "," << y;
    }
  }
  EXPECT_TRUE(inside);
  win::RECT clip{};
  win::GetClipBox(dc, &clip);
  // The clip box is the whole 120 x 26 bitmap again, so a clip to the narrow box did not outlast
  // the call.
  EXPECT_EQ(clip, (win::RECT{0, 0, 120, 26}));
}

}  // namespace

}  // namespace skin::test
