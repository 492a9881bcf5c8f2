#include "tests/platform/menus/MenuTest.h"

namespace win::test {
namespace {

TEST_F(MenuTest, SetMenuGivesTheWindowABarRowAndItsItemsAPlace) {
  RECT before;
  GetClientRect(owner, &before);
  const HMENU bar = CreateMenu();
  const HMENU file = CreatePopupMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), u"&File");
  AppendMenuW(bar, MF_STRING, 2, u"&Help");
  ASSERT_TRUE(SetMenu(owner, bar));
  EXPECT_EQ(GetMenu(owner), bar);
  RECT after;
  GetClientRect(owner, &after);
  EXPECT_EQ(after.bottom, before.bottom - GetSystemMetrics(SM_CYMENU)) << "the bar takes one row off the client area";

  RECT window, client, first, second;
  GetWindowRect(owner, &window);
  GetClientRect(owner, &client);
  POINT clientTop{0, 0};
  ClientToScreen(owner, &clientTop);
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &first));
  ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &second));
  EXPECT_EQ(first.left, window.left + GetSystemMetrics(SM_CXFRAME));
  EXPECT_EQ(first.bottom, clientTop.y) << "the bar sits right above the client area";
  EXPECT_EQ(first.bottom - first.top, GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(second.left, first.right);
  EXPECT_GT(first.right, first.left);
  EXPECT_FALSE(GetMenuItemRect(owner, bar, 2, &first));
  EXPECT_FALSE(GetMenuItemRect(owner, file, 0, &first)) << "neither the bar nor shown";
  EXPECT_TRUE(DrawMenuBar(owner));

  const HWND child = MakeChild(owner, {0, 0, 20, 20});
  EXPECT_FALSE(SetMenu(child, bar)) << "children have no menu bar";
  const HMENU dead = CreateMenu();
  DestroyMenu(dead);
  EXPECT_FALSE(SetMenu(owner, dead));
  EXPECT_EQ(GetMenu(owner), bar);
  EXPECT_TRUE(SetMenu(owner, nullptr));
  GetClientRect(owner, &after);
  EXPECT_EQ(after.bottom, before.bottom);
  EXPECT_TRUE(IsMenu(bar)) << "taking the bar away does not destroy it";
  DestroyMenu(bar);
}

}  // namespace
}  // namespace win::test
