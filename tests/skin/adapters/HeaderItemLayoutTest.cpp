/*
 * Checks two header calculations, where a caption goes and which state an item is drawn in, on
 * plain numbers without a window.
 */
#include <gtest/gtest.h>

#include "platform/commctrl/Header.h"
#include "skin/adapters/HeaderItemLayout.h"

namespace skin::test {
namespace {

// The image takes room on the left and the arrow on the right before a caption is centred. Last
// row: 4 + 20 to 104 - 14 leaves 24 to 90, 66 wide; a caption of 30 has 18 on each side and starts
// at 42.
TEST(HeaderItemLayoutTest, CaptionFollowsTheAlignmentBesideImageAndArrow) {
  const cl::TRect text{4, 1, 104, 19};  // 100 wide
  struct Case {
    const char* what;
    int format;
    int caption, arrow, image;
    cl::TRect expected;
  };
  const Case cases[] = {
      {"left", win::HDF_LEFT, 30, 0, 0, {4, 1, 34, 19}},
      {"left after the image", win::HDF_LEFT | win::HDF_IMAGE, 30, 13, 20, {24, 1, 54, 19}},
      {"right before the arrow", win::HDF_RIGHT, 30, 13, 0, {61, 1, 91, 19}},
      {"centred", win::HDF_CENTER, 30, 0, 0, {39, 1, 69, 19}},
      {"centred with arrow and image", win::HDF_CENTER, 30, 14, 20, {42, 1, 72, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HeaderCaptionRect(text, c.format, c.caption, c.arrow, c.image), c.expected);
  }
}

// The states are 0 plain, 1 hot and 2 pressed. While column 2 is held, column 0 stays plain even
// under the mouse.
TEST(HeaderItemLayoutTest, PressedWinsOverHotAndTheFillerIsNeverHot) {
  struct Case {
    const char* what;
    int index, pressed, hot;
    int expected;
  };
  const Case cases[] = {
      {"hot column", 1, NoHeaderColumn, 1, 1},
      {"other column", 0, NoHeaderColumn, 1, 0},
      {"pressed column", 2, 2, 0, 2},
      {"hot column while another is pressed", 0, 2, 0, 0},
      {"filler with no column under the cursor", HeaderFillerIndex, NoHeaderColumn, NoHeaderColumn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HeaderItemState(c.index, c.pressed, c.hot), c.expected);
  }
}

}  // namespace
}  // namespace skin::test
