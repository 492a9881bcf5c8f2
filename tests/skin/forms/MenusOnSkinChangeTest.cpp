// Menus on a skin change: those that the change reaches through the form that owns them rather than
// the manager's switch over the application's components, and a popup open while the skin goes.
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/display/Surface.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/forms/MenuItemMaking.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/skin/forms/ProviderFixture.h"
#include "tests/skin/forms/SkinsLookFixture.h"

namespace skin::test {
namespace {

using namespace cl;

class MenusOnSkinChange : public ProviderTest {
 protected:
  win::Surface Shown(TPopupMenu& Menu) {
    win::Surface shown = ShownPopupPicture(Menu, *screen);
    Pump();
    return shown;
  }
};

// A form of nobody's (made without owner) with its provider and a popup, left unskinned when the
// manager it was skinned by went: when a manager that comes later applies its skin as it loads, the
// popup opens skinned again. The manager's own switch over the application's components misses it.
TEST_F(MenusOnSkinChange, AFormLeftWithoutSkinShowsItsPopupSkinnedOnceALaterManagerAppliesOne) {
  auto first = MakeComponent<TSkinnedTestForm>();
  auto lone = MakeComponent<TForm>();
  lone->SetBounds(300, 300, 220, 140);
  NewComponent<TsSkinProvider>(lone.get());
  auto* popup = NewComponent<TPopupMenu>(lone.get());
  for (const char* caption : {"&Open", "-", "&Quit"}) AddMenuItem(lone.get(), popup->Items(), caption);
  lone->Show();
  Pump();
  first.reset();
  Pump();
  ASSERT_FALSE(popup->OwnerDraw());
  const win::Surface plain = Shown(*popup);
  ASSERT_GT(plain.width, 0);

  // Streams its manager, which applies its skin as it finishes loading.
  form = NewComponent<TSkinnedTestForm>(Application);
  Pump();
  ASSERT_TRUE(form->Manager->SkinApplied());
  EXPECT_TRUE(popup->OwnerDraw());
  EXPECT_TRUE(SkinableMenusOf(*form->Manager).IsOwnDraw(popup->Items()->Items(0)->OnAdvancedDrawItem));
  const win::Surface skinned = Shown(*popup);
  ASSERT_GT(skinned.width, 0);
  EXPECT_FALSE(SamePicture(skinned, plain));
}

// A popup of the bar, opened by the mouse, is open when the skin is removed from within the menu
// loop: it stays open and shows at once what the same popup shows when opened without skin, without
// the region cut from the skin's border and without its adapter.
class PopupOpenOnSkinRemoval : public SkinsLookTest, public ::testing::WithParamInterface<vesp::test::ProjectSkin> {
 protected:
  // The bar's first popup, opened by a click on its item; the steps run one by one while it is open.
  void OpenFileMenu(std::initializer_list<std::function<void(win::HWND)>> Steps) {
    MenuScript script(form->Handle());
    for (const auto& step : Steps)
      script.steps.push_back([step] {
        const std::vector<win::HWND> open = MenuScript::OpenPopups();
        ASSERT_EQ(open.size(), 1u);
        step(open[0]);
      });
    win::RECT r{};
    ASSERT_TRUE(win::GetMenuItemRect(form->Handle(), form->MenuHandle(), 0, &r));
    const win::POINT at = Centre(r);
    clock.Advance(1000);
    screen->Press(win::InputEvent::Button::Left, at.x, at.y);
    Pump();
    screen->Release(win::InputEvent::Button::Left, at.x, at.y);
    Pump();
  }
  win::Surface SurfaceOf(win::HWND Wnd) {
    const win::Surface* s = screen->GetSurface(Wnd);
    return s ? *s : win::Surface{};
  }
  static bool HasRegion(win::HWND Wnd) {
    const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
    const bool has = win::GetWindowRgn(Wnd, region) != win::ERROR;
    win::DeleteObject(region);
    return has;
  }
};

TEST_P(PopupOpenOnSkinRemoval, TakesThePlatformsOwnLookWhileItStaysOpen) {
  MakeForm(GetParam());
  auto* menu = NewComponent<TMainMenu>(form);
  auto add = [&](TMenuItem* parent, const String& caption) { return AddMenuItem(form, parent, caption); };
  TMenuItem* file = add(menu->Items(), "&File");
  add(file, "&Open")->SetShortCut(ShortCut('O', ssCtrl));
  add(file, "-");
  add(file, "&Quit");
  menu->AttachTo(form);
  ShowActive();

  win::Surface skinned, afterRemoval;
  bool regionAfterRemoval = true, handledAfterRemoval = true;
  OpenFileMenu({[&](win::HWND popup) {
                  skinned = SurfaceOf(popup);
                  form->Manager->SetActive(false);
                },
                [&](win::HWND popup) {
                  afterRemoval = SurfaceOf(popup);
                  regionAfterRemoval = HasRegion(popup);
                  handledAfterRemoval = SendSkinCommand(popup, CmdIsHandled, 0) == 1;
                }});
  win::Surface own;
  OpenFileMenu({[&](win::HWND popup) { own = SurfaceOf(popup); }});

  ASSERT_GT(own.width, 0);
  EXPECT_FALSE(SamePicture(skinned, own)) << "skinned while the skin was there";
  EXPECT_TRUE(SamePicture(afterRemoval, own));
  EXPECT_FALSE(regionAfterRemoval);
  EXPECT_FALSE(handledAfterRemoval) << "the adapter went";
}

INSTANTIATE_TEST_SUITE_P(AllSkins, PopupOpenOnSkinRemoval, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
