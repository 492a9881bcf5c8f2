// The classic frame controls: every part in its states, at the sizes the platform uses them.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/Golden.h"

namespace win {
namespace {

using test::TestCanvas;

// Rows: caption buttons (16 x 14 and the tool window's 10 x 10), scroll arrows, push buttons, check
// boxes and radio buttons; columns: normal, pushed, inactive (and the checked states).
TEST(FrameControls, EveryPartInItsStates) {
  // Twelve boxes per row start at 4 and step by 20, so the last 16-wide one spans 224 to 240 and
  // fits the 260 pixels. A fourth state for each part would run off the right edge.
  TestCanvas canvas(260, 150, 24, true, GetSysColor(COLOR_3DFACE));
  HDC dc = canvas.Dc();
  const UINT states[] = {0, DFCS_PUSHED, DFCS_INACTIVE};
  int x = 4;
  for (UINT part : {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE})
    for (UINT state : states) {
      // Both sizes advance with the same x, so one column shows the same part and state twice.
      RECT big{x, 4, x + 16, 18}, small{x, 24, x + 10, 34};
      EXPECT_TRUE(DrawFrameControl(dc, &big, DFC_CAPTION, part | state));
      EXPECT_TRUE(DrawFrameControl(dc, &small, DFC_CAPTION, part | state));
      x += 20;
    }
  x = 4;
  for (UINT part : {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT})
    for (UINT state : states) {
      RECT r{x, 44, x + 16, 60};
      EXPECT_TRUE(DrawFrameControl(dc, &r, DFC_SCROLL, part | state));
      x += 20;
    }
  x = 4;
  for (UINT state : {0u, static_cast<UINT>(DFCS_PUSHED)}) {
    RECT r{x, 68, x + 40, 88};
    EXPECT_TRUE(DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | state));
    x += 48;
  }
  x = 4;
  for (UINT state : {0u, static_cast<UINT>(DFCS_CHECKED), static_cast<UINT>(DFCS_CHECKED | DFCS_BUTTON3STATE),
                     static_cast<UINT>(DFCS_CHECKED | DFCS_INACTIVE), static_cast<UINT>(DFCS_PUSHED)}) {
    RECT check{x, 96, x + 13, 109}, radio{x, 116, x + 13, 129};
    EXPECT_TRUE(DrawFrameControl(dc, &check, DFC_BUTTON, DFCS_BUTTONCHECK | state));
    // DFCS_BUTTON3STATE is itself a button kind, so combining it with DFCS_BUTTONRADIO would name
    // two kinds at once. With the bit cleared, the third radio button repeats the second, a plain
    // checked one.
    EXPECT_TRUE(DrawFrameControl(dc, &radio, DFC_BUTTON, DFCS_BUTTONRADIO | (state & ~DFCS_BUTTON3STATE)));
    x += 20;
  }
  // One picture holds all the rows, so moving or resizing a rectangle above needs a new golden
  // image.
  EXPECT_TRUE(vesp::test::MatchesGolden(canvas.Bitmap(), "platform/gdi/frame-controls.png"));
}

TEST(FrameControls, UnknownPartsFailAndAdjustRectLeavesTheFace) {
  TestCanvas canvas(20, 20);
  RECT r{0, 0, 16, 14};
  EXPECT_FALSE(DrawFrameControl(canvas.Dc(), &r, DFC_MENU, 0));
  EXPECT_FALSE(DrawFrameControl(canvas.Dc(), &r, DFC_CAPTION, DFCS_CAPTIONHELP));
  EXPECT_FALSE(DrawFrameControl(nullptr, &r, DFC_CAPTION, DFCS_CAPTIONCLOSE));
  EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255)) << "nothing is painted for what fails";
  // The frame takes two pixels from each side: 0,0,16,14 becomes 2,2,14,12. The numbers also
  // depend on the failed calls above having left r as it was.
  EXPECT_TRUE(DrawFrameControl(canvas.Dc(), &r, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_ADJUSTRECT));
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 14);
  EXPECT_EQ(r.bottom, 12);
}

}  // namespace
}  // namespace win
