/*
 * Puts icons into the recording tray and checks what the tray is told and which events come back.
 * User input mostly goes through Mouse, which pumps after each message; some tests post the
 * callback message themselves, to send numbers or events of their choice. The handlers write short
 * words into a log, so that one comparison covers both the events and their order. Waiting, as for
 * the double-click time, the look at the cursor or the next cycle step, is done with Run on the
 * virtual clock.
 */
#include "classlib/graphics/Icon.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/gdi/Icons.h"
#include "tests/tray/TrayIconFixture.h"

using namespace cl;

namespace tray::test {
namespace {

using Log = std::vector<String>;

// One hint and the tip the tray must hold for it; the hint goes in as a String, the tip is
// compared as UTF-16.
struct TipCase {
  const char* name;
  String hint;
  bool showHint;
  std::u16string tip;
};

class TrayIconTip : public TrayIconTest, public testing::WithParamInterface<TipCase> {};

TEST_P(TrayIconTip, TheTipIsTheHintCutTo127Characters) {
  auto icon = MakeComponent<TTrayIcon>();
  icon->SetHint(GetParam().hint);
  icon->SetShowHint(GetParam().showHint);
  ASSERT_TRUE(icon->AddTrayIcon());
  ASSERT_TRUE(Shown(*icon));
  EXPECT_EQ(Shown(*icon)->tip, GetParam().tip);
  EXPECT_EQ(Shown(*icon)->callbackMessage, TRAY_CALLBACK_MESSAGE);
}

// The long hint has 200 characters, 120 a and 80 b. A cut at 127 keeps every a and 7 b, and the
// change of letter shows that the end was dropped, not the start.
INSTANTIATE_TEST_SUITE_P(Hints, TrayIconTip,
                         testing::Values(TipCase{"Short", "Vesperine - Click to restore", true,
                                                 u"Vesperine - Click to restore"},
                                         TipCase{"Long", String(120, 'a') + String(80, 'b'), true,
                                                 std::u16string(120, u'a') + std::u16string(7, u'b')},
                                         TipCase{"HintOff", "Vesperine", false, u""}, TipCase{"Empty", "", true, u""}),
                         [](const testing::TestParamInfo<TipCase>& info) { return info.param.name; });

TEST_F(TrayIconTest, IconVisibleAddsAndRemovesAndChangesReachAShownIconOnly) {
  auto icon = MakeComponent<TTrayIcon>();
  EXPECT_TRUE(Tray().Icons().empty()) << "no icon until asked for";
  EXPECT_FALSE(icon->UpdateTrayIcon()) << "fails quietly while absent";
  icon->SetIconVisible(true);
  ASSERT_TRUE(Shown(*icon));
  EXPECT_TRUE(icon->IconVisible());
  EXPECT_FALSE(icon->AddTrayIcon()) << "added once";
  // No UpdateTrayIcon call is needed: setting the hint of a shown icon passes the new tip on at
  // once.
  icon->SetHint("News");
  EXPECT_EQ(Shown(*icon)->tip, u"News");
  icon->SetIconVisible(false);
  EXPECT_FALSE(Shown(*icon));
  EXPECT_FALSE(icon->IconVisible());
  // Shown once more, so that freeing the component has an icon to take out.
  icon->SetIconVisible(true);
  ASSERT_TRUE(Shown(*icon));
  icon.reset();
  EXPECT_TRUE(Tray().Icons().empty()) << "the icon leaves with its component";
  // The window belongs to the icons together and ends with the last of them.
  EXPECT_EQ(TrayIconWindow(), nullptr);
}

// The events are split by time: those that come while the messages arrive, and those that come
// only when the clock moves on.
struct ClickCase {
  const char* name;
  bool withDblClick;
  std::vector<win::UINT> messages;  // what the user does on the icon, one after the other
  Log atOnce;                       // events while the messages arrive
  Log later;                        // events in the second after
};

class TrayIconClick : public TrayIconTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(TrayIconClick, ClicksAndDoubleClicks) {
  auto icon = MakeComponent<TTrayIcon>();
  Log log;
  icon->OnClick = [&](TObject* sender) { log.push_back(sender == icon.get() ? "click" : "click from elsewhere"); };
  if (GetParam().withDblClick) icon->OnDblClick = [&](TObject*) { log.push_back("dblclick"); };
  // 600 and 740 are the point that Mouse uses by default, so "down?" would mean a lost button
  // state or a wrong position.
  icon->OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int x, int y) {
    log.push_back((shift & ssLeft) && x == 600 && y == 740 ? "down" : "down?");
  };
  icon->OnMouseUp = [&](TObject*, TMouseButton, TShiftState shift, int, int) {
    log.push_back(shift & ssLeft ? "up" : "up?");
  };
  icon->SetIconVisible(true);
  for (win::UINT message : GetParam().messages) Mouse(*icon, message);
  EXPECT_EQ(log, GetParam().atOnce);
  log.clear();
  // Both runs together make 1000 ms. With a double-click time of 500, for instance, they are 499
  // and 501, and a click held back falls into the second. The subtraction below is unsigned, so
  // the time must not exceed 1001.
  Run(win::GetDoubleClickTime() - 1);
  EXPECT_TRUE(log.empty()) << "nothing before the double-click time is over";
  Run(1001 - win::GetDoubleClickTime());
  EXPECT_EQ(log, GetParam().later);
}

// Without a double-click handler there is nothing to wait for, so the click comes at the release,
// before "up". With one, the click is held back until a second press can no longer follow. That
// second press arrives as WM_LBUTTONDBLCLK instead of another WM_LBUTTONDOWN, which is why the
// third case logs "down" only once.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TrayIconClick,
    testing::Values(ClickCase{"ClickAtReleaseWithoutDblClickHandler",
                              false,
                              {win::WM_LBUTTONDOWN, win::WM_LBUTTONUP},
                              {"down", "click", "up"},
                              {}},
                    ClickCase{"ClickWaitsOutTheDoubleClickTime",
                              true,
                              {win::WM_LBUTTONDOWN, win::WM_LBUTTONUP},
                              {"down", "up"},
                              {"click"}},
                    ClickCase{"DoubleClickSuppressesTheClick",
                              true,
                              {win::WM_LBUTTONDOWN, win::WM_LBUTTONUP, win::WM_LBUTTONDBLCLK, win::WM_LBUTTONUP},
                              {"down", "up", "dblclick", "up"},
                              {}},
                    ClickCase{"ReleaseWithoutPressIsNoClick", false, {win::WM_LBUTTONUP}, {"up"}, {}}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(TrayIconTest, DisabledIconsIgnoreTheMouseButNotBalloons) {
  auto icon = MakeComponent<TTrayIcon>();
  Log log;
  icon->OnClick = [&](TObject*) { log.push_back("click"); };
  icon->OnBalloonHintClick = [&](TObject*) { log.push_back("balloon"); };
  icon->SetIconVisible(true);
  icon->SetEnabled(false);
  Mouse(*icon, win::WM_LBUTTONDOWN);
  Mouse(*icon, win::WM_LBUTTONUP);
  // The event code travels in lParam, where mouse notices carry their message. The press and
  // release before it left no trace, so the log holds the balloon alone.
  win::PostMessageA(TrayIconWindow(), TRAY_CALLBACK_MESSAGE, icon->Identifier(), 0x405);
  Pump();
  EXPECT_EQ(log, (Log{"balloon"}));
}

TEST_F(TrayIconTest, NotificationsForNumbersOfNoLiveIconAreDropped) {
  auto icon = MakeComponent<TTrayIcon>();
  auto gone = MakeComponent<TTrayIcon>();
  int clicks = 0;
  icon->OnClick = [&](TObject*) { ++clicks; };
  const win::UINT stale = gone->Identifier();
  gone.reset();
  // The live icon's number with a bit set above the low 32: number 5 would become 0x100000005.
  // Code that cut the value to 32 bits would find the icon and click it.
  const win::WPARAM wide = (win::WPARAM{1} << 32) | icon->Identifier();
  for (win::WPARAM id : {win::WPARAM{stale}, win::WPARAM{stale + 77}, win::WPARAM{0}, wide}) {
    // Press and release are both needed: a release alone is no click even for a live icon, and the
    // test would pass for the wrong reason.
    win::PostMessageA(TrayIconWindow(), TRAY_CALLBACK_MESSAGE, id, win::WM_LBUTTONDOWN);
    win::PostMessageA(TrayIconWindow(), TRAY_CALLBACK_MESSAGE, id, win::WM_LBUTTONUP);
  }
  Pump();
  EXPECT_EQ(clicks, 0);
  // The same pair with the right number does click, which shows that the numbers were what stopped
  // the others.
  win::PostMessageA(TrayIconWindow(), TRAY_CALLBACK_MESSAGE, icon->Identifier(), win::WM_LBUTTONDOWN);
  win::PostMessageA(TrayIconWindow(), TRAY_CALLBACK_MESSAGE, icon->Identifier(), win::WM_LBUTTONUP);
  Pump();
  EXPECT_EQ(clicks, 1);
}

// A shown form that owns an icon, a popup menu and its five items. Mouse events, the popup and
// chosen items all write to one log, so a test can see how they interleave.
class TrayIconMenu : public TrayIconTest {
 protected:
  void SetUp() override {
    TrayIconTest::SetUp();
    form = MakeShownForm();
    icon = NewComponent<TTrayIcon>(form.get());
    menu = NewComponent<TPopupMenu>(form.get());
    menu->OnPopup = [this](TObject*) {
      log.push_back(menu->PopupComponent() == icon ? "popup" : "popup?");
      // The menu waits for the user in a loop of its own. The Escape key is put in from its own
      // popup event, so that the loop ends and Mouse returns.
      screen->KeyDown(win::VK_ESCAPE);  // the user closes it again
      screen->KeyUp(win::VK_ESCAPE);
    };
    for (int i = 0; i < 5; ++i) {
      auto* item = NewComponent<TMenuItem>(form.get());
      item->SetCaption("Item " + std::to_string(i));
      // Two items are default on purpose, 2 and 4, so that a test can tell the first from the
      // last.
      item->SetDefault(i == 2 || i == 4);
      // i is captured by value, because the handler runs long after the loop has ended.
      item->OnClick = [this, i](TObject*) { log.push_back("item " + std::to_string(i)); };
      menu->Items()->Add(item);
    }
    icon->SetPopupMenu(menu);
    icon->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int, int) {
      log.push_back(button == mbRight ? "right down" : "down");
    };
    icon->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int, int) {
      log.push_back(button == mbRight ? "right up" : "up");
    };
    icon->SetIconVisible(true);
  }
  void TearDown() override {
    // Freed before the base class takes down the screen, since the form's windows and the icon
    // still need it; the icon, the menu and the items go with their owner.
    form.reset();
    TrayIconTest::TearDown();
  }
  TOwned<TForm> form;
  TTrayIcon* icon = nullptr;
  TPopupMenu* menu = nullptr;
  Log log;
};

TEST_F(TrayIconMenu, TheRightButtonOpensThePopupMenuOnThePress) {
  Mouse(*icon, win::WM_RBUTTONDOWN);
  Mouse(*icon, win::WM_RBUTTONUP);
  // "popup" stands between the two mouse events because the menu has opened and closed again
  // before the release is sent.
  EXPECT_EQ(log, (Log{"right down", "popup", "right up"}));
  log.clear();
  menu->SetAutoPopup(false);
  Mouse(*icon, win::WM_RBUTTONDOWN);
  EXPECT_EQ(log, (Log{"right down"}));
}

TEST_F(TrayIconMenu, ADoubleClickChoosesTheFirstDefaultItem) {
  Mouse(*icon, win::WM_LBUTTONDBLCLK);
  EXPECT_EQ(log, (Log{"item 2"}));
  log.clear();
  // With LeftPopup the left button belongs to the menu: the double click then chooses no item, and
  // a plain press opens the menu after its mouse event.
  icon->SetLeftPopup(true);
  Mouse(*icon, win::WM_LBUTTONDBLCLK);
  EXPECT_TRUE(log.empty()) << "not when the left button shows the menu";
  Mouse(*icon, win::WM_LBUTTONDOWN);
  EXPECT_EQ(log, (Log{"down", "popup"}));
}

TEST_F(TrayIconMenu, AFreedMenuIsForgotten) {
  TPopupMenu* doomed = menu;
  form->RemoveComponent(doomed);
  // The form owns the menu and the icon only refers to it, so the icon has to drop its pointer
  // when the menu goes; the right press below would otherwise reach a freed object.
  EXPECT_EQ(icon->PopupMenu(), nullptr);
  Mouse(*icon, win::WM_RBUTTONDOWN);
  EXPECT_EQ(log, (Log{"right down"}));
}

TEST_F(TrayIconTest, EnterOnTheFirstMoveAndExitOnceTheCursorLeaves) {
  auto icon = MakeComponent<TTrayIcon>();
  Log log;
  icon->OnMouseEnter = [&](TObject*) { log.push_back("enter"); };
  icon->OnMouseExit = [&](TObject*) { log.push_back("exit"); };
  icon->OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
    log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  icon->SetIconVisible(true);
  Mouse(*icon, win::WM_MOUSEMOVE, {600, 740});
  EXPECT_EQ(log, (Log{"move 600,740"})) << "no enter and exit unless asked for";
  log.clear();
  icon->SetWantEnterExitEvents(true);
  // An earlier move has already been seen, but enter is reported for the first move after the
  // events were asked for.
  Mouse(*icon, win::WM_MOUSEMOVE, {601, 740});
  Mouse(*icon, win::WM_MOUSEMOVE, {602, 741});
  Run(100);
  EXPECT_EQ(log, (Log{"enter", "move 601,740", "move 602,741"})) << "the cursor stays where the shell saw it";
  log.clear();
  // The cursor leaves without a message to the icon, so only a look at its position from time to
  // time can notice it. That look comes 20 ms after this line: 19 ms stay quiet and the next one
  // brings the exit.
  win::SetCursorPos(300, 300);
  Run(19);
  EXPECT_TRUE(log.empty());
  Run(1);
  EXPECT_EQ(log, (Log{"exit"}));
  // The log is not cleared here, so a second exit during these 100 ms would show up in the
  // comparison below.
  Run(100);
  Mouse(*icon, win::WM_MOUSEMOVE, {600, 740});
  EXPECT_EQ(log, (Log{"exit", "enter", "move 600,740"}));
}

// An icon with a list of three images of different colours, all under a plain component as owner.
// No form is needed, since the tray icons have their own window.
class TrayIconCycle : public TrayIconTest {
 protected:
  void SetUp() override {
    TrayIconTest::SetUp();
    owner = MakeComponent<TComponent>();
    list = NewComponent<TImageList>(owner.get());
    for (int i = 0; i < 3; ++i) {
      TIcon picture;
      picture.SetHandle(MakeIcon(i));
      list->AddIcon(&picture);
    }
    icon = NewComponent<TTrayIcon>(owner.get());
    icon->SetIconList(list);
    icon->SetIconVisible(true);
  }
  // A 16 x 16 icon filled with a colour of its own.
  static win::HICON MakeIcon(int i) {
    const win::HDC screenDc = win::GetDC(nullptr);
    // Made to match the screen's DC, because a bitmap made to match a fresh memory DC would be
    // monochrome.
    const win::HBITMAP colour = win::CreateCompatibleBitmap(screenDc, 16, 16);
    const win::HBITMAP mask = win::CreateBitmap(16, 16, 1, 1, nullptr);
    const win::HDC dc = win::CreateCompatibleDC(screenDc);
    const win::HGDIOBJ old = win::SelectObject(dc, colour);
    const win::RECT all{0, 0, 16, 16};
    // The three colours are (0, 200, 90), (40, 160, 90) and (80, 120, 90), so no two images are
    // alike.
    const win::HBRUSH brush = win::CreateSolidBrush(win::RGB(40 * i, 200 - 40 * i, 90));
    win::FillRect(dc, &all, brush);
    win::DeleteObject(brush);
    // The bitmap has to leave the DC before an icon is made from it and before it can be deleted.
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    win::ReleaseDC(nullptr, screenDc);
    win::ICONINFO info{};
    info.fIcon = win::TRUE;
    info.hbmColor = colour;
    info.hbmMask = mask;
    const win::HICON made = win::CreateIconIndirect(&info);
    // CreateIconIndirect makes its own copies of both bitmaps, so these are still ours to delete;
    // the icon goes to the caller.
    win::DeleteObject(colour);
    win::DeleteObject(mask);
    return made;
  }
  TOwned<TComponent> owner;
  TImageList* list = nullptr;
  TTrayIcon* icon = nullptr;
};

TEST_F(TrayIconCycle, IconIndexIsClippedToTheList) {
  // The list holds indexes 0 to 2: 10 is cut to 2, and -3 is raised to 0.
  icon->SetIconIndex(10);
  EXPECT_EQ(icon->IconIndex(), 2);
  icon->SetIconIndex(-3);
  EXPECT_EQ(icon->IconIndex(), 0);
  const win::HICON before = Shown(*icon)->icon;
  icon->SetIconIndex(1);
  EXPECT_NE(Shown(*icon)->icon, before) << "the tray shows the list's image";
  EXPECT_EQ(Shown(*icon)->icon, icon->Icon()->Handle());
  // The index was 1 until now; without a list it falls back to 0 and the icon forgets the freed
  // list.
  owner->RemoveComponent(list);
  EXPECT_EQ(icon->IconList(), nullptr);
  EXPECT_EQ(icon->IconIndex(), 0);
}

TEST_F(TrayIconCycle, CyclingReportsTheIndexTheNextTickShows) {
  std::vector<int> next;
  icon->OnCycle = [&](TObject*, int index) { next.push_back(index); };
  icon->SetCycleInterval(100);
  icon->SetCycleIcons(true);
  EXPECT_TRUE(next.empty()) << "interval set before cycling: nothing runs yet";
  Run(450);
  // Four ticks fit into 450 ms, at 100, 200, 300 and 400. The handler gets the index after the
  // step: from 0 it goes to 1 and 2, wraps to 0 after the third image and reaches 1 again.
  // IconIndex already holds that last value.
  EXPECT_EQ(next, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(icon->IconIndex(), 1);
  icon->SetCycleIcons(false);
  Run(500);
  EXPECT_EQ(next.size(), 4u);
  icon->SetCycleInterval(0);
  icon->SetCycleIcons(true);
  Run(500);
  EXPECT_EQ(next.size(), 4u) << "no cycling at interval 0";
}

}  // namespace
}  // namespace tray::test
