/*
 * Checks that a menu item's picture reaches the platform's menu and that menus drop image lists
 * which go away. The fixture builds a popup menu with a single item, and ItemBitmap reads the
 * picture back from the platform for comparison with the item's own.
 */
#include <gtest/gtest.h>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/menus/Menus.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class MenuItemPictures : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    owner = MakeComponent<TComponent>();
    menu = NewComponent<TPopupMenu>(owner.get());
    item = NewComponent<TMenuItem>(owner.get());
    item->SetCaption("Open");
    menu->Items()->Add(item);
  }

  // Looks the item up by position 0, so it must stay first in the menu. The handle is fetched anew
  // on each call, which also covers a menu rebuilt under another handle.
  win::HBITMAP ItemBitmap() {
    win::MENUITEMINFOA info;
    info.fMask = win::MIIM_BITMAP;
    win::GetMenuItemInfoA(menu->Handle(), 0, win::TRUE, &info);
    return info.hbmpItem;
  }

  TOwned<TComponent> owner;
  TPopupMenu* menu = nullptr;
  TMenuItem* item = nullptr;
};

TEST_F(MenuItemPictures, ABitmapDrawnLaterStillReachesTheMenu) {
  EXPECT_FALSE(item->HasBitmap());
  EXPECT_EQ(ItemBitmap(), nullptr);
  // The platform menu was already read above, so this change has to reach it afterwards.
  item->Bitmap()->SetSize(16, 16);
  EXPECT_TRUE(item->HasBitmap());
  EXPECT_NE(ItemBitmap(), nullptr);
  EXPECT_EQ(ItemBitmap(), item->Bitmap()->Handle());
  menu->SetOwnerDraw(true);  // an owner-drawn item paints its picture itself
  EXPECT_EQ(ItemBitmap(), nullptr);
}

TEST_F(MenuItemPictures, ImageListsAreForgottenWhenFreed) {
  auto* images = NewComponent<TImageList>(owner.get());
  auto other = MakeComponent<TImageList>();  // no common owner: only free notification tells
  menu->SetImages(images);
  item->SetSubMenuImages(other.get());
  EXPECT_EQ(menu->Images(), images);
  // Leaving the owner is enough to clear the menu's pointer.
  owner->RemoveComponent(images);
  EXPECT_EQ(menu->Images(), nullptr);
  other.reset();
  EXPECT_EQ(item->SubMenuImages(), nullptr);
}

}  // namespace
}  // namespace cl::test
