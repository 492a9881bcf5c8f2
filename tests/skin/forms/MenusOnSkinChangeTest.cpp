// Menus that a skin change reaches through the form that owns them, not through the manager's
// switch over the application's components.
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/display/Surface.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinMenus.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

class MenusOnSkinChange : public ProviderTest {
 protected:
  // The picture of the popup's window while it is open.
  win::Surface Shown(TPopupMenu& Menu) {
    win::Surface shown;
    MenuScript script;
    script.steps = {[&] {
      const std::vector<win::HWND> open = MenuScript::OpenPopups();
      if (open.size() == 1)
        if (const win::Surface* s = screen->GetSurface(open[0])) shown = *s;
    }};
    Menu.Popup(150, 150);
    Pump();
    return shown;
  }
  static bool Same(const win::Surface& A, const win::Surface& B) {
    return A.width == B.width && A.height == B.height && A.pixels == B.pixels;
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
  for (const char* caption : {"&Open", "-", "&Quit"}) {
    auto* item = NewComponent<TMenuItem>(lone.get());
    item->SetCaption(caption);
    popup->Items()->Add(item);
  }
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
  EXPECT_FALSE(Same(skinned, plain));
}

}  // namespace
}  // namespace skin::test
