#include <gtest/gtest.h>

#include "classlib/Themes.h"
#include "platform/system/Modules.h"

namespace cl::test {
namespace {

win::HWND g_themedWindow = nullptr;
win::BOOL g_active = win::TRUE;

win::HRESULT FakeSetWindowTheme(win::HWND wnd, win::LPCWSTR, win::LPCWSTR) {
  g_themedWindow = wnd;
  return 0;
}
win::BOOL Themed() { return win::TRUE; }
win::BOOL Active() { return g_active; }

TEST(ThemeServices, FollowTheThemeLibrary) {
  // The platform paints the classic look and offers no theme library of its own.
  EXPECT_FALSE(ThemeServices().ThemesAvailable());
  EXPECT_FALSE(ThemeServices().ThemesEnabled());
  EXPECT_EQ(ThemeServices().SetWindowTheme(), nullptr);

  win::RegisterLibraryProc("uxtheme", "SetWindowTheme", &FakeSetWindowTheme);
  win::RegisterLibraryProc("uxtheme", "IsAppThemed", &Themed);
  win::RegisterLibraryProc("uxtheme", "IsThemeActive", &Active);
  // Built after the registrations, which the checks on the shared object above had to precede.
  TThemeServices services;
  EXPECT_TRUE(services.ThemesAvailable());
  EXPECT_TRUE(services.ThemesEnabled());
  ASSERT_NE(services.SetWindowTheme(), nullptr);
  // 42 is just a recognisable handle value; the fake stores it without using it as a window.
  services.SetWindowTheme()(reinterpret_cast<win::HWND>(42), u" ", u" ");
  EXPECT_EQ(g_themedWindow, reinterpret_cast<win::HWND>(42));

  g_active = win::FALSE;  // the user switched to the classic look
  // The library stays available while the enabled state drops, so the two answers are independent.
  services.UpdateThemes();
  EXPECT_TRUE(services.ThemesAvailable());
  EXPECT_FALSE(services.ThemesEnabled());
}

}  // namespace
}  // namespace cl::test
