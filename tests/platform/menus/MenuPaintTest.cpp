/*
 * Checks what a popup menu paints and how its items are laid out. Each test builds a menu, queues
 * steps in the fixture's script and calls TrackPopupMenu, which runs those steps from inside its
 * modal loop. The popup window exists only during that call, so the steps copy pictures and
 * rectangles into locals and the expectations read them once the loop has ended.
 */
#include <memory>

#include "platform/display/Surface.h"
#include "platform/gdi/SysColors.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/platform/menus/MenuTest.h"
#include "tests/support/Golden.h"

namespace win::test {
namespace {

// What the popup window paints of itself, frame and items, through WM_PRINT.
std::unique_ptr<TestCanvas> Print(HWND popup) {
  // Sized from the window rectangle, not the client one, because PRF_NONCLIENT draws the frame too
  // and canvas pixel (0, 0) must be the frame's corner.
  RECT r;
  GetWindowRect(popup, &r);
  auto canvas = std::make_unique<TestCanvas>(r.right - r.left, r.bottom - r.top, 24, true, RGB(255, 0, 255));
  SendMessageW(popup, WM_PRINT, reinterpret_cast<WPARAM>(canvas->Dc()), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  return canvas;
}

TEST_F(MenuTest, PlainPopupGolden) {
  const HMENU menu = CreatePopupMenu();
  const HMENU recent = CreatePopupMenu();
  AppendMenuW(recent, MF_STRING, 21, u"First");
  AppendMenuW(menu, MF_STRING, 1, u"&Open\tCtrl+O");
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), u"&Recent");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | MF_CHECKED, 2, u"&Word wrap");
  AppendMenuW(menu, MF_STRING, 3, u"&Large\tF7");
  // The radio group runs from item 3 to item 3, so only that item gets the mark and the checked
  // item 2 is left alone.
  CheckMenuRadioItem(menu, 3, 3, 3, MF_BYCOMMAND);
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 4, u"&Print...");
  AppendMenuW(menu, MF_STRING, 5, u"P&roperties");
  SetMenuDefaultItem(menu, 5, FALSE);
  std::unique_ptr<TestCanvas> picture;
  Surface shown;
  // Two steps, because the mouse move has to go through the menu loop before the highlight can be
  // painted; the picture is taken at the next idle notice.
  script = {[&] {
              const POINT p = ItemCentre(menu, 0);
              screen->MoveMouse(p.x, p.y);
            },
            [&] {
              const HWND popup = PopupOf(menu);
              picture = Print(popup);
              // Copied by value, since the popup and its surface are gone when the checks run.
              if (const Surface* surface = screen->GetSurface(popup)) shown = *surface;
            }};
  TrackPopupMenu(menu, TPM_RETURNCMD, 300, 200, 0, owner, nullptr);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(vesp::test::MatchesGolden(picture->Bitmap(), "platform/menus/plain-popup.png"));
  // The screen shows the same: frame from WM_NCPAINT, items from WM_PAINT.
  ASSERT_EQ(shown.width, picture->Width());
  ASSERT_EQ(shown.height, picture->Height());
  int differing = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      // Surface pixels take four bytes in blue, green, red order, hence the reversed indices.
      const std::uint8_t* px = shown.Row(y) + x * 4;
      if (RGB(px[2], px[1], px[0]) != picture->At(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);

  // The frame: raised, three pixels, the menu colour inside.
  const int w = picture->Width(), h = picture->Height();
  EXPECT_EQ(picture->At(0, 0), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(picture->At(1, 1), GetSysColor(COLOR_3DHILIGHT));
  EXPECT_EQ(picture->At(2, h / 2), GetSysColor(COLOR_MENU));
  EXPECT_EQ(picture->At(w - 1, h - 1), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(picture->At(w - 2, h / 2), GetSysColor(COLOR_3DSHADOW));
  // The hovered first item is highlighted across the client area; the last one is not.
  EXPECT_EQ(picture->At(4, 4), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(picture->At(w - 4, 4), GetSysColor(COLOR_HIGHLIGHT));
  // With a three-pixel frame, w - 4 and h - 4 are the last column and row of the client area.
  EXPECT_EQ(picture->At(w - 4, h - 4), GetSysColor(COLOR_MENU));
  // Destroys the attached submenu as well, so `recent` needs no call of its own.
  DestroyMenu(menu);
}

// Items 0 to 2 form the first column; item 3 carries the break, so 3 and 4 form the second.
TEST_F(MenuTest, ItemsWithABreakStartANewColumn) {
  const HMENU menu = CreatePopupMenu();
  for (UINT i = 0; i < 5; ++i)
    AppendMenuW(menu, MF_STRING | (i == 3 ? MF_MENUBREAK : 0), 100 + i, i == 4 ? u"A much longer item" : u"Item");
  RECT items[5] = {};
  RECT window{};
  script = {[&] {
    for (UINT i = 0; i < 5; ++i) GetMenuItemRect(nullptr, menu, i, &items[i]);
    GetWindowRect(PopupOf(menu), &window);
  }};
  TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner, nullptr);
  EXPECT_EQ(items[3].top, items[0].top) << "the break starts at the top again";
  // Four pixels separate the columns: if the first ends at 150, the second starts at 154.
  EXPECT_EQ(items[3].left, items[0].right + 4);
  EXPECT_EQ(items[3].right, items[4].right) << "a column is as wide as its widest item";
  EXPECT_GT(items[4].right - items[4].left, items[0].right - items[0].left);
  EXPECT_EQ(items[2].bottom, window.bottom - 3) << "the taller column sets the height";
  EXPECT_EQ(items[4].right, window.right - 3);
  DestroyMenu(menu);
}

}  // namespace
}  // namespace win::test
