// The check glyph of the skinned check boxes and radio buttons, read from the program's own skin.
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "skin/adapters/CheckGlyphs.h"
#include "tests/skin/adapters/PulsarSkinFixture.h"

namespace skin::test {
namespace {

using win::DWORD;

// An index the skin does not hold comes out as "none", so a failed lookup reads as a plain
// mismatch against the expected name instead of indexing `ma` out of range.
std::string MaskName(const TsLoadedSkin& skin, int index) {
  return skin.IsValidImgIndex(index) ? skin.ma[static_cast<std::size_t>(index)].PropertyName : "none";
}

TEST(CheckGlyphs, KindAndCheckStateChooseTheMask) {
  const struct {
    DWORD style;
    win::UINT buttonState;
    const char* mask;
  } cases[] = {
      {win::BS_AUTOCHECKBOX, 0, "BOXUNCHECKED"},
      {win::BS_AUTOCHECKBOX, win::BST_CHECKED, "BOXCHECKED"},
      {win::BS_AUTO3STATE, win::BST_INDETERMINATE, "BOXGRAYED"},
      {win::BS_3STATE, win::BST_INDETERMINATE | win::BST_CHECKED, "BOXGRAYED"},
      {win::BS_RADIOBUTTON, 0, "RADIOUNCHECKED"},
      {win::BS_AUTORADIOBUTTON, win::BST_CHECKED | win::BST_FOCUS, "RADIOCHECKED"},
      {win::BS_AUTORADIOBUTTON, win::BST_INDETERMINATE, "BOXGRAYED"},  // no grey radio glyph is asked for
      {win::BS_PUSHBUTTON, win::BST_CHECKED, "BOXCHECKED"},            // every other type is a box
      {win::BS_OWNERDRAW | win::BS_LEFTTEXT, 0, "BOXUNCHECKED"},
  };
  const TsLoadedSkin& skin = PulsarSkin();
  // The mask is looked up by the name found in the skin, since its index depends on the order of
  // the skin's masks.
  for (const auto& c : cases)
    EXPECT_EQ(MaskName(skin, GlyphMaskIndex(skin, c.style, CheckStateOf(c.buttonState))), c.mask)
        << "style " << c.style << ", state " << c.buttonState;
}

// A press outranks both focus and mouse: pushed and focused under the mouse still gives row 2.
// Focus alone or the mouse alone gives row 1, and nothing gives row 0.
TEST(CheckGlyphs, StateRowFollowsPressFocusAndMouse) {
  EXPECT_EQ(GlyphStateOf(0, false), 0);
  EXPECT_EQ(GlyphStateOf(win::BST_CHECKED, true), 1);
  EXPECT_EQ(GlyphStateOf(win::BST_FOCUS, false), 1);
  EXPECT_EQ(GlyphStateOf(win::BST_PUSHED | win::BST_FOCUS, true), 2);
}

TEST(CheckGlyphs, GlyphStandsCentredOnTheSideOppositeTheText) {
  const TsLoadedSkin& skin = PulsarSkin();
  const int mask = GlyphMaskIndex(skin, win::BS_AUTOCHECKBOX, CheckChecked);
  ASSERT_TRUE(skin.IsValidImgIndex(mask));
  const win::SIZE glyph = skin.GetMaskImageSize(mask);
  ASSERT_EQ(glyph.cx, 13) << "the skin's glyphs are 13 x 13";
  // Centred in a height of 21 the 13-pixel glyph starts at (21 - 13) / 2 = 4 and ends at 17. With
  // the text on the left it moves to the far edge, 100 - 13 = 87. A mask index of -1 gives an
  // empty rectangle.
  EXPECT_EQ(GlyphRectByMask(skin, mask, {100, 21}, win::BS_AUTOCHECKBOX), (cl::TRect{0, 4, 13, 17}));
  EXPECT_EQ(GlyphRectByMask(skin, mask, {100, 21}, win::BS_AUTOCHECKBOX | win::BS_LEFTTEXT),
            (cl::TRect{87, 4, 100, 17}));
  EXPECT_EQ(GlyphRectByMask(skin, -1, {100, 21}, win::BS_AUTOCHECKBOX), (cl::TRect{}));
  EXPECT_EQ(CheckGlyphWidth(skin, {100, 21}, win::BS_RADIOBUTTON), 13);
}

TEST(CheckGlyphs, ASkinWithoutGlyphsLeavesASixteenPixelColumn) {
  // A default-constructed skin has no masks, so the lookup answers -1. The width must then fall
  // back to 16 rather than 0, or the text would start where the glyph belongs.
  TsLoadedSkin bare;
  EXPECT_EQ(GlyphMaskIndex(bare, win::BS_AUTOCHECKBOX, CheckChecked), -1);
  EXPECT_EQ(CheckGlyphWidth(bare, {100, 21}, win::BS_AUTOCHECKBOX), 16);
}

}  // namespace
}  // namespace skin::test
