// Where the skinned check boxes write their text.
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/gdi/text/TextConstants.h"
#include "skin/adapters/CheckCaption.h"

namespace skin::test {
namespace {

// Vertically (21 - 13) / 2 = 4, less one pixel when the text follows the glyph, hence 3.
// Multi-line text starts one pixel further left, at 19. A text 30 high is limited to the control's
// 21, so it spans -1 to 20.
TEST(CheckCaption, TextStandsAfterTheGlyphOrFromTheLeftEdge) {
  const struct {
    const char* name;
    win::DWORD style;
    win::SIZE extent;
    cl::TRect at;
  } cases[] = {
      // 100 x 21 with a 16-pixel glyph: the text starts at 100 - 82 + 2 = 20, one pixel up.
      {"single line", win::BS_AUTOCHECKBOX, {40, 13}, {20, 3, 60, 16}},
      {"multi-line", win::BS_AUTOCHECKBOX | win::BS_MULTILINE, {40, 13}, {19, 3, 59, 16}},
      {"text on the left", win::BS_AUTORADIOBUTTON | win::BS_LEFTTEXT, {40, 13}, {2, 4, 42, 17}},
      {"taller than the control", win::BS_AUTOCHECKBOX, {40, 30}, {20, -1, 60, 20}},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckCaptionRect({100, 21}, 16, c.extent, c.style), c.at) << c.name;
  // The glyph and two more pixels are taken off: 100 - 16 - 2.
  EXPECT_EQ(CheckTextRoom(100, 16), 82);
}

// Measuring with BS_MULTILINE leaves out DT_CENTER; without that style it uses the writing flags
// plus DT_CALCRECT.
TEST(CheckCaption, MultiLineTextsWrapCentredOthersStayOnOneLine) {
  EXPECT_EQ(CheckCaptionFlags(win::BS_MULTILINE), win::DT_WORDBREAK | win::DT_CENTER);
  EXPECT_EQ(CheckCaptionFlags(0), win::DT_SINGLELINE);
  EXPECT_EQ(CheckMeasureFlags(win::BS_MULTILINE), win::DT_CALCRECT | win::DT_WORDBREAK);
  EXPECT_EQ(CheckMeasureFlags(0), win::DT_CALCRECT | win::DT_SINGLELINE);
}

}  // namespace
}  // namespace skin::test
