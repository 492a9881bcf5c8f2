// Where the skinned push buttons put caption and glyph.
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/gdi/text/TextConstants.h"
#include "skin/adapters/ButtonCaption.h"

namespace skin::test {
namespace {

// In these flags BS_MULTILINE takes DT_WORDBREAK away; measuring adds DT_CALCRECT and DT_NOPREFIX.
TEST(ButtonCaption, SingleLineStylesWrapAndMultiLineOnesDoNot) {
  EXPECT_EQ(ButtonCaptionFlags(win::BS_PUSHBUTTON), win::DT_CENTER | win::DT_EXPANDTABS | win::DT_WORDBREAK);
  EXPECT_EQ(ButtonCaptionFlags(win::BS_DEFPUSHBUTTON | win::BS_MULTILINE), win::DT_CENTER | win::DT_EXPANDTABS);
  EXPECT_EQ(ButtonExtentFlags(win::BS_MULTILINE),
            win::DT_CENTER | win::DT_EXPANDTABS | win::DT_CALCRECT | win::DT_NOPREFIX);
}

TEST(ButtonCaption, CaptionIsCentredAndSinksWhilePushed) {
  // The top is (25 - 13) / 2 = 6. The rectangle is 34 wide, three more than the text; pushing
  // moves each edge by one.
  EXPECT_EQ(ButtonCaptionRect({75, 25}, {31, 13}, false), (cl::TRect{21, 6, 55, 19}));
  EXPECT_EQ(ButtonCaptionRect({75, 25}, {31, 13}, true), (cl::TRect{22, 7, 56, 20}));
  EXPECT_EQ(ButtonMaxCaptionWidth(75, false, 16), 0);
  // 75 - 2 = 73; a 16-pixel glyph takes 18 more, which leaves 55.
  EXPECT_EQ(ButtonMaxCaptionWidth(75, true, 0), 73);
  EXPECT_EQ(ButtonMaxCaptionWidth(75, true, 16), 55);
}

TEST(ButtonCaption, GlyphOfAClassLibraryButtonFollowsItsLayout) {
  // The loop sets the layout and both flags anew for each case. Without text the spacing is
  // dropped but the text width still counts: (80 - 16 - 30) / 2 = 17. In the pushed case 23
  // becomes 24.
  TBitBtnLook look{{80, 40}, {16, 10}, {30, 12}, cl::blGlyphLeft, 4, true, false};
  const struct {
    cl::TButtonLayout layout;
    bool hasText, pushed;
    cl::TPoint at;
  } cases[] = {
      {cl::blGlyphLeft, true, false, {15, 15}},   // (80 - 16 - 30 - 4) / 2
      {cl::blGlyphRight, true, false, {49, 15}},  // (80 - 16 + 4 + 30) / 2
      {cl::blGlyphTop, true, false, {33, 7}},     // (40 - 10 - 12 - 4) / 2
      {cl::blGlyphBottom, true, true, {34, 24}},  // 40 - 7 - 10, then pushed
      {cl::blGlyphLeft, false, false, {17, 15}},  // no text: no spacing
  };
  for (const auto& c : cases) {
    look.Layout = c.layout;
    look.HasText = c.hasText;
    look.Pushed = c.pushed;
    EXPECT_EQ(BitBtnGlyphPos(look), c.at) << "layout " << c.layout;
  }
}

}  // namespace
}  // namespace skin::test
