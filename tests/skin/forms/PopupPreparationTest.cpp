// Popup windows that the menu painter could not reach while drawing are prepared later through the
// application window, from the background cached for them.
#include <algorithm>

#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/region/RegionApi.h"
#include "skin/data/MenuSkinner.h"
#include "skin/data/RectUtils.h"
#include "skin/forms/sSkinMenus.h"
#include "tests/skin/forms/MenuItemMaking.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/skin/forms/SkinsLookFixture.h"

namespace skin::test {
namespace {

using namespace cl;

// The project's skins give popups square corners: here the border mask's right-hand corner pixels
// become see-through, so that a popup's region depends on its size.
void SeeThroughRightCorners(const TsLoadedSkin& Skin) {
  const TsMaskData* mask = Skin.MaskAt(Skin.FindMaskIndexExact("MAINMENU", "BORDERSMASK"));
  ASSERT_TRUE(mask);
  cl::TBitmap* picture = mask->Bmp ? mask->Bmp.get() : Skin.MasterBitmap.get();
  ASSERT_TRUE(picture);
  const int right = mask->R.left + RectWidth(mask->R) / mask->ImageCount - 1;
  const int bottom = mask->R.top + RectHeight(mask->R) / (mask->MaskType + 1) - 1;
  picture->Canvas()->SetPixel(right, mask->R.top, TransparentKeyColor);
  picture->Canvas()->SetPixel(right, bottom, TransparentKeyColor);
}

class PopupPreparation : public SkinsLookTest, public ::testing::WithParamInterface<vesp::test::ProjectSkin> {
 protected:
  TPopupMenu* Popup(std::initializer_list<const char*> Captions) {
    auto* menu = NewComponent<TPopupMenu>(form);
    for (const char* caption : Captions) AddMenuItem(form, menu->Items(), caption);
    return menu;
  }
};

// A submenu is cut to the border mask when first drawn. Once another popup's background, of another
// size, was built, the submenu is prepared again through the application window: it is cut at its
// own size as before, whichever background came last.
TEST_P(PopupPreparation, APopupPreparedLaterIsCutAtItsOwnSize) {
  MakeForm(GetParam());
  ShowActive();
  SeeThroughRightCorners(form->Manager->Skin());
  TsSkinableMenus& skinner = SkinableMenusOf(*form->Manager);
  TPopupMenu* shown = Popup({"&Open", "&Recent"});
  TMenuItem* recent = shown->Items()->Items(1);
  for (const char* caption : {"First feed", "Second feed"}) AddMenuItem(form, recent, caption);
  TPopupMenu* other = Popup({"A much longer caption than the others", "Two", "Three", "Four"});
  skinner.HookPopupMenu(*shown, true);
  const win::HRGN first = win::CreateRectRgn(0, 0, 0, 0), later = win::CreateRectRgn(0, 0, 0, 0);
  win::HWND submenu = nullptr;
  win::RECT window{}, box{};
  bool cutFirst = false, cutLater = false;
  MenuScript script;
  script.steps = {
      [&] {
        screen->KeyDown(win::VK_DOWN);
        screen->KeyDown(win::VK_DOWN);
        screen->KeyDown(win::VK_RIGHT);
      },
      [&] {
        const std::vector<win::HWND> open = MenuScript::OpenPopups();
        ASSERT_EQ(open.size(), 2u);
        // The submenu opens right of its parent.
        submenu = *std::max_element(open.begin(), open.end(), [](win::HWND a, win::HWND b) {
          win::RECT ra{}, rb{};
          win::GetWindowRect(a, &ra);
          win::GetWindowRect(b, &rb);
          return ra.left < rb.left;
        });
        win::GetWindowRect(submenu, &window);
        cutFirst = win::GetWindowRgn(submenu, first) != win::ERROR;
        const int width = window.right - window.left, height = window.bottom - window.top;
        ASSERT_TRUE(skinner.FindPopupBackground(other->Items()->Items(0), width + 40, nullptr, height + 30));
        win::SetWindowRgn(submenu, nullptr, win::TRUE);
        win::PostMessageA(Application->Handle(), PreparePopupByItemMessage, 0,
                          static_cast<win::LPARAM>(recent->Items(1)->Command()));
      },
      [&] { cutLater = win::GetWindowRgn(submenu, later) != win::ERROR; }};
  shown->Popup(form->Left() + 20, form->Top() + 40);
  ASSERT_TRUE(cutFirst);
  // Cut at the popup's own corners: its box is the window, without the corner pixels.
  win::GetRgnBox(first, &box);
  EXPECT_EQ(box.right - box.left, window.right - window.left);
  EXPECT_EQ(box.bottom - box.top, window.bottom - window.top);
  const int width = window.right - window.left, height = window.bottom - window.top;
  EXPECT_FALSE(win::PtInRegion(first, width - 1, 0));
  EXPECT_FALSE(win::PtInRegion(first, width - 1, height - 1));
  EXPECT_TRUE(win::PtInRegion(first, width - 2, height - 1));
  EXPECT_TRUE(cutLater) << "prepared again";
  EXPECT_TRUE(win::EqualRgn(first, later));
  win::DeleteObject(first);
  win::DeleteObject(later);
}

// An item of the popup's own top level names that popup too: prepared again through the application
// window, its window is cut as when it was first drawn.
TEST_P(PopupPreparation, AnItemOfThePopupsTopLevelFindsItsWindow) {
  MakeForm(GetParam());
  ShowActive();
  SeeThroughRightCorners(form->Manager->Skin());
  TsSkinableMenus& skinner = SkinableMenusOf(*form->Manager);
  TPopupMenu* shown = Popup({"&Open", "&Close"});
  skinner.HookPopupMenu(*shown, true);
  win::HWND popup = nullptr;
  bool cutFirst = false, cutLater = false;
  const win::HRGN scratch = win::CreateRectRgn(0, 0, 0, 0);
  const auto cut = [&] { return win::GetWindowRgn(popup, scratch) != win::ERROR; };
  MenuScript script;
  script.steps = {[&] {
                    const std::vector<win::HWND> open = MenuScript::OpenPopups();
                    ASSERT_EQ(open.size(), 1u);
                    popup = open.front();
                    cutFirst = cut();
                    win::SetWindowRgn(popup, nullptr, win::TRUE);
                    win::PostMessageA(Application->Handle(), PreparePopupByItemMessage, 0,
                                      static_cast<win::LPARAM>(shown->Items()->Items(1)->Command()));
                  },
                  [&] { cutLater = cut(); }};
  shown->Popup(form->Left() + 20, form->Top() + 40);
  EXPECT_TRUE(cutFirst);
  EXPECT_TRUE(cutLater) << "prepared again";
  win::DeleteObject(scratch);
}

INSTANTIATE_TEST_SUITE_P(AllSkins, PopupPreparation, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
