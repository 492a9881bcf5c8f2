/*
 * These tests check how popup and main menus are measured, hooked, painted and driven by keys when
 * a skin draws them. The base fixture supplies the form, and the ones built on it add an empty
 * popup, a system menu to drop, each of the program's skins or a folder of copied skins. Size
 * tests call the menu object directly. Tests of open menus queue steps in a MenuScript before the
 * menu is opened, and those steps store what they see in locals that are checked after the opening
 * call returns. Popup backgrounds are cached, so extra-line settings must be in place before the
 * first lookup or be followed by a cache clear.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/ScreenCanvas.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/display/Surface.h"
#include "platform/system/Threads.h"
#include "skin/adapters/acMnuWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/forms/MenuItemMaking.h"
#include "tests/skin/forms/MenuScript.h"
#include "tests/skin/forms/ProviderFixture.h"
#include "tests/skin/forms/SkinsLookFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/ProjectSkins.h"
#include "tests/support/SurfacePixel.h"

namespace skin::test {
namespace {

using namespace cl;

class SkinnedMenus : public ProviderTest {
 protected:
  // The base SetUp must run first, since the form and its manager are used right after it. The
  // menu object is reached through the form's manager and only pointed to here. The popup starts
  // empty, and each test fills it.
  void SetUp() override {
    ProviderTest::SetUp();
    ShowForm();
    menus = &SkinableMenusOf(*form->Manager);
    popup = NewComponent<TPopupMenu>(form);
  }
  TMenuItem* Add(TMenuItem* parent, const String& caption) { return AddMenuItem(form, parent, caption); }
  // Sets the menu font on the caller's canvas and leaves it there, so the expected width is taken
  // in the same font as the menu's own measuring.
  int TextWidth(TCanvas& c, const String& text) {
    c.Font()->Assign(cl::Screen->MenuFont());
    return c.TextWidth(text);
  }

  TsSkinableMenus* menus = nullptr;
  TPopupMenu* popup = nullptr;
};

TEST_F(SkinnedMenus, ItemHeightsFollowTheFontTheGlyphAndTheKind) {
  TScreenCanvas sc;
  TCanvas& c = sc.Canvas();
  c.Font()->Assign(cl::Screen->MenuFont());
  // Text height with a quarter added, rounded to the nearest whole number, halves going to the
  // even one by default. A height of 13 gives 16.25 and so 16, and a height of 18 gives 22.5 and
  // so 22.
  const int text = static_cast<int>(std::nearbyint(1.25 * c.TextHeight("W")));
  // Ten pixels taller than the text row, so that the picture decides the height of its item. With
  // a text value of 16 the cases come to 2 for the plain divider, 20 for the titled one, 20 for
  // "&Open" and 30 for the picture.
  auto tall = std::make_unique<TBitmap>();
  tall->SetSize(8, text + 10);
  struct Case {
    const char* caption;
    const TBitmap* bitmap;
    int height;
  } cases[] = {
      {"-", nullptr, 2},
      {"-Tools-", nullptr, text + 4},
      {"&Open", nullptr, std::max(text, 16) + 4},
      {"Picture", tall.get(), text + 10 + 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    TMenuItem* item = Add(popup->Items(), k.caption);
    if (k.bitmap) item->SetBitmap(k.bitmap);
    EXPECT_EQ(menus->MenuItemHeight(c, *item), k.height);
  }
}

// Entries that another hand put into a skinned popup measure as the popup's own items of the same
// kind: a text entry with its shortcut behind a tab as an item with that shortcut, a separator as a
// divider, and the extra line's width only in the first column.
TEST_F(SkinnedMenus, ForeignEntriesMeasureAsTheListsOwnItems) {
  TScreenCanvas sc;
  form->Manager->MenuSupport().UseExtraLine = true;
  TMenuItem* list = Add(popup->Items(), "List");
  TMenuItem* own = Add(list, "&Raw");
  own->SetShortCut(ShortCut('R', ssCtrl));
  TMenuItem* line = Add(list, "-");
  TMenuItem* longer = Add(list, "A much longer caption");
  menus->HookPopupMenu(*popup, true);
  // The three items of the list hold positions 0 to 2, so the entries appended straight to the
  // menu handle are measured at 3, 4 and 5. They have no TMenuItem of their own, which is why they
  // are addressed by menu and position.
  const win::HMENU menu = list->Handle();
  win::AppendMenuA(menu, win::MF_STRING, 900, "&Raw\tCtrl+R");
  win::AppendMenuA(menu, win::MF_SEPARATOR, 0, nullptr);
  // The menu break starts a second column with this entry, while its counterpart "A much longer
  // caption" stands in the first. That is the whole reason for the difference of one extra line in
  // the widths compared below.
  win::AppendMenuA(menu, win::MF_STRING | win::MF_MENUBREAK, 901, "A much longer caption");
  auto measure = [&](TMenuItem& item) {
    int w = 0, h = 0;
    menus->MeasureMenuItem(item, sc.Canvas(), w, h);
    return std::pair{w, h};
  };
  auto measureEntry = [&](int position) {
    int w = 0, h = 0;
    menus->MeasureForeignEntry(*list, menu, position, sc.Canvas(), w, h);
    return std::pair{w, h};
  };
  // Compares width and height together. The entry's text carries "Ctrl+R" behind the tab, where
  // the item has it as a real shortcut, and both must come out the same.
  EXPECT_EQ(measureEntry(3), measure(*own));
  EXPECT_EQ(measureEntry(4), measure(*line));
  EXPECT_EQ(measureEntry(4).second, 2);
  const int extra = form->Manager->MenuSupport().ExtraLineWidth;
  EXPECT_EQ(measureEntry(5).first, measure(*longer).first - extra) << "a new column has no extra line";
  EXPECT_EQ(measureEntry(5).second, measure(*longer).second);
}

TEST_F(SkinnedMenus, ItemWidthsCountGlyphsMarginsShortcutAndTheExtraLineInTheFirstColumnOnly) {
  TScreenCanvas sc;
  TCanvas& c = sc.Canvas();
  TMenuItem* open = Add(popup->Items(), "Open");
  TMenuItem* save = Add(popup->Items(), "Save");
  save->SetShortCut(ShortCut('S', ssCtrl));
  TMenuItem* second = Add(popup->Items(), "Next");
  // Puts "Next" at the head of a second column, so the last case expects no extra line although
  // the line is switched on.
  second->SetBreak(mbBreak);
  // The part of the width that does not depend on the caption: two glyph widths of 16, three
  // margins and one spacing. A margin of 2 and a spacing of 5, for example, would make it 32 + 6 +
  // 5 = 43.
  const int fixed = 2 * 16 + 3 * menus->Margin + menus->Spacing;
  struct Case {
    bool useExtraLine;
    TMenuItem* item;
    int width;
  } cases[] = {
      {false, open, fixed + TextWidth(c, "Open")},
      {false, save, fixed + TextWidth(c, "Save" + ShortCutToText(save->ShortCut()))},
      {true, open, fixed + TextWidth(c, "Open") + 32},
      {true, second, fixed + TextWidth(c, "Next")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item->Caption() + (k.useExtraLine ? " with the line" : ""));
    form->Manager->MenuSupport().UseExtraLine = k.useExtraLine;
    // Drops what the previous case left in the cache, so that each case is measured with its own
    // extra-line setting.
    menus->ClearMenuCache();
    int w = 0, h = 0;
    menus->MeasureMenuItem(*k.item, c, w, h);
    EXPECT_EQ(w, k.width);
    EXPECT_EQ(h, menus->MenuItemHeight(c, *k.item));
  }
  EXPECT_TRUE(SkinnedMenuFlag());
}

TEST_F(SkinnedMenus, HookingKeepsTheApplicationsOwnHandlersAndUnhookingRemovesOnlyItsOwn) {
  int appMeasures = 0, appDraws = 0;
  auto appMeasure = [&](TObject*, TCanvas*, int&, int&) { ++appMeasures; };
  auto appDraw = [&](TObject*, TCanvas*, TRect, TOwnerDrawState) { ++appDraws; };
  // The four combinations of handlers an application may have set. The items are made in the same
  // order, so items[i] always belongs to cases[i] in the loops below.
  struct Case {
    bool ownMeasure, ownDraw;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  std::vector<TMenuItem*> items;
  TMenuItem* sub = Add(popup->Items(), "Sub");
  for (const Case& k : cases) {
    TMenuItem* item = Add(sub, "Item");
    if (k.ownMeasure) item->OnMeasureItem = appMeasure;
    if (k.ownDraw) item->OnAdvancedDrawItem = appDraw;
    items.push_back(item);
  }
  auto* main = NewComponent<TMainMenu>(form);
  TMenuItem* bar = Add(main->Items(), "&File");
  TMenuItem* barChild = Add(bar, "Open");

  // The second round hooks menus that have already been hooked and unhooked once. It would fail if
  // the first round had lost an application handler or left one of the skin's behind.
  for (int round = 0; round < 2; ++round) {
    menus->HookPopupMenu(*popup, true);
    menus->HookMainMenu(*main, true);
    menus->HookMenuItems(*main->Items(), true);
    EXPECT_TRUE(popup->OwnerDraw());
    EXPECT_TRUE(main->OwnerDraw());
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(i);
      // The skin's handler goes only where the application left the event empty. For {true, false}
      // the measure event keeps the application's handler and the draw event gets the skin's.
      EXPECT_EQ(menus->IsOwnMeasure(items[i]->OnMeasureItem), !cases[i].ownMeasure);
      EXPECT_EQ(menus->IsOwnDraw(items[i]->OnAdvancedDrawItem), !cases[i].ownDraw);
    }
    EXPECT_TRUE(menus->IsOwnMeasure(bar->OnMeasureItem)) << "bar items get the menu-line handlers";
    EXPECT_TRUE(menus->IsOwnDraw(barChild->OnAdvancedDrawItem));

    menus->HookPopupMenu(*popup, false);
    menus->HookMainMenu(*main, false);
    menus->HookMenuItems(*main->Items(), false);
    EXPECT_FALSE(popup->OwnerDraw());
    for (std::size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(i);
      // After unhooking, an event is set exactly when the application had set it: the skin's
      // handlers are gone and the others have survived.
      EXPECT_EQ(static_cast<bool>(items[i]->OnMeasureItem), cases[i].ownMeasure);
      EXPECT_EQ(static_cast<bool>(items[i]->OnAdvancedDrawItem), cases[i].ownDraw);
    }
    EXPECT_FALSE(bar->OnMeasureItem);
    EXPECT_FALSE(barChild->OnAdvancedDrawItem);
  }
  // The application's handlers are the ones that run.
  TScreenCanvas sc;
  int w = 0, h = 0;
  // The last item has both application handlers. A count of exactly one each shows that hooking
  // neither replaced them nor left them to be called twice.
  items[3]->MeasureItem(&sc.Canvas(), w, h);
  items[3]->AdvancedDrawItem(&sc.Canvas(), {0, 0, 10, 10}, 0);
  EXPECT_EQ(appMeasures, 1);
  EXPECT_EQ(appDraws, 1);
}

TEST_F(SkinnedMenus, HookingWithoutSkinnedPopupsLeavesMainMenusAlone) {
  auto* main = NewComponent<TMainMenu>(form);
  TMenuItem* bar = Add(main->Items(), "&File");
  // Must come before the hook call, which is asked to hook and is still expected to leave the
  // handlers and the owner-draw state untouched.
  form->Manager->SetSkinnedPopups(false);
  menus->HookMainMenu(*main, true);
  EXPECT_FALSE(bar->OnMeasureItem);
  EXPECT_FALSE(main->OwnerDraw());
}

TEST_F(SkinnedMenus, APopupBackgroundIsBuiltOncePerPopupAndAsksForTheExtraLineOnce) {
  TMenuItem* a = Add(popup->Items(), "A");
  TMenuItem* b = Add(popup->Items(), "B");
  TMenuItem* sub = Add(a, "Inner");
  int asked = 0;
  form->Manager->MenuSupport().UseExtraLine = true;
  // The handler answers through its reference parameters. It counts its calls, because the answer
  // is to be asked for once per popup and then kept with the cached background.
  form->Manager->OnGetMenuExtraLineData = [&](TMenuItem* first, std::string&, std::string& caption,
                                              std::unique_ptr<TBitmap>&, bool& visible) {
    ++asked;
    caption = "&Tools";
    visible = first != sub;  // the submenu goes without the line
  };
  // Looked up through the second item, yet the record names the first one. The background belongs
  // to the popup as a whole, so a later lookup through "A" must return the same pointer.
  auto* rec = menus->FindPopupBackground(b, 120, nullptr, 80);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->FirstItem, a);
  EXPECT_EQ(rec->Background->Width(), 120);
  EXPECT_EQ(menus->FindPopupBackground(a, 120, nullptr, 80), rec) << "same popup, same background";
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(menus->ExtraLineWidthOf(rec), 32);
  auto* inner = menus->FindPopupBackground(sub, 60, nullptr, 30);
  ASSERT_TRUE(inner);
  EXPECT_NE(inner, rec);
  EXPECT_EQ(menus->ExtraLineWidthOf(inner), 0);
  EXPECT_EQ(asked, 2);
  // The switch is read when the width is asked for, not only when the background is built: the
  // cached record still exists and now reports 0 instead of 32.
  form->Manager->MenuSupport().UseExtraLine = false;
  EXPECT_EQ(menus->ExtraLineWidthOf(rec), 0) << "no line without UseExtraLine, whatever the event says";
  menus->ClearMenuCache();
  // With the cache empty and no size given there is nothing to find and nothing to build, so the
  // result is null. Callers have to check for that.
  EXPECT_EQ(menus->FindPopupBackground(a, 0, nullptr, 0), nullptr);
}

TEST_F(SkinnedMenus, TheSystemMenuBeginningWithTheSkinsSubmenuNeverShowsTheExtraLine) {
  TMenuItem* choice = Add(popup->Items(), "Available skins");
  choice->SetName("SkinSelectItem");
  Add(popup->Items(), "Close");
  int asked = 0;
  form->Manager->MenuSupport().UseExtraLine = true;
  form->Manager->OnGetMenuExtraLineData = [&](TMenuItem*, std::string&, std::string&, std::unique_ptr<TBitmap>&,
                                              bool&) { ++asked; };
  // With this item first the event is not raised at all, although the extra line is switched on
  // and a handler is set. The width is 0 without the application being asked.
  auto* rec = menus->FindPopupBackground(choice, 100, nullptr, 50);
  ASSERT_TRUE(rec);
  EXPECT_EQ(menus->ExtraLineWidthOf(rec), 0);
  EXPECT_EQ(asked, 0);
}

TEST_F(SkinnedMenus, ColumnsOfAPopupAddUpWithAGapAndTheTallestColumnCounts) {
  TScreenCanvas sc;
  TCanvas& c = sc.Canvas();
  std::vector<TMenuItem*> items;
  for (const char* caption : {"One", "Two", "Three", "Longer item", "Five"})
    items.push_back(Add(popup->Items(), caption));
  // Splits the popup into a column of three items and one of two. If their widest items took 80
  // and 100 pixels, the content would be 80 + 4 + 100 = 184 wide.
  items[3]->SetBreak(mbBreak);
  auto width = [&](TMenuItem* item) {
    int w = 0, h = 0;
    menus->MeasureMenuItem(*item, c, w, h);
    // Popup columns are 12 pixels wider than the measured item, so the expected widths add them
    // here.
    return w + 12;
  };
  const int first = std::max({width(items[0]), width(items[1]), width(items[2])});
  const int second = std::max(width(items[3]), width(items[4]));
  EXPECT_EQ(menus->PopupContentWidth(c, *items[0]), first + 4 + second);
  EXPECT_EQ(menus->PopupContentHeight(c, *items[0]), 3 * menus->MenuItemHeight(c, *items[0]));
  // Hidden items do not count. The first column drops from three rows to two, which equals the
  // second, so the popup is two rows high.
  items[2]->SetVisible(false);
  EXPECT_EQ(menus->PopupContentHeight(c, *items[0]), 2 * menus->MenuItemHeight(c, *items[0]));
}

// The extra line's caption is written upwards across the strip, low in it, without its "&"; an empty
// caption writes nothing.
TEST_F(SkinnedMenus, TheExtraLinesCaptionIsWrittenUpwardsWithoutItsAmpersand) {
  TMenuItem* a = Add(popup->Items(), "A");
  Add(popup->Items(), "B");
  form->Manager->MenuSupport().UseExtraLine = true;
  std::string caption;
  form->Manager->OnGetMenuExtraLineData = [&](TMenuItem*, std::string&, std::string& text, std::unique_ptr<TBitmap>&,
                                              bool&) { text = caption; };
  constexpr int Width = 120, Height = 160;
  const int border = menus->SkinBorderWidth(), line = form->Manager->MenuSupport().ExtraLineWidth;
  // The strip of the popup's background, built with that caption.
  auto strip = [&](const std::string& text) {
    // The event handler reads this variable by reference, so it has to be set before the lookup.
    // Without the cache clear, the lookup would return the background built for the previous
    // caption. If no record comes back, the strip is empty.
    caption = text;
    menus->ClearMenuCache();
    auto* rec = menus->FindPopupBackground(a, Width, nullptr, Height);
    std::vector<TColor> pixels;
    for (int y = border; rec && y < Height - border; ++y)
      for (int x = border; x < border + line; ++x) pixels.push_back(rec->Background->Canvas()->Pixels(x, y));
    return pixels;
  };
  // The strip without a caption is the baseline: whatever differs from it in the other strip is
  // text, whatever the skin paints underneath.
  const auto empty = strip(""), tools = strip("Tools");
  ASSERT_EQ(empty.size(), tools.size());
  EXPECT_EQ(strip("&Tools"), tools);
  // The bounds start inside out, so the first differing pixel sets all four. If no pixel differs,
  // right stays at -1 and the check after the loop stops the test.
  int left = line, right = -1, top = Height, bottom = -1;
  for (std::size_t i = 0; i < tools.size(); ++i) {
    if (tools[i] == empty[i]) continue;
    const int x = static_cast<int>(i) % line, y = static_cast<int>(i) / line;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  ASSERT_GE(right, 0) << "the caption shows";
  EXPECT_GT(bottom - top, 2 * (right - left)) << "the text runs along the strip";
  // Rows are counted from the top border, so both borders come off the height. With a border of 3
  // the limit is 160 - 6 - 12 = 142, and the lowest text pixel must lie between 137 and 142.
  EXPECT_LE(bottom, Height - 2 * border - 12) << "it starts 12 pixels above the strip's end";
  EXPECT_GT(bottom, Height - 2 * border - 12 - 6);
  // The sum of the edges is twice the text's centre, so a difference below 4 means less than 2
  // pixels off the middle. Edges at 10 and 21 in a line of 32 give 31 - 32, which passes.
  EXPECT_LT(std::abs((left + right) - line), 4) << "centred across the strip";
}

// A popup's background with the extra line and its caption, on every skin.
class ExtraLineOnEverySkin : public SkinsLookTest, public ::testing::WithParamInterface<vesp::test::ProjectSkin> {};

TEST_P(ExtraLineOnEverySkin, PopupBackgroundGolden) {
  MakeForm(GetParam());
  ShowActive();
  auto* popup = NewComponent<TPopupMenu>(form);
  auto* first = NewComponent<TMenuItem>(form);
  first->SetCaption("First");
  popup->Items()->Add(first);
  form->Manager->MenuSupport().UseExtraLine = true;
  // Set before the background is looked up, because the caption is painted into it when it is
  // built.
  form->Manager->OnGetMenuExtraLineData = [](TMenuItem*, std::string&, std::string& text, std::unique_ptr<TBitmap>&,
                                             bool&) { text = "Vesperine"; };
  TsSkinableMenus& skinner = SkinableMenusOf(*form->Manager);
  auto* rec = skinner.FindPopupBackground(first, 140, nullptr, 120);
  ASSERT_TRUE(rec);
  EXPECT_TRUE(vesp::test::MatchesGolden(rec->Background->Handle(),
                                        vesp::test::GoldenName("skin/forms/popup-extra-line.png", GetParam())));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, ExtraLineOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// The form's own system menu, dropped and captured while it is open.
class SkinnedSystemMenu : public SkinnedMenus {
 protected:
  // The open popups' pictures, the main popup first, after the steps ran.
  std::vector<win::Surface> DropAndCapture(std::vector<std::function<void()>> steps = {}) {
    std::vector<win::Surface> shown;
    MenuScript script;
    for (auto& s : steps) script.steps.push_back(std::move(s));
    // The capture is queued last, so it shows the menu as the caller's steps left it. It has to
    // happen inside the script, while the popups are still open.
    script.steps.push_back([&] { shown = MenuScript::OpenPopupPictures(*screen); });
    form->Provider->SystemMenu()->DropSystemMenu(form->Left() + 4, form->Top() + 24);
    return shown;
  }
};

// The form on each skin the program has.
class SkinnedMenusOnEverySkin : public SkinnedSystemMenu,
                                public ::testing::WithParamInterface<vesp::test::ProjectSkin> {
 protected:
  void SetUp() override {
    // The form is already shown when the skin is changed, so these tests also go through switching
    // the skin of a visible form.
    SkinnedSystemMenu::SetUp();
    form->Manager->SetSkinDirectory(vesp::test::ProgramSkinDirectory);
    form->Manager->SetSkinName(GetParam().Name);
    Pump();
  }
  std::string Golden(const std::string& name) const { return vesp::test::GoldenName(name, GetParam()); }

 private:
  // As a member it exists before SetUp and until after TearDown, so it is in place whenever the
  // form loads a skin.
  vesp::test::ScopedSkinFolder m_skins;
};

TEST_P(SkinnedMenusOnEverySkin, SystemMenuGolden) {
  ASSERT_EQ(form->Manager->SkinName(), GetParam().Name);
  std::vector<win::Surface> shown = DropAndCapture();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shown[0]), Golden("skin/forms/system-menu.png")));
}

// The skinned items are drawn by the program, so the platform cannot read their underlined letters:
// the menu's own captions answer a typed letter.
TEST_F(SkinnedSystemMenu, TheUnderlinedLetterOfAnEnabledItemChoosesIt) {
  {
    MenuScript script;
    // The letter of a disabled item must neither choose it nor close the menu, so Escape is needed
    // to end it. Each script has its own block, so the first is gone before the second is made.
    script.steps = {[&] { screen->KeyDown('R', u'r'); },  // "&Restore" is disabled: nothing happens
                    [&] { screen->KeyDown(win::VK_ESCAPE); }};
    form->Provider->SystemMenu()->DropSystemMenu(form->Left() + 4, form->Top() + 24);
    Pump();
  }
  EXPECT_FALSE(win::IsIconic(form->Handle()));
  {
    MenuScript script;
    script.steps = {[&] { screen->KeyDown('N', u'n'); }};  // "Mi&nimize"
    form->Provider->SystemMenu()->DropSystemMenu(form->Left() + 4, form->Top() + 24);
    Pump();
  }
  EXPECT_TRUE(win::IsIconic(form->Handle()));
}

// The popup adapter hung on every popup window as it is made, as the hook does: it answers for the
// window, keeps the mark of a popup shown with its region, and the last popup to go ends the skinned menu.
TEST_F(SkinnedSystemMenu, PopupAdaptersFollowTheirWindowsAndTheLastOneEndsTheSkinnedMenu) {
  TMenuItem* file = Add(popup->Items(), "&File");
  Add(file, "Inner");
  Add(popup->Items(), "&Quit");
  menus->HookPopupMenu(*popup, true);
  // Bound to the current thread only. The system calls it while a window is being created, so the
  // adapter is attached before the popup is shown. "#32768" is the window class of menus. The
  // result of the next hook is passed on, since a nonzero value would stop the window from being
  // created.
  const win::HHOOK hook = win::SetWindowsHookExA(
      win::WH_CBT,
      [](int code, win::WPARAM wp, win::LPARAM lp) -> win::LRESULT {
        char name[16] = {};
        if (code == win::HCBT_CREATEWND && win::GetClassNameA(reinterpret_cast<win::HWND>(wp), name, sizeof name) &&
            std::string(name) == "#32768")
          AttachPopupMenuAdapter(reinterpret_cast<win::HWND>(wp), TsSkinManager::DefaultManager());
        return win::CallNextHookEx(nullptr, code, wp, lp);
      },
      nullptr, win::GetCurrentThreadId());
  // The starting values are ones the final checks reject. A failed ASSERT inside a step leaves
  // only that step, so anything it did not reach still shows up as a failure at the end.
  std::size_t withSubmenu = 0, afterSubmenu = 0;
  bool handled = false, flagWhileOpen = false;
  win::COLORREF frameFromCache = 0;
  win::LRESULT updatingAfterMark = -1;
  MenuScript script;
  script.steps = {[&] {
                    const std::vector<TacMnuWnd*> live = LivePopupMenuAdapters();
                    ASSERT_EQ(live.size(), 1u);
                    const win::HWND w = live[0]->Handle;
                    handled = SendSkinCommand(w, CmdIsHandled, 0) == 1;
                    SendSkinCommand(w, CmdSetAnimated, 0);
                    updatingAfterMark = SendSkinCommand(w, CmdSetUpdating, 0);
                    // The frame comes from the background cached for this very popup, made at its size.
                    auto* rec = menus->FindPopupBackground(nullptr, 0, w, 0);
                    ASSERT_TRUE(rec);
                    // Painting the cached background red makes its use visible: the frame pixel
                    // read after the paint message can only be red if the frame was copied from
                    // this record.
                    rec->Background->Canvas()->Brush()->SetColor(clRed);
                    rec->Background->Canvas()->FillRect({0, 0, rec->Background->Width(), rec->Background->Height()});
                    TMessage ncPaint{win::WM_NCPAINT, 1, 0, 0};
                    live[0]->AdapterWndProc(ncPaint);
                    const win::Surface* surface = screen->GetSurface(w);
                    ASSERT_TRUE(surface);
                    frameFromCache = vesp::test::SurfacePixel(*surface, 1, surface->height / 2);
                    // Down selects "&File" and Right opens its submenu. The adapters are counted
                    // in the next step, once the second popup is there.
                    screen->KeyDown(win::VK_DOWN);
                    screen->KeyDown(win::VK_RIGHT);
                  },
                  [&] {
                    withSubmenu = LivePopupMenuAdapters().size();
                    screen->KeyDown(win::VK_LEFT);
                  },
                  [&] {
                    afterSubmenu = LivePopupMenuAdapters().size();
                    flagWhileOpen = SkinnedMenuFlag();
                  }};
  popup->Popup(form->Left() + 20, form->Top() + 40);
  // Removed as soon as the popup has closed, so that menus opened by later tests get no adapter
  // from this hook.
  win::UnhookWindowsHookEx(hook);
  EXPECT_TRUE(handled);
  EXPECT_EQ(updatingAfterMark, 1);
  EXPECT_EQ(frameFromCache, win::RGB(255, 0, 0));
  EXPECT_EQ(withSubmenu, 2u);
  EXPECT_EQ(afterSubmenu, 1u) << "the submenu's adapter went with its window";
  EXPECT_TRUE(flagWhileOpen) << "the parent popup is still open";
  EXPECT_TRUE(LivePopupMenuAdapters().empty());
  EXPECT_FALSE(SkinnedMenuFlag()) << "the last popup to go ends the skinned menu";
  ClearMenuAdapters();
}

// A popup menu of the application, skinned: a submenu, check marks, a picture, shortcuts, a
// divider and a disabled item.
TEST_P(SkinnedMenusOnEverySkin, PopupWithSubmenuGolden) {
  TMenuItem* open = Add(popup->Items(), "&Open");
  open->SetShortCut(ShortCut('O', ssCtrl));
  open->SetBitmap(SquarePicture().get());
  TMenuItem* recent = Add(popup->Items(), "&Recent");
  Add(recent, "First feed");
  Add(recent, "Second feed")->SetChecked(true);
  Add(popup->Items(), "-");
  Add(popup->Items(), "&Word wrap")->SetChecked(true);
  TMenuItem* large = Add(popup->Items(), "&Large");
  large->SetRadioItem(true);
  large->SetChecked(true);
  large->SetShortCut(ShortCut(0x76, 0));
  Add(popup->Items(), "&Print...")->SetEnabled(false);
  menus->HookPopupMenu(*popup, true);

  std::vector<win::Surface> shown;
  MenuScript script;
  // Two Downs reach "&Recent" and Right opens it. The pictures are taken in a separate step so
  // that the submenu is on the screen: shown[0] is the main popup, shown[1] the submenu.
  script.steps = {[&] {
                    screen->KeyDown(win::VK_DOWN);
                    screen->KeyDown(win::VK_DOWN);
                    screen->KeyDown(win::VK_RIGHT);
                  },
                  [&] { shown = MenuScript::OpenPopupPictures(*screen); }};
  popup->Popup(form->Left() + 20, form->Top() + 40);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shown[0]), Golden("skin/forms/popup-menu.png")));
  EXPECT_TRUE(vesp::test::MatchesGolden(win::gdi::ViewOf(shown[1]), Golden("skin/forms/popup-submenu.png")));
}

INSTANTIATE_TEST_SUITE_P(AllSkins, SkinnedMenusOnEverySkin, ::testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// Two skins in the skin folder besides the stored one, one of them with "&" in its name.
class SkinChoice : public SkinnedSystemMenu {
 protected:
  void SetUp() override {
    // The process id in the folder's name keeps test processes that run at the same time from
    // sharing or deleting each other's skins.
    SkinnedSystemMenu::SetUp();
    // Beside the program, where a skin directory without a drive is looked for.
    const std::string name = "menu-skins-" + std::to_string(getpid());
    folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    const std::filesystem::path pulsar = std::filesystem::path(VESP_BINARY_DIR) / "skins" / "Pulsar";
    std::filesystem::create_directories(folder);
    // Both folders are copies of the same skin and differ only in name. The loop's own name hides
    // the outer one, which is the parent folder's and is used again for the skin directory below.
    for (const char* name : {"Dusk & Dawn", "Morning"})
      std::filesystem::copy(pulsar, folder / name, std::filesystem::copy_options::recursive);
    form->Manager->SetSkinDirectory(name);
    form->Provider->SetMakeSkinMenu(true);
  }
  void TearDown() override {
    // The form goes first, then the folder its skins came from. The error code overload keeps a
    // failed removal from throwing out of the teardown.
    SkinnedSystemMenu::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // The skins submenu's captions and which one is checked, as the open menu shows them.
  std::vector<std::pair<String, bool>> Choices() const {
    // Reads the first item of the system menu, which holds the skins, so it is called only once
    // the menu has been dropped.
    std::vector<std::pair<String, bool>> shown;
    TMenuItem* first = form->Provider->SystemMenu()->Items()->Items(0);
    for (int i = 0; i < first->Count(); ++i) shown.push_back({first->Items(i)->Caption(), first->Items(i)->Checked()});
    return shown;
  }
  std::filesystem::path folder;
};

TEST_F(SkinChoice, TheSubmenuListsEverySkinAndChoosingOneWithAnAmpersandLoadsIt) {
  std::vector<std::pair<String, bool>> shown;
  int newSkins = 0;
  // The capture takes the current window procedure before the new one replaces it, and every
  // message is still passed on to it. The wrapper only counts the new-skin command.
  form->SetWindowProc([&, saved = form->WindowProc()](TMessage& m) {
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdSetNewSkin) ++newSkins;
    saved(m);
  });
  {
    MenuScript script;
    script.steps = {[&] {
                      shown = Choices();
                      // Down to "Available skins", into its submenu, down to the skin and choose it.
                      screen->KeyDown(win::VK_DOWN);
                      screen->KeyDown(win::VK_RIGHT);
                    },
                    [&] {
                      // Home goes to the top of the submenu, which is "Dusk & Dawn", whatever
                      // entry was selected when it opened.
                      screen->KeyDown(win::VK_HOME);
                      screen->KeyDown(win::VK_RETURN);
                    }};
    form->Provider->SystemMenu()->DropSystemMenu(form->Left() + 4, form->Top() + 24);
    Pump();
  }
  const std::vector<std::pair<String, bool>> want = {
      {"Dusk & Dawn", false}, {"Morning", false}, {"Pulsar (internal)", true}};
  EXPECT_EQ(shown, want);
  EXPECT_EQ(form->Manager->SkinName(), "Dusk & Dawn");
  EXPECT_FALSE(form->Manager->Skin().gd.empty()) << "the folder's skin is loaded";
  // At least one, because the number of times the command reaches the form is not part of the
  // rule.
  EXPECT_GE(newSkins, 1) << "the form is told of the new skin";
  // Dropped a second time so that the list reflects the choice: the check mark has to move from
  // "Pulsar (internal)" to the first entry.
  form->Provider->SystemMenu()->DropSystemMenu(form->Left() + 4, form->Top() + 24);
  const auto again = Choices();
  ASSERT_EQ(again.size(), 3u);
  EXPECT_TRUE(again[0].second) << "the chosen skin is checked next time";
}

}  // namespace
}  // namespace skin::test
