/*
 * Checks that the counts of GDI and user objects rise when objects are made and return to the
 * start when they are deleted. Counts are compared with a baseline taken inside the test, because
 * other objects may already exist.
 */
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/menus/Menus.h"
#include "platform/region/RegionApi.h"
#include "platform/system/GuiResources.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

using GuiResources = WindowTest;

DWORD Gdi() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }
DWORD User() { return GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS); }

TEST_F(GuiResources, CountWhatIsMadeUntilItIsDeleted) {
  // Loaded before the baseline is taken, so it cannot disturb the differences; only its copy
  // counts below.
  const HICON shared = LoadIconA(nullptr, IDI_APPLICATION);
  const DWORD gdi = Gdi(), user = User();
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HRGN region = CreateRectRgn(0, 0, 5, 5);
  const HDC memory = CreateCompatibleDC(nullptr);
  // A stock object adds nothing: the three are the brush, the region and the memory DC.
  GetStockObject(WHITE_BRUSH);
  EXPECT_EQ(Gdi(), gdi + 3);
  const HWND window = MakeTop();
  const HMENU menu = CreatePopupMenu();
  const auto icon = static_cast<HICON>(CopyImage(shared, IMAGE_ICON, 0, 0, 0));
  EXPECT_EQ(User(), user + 3);
  // A window's DC is the window's, not an object of its own.
  const HDC windowDc = GetWindowDC(window);
  EXPECT_EQ(Gdi(), gdi + 3);
  ReleaseDC(window, windowDc);

  DeleteObject(brush);
  DeleteObject(region);
  DeleteDC(memory);
  EXPECT_EQ(Gdi(), gdi);
  DestroyWindow(window);
  DestroyMenu(menu);
  DestroyIcon(icon);
  EXPECT_EQ(User(), user);
  // A handle that is not this process and an unknown kind of object both answer 0.
  EXPECT_EQ(GetGuiResources(reinterpret_cast<HANDLE>(1234), GR_GDIOBJECTS), 0u);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), 7), 0u);
}

}  // namespace
}  // namespace win::test
