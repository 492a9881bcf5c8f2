/*
 * Checks that a window stores its big and small icons separately, that WM_SETICON answers the icon
 * it replaces, and that WM_GETICON falls back to the big icon while no small one is set.
 */
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

class WindowIcon : public WindowTest {};

TEST_F(WindowIcon, SetIconKeepsBigAndSmallAndAnswersThePreviousOne) {
  const HWND hwnd = MakeTop();
  const LPARAM big = 0xB16, small = 0x5A1;  // icon handles as the message carries them
  auto get = [&](WPARAM kind) { return SendMessageW(hwnd, WM_GETICON, kind, 0); };
  EXPECT_EQ(get(ICON_BIG), 0);
  EXPECT_EQ(SendMessageW(hwnd, WM_SETICON, ICON_BIG, big), 0);
  EXPECT_EQ(get(ICON_SMALL), big) << "without a small icon the big one stands in";
  EXPECT_EQ(SendMessageW(hwnd, WM_SETICON, ICON_SMALL, small), 0);
  EXPECT_EQ(get(ICON_BIG), big);
  EXPECT_EQ(get(ICON_SMALL), small);
  // The fallback runs one way: with the small icon still set, clearing the big one makes ICON_BIG
  // answer 0.
  EXPECT_EQ(SendMessageW(hwnd, WM_SETICON, ICON_BIG, 0), big);
  EXPECT_EQ(get(ICON_BIG), 0);
}

}  // namespace
}  // namespace win::test
