/*
 * Checks that switching a window's scroll bars into and out of flat mode keeps their range, page
 * and position, and that a bar held by the mouse refuses to leave the mode. SetUp gives the
 * vertical bar known values before each test, and Read fetches them back through the ordinary
 * scroll bar call.
 */
#include "platform/commctrl/FlatScrollBars.h"
#include "platform/system/Ole.h"
#include "tests/platform/controls/ControlTest.h"

namespace win::test {
namespace {

class FlatScrollBars : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 40;
    SetScrollInfo(parent, SB_VERT, &info, TRUE);
    Pump();
  }
  SCROLLINFO Read() {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    EXPECT_TRUE(GetScrollInfo(parent, SB_VERT, &info));
    return info;
  }
};

TEST_F(FlatScrollBars, SwitchingTheModeEitherWayKeepsTheBarsState) {
  EXPECT_EQ(UninitializeFlatSB(parent), S_FALSE) << "nothing to switch off yet";
  EXPECT_TRUE(InitializeFlatSB(parent));
  EXPECT_TRUE(InitializeFlatSB(parent)) << "twice is harmless";
  SCROLLINFO info = Read();
  EXPECT_EQ(info.nMax, 99);
  EXPECT_EQ(info.nPage, 10u);
  EXPECT_EQ(info.nPos, 40);
  SetScrollPos(parent, SB_VERT, 60, TRUE);
  EXPECT_EQ(UninitializeFlatSB(parent), S_OK);
  EXPECT_EQ(Read().nPos, 60) << "what was set in flat mode stays";
  EXPECT_EQ(UninitializeFlatSB(parent), S_FALSE);
  EXPECT_TRUE(GetWindowLongW(parent, GWL_STYLE) & WS_VSCROLL);

  // A destroyed window cannot enter the mode, and leaving it reports S_FALSE, the same answer as
  // for a window that was not in it.
  const HWND gone = MakeTop(WS_POPUP);
  DestroyWindow(gone);
  EXPECT_FALSE(InitializeFlatSB(gone));
  EXPECT_EQ(UninitializeFlatSB(gone), S_FALSE);
}

TEST_F(FlatScrollBars, APressedBarKeepsTheModeUntilItsRelease) {
  InitializeFlatSB(parent);
  constexpr POINT kDownArrow{392, 296};  // parent client coordinates: the bar lies right of the client area
  Press(kDownArrow);
  // The refusal leaves the mode on, which is why the same call succeeds after the release.
  EXPECT_EQ(UninitializeFlatSB(parent), E_FAIL);
  Release(kDownArrow);
  EXPECT_EQ(UninitializeFlatSB(parent), S_OK);
}

}  // namespace
}  // namespace win::test
