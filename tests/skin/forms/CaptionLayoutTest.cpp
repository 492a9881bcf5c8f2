/*
 * Checks the arithmetic of caption button placement without a window or a skin. One test compares
 * whole rows of rectangles, laid from the right edge leftwards with system buttons before title
 * buttons; the other checks only the top coordinate for different heights, frames and alignments.
 * The expected values are written as sums, so each gap and border can be seen in them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "skin/forms/CaptionLayout.h"

namespace skin::test {

namespace {

// The main window's caption: single border of 3, caption 19, large 34 x 24 buttons.
TCaptionFrame MainWindowFrame() {
  TCaptionFrame f;
  f.FormWidth = 287;
  f.SysBorderWidth = f.SysBorderHeight = 3;
  f.CaptionHeight = 19;
  f.ButtonHeight = 24;
  f.Space = 2;
  f.Right = 4;
  return f;
}

TEST(CaptionLayout, ButtonsGoRightToLeftWithTheSkinsGapsAndTitleButtonsAfterAWiderGap) {
  const TCaptionFrame main = MainWindowFrame();
  TCaptionFrame tool = main;
  tool.NormalFrame = false;
  const int top = (19 - 24 + 3) / 2;  // truncated towards zero: -1
  // This is 280. A normal frame also takes Space off it, so its first button ends at 278 and a
  // tool window's at 280.
  const int right = 287 - 3 - 4;      // without the gaps of a normal frame
  // In the second case the close button spans 244 to 278. The first title button ends at 244 - 2 -
  // 8 = 234 and starts at 204, and the next one, after the plain gap of 2, spans 162 to 202. The
  // tool window drops the gaps of 2 but keeps the 8 before its title buttons.
  const struct {
    const char* name;
    TCaptionFrame frame;
    std::vector<TCaptionSlot> system, title;
    std::vector<cl::TRect> want;
  } cases[] = {
      {"close and minimise",
       main,
       {{34, true}, {34, true}},
       {},
       {{right - 2 - 34, top, right - 2, top + 24}, {right - 2 - 34 - 2 - 34, top, right - 2 - 34 - 2, top + 24}}},
      {"title buttons of their own widths",
       main,
       {{34, true}},
       {{30, false}, {40, false}},
       {{right - 36, top, right - 2, top + 24},
        {right - 36 - 2 - 8 - 30, top, right - 36 - 2 - 8, top + 24},
        {right - 36 - 2 - 8 - 30 - 2 - 40, top, right - 36 - 2 - 8 - 30 - 2, top + 24}}},
      {"tool window: no gaps",
       tool,
       {{24, false}, {24, false}},
       {{30, false}},
       {{right - 24, top, right, top + 24},
        {right - 48, top, right - 24, top + 24},
        {right - 48 - 8 - 30, top, right - 48 - 8, top + 24}}},
      {"title buttons alone", main, {}, {{30, false}}, {{right - 2 - 8 - 30, top, right - 2 - 8, top + 24}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The result is one list, system buttons first and then title buttons, each group from right
    // to left.
    EXPECT_EQ(PlaceCaptionButtons(c.frame, c.system, c.title), c.want);
  }
}

TEST(CaptionLayout, VerticalPlacementBySizeFrameAndAlignment) {
  const auto frame = [](int buttonHeight, bool normal, int vAlign, bool maximized) {
    TCaptionFrame f;
    f.CaptionHeight = 19;
    f.SysBorderHeight = 4;
    f.ButtonHeight = buttonHeight;
    f.NormalFrame = normal;
    f.VAlign = vAlign;
    f.Maximized = maximized;
    return f;
  };
  // Centring is (caption - button + border) / 2, rounded down here: height 14 gives 9 / 2 = 4, and
  // short buttons in some cases get 2 more, making 6. A small image gets those 2 only on a normal
  // frame, while a centred large one gets them on a tool window too.
  const struct {
    const char* name;
    TCaptionFrame frame;
    bool aligned;
    int want;
  } cases[] = {
      {"small image, normal frame, short button", frame(14, true, 1, false), false, (19 - 14 + 4) / 2 + 2},
      {"small image on a tool window is only centred", frame(14, false, 0, false), false, (19 - 14 + 4) / 2},
      {"small image, tall button", frame(18, true, 0, false), false, (19 - 18 + 4) / 2},
      {"large image centred, short button", frame(14, false, 0, false), true, (19 - 14 + 4) / 2 + 2},
      {"large image, alignment -1", frame(20, true, -1, false), true, (19 - 20 + 4) / 2},
      {"large image at the top", frame(20, true, 1, false), true, 0},
      {"large image at the top, maximized", frame(20, true, 1, true), true, 4 - 1},
      {"unknown alignment keeps the top", frame(20, true, 5, false), true, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The slot's last value, 7, is the top it comes in with. Only the unknown alignment may return
    // it, so any other case giving 7 has failed to compute a top.
    EXPECT_EQ(CaptionButtonTop(c.frame, {20, c.aligned, 7}), c.want);
  }
}

}  // namespace

}  // namespace skin::test
