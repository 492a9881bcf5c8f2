// Skinned popup items beyond the plain ones: caption items in the skinner's caption font, the
// application's OnDrawItem over the skin's face, and menus mirrored for a right-to-left language.
#include <algorithm>

#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/display/Surface.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sSkinMenus.h"
#include "tests/platform/system/ScopedEnvironment.h"
#include "tests/skin/forms/MenuItemMaking.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/skin/forms/SkinsLookFixture.h"
#include "tests/support/SurfacePixel.h"

namespace skin::test {
namespace {

using namespace cl;
using vesp::test::ProjectSkin;

class MenuItemLook : public SkinsLookTest {
 protected:
  void Show(const ProjectSkin& skin) {
    MakeForm(skin);
    ShowActive();
    skinner = &SkinableMenusOf(*form->Manager);
    popup = NewComponent<TPopupMenu>(form);
  }
  TMenuItem* Add(TMenuItem* parent, const String& caption) { return AddMenuItem(form, parent, caption); }
  // The popup, hooked and shown; the steps run while it is open, then the open popups are taken,
  // the tallest first.
  std::vector<win::Surface> PopupAndCapture(TPopupMenu& menu, std::vector<std::function<void()>> steps = {}) {
    skinner->HookPopupMenu(menu, true);
    std::vector<win::Surface> shown;
    MenuScript script;
    for (auto& s : steps) script.steps.push_back(std::move(s));
    script.steps.push_back([&] { shown = MenuScript::OpenPopupPictures(*screen); });
    menu.Popup(form->Left() + 20, form->Top() + 40);
    return shown;
  }

  TsSkinableMenus* skinner = nullptr;
  TPopupMenu* popup = nullptr;
};

class MenuItemLookOnEverySkin : public MenuItemLook, public ::testing::WithParamInterface<ProjectSkin> {
 protected:
  ::testing::AssertionResult Matches(win::Surface& shown, const std::string& golden) const {
    return vesp::test::MatchesGolden(win::gdi::ViewOf(shown), vesp::test::GoldenName(golden, GetParam()));
  }
};

// A caption item is written in the caption font over the toolbar section; the application's
// OnDrawItem paints over the face of the item it wants (a mark at the right end of "Reload").
TEST_P(MenuItemLookOnEverySkin, CaptionItemInTheCaptionFontAndAnItemWithTheApplicationsDrawing) {
  Show(GetParam());
  auto font = std::make_unique<TFont>();
  font->SetName("Courier New");
  font->SetSize(11);
  font->SetStyle(fsBold);
  skinner->SetCaptionFont(font.get());
  font->SetSize(30);
  EXPECT_EQ(skinner->CaptionFont()->Size(), 11) << "the font was copied, not shared";
  Add(popup->Items(), "-Feeds-");
  Add(popup->Items(), "&Open")->SetShortCut(ShortCut('O', ssCtrl));
  TMenuItem* reload = Add(popup->Items(), "&Reload");
  skinner->OnDrawItem = [reload](TObject* sender, TCanvas* canvas, TRect r, TOwnerDrawState, TsMenuItemType) {
    if (sender != reload) return;
    canvas->Brush()->SetColor(0x3030D0);
    canvas->FillRect({r.right - 10, r.top + 3, r.right - 4, r.bottom - 3});
  };
  std::vector<win::Surface> shown = PopupAndCapture(*popup);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(Matches(shown[0], "skin/forms/popup-caption-and-own-drawing.png"));
}

// Mirrored for a right-to-left language: pictures, check marks and the window commands' glyphs on
// the right, the captions right-aligned beside them and the shortcuts at the left.
TEST_P(MenuItemLookOnEverySkin, RightToLeftPopupAndSystemMenu) {
  const win::test::ScopedEnv arabic("LC_ALL", "ar_EG.UTF-8");
  Show(GetParam());
  popup->SetBiDiMode(bdRightToLeft);
  auto picture = SquarePicture();
  TMenuItem* open = Add(popup->Items(), "&Open");
  open->SetBitmap(picture.get());
  open->SetShortCut(ShortCut('O', ssCtrl));
  Add(popup->Items(), "&Word wrap")->SetChecked(true);
  TMenuItem* large = Add(popup->Items(), "&Large");
  large->SetRadioItem(true);
  large->SetChecked(true);
  large->SetShortCut(ShortCut(0x76, 0));
  Add(popup->Items(), "-");
  Add(popup->Items(), "\bAbout");
  Add(popup->Items(), "&Print...")->SetEnabled(false);
  std::vector<win::Surface> shown = PopupAndCapture(*popup, {[&] { screen->KeyDown(win::VK_DOWN); }});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(Matches(shown[0], "skin/forms/popup-right-to-left.png"));

  TsSystemMenu& system = *form->Provider->SystemMenu();
  system.SetBiDiMode(bdRightToLeft);
  std::vector<win::Surface> systemShown;
  {
    MenuScript script;
    script.steps.push_back([&] { systemShown = MenuScript::OpenPopupPictures(*screen); });
    system.DropSystemMenu(form->Left() + 4, form->Top() + 24);
  }
  ASSERT_EQ(systemShown.size(), 1u);
  EXPECT_TRUE(Matches(systemShown[0], "skin/forms/system-menu-right-to-left.png"));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, MenuItemLookOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// OnDrawItem is called once for each normal item, with the item, the canvas of the item's picture
// and the picture's whole rectangle, the item's state and smNormal; the face is finished by then (the
// handler sees what the popup then shows) and what it paints shows in the popup. Dividers and
// caption items have no call.
TEST_F(MenuItemLook, OnDrawItemIsCalledWithTheFinishedFaceOfEachNormalItem) {
  Show(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  TMenuItem* open = Add(popup->Items(), "&Open");
  open->SetShortCut(ShortCut('O', ssCtrl));
  Add(popup->Items(), "-Feeds-");
  Add(popup->Items(), "-");
  TMenuItem* quit = Add(popup->Items(), "&Quit");
  struct Call {
    TObject* sender;
    TRect rect;
    TOwnerDrawState state;
    TsMenuItemType type;
    std::vector<win::COLORREF> face;  // what the canvas held in the rectangle
  };
  std::vector<Call> calls;
  bool markQuit = false;
  skinner->OnDrawItem = [&](TObject* sender, TCanvas* canvas, TRect r, TOwnerDrawState state, TsMenuItemType type) {
    Call call{sender, r, state, type, {}};
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) call.face.push_back(canvas->Pixels(x, y));
    calls.push_back(std::move(call));
    if (markQuit && sender == quit) {
      canvas->Brush()->SetColor(clRed);
      canvas->FillRect({2, 2, 6, 6});
    }
  };
  // The item's rectangle on its popup window, found while the popup is open.
  auto itemOnWindow = [&](TMenuItem* item) {
    win::RECT r{}, window{};
    const win::HWND w = MenuScript::OpenPopups().at(0);
    win::GetWindowRect(w, &window);
    EXPECT_TRUE(win::GetMenuItemRect(w, popup->Handle(), static_cast<win::UINT>(item->MenuIndex()), &r));
    return win::RECT{r.left - window.left, r.top - window.top, r.right - window.left, r.bottom - window.top};
  };
  win::RECT openRect{}, quitRect{};
  std::vector<win::Surface> shown = PopupAndCapture(*popup, {[&] {
    openRect = itemOnWindow(open);
    quitRect = itemOnWindow(quit);
    calls.clear();
    screen->KeyDown(win::VK_DOWN);
  }});
  ASSERT_EQ(shown.size(), 1u);
  std::vector<TObject*> senders;
  for (const Call& c : calls) senders.push_back(c.sender);
  ASSERT_EQ(senders, (std::vector<TObject*>{open}))
      << "the key selected the first normal item: it alone is drawn again";
  const Call& call = calls[0];
  EXPECT_EQ(call.type, smNormal);
  EXPECT_TRUE(call.state & odSelected);
  const int w = openRect.right - openRect.left, h = openRect.bottom - openRect.top;
  EXPECT_EQ(call.rect, (TRect{0, 0, w, h}));
  std::vector<win::COLORREF> onWindow;
  for (int y = openRect.top; y < openRect.bottom; ++y)
    for (int x = openRect.left; x < openRect.right; ++x) onWindow.push_back(vesp::test::SurfacePixel(shown[0], x, y));
  EXPECT_EQ(call.face, onWindow) << "the handler saw the face the popup shows";

  markQuit = true;
  calls.clear();
  shown = PopupAndCapture(*popup);
  ASSERT_EQ(shown.size(), 1u);
  senders.clear();
  for (const Call& c : calls)
    if (std::find(senders.begin(), senders.end(), c.sender) == senders.end()) senders.push_back(c.sender);
  EXPECT_EQ(senders, (std::vector<TObject*>{open, quit})) << "no call for the divider or the caption item";
  EXPECT_EQ(vesp::test::SurfacePixel(shown[0], quitRect.left + 3, quitRect.top + 3), win::RGB(255, 0, 0));
}

}  // namespace
}  // namespace skin::test
