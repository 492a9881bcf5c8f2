// The screen's work area is what the desktop's panels leave of it.
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class ScreenWorkAreaTest : public ControlTest {};

TEST_F(ScreenWorkAreaTest, FollowsTheDesktopsPanels) {
  EXPECT_EQ(Screen->WorkAreaRect(), (TRect{0, 0, Screen->Width(), Screen->Height()})) << "no panel: all of it";
  screen->SetWorkArea({0, 24, 1000, 740});
  EXPECT_EQ(Screen->WorkAreaRect(), (TRect{0, 24, 1000, 740}));
  EXPECT_EQ(Screen->WorkAreaWidth(), 1000);
  EXPECT_EQ(Screen->WorkAreaHeight(), 716);
}

}  // namespace
}  // namespace cl::test
