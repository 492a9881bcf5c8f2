#include "classlib/extctrls/Panel.h"
#include "classlib/menus/MainMenu.h"
#include "platform/menus/MenuObject.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

// An MDI form with a menu bar (File 0, Window 9) and a panel along its top; children are made
// through the application as a program makes them.
class MDIForm : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Application->CreateForm(main);
    main->SetFormStyle(fsMDIForm);
    main->SetBounds(50, 50, 640, 480);
    menu = NewComponent<TMainMenu>(main);
    fileItem = AddItem(menu->Items(), "&File", 0);
    windowItem = AddItem(menu->Items(), "&Window", 9);
    AddItem(windowItem, "&Cascade", 0);
    menu->AttachTo(main);
    main->SetWindowMenu(windowItem);
    panel = NewComponent<TPanel>(main);
    panel->SetParent(main);
    panel->SetHeight(30);
    panel->SetAlign(alTop);
    main->Show();
    Pump();
  }

  TMenuItem* AddItem(TMenuItem* parent, const String& caption, int group) {
    auto* item = NewComponent<TMenuItem>(main);
    item->SetCaption(caption);
    item->SetGroupIndex(group);
    parent->Add(item);
    return item;
  }

  TForm* NewChild(const String& caption, TMainMenu** childMenu = nullptr) {
    TForm* child = nullptr;
    Application->CreateForm(child);
    child->SetCaption(caption);
    if (childMenu) {
      *childMenu = NewComponent<TMainMenu>(child);
      (*childMenu)->AttachTo(child);
    }
    child->SetFormStyle(fsMDIChild);
    Pump();
    return child;
  }

  // The captions of the form's menu bar as the platform shows them.
  std::vector<std::u16string> Bar() {
    std::vector<std::u16string> captions;
    for (const auto& item : win::menus::FindMenu(win::GetMenu(main->Handle()))->items)
      captions.push_back((item.type & win::MFT_BITMAP) ? u"[picture]" : item.text);
    return captions;
  }

  TForm* main = nullptr;
  TMainMenu* menu = nullptr;
  TMenuItem* fileItem = nullptr;
  TMenuItem* windowItem = nullptr;
  TPanel* panel = nullptr;
};

TEST_F(MDIForm, TheClientFillsWhatTheAlignedControlsLeave) {
  ASSERT_TRUE(main->ClientHandle());
  win::RECT r;
  win::GetWindowRect(main->ClientHandle(), &r);
  win::MapWindowPoints(nullptr, main->Handle(), reinterpret_cast<win::POINT*>(&r), 2);
  EXPECT_EQ(r, (win::RECT{0, 30, main->ClientWidth(), main->ClientHeight()}));
  main->SetBounds(50, 50, 500, 400);
  Pump();
  win::GetWindowRect(main->ClientHandle(), &r);
  win::MapWindowPoints(nullptr, main->Handle(), reinterpret_cast<win::POINT*>(&r), 2);
  EXPECT_EQ(r, (win::RECT{0, 30, main->ClientWidth(), main->ClientHeight()}));
}

TEST_F(MDIForm, ChildrenLiveInTheClientAndFollowNextPreviousAndTheirOwnClosing) {
  TForm* a = NewChild("A");
  TForm* b = NewChild("B");
  TForm* c = NewChild("C");
  EXPECT_EQ(win::GetParent(a->Handle()), main->ClientHandle());
  EXPECT_TRUE(a->FormState() & fsCreatedMDIChild);
  EXPECT_EQ(main->MDIChildCount(), 3);
  EXPECT_EQ(main->ActiveMDIChild(), c);
  EXPECT_EQ(main->MDIChildren(0), c);
  EXPECT_EQ(main->MDIChildren(2), a);
  EXPECT_THROW(main->MDIChildren(3), EListError);
  main->Next();
  EXPECT_EQ(main->ActiveMDIChild(), b);
  main->Previous();
  EXPECT_EQ(main->ActiveMDIChild(), c);
  // The Window menu lists the children.
  const win::HMENU windowMenu = windowItem->Handle();
  EXPECT_EQ(win::GetMenuItemCount(windowMenu), 5);
  EXPECT_EQ(win::GetMenuState(windowMenu, 4, win::MF_BYPOSITION) & win::MF_CHECKED, win::MF_CHECKED);
  // Freed, a child leaves the list and the next one is active.
  c->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  c->Close();
  Pump();
  EXPECT_EQ(main->MDIChildCount(), 2);
  EXPECT_EQ(main->ActiveMDIChild(), b);
  EXPECT_EQ(win::GetMenuItemCount(windowMenu), 4);
}

TEST_F(MDIForm, CascadeAndTileArrangeTheChildren) {
  TForm* a = NewChild("A");
  TForm* b = NewChild("B");
  main->Cascade();
  EXPECT_GT(b->Left(), a->Left());
  EXPECT_GT(b->Top(), a->Top());
  main->SetTileMode(tbVertical);
  main->Tile();
  EXPECT_EQ(b->Left(), 0);  // the active child takes the first column
  EXPECT_EQ(a->Top(), 0);
  EXPECT_GT(a->Left(), b->Left());
  main->SetTileMode(tbHorizontal);
  main->Tile();
  EXPECT_EQ(a->Left(), 0);
  EXPECT_GT(a->Top(), b->Top());
}

TEST_F(MDIForm, TheActiveChildsMenuIsMergedByGroupIndex) {
  TMainMenu* childMenu = nullptr;
  TForm* withMenu = NewChild("Document", &childMenu);
  // Group 1 falls between File (0) and Window (9); group 9 replaces the form's Window.
  TMenuItem* edit = nullptr;
  {
    auto* item = NewComponent<TMenuItem>(withMenu);
    item->SetCaption("&Edit");
    item->SetGroupIndex(1);
    childMenu->Items()->Add(item);
    edit = item;
  }
  // A child without a menu takes the items off the bar; they come back with their child.
  NewChild("Plain");
  EXPECT_EQ(Bar(), (std::vector<std::u16string>{u"&File", u"&Window"}));
  main->Next();
  EXPECT_EQ(main->ActiveMDIChild(), withMenu);
  EXPECT_EQ(Bar(), (std::vector<std::u16string>{u"&File", u"&Edit", u"&Window"}));
  // The items behind the bar, for those that draw it.
  EXPECT_EQ(menu->BarItems(), (std::vector<TMenuItem*>{fileItem, edit, windowItem}));
  // A command of a merged item reaches the child's item.
  int clicks = 0;
  edit->OnClick = [&](TObject*) { ++clicks; };
  main->Perform(win::WM_COMMAND, edit->Command(), 0);
  EXPECT_EQ(clicks, 1);
  // Freeing the child takes its items out again.
  Application->RemoveComponent(withMenu);
  Pump();
  EXPECT_EQ(Bar(), (std::vector<std::u16string>{u"&File", u"&Window"}));
}

// The bar of the form shows a change of the active child's merged menu at once: its owner drawing
// switched (as a skin does), an item renamed, an item added; each bar entry opens the item's popup
// as it is now.
TEST_F(MDIForm, AChangeOfTheMergedChildsMenuShowsOnTheBarAtOnce) {
  TMainMenu* childMenu = nullptr;
  TForm* child = NewChild("Document", &childMenu);
  auto add = [&](TMenuItem* parent, const String& caption, int group) {
    auto* item = NewComponent<TMenuItem>(child);
    item->SetCaption(caption);
    item->SetGroupIndex(group);
    parent->Add(item);
    return item;
  };
  TMenuItem* edit = add(childMenu->Items(), "&Edit", 1);
  add(edit, "&Copy", 0);
  ASSERT_EQ(Bar(), (std::vector<std::u16string>{u"&File", u"&Edit", u"&Window"}));
  // The bar entry of the merged item: whether it is owner-drawn, and whether it opens the item's popup.
  auto entry = [&] {
    const win::menus::MenuItem& shown = win::menus::FindMenu(win::GetMenu(main->Handle()))->items[1];
    return std::pair{shown.IsOwnerDraw(), shown.subMenu == edit->Handle()};
  };
  EXPECT_EQ(entry(), (std::pair{false, true}));

  childMenu->SetOwnerDraw(true);
  EXPECT_EQ(entry(), (std::pair{true, true}));
  childMenu->SetOwnerDraw(false);
  EXPECT_EQ(entry(), (std::pair{false, true}));
  EXPECT_EQ(Bar(), (std::vector<std::u16string>{u"&File", u"&Edit", u"&Window"}));

  edit->SetCaption("&Change");
  add(childMenu->Items(), "&View", 2);
  EXPECT_EQ(Bar(), (std::vector<std::u16string>{u"&File", u"&Change", u"&View", u"&Window"}));
  EXPECT_EQ(entry(), (std::pair{false, true}));
}

// A menu shows on one bar at a time, and never on a bar of its own items: a menu merged into the one
// it takes in leaves that one's bar first, and a change of either shows on the other's bar alone.
TEST_F(MDIForm, MenusMergedIntoEachOtherLeaveNoLoop) {
  auto first = MakeComponent<TMainMenu>();
  auto second = MakeComponent<TMainMenu>();
  first->Merge(second.get());
  second->Merge(first.get());
  EXPECT_EQ(second->Merged(), first.get());
  EXPECT_EQ(first->Merged(), nullptr);
  auto* item = NewComponent<TMenuItem>(first.get());
  item->SetCaption("&Item");
  first->Items()->Add(item);
  EXPECT_EQ(second->BarItems(), (std::vector<TMenuItem*>{item}));
  // A third closing a longer ring leaves it open as well.
  auto third = MakeComponent<TMainMenu>();
  third->Merge(second.get());
  first->Merge(third.get());
  EXPECT_EQ(first->Merged(), third.get());
  EXPECT_EQ(third->Merged(), second.get());
  EXPECT_EQ(second->Merged(), nullptr);
  item->SetCaption("&Renamed");
}

TEST_F(MDIForm, CtrlF6AndCtrlF4ReachTheChildrenThroughTheMessageLoop) {
  TForm* a = NewChild("A");
  TForm* b = NewChild("B");
  const win::HWND bWindow = b->Handle();
  b->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  screen->KeyDown(win::VK_CONTROL);
  screen->KeyDown(win::VK_F6);
  screen->KeyUp(win::VK_F6);
  Pump();
  EXPECT_EQ(main->ActiveMDIChild(), a);
  main->Next();
  ASSERT_EQ(main->ActiveMDIChild(), b);
  screen->KeyDown(win::VK_F4);
  screen->KeyUp(win::VK_F4);
  screen->KeyUp(win::VK_CONTROL);
  Pump();
  EXPECT_FALSE(win::IsWindow(bWindow));
  EXPECT_EQ(main->MDIChildCount(), 1);
}

TEST_F(MDIForm, AnMDIChildWithoutAnMDIFormIsRefused) {
  Application->RemoveComponent(main);
  TForm* orphan = nullptr;
  Application->CreateForm(orphan);
  EXPECT_THROW(orphan->SetFormStyle(fsMDIChild), EInvalidOperation);
}

}  // namespace
}  // namespace cl::test
