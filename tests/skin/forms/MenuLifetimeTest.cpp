// Menus switched to the skin and back: by the skinner's switch, by removing the skin, and by the
// skinner going with its manager while the menus stay.
#include "classlib/graphics/ScreenCanvas.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/display/Surface.h"
#include "skin/adapters/acMnuWnd.h"
#include "skin/forms/sSkinMenus.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/skin/forms/MenuItemMaking.h"
#include "tests/skin/forms/MenuScript.h"

namespace skin::test {
namespace {

using namespace cl;

// A popup's items: text with a shortcut, a divider, a checked item and a submenu.
void FillPopup(TPopupMenu& Menu) {
  AddMenuItem(&Menu, Menu.Items(), "&Open")->SetShortCut(ShortCut('O', ssCtrl));
  AddMenuItem(&Menu, Menu.Items(), "-");
  AddMenuItem(&Menu, Menu.Items(), "&Word wrap")->SetChecked(true);
  AddMenuItem(&Menu, AddMenuItem(&Menu, Menu.Items(), "&Recent"), "First feed");
}

// Whether every item below Item carries the skinner's popup handlers (All), or none does (!All).
bool PopupItemsHooked(const TsSkinableMenus& Skinner, const TMenuItem& Item, bool All) {
  for (int i = 0; i < Item.Count(); ++i) {
    const TMenuItem& child = *Item.Items(i);
    if (Skinner.IsOwnMeasure(child.OnMeasureItem) != All || Skinner.IsOwnDraw(child.OnAdvancedDrawItem) != All)
      return false;
    if (!PopupItemsHooked(Skinner, child, All)) return false;
  }
  return true;
}

// The hook's fixture, on the stored skin or on each of the project's skins.
template <class Hooked>
class MenuLifetimeOf : public Hooked {
 protected:
  void SetUp() override {
    Hooked::SetUp();
    skinner = &SkinableMenusOf(*this->form->Manager);
  }
  // The picture of the popup's window, shown at one place.
  win::Surface Shown(TPopupMenu& Menu) {
    win::Surface shown = ShownPopupPicture(Menu, *this->screen);
    this->Pump();
    return shown;
  }
  // A popup of the application, and one of a plain form that the hook skins.
  TPopupMenu* ApplicationPopup() {
    auto* popup = NewComponent<TPopupMenu>(Application);
    FillPopup(*popup);
    return popup;
  }
  TPopupMenu* PlainFormPopup() {
    plainForm = NewComponent<TForm>(Application);
    plainForm->SetBounds(300, 300, 200, 120);
    auto* popup = NewComponent<TPopupMenu>(plainForm);
    FillPopup(*popup);
    plainForm->Show();
    this->Pump();
    return popup;
  }
  // The same items in a popup no skinner reaches: the platform's own look.
  static TOwned<TPopupMenu> Twin() {
    auto twin = MakeComponent<TPopupMenu>();
    FillPopup(*twin);
    return twin;
  }

  TsSkinableMenus* skinner = nullptr;
  TForm* plainForm = nullptr;
};
using MenuLifetime = MenuLifetimeOf<SkinHook>;

TEST_F(MenuLifetime, SwitchingMenusOnAndOffFollowsSkinnedPopups) {
  TPopupMenu* popup = ApplicationPopup();
  // An item whose measuring the application does itself.
  TPopupMenu* measured = ApplicationPopup();
  TMenuItem* appItem = measured->Items()->Items(0);
  int appMeasures = 0;
  appItem->OnMeasureItem = [&](TObject*, TCanvas*, int&, int&) { ++appMeasures; };
  auto* main = NewComponent<TMainMenu>(Application);
  TMenuItem* bar = AddMenuItem(main, main->Items(), "&File");
  TMenuItem* barChild = AddMenuItem(main, bar, "&Quit");
  const struct {
    const char* name;
    std::function<void(bool)> Switch;
  } ways[] = {
      {"UpdateMenuSkinning", [&](bool on) { skinner->UpdateMenuSkinning(on); }},
      {"SetMenusActive", [&](bool on) { skinner->SetMenusActive(on); }},
  };
  for (const auto& way : ways) {
    for (const bool skinnedPopups : {true, false}) {
      SCOPED_TRACE(std::string(way.name) + (skinnedPopups ? " with skinned popups" : " without skinned popups"));
      skinner->SetMenusActive(false);
      form->Manager->SetSkinnedPopups(skinnedPopups);
      way.Switch(true);
      EXPECT_TRUE(skinner->MenusActive());
      EXPECT_EQ(popup->OwnerDraw(), skinnedPopups);
      EXPECT_TRUE(PopupItemsHooked(*skinner, *popup->Items(), skinnedPopups));
      EXPECT_TRUE(PopupItemsHooked(*skinner, *bar, skinnedPopups));
      EXPECT_EQ(skinner->IsOwnMeasure(bar->OnMeasureItem), skinnedPopups) << "the bar is left alone without";
      EXPECT_EQ(main->OwnerDraw(), skinnedPopups);
      EXPECT_EQ(skinner->IsOwnDraw(appItem->OnAdvancedDrawItem), skinnedPopups);
      EXPECT_FALSE(skinner->IsOwnMeasure(appItem->OnMeasureItem)) << "the application's handler stays";

      way.Switch(false);
      EXPECT_FALSE(skinner->MenusActive());
      EXPECT_FALSE(popup->OwnerDraw());
      EXPECT_FALSE(main->OwnerDraw());
      EXPECT_TRUE(PopupItemsHooked(*skinner, *popup->Items(), false));
      EXPECT_FALSE(bar->OnMeasureItem);
      EXPECT_FALSE(barChild->OnAdvancedDrawItem);
      EXPECT_FALSE(appItem->OnAdvancedDrawItem);
      EXPECT_TRUE(appItem->OnMeasureItem) << "unhooking takes only the skinner's own";
    }
  }
  // Popups follow a change of SkinnedPopups while the menus stay switched on.
  skinner->SetMenusActive(true);
  ASSERT_FALSE(popup->OwnerDraw());
  form->Manager->SetSkinnedPopups(true);
  EXPECT_TRUE(popup->OwnerDraw());
  EXPECT_TRUE(PopupItemsHooked(*skinner, *popup->Items(), true));
  TScreenCanvas sc;
  int w = 0, h = 0;
  appItem->MeasureItem(&sc.Canvas(), w, h);
  EXPECT_EQ(appMeasures, 1);
}

// A skinner that goes takes out what it put in, whoever hooked the menus through it: an item or a
// menu freed before it is not reached, the application's handlers and owner drawing stay.
TEST_F(MenuLifetime, ASkinnerThatGoesGivesBackTheHandlersItSetAndOnlyThose) {
  auto going = std::make_unique<TsSkinableMenus>(form->Manager);
  auto popup = Twin();
  auto appDrawn = Twin();
  appDrawn->SetOwnerDraw(true);
  auto freedFirst = Twin();
  auto main = MakeComponent<TMainMenu>();
  TMenuItem* bar = AddMenuItem(main.get(), main->Items(), "&File");
  int appDraws = 0;
  TMenuItem* appItem = popup->Items()->Items(0);
  appItem->OnAdvancedDrawItem = [&](TObject*, TCanvas*, TRect, TOwnerDrawState) { ++appDraws; };
  for (TPopupMenu* menu : {popup.get(), appDrawn.get(), freedFirst.get()}) going->HookPopupMenu(*menu, true);
  going->HookMainMenu(*main, true);
  ASSERT_TRUE(going->IsOwnMeasure(appItem->OnMeasureItem));
  ASSERT_TRUE(going->IsOwnMeasure(bar->OnMeasureItem));
  freedFirst.reset();
  going.reset();

  EXPECT_FALSE(popup->OwnerDraw());
  EXPECT_TRUE(appDrawn->OwnerDraw()) << "owner drawing the application set stays";
  EXPECT_FALSE(main->OwnerDraw());
  EXPECT_FALSE(bar->OnMeasureItem);
  EXPECT_FALSE(bar->OnAdvancedDrawItem);
  EXPECT_FALSE(appItem->OnMeasureItem);
  ASSERT_TRUE(appItem->OnAdvancedDrawItem);
  for (TPopupMenu* menu : {popup.get(), appDrawn.get()})
    for (int i = 1; i < menu->Items()->Count(); ++i) {
      EXPECT_FALSE(menu->Items()->Items(i)->OnMeasureItem);
      EXPECT_FALSE(menu->Items()->Items(i)->OnAdvancedDrawItem);
    }
  TScreenCanvas sc;
  appItem->AdvancedDrawItem(&sc.Canvas(), {0, 0, 10, 10}, 0);
  EXPECT_EQ(appDraws, 1);
}

// A popup item measured with no popup window after it (the application asking for its size) marks
// the next popup as a skinned one: once the skinner goes, a popup it never hooked keeps its own look.
TEST_F(MenuLifetime, AMeasurementNoPopupFollowedSkinsNothingOnceTheSkinnerGoes) {
  auto twin = Twin();
  const win::Surface own = Shown(*twin);
  auto going = std::make_unique<TsSkinableMenus>(form->Manager);
  auto measured = Twin();
  going->HookPopupMenu(*measured, true);
  TScreenCanvas sc;
  int width = 0, height = 0;
  TMenuItem* item = measured->Items()->Items(0);
  item->OnMeasureItem(item, &sc.Canvas(), width, height);
  going.reset();
  EXPECT_TRUE(SamePicture(Shown(*twin), own));
}

// Removing the skin gives a hooked popup the platform's own look at once, a form's popup and one of
// the application alike, and applying it again skins both, on every skin.
using MenuLifetimeOnEverySkin = MenuLifetimeOf<SkinHookOnEverySkin>;

TEST_P(MenuLifetimeOnEverySkin, RemovingTheSkinGivesEveryPopupThePlatformsOwnLookAndApplyingItSkinsThemAgain) {
  auto twin = Twin();
  const win::Surface own = Shown(*twin);
  ASSERT_GT(own.width, 0);
  TPopupMenu* formPopup = PlainFormPopup();
  TPopupMenu* appPopup = ApplicationPopup();
  skinner->SetMenusActive(false);
  skinner->SetMenusActive(true);
  for (TPopupMenu* popup : {formPopup, appPopup}) {
    ASSERT_TRUE(PopupItemsHooked(*skinner, *popup->Items(), true));
    EXPECT_FALSE(SamePicture(Shown(*popup), own)) << "skinned";
  }
  form->Manager->SetActive(false);
  Pump();
  for (TPopupMenu* popup : {formPopup, appPopup}) {
    SCOPED_TRACE(popup == formPopup ? "the form's popup" : "the application's popup");
    EXPECT_FALSE(popup->OwnerDraw());
    EXPECT_TRUE(SamePicture(Shown(*popup), own));
  }
  form->Manager->SetActive(true);
  Pump();
  for (TPopupMenu* popup : {formPopup, appPopup}) {
    SCOPED_TRACE(popup == formPopup ? "the form's popup, skinned again" : "the application's popup, skinned again");
    EXPECT_TRUE(PopupItemsHooked(*skinner, *popup->Items(), true));
    EXPECT_FALSE(SamePicture(Shown(*popup), own));
  }
}

INSTANTIATE_TEST_SUITE_P(AllSkins, MenuLifetimeOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// The manager goes with the skinner while a form skinned through the hook, with its popup, and a
// popup of the application stay: both measure and show as the platform's own.
TEST_F(MenuLifetime, PopupsThatOutliveTheManagerMeasureAndShowAsThePlatformsOwn) {
  auto twin = Twin();
  const win::Surface own = Shown(*twin);
  TPopupMenu* formPopup = PlainFormPopup();
  ASSERT_TRUE(PopupItemsHooked(*skinner, *formPopup->Items(), true)) << "hooked by the form's provider";
  TPopupMenu* appPopup = ApplicationPopup();
  // An item the application draws itself.
  TMenuItem* appDrawn = ApplicationPopup()->Items()->Items(0);
  int appDraws = 0;
  appDrawn->OnAdvancedDrawItem = [&](TObject*, TCanvas*, TRect, TOwnerDrawState) { ++appDraws; };
  skinner->SetMenusActive(false);
  skinner->SetMenusActive(true);
  ASSERT_TRUE(PopupItemsHooked(*skinner, *appPopup->Items(), true));
  ASSERT_TRUE(skinner->IsOwnMeasure(appDrawn->OnMeasureItem));
  form->RemoveComponent(form->Manager);
  form->Manager = nullptr;
  ASSERT_EQ(TsSkinManager::DefaultManager(), nullptr);

  TScreenCanvas sc;
  auto measure = [&](TMenuItem& item) {
    int w = 0, h = 0;
    item.MeasureItem(&sc.Canvas(), w, h);
    return std::pair{w, h};
  };
  for (TPopupMenu* popup : {formPopup, appPopup}) {
    SCOPED_TRACE(popup == formPopup ? "the form's popup" : "the application's popup");
    for (int i = 0; i < popup->Items()->Count(); ++i)
      EXPECT_EQ(measure(*popup->Items()->Items(i)), measure(*twin->Items()->Items(i)));
    EXPECT_TRUE(SamePicture(Shown(*popup), own));
  }
  EXPECT_FALSE(appDrawn->OnMeasureItem);
  ASSERT_TRUE(appDrawn->OnAdvancedDrawItem) << "the application's handler stays";
  appDrawn->AdvancedDrawItem(&sc.Canvas(), {0, 0, 10, 10}, 0);
  EXPECT_EQ(appDraws, 1);
}

// The hook's popup adapters go with the skin while a skinned popup is open: from then on no popup
// window paints itself skinned.
TEST_F(MenuLifetime, TheSkinnedMenuEndsWhenThePopupAdaptersGo) {
  TPopupMenu* popup = ApplicationPopup();
  skinner->SetMenusActive(false);
  skinner->SetMenusActive(true);
  std::size_t adaptersWhileOpen = 0;
  bool flagWhileOpen = false, flagAfterRemoval = true;
  MenuScript script;
  script.steps = {[&] {
    adaptersWhileOpen = LivePopupMenuAdapters().size();
    flagWhileOpen = SkinnedMenuFlag();
    form->Manager->SetActive(false);
    flagAfterRemoval = SkinnedMenuFlag();
  }};
  popup->Popup(150, 150);
  Pump();
  EXPECT_EQ(adaptersWhileOpen, 1u);
  EXPECT_TRUE(flagWhileOpen);
  EXPECT_FALSE(flagAfterRemoval);
}

}  // namespace
}  // namespace skin::test
