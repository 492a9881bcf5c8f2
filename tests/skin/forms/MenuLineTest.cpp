// The menu line of a skinned form: its items drawn from the skin over the line's section, the rows
// they take at the form's width, the hot item under the mouse and the item whose popup is open.
#include <algorithm>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/graphics/ScreenCanvas.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/MenuItem.h"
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

class MenuLine : public SkinsLookTest {
 protected:
  TMenuItem* Add(TMenuItem* parent, const String& caption) { return AddMenuItem(form, parent, caption); }
  // A main menu on the form, not shown yet: items with a submenu, and a disabled one without.
  TMainMenu* AddMenu(std::initializer_list<const char*> captions) {
    menu = NewComponent<TMainMenu>(form);
    for (const char* c : captions) Add(Add(menu->Items(), c), "&Open");
    menu->AttachTo(form);
    return menu;
  }
  // A bar item's rectangle, window-relative.
  win::RECT ItemRect(int position) const {
    win::RECT r{};
    EXPECT_TRUE(win::GetMenuItemRect(form->Handle(), form->MenuHandle(), static_cast<win::UINT>(position), &r));
    return {r.left - form->Left(), r.top - form->Top(), r.right - form->Left(), r.bottom - form->Top()};
  }
  // The form's pixels in a window-relative rectangle.
  std::vector<win::COLORREF> Pixels(const win::RECT& r) {
    std::vector<win::COLORREF> out;
    const win::Surface* s = screen->GetSurface(form->Handle());
    for (int y = r.top; s && y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) out.push_back(vesp::test::SurfacePixel(*s, x, y));
    return out;
  }
  void PressBarItem(int position) {
    const win::RECT r = ItemRect(position);
    Press(Centre(r));
    Release(Centre(r));
  }
  ::testing::AssertionResult ShownMatches(win::Surface& shown, const std::string& golden, const ProjectSkin& skin) {
    return vesp::test::MatchesGolden(win::gdi::ViewOf(shown), vesp::test::GoldenName(golden, skin));
  }

  TMainMenu* menu = nullptr;
};

class MenuLineOnEverySkin : public MenuLine, public ::testing::WithParamInterface<ProjectSkin> {};

// The bar's items are drawn from the skin over the menu line, a disabled one faded into it; the
// item under the mouse turns hot, and the item whose popup is open stays marked while it is open.
TEST_P(MenuLineOnEverySkin, NormalHotAndOpened) {
  MakeForm(GetParam());
  AddMenu({"&File", "&Edit", "&View", "&Help"});
  menu->Items()->Items(3)->SetEnabled(false);
  ShowActive();
  EXPECT_TRUE(WindowMatches("skin/forms/menu-line.png", GetParam()));

  MoveMouse(Centre(ItemRect(1)));
  EXPECT_TRUE(WindowMatches("skin/forms/menu-line-hot.png", GetParam()));

  win::Surface opened;
  {
    MenuScript script(form->Handle());
    script.steps.push_back([&] { opened = *screen->GetSurface(form->Handle()); });
    PressBarItem(0);
  }
  EXPECT_TRUE(ShownMatches(opened, "skin/forms/menu-line-opened.png", GetParam()));
}

// While Alt is held the platform shows the keyboard cues: the bar's items show their underlines.
TEST_P(MenuLineOnEverySkin, KeyboardCuesShown) {
  MakeForm(GetParam());
  AddMenu({"&File", "&Edit", "&View", "&Help"});
  menu->Items()->Items(3)->SetEnabled(false);
  ShowActive();
  screen->KeyDown(win::VK_MENU);
  Pump();
  form->Provider->RepaintCaption();
  Pump();
  EXPECT_TRUE(WindowMatches("skin/forms/menu-line-cues.png", GetParam()));
  screen->KeyUp(win::VK_MENU);
  Pump();
}

INSTANTIATE_TEST_SUITE_P(AllSkins, MenuLineOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// Items added after the skin hooked the menus: measured and drawn by the skin like the others, on
// the menu line and in the popup, as the form's menu first meets them.
TEST_P(MenuLineOnEverySkin, ItemsAddedAfterSkinningAreDrawnFromTheSkin) {
  MakeForm(GetParam());
  AddMenu({"&File", "&Edit"});
  ShowActive();
  TMenuItem* file = menu->Items()->Items(0);
  TMenuItem* latePopupItem = Add(file, "&Late feed");
  latePopupItem->SetShortCut(ShortCut('L', ssCtrl));
  Add(file, "-");
  Add(file, "&Quit");
  TMenuItem* lateBarItem = Add(menu->Items(), "&Late");
  Add(lateBarItem, "&Inner");
  Pump();
  TsSkinableMenus& skinner = SkinableMenusOf(*form->Manager);
  EXPECT_TRUE(skinner.IsOwnDraw(lateBarItem->OnAdvancedDrawItem)) << "the bar measured it";
  EXPECT_EQ(form->Provider->MenuLineCount(), 1);

  std::vector<win::Surface> shown;
  {
    MenuScript script(form->Handle());
    script.steps.push_back([&] { shown = MenuScript::OpenPopupPictures(*screen); });
    PressBarItem(0);
  }
  EXPECT_TRUE(skinner.IsOwnMeasure(latePopupItem->OnMeasureItem));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(ShownMatches(shown[0], "skin/forms/popup-late-items.png", GetParam()));
  EXPECT_TRUE(WindowMatches("skin/forms/menu-line-late-item.png", GetParam()));
}

// One item hooked on its own: what it gets by its place and the manager's settings, never in place of
// a handler the application set.
TEST_F(MenuLine, HookingOneItemKeepsTheApplicationsHandlers) {
  MakeForm(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  AddMenu({"&File"});
  ShowActive();
  TsSkinableMenus& skinner = SkinableMenusOf(*form->Manager);
  auto appMeasure = [](TObject*, TCanvas*, int&, int&) {};
  auto appDraw = [](TObject*, TCanvas*, TRect, TOwnerDrawState) {};
  enum Handlers { None, Line, Popup, App };
  struct Case {
    const char* what;
    bool onBar, appHandlers, skinnedPopups, skinned;
    Handlers expected;
  };
  const Case cases[] = {
      {"a bar item", true, false, true, true, Line},
      {"a popup item", false, false, true, true, Popup},
      {"a bar item without skinned popups", true, false, false, true, Line},
      {"a popup item without skinned popups", false, false, false, true, None},
      {"a bar item drawn by the application", true, true, true, true, App},
      {"a popup item drawn by the application", false, true, true, true, App},
      {"a popup item unhooked", false, false, true, false, None},
      {"a popup item of the application unhooked", false, true, true, false, App},
  };
  // The skinner's two kinds of handler tell themselves apart by the height they measure.
  TScreenCanvas screen;
  TCanvas& canvas = screen.Canvas();
  auto handlersOf = [&](TMenuItem& item) {
    if (!item.OnMeasureItem && !item.OnAdvancedDrawItem) return None;
    if (!skinner.IsOwnMeasure(item.OnMeasureItem) || !skinner.IsOwnDraw(item.OnAdvancedDrawItem)) return App;
    int w = 0, h = 0;
    item.OnMeasureItem(&item, &canvas, w, h);
    return h == win::GetSystemMetrics(win::SM_CYMENU) - 1 ? Line : Popup;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form->Manager->SetSkinnedPopups(c.skinnedPopups);
    TMenuItem* item = Add(c.onBar ? menu->Items() : menu->Items()->Items(0), "&Item");
    if (c.appHandlers) {
      item->OnMeasureItem = appMeasure;
      item->OnAdvancedDrawItem = appDraw;
    }
    if (!c.skinned) skinner.HookMainMenuItem(*item, true);
    skinner.HookMainMenuItem(*item, c.skinned);
    EXPECT_EQ(handlersOf(*item), c.expected);
    EXPECT_EQ(menu->OwnerDraw(), c.skinned);
    delete item;
    menu->SetOwnerDraw(true);
  }
}

// The skin taken off, the bar is the system's again: its items are drawn with their captions by the
// system, not left to the skin's painter that no longer paints.
TEST_F(MenuLine, TakingTheSkinOffGivesTheBarBackToTheSystem) {
  MakeForm(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  AddMenu({"&File", "&Edit"});
  ShowActive();
  ASSERT_TRUE(menu->OwnerDraw());
  form->Manager->SetActive(false);
  Pump();
  EXPECT_FALSE(menu->OwnerDraw());
  for (int position = 0; position < 2; ++position) {
    win::MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = win::MIIM_FTYPE;
    ASSERT_TRUE(win::GetMenuItemInfoA(form->MenuHandle(), static_cast<win::UINT>(position), win::TRUE, &info));
    EXPECT_FALSE(info.fType & win::MFT_OWNERDRAW) << position;
    const std::vector<win::COLORREF> shown = Pixels(ItemRect(position));
    EXPECT_NE(std::count(shown.begin(), shown.end(), shown.front()), static_cast<long>(shown.size()))
        << "the caption of item " << position << " is drawn";
  }
}

// A form too narrow for its bar: the items that do not fit go to a second row, the menu line is two
// rows high and the client area starts below it.
TEST_F(MenuLine, ANarrowFormShowsItsMenuLineInTwoRows) {
  MakeForm(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  AddMenu({"&File", "&Edit", "&View", "&Window", "&Help"});
  form->SetBounds(100, 100, 170, 110);
  ShowActive();
  ASSERT_EQ(form->Provider->MenuLineCount(), 2);
  EXPECT_GT(ItemRect(4).top, ItemRect(0).top);
  EXPECT_EQ(form->ClientOrigin().y - form->Top(),
            form->Provider->MenuLineTop() + 2 * form->Provider->MenuRowHeight() + 1);
  EXPECT_TRUE(WindowMatches("skin/forms/menu-line-two-rows.png", vesp::test::ProjectSkinNamed("Pulsar (internal)")));
}

// The rows counted are those the bar's skinned items were laid out in at the form's width; the
// client area follows them as the form is narrowed and widened.
TEST_F(MenuLine, RowsFollowTheFormsWidthAndCountOnlySkinnedVisibleItems) {
  MakeForm(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  AddMenu({"&File", "&Edit", "&View", "&Window"});
  form->SetBounds(100, 100, 600, 110);
  ShowActive();
  // The items' widths, laid out in one row on the wide form.
  std::vector<int> widths;
  for (int i = 0; i < 4; ++i) widths.push_back(ItemRect(i).right - ItemRect(i).left);
  const int frame = ItemRect(0).left, all = widths[0] + widths[1] + widths[2] + widths[3];
  struct Case {
    const char* what;
    int width;
    int rows;
  };
  const int twoPerRow = 2 * frame + std::max(widths[0] + widths[1], widths[2] + widths[3]);
  const Case cases[] = {
      {"all fit", 2 * frame + all, 1}, {"the last one is a pixel short", 2 * frame + all - 1, 2},
      {"two per row", twoPerRow, 2},   {"each alone", 2 * frame + *std::max_element(widths.begin(), widths.end()), 4},
      {"wide again", 600, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form->SetBounds(100, 100, c.width, 110);
    Pump();
    EXPECT_EQ(form->Provider->MenuLineCount(), c.rows);
    EXPECT_EQ(form->ClientOrigin().y - form->Top(),
              form->Provider->MenuLineTop() + c.rows * form->Provider->MenuRowHeight() + 1);
  }

  form->SetBounds(100, 100, twoPerRow, 110);
  Pump();
  ASSERT_EQ(form->Provider->MenuLineCount(), 2);
  menu->Items()->Items(3)->SetVisible(false);
  Pump();
  EXPECT_EQ(form->Provider->MenuLineCount(), 2) << "the third item is still below";
  menu->Items()->Items(2)->SetVisible(false);
  Pump();
  EXPECT_EQ(form->Provider->MenuLineCount(), 1) << "hidden items take no place";
  menu->Items()->Items(2)->SetVisible(true);
  // An item the application draws itself is not the skin's: it does not count.
  menu->Items()->Items(2)->OnAdvancedDrawItem = [](TObject*, TCanvas*, TRect, TOwnerDrawState) {};
  form->Provider->RepaintCaption();
  Pump();
  EXPECT_EQ(form->Provider->MenuLineCount(), 1);
}

// Real mouse moves over the bar: the item under the mouse is drawn hot on the window, the one left
// behind plain again, and leaving the bar for the client area leaves none hot. A press opens the
// item's popup: the item is marked while it is open and plain once it closed.
TEST_F(MenuLine, TheHotAndTheOpenedItemFollowTheMouse) {
  MakeForm(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  AddMenu({"&File", "&Edit", "&View"});
  ShowActive();
  const win::RECT file = ItemRect(0), edit = ItemRect(1);
  const auto plainFile = Pixels(file), plainEdit = Pixels(edit);
  ASSERT_FALSE(plainFile.empty());

  MoveMouse(Centre(edit));
  const auto hotEdit = Pixels(edit);
  EXPECT_NE(hotEdit, plainEdit);
  EXPECT_EQ(Pixels(file), plainFile);
  MoveMouse(Centre(file));
  EXPECT_EQ(Pixels(edit), plainEdit) << "the item left behind is plain again";
  EXPECT_NE(Pixels(file), plainFile);
  MoveMouse({Centre(file).x, file.bottom + 20});
  EXPECT_EQ(Pixels(file), plainFile) << "leaving the bar leaves no item hot";

  std::vector<win::COLORREF> fileWhileOpen, editWhileOpen;
  {
    MenuScript script(form->Handle());
    script.steps.push_back([&] {
      fileWhileOpen = Pixels(file);
      editWhileOpen = Pixels(edit);
    });
    PressBarItem(0);
  }
  EXPECT_NE(fileWhileOpen, plainFile) << "the opened item is marked while its popup is open";
  EXPECT_EQ(editWhileOpen, plainEdit);
  MoveMouse({Centre(file).x, file.bottom + 20});
  EXPECT_EQ(Pixels(file), plainFile) << "plain once the popup closed";
}

// The rows of a picture, each width pixels long, where two pictures differ.
std::vector<int> DifferingRows(const std::vector<win::COLORREF>& a, const std::vector<win::COLORREF>& b, int width) {
  std::vector<int> rows;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const int row = static_cast<int>(i) / width;
    if (a[i] != b[i] && (rows.empty() || rows.back() != row)) rows.push_back(row);
  }
  return rows;
}

// The skinned menu line shows its underlines as the platform's keyboard cues go, through real keys,
// as a plain bar does: hidden at first, shown while Alt is held and hidden when it comes up, and kept
// so by the window image whether it is copied again or painted anew; a menu entered with Alt and a
// letter shows them on its opened item while it is open, one opened with the mouse does not.
TEST_F(MenuLine, UnderlinesFollowThePlatformsKeyboardCues) {
  MakeForm(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  AddMenu({"&File", "&Edit"});
  ShowActive();
  const win::RECT file = ItemRect(0);
  const int width = file.right - file.left;
  const auto hidden = Pixels(file);
  // A region change the paint closes may hand the painting to a paint that comes later: both pump.
  auto copyImage = [&] {
    win::SendMessageA(form->Handle(), win::WM_NCPAINT, 1, 0);
    Pump();
  };
  auto paintAnew = [&] {
    form->Provider->RepaintCaption();
    Pump();
  };
  const std::pair<const char*, std::function<void()>> repaints[] = {{"copied", copyImage}, {"painted anew", paintAnew}};

  screen->KeyDown(win::VK_MENU);
  Pump();
  const auto shown = Pixels(file);
  const std::vector<int> underline = DifferingRows(hidden, shown, width);
  ASSERT_FALSE(underline.empty()) << "Alt down shows the underline";
  EXPECT_LE(underline.size(), 2u) << "only the underline changed";
  EXPECT_GT(underline.front(), (file.bottom - file.top) / 2) << "below the middle of the text";
  for (const auto& [what, repaint] : repaints) {
    SCOPED_TRACE(what);
    repaint();
    EXPECT_EQ(Pixels(file), shown);
  }
  screen->KeyUp(win::VK_MENU);
  Pump();
  EXPECT_EQ(Pixels(file), hidden) << "Alt up hides it again";
  for (const auto& [what, repaint] : repaints) {
    SCOPED_TRACE(what);
    repaint();
    EXPECT_EQ(Pixels(file), hidden);
  }

  // The opened item, as the window image is painted anew while its popup is open, after the steps.
  auto opened = [&](const std::function<void()>& open, std::vector<std::function<void()>> steps) {
    std::vector<win::COLORREF> seen;
    MenuScript script(form->Handle());
    for (auto& s : steps) script.steps.push_back(std::move(s));
    script.steps.push_back([&] { form->Provider->RepaintCaption(); });
    script.steps.push_back([&] { seen = Pixels(file); });
    open();
    Pump();
    return seen;
  };
  const auto byMouse = opened([&] { PressBarItem(0); }, {});
  MoveMouse({Centre(file).x, file.bottom + 20});
  const auto byKey = opened(
      [&] {
        screen->KeyDown(win::VK_MENU);
        screen->KeyDown('F', u'f');
      },
      {[&] {
        screen->KeyUp('F');
        screen->KeyUp(win::VK_MENU);
      }});
  ASSERT_FALSE(byMouse.empty());
  ASSERT_FALSE(byKey.empty()) << "Alt and F opened the menu";
  EXPECT_NE(byMouse, hidden);
  EXPECT_EQ(DifferingRows(byMouse, byKey, width), underline);
  EXPECT_EQ(Pixels(file), hidden) << "hidden once the menu closed";
}

// OnDrawItem is called after the skin drew a bar item, with the item's picture rectangle and
// smTopLine; the picture stands 3 pixels in from the item's left end, or from its right end where
// both the menu and the system's language read right to left.
TEST_F(MenuLine, TheGlyphAndOnDrawItemFollowTheReadingOrder) {
  MakeForm(vesp::test::ProjectSkinNamed("Pulsar (internal)"));
  AddMenu({"&File", "&Edit"});
  auto* images = NewComponent<TImageList>(form);
  images->Add(SquarePicture().get(), nullptr);
  menu->SetImages(images);
  TMenuItem* fileItem = menu->Items()->Items(0);
  fileItem->SetImageIndex(0);
  struct Call {
    TObject* sender;
    TRect rect;
    TsMenuItemType type;
  };
  std::vector<Call> calls;
  TsSkinableMenus& skinner = SkinableMenusOf(*form->Manager);
  skinner.OnDrawItem = [&](TObject* sender, TCanvas*, TRect r, TOwnerDrawState, TsMenuItemType type) {
    calls.push_back({sender, r, type});
  };
  ShowActive();
  struct Case {
    const char* what;
    TBiDiMode mode;
    const char* language;
    bool mirrored;
  } cases[] = {
      {"left to right", bdLeftToRight, "en_GB.UTF-8", false},
      {"a right-to-left language, a left-to-right menu", bdLeftToRight, "he_IL.UTF-8", false},
      {"a right-to-left menu, a left-to-right language", bdRightToLeft, "en_GB.UTF-8", false},
      {"both right to left", bdRightToLeft, "he_IL.UTF-8", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const win::test::ScopedEnv language("LC_ALL", c.language);
    menu->SetBiDiMode(c.mode);
    calls.clear();
    form->Provider->RepaintCaption();
    Pump();
    const win::RECT item = ItemRect(0);
    const int w = item.right - item.left, h = item.bottom - item.top;
    ASSERT_EQ(calls.size(), 2u) << "one call per bar item";
    EXPECT_EQ(calls[0].sender, fileItem);
    EXPECT_EQ(calls[0].type, smTopLine);
    const int left = c.mirrored ? w - 3 - 16 : 3;
    EXPECT_EQ(calls[0].rect, (TRect{left, (h - 16) / 2, left + 16, (h - 16) / 2 + 16}));
    EXPECT_EQ(calls[1].rect.right - calls[1].rect.left, 0) << "Edit has no picture";
    const win::RECT glyph{item.left + left, item.top + (h - 16) / 2, item.left + left + 16,
                          item.top + (h - 16) / 2 + 16};
    const auto onWindow = Pixels(glyph);
    EXPECT_EQ(std::count(onWindow.begin(), onWindow.end(), SquarePictureFrame), 16 * 16 - 8 * 8)
        << "the picture is there";
    const int other = c.mirrored ? 3 : w - 3 - 16;
    const auto otherSide = Pixels({item.left + other, glyph.top, item.left + other + 16, glyph.bottom});
    EXPECT_EQ(std::count(otherSide.begin(), otherSide.end(), SquarePictureFrame), 0) << "and not at the other end";
  }
}

}  // namespace
}  // namespace skin::test
