/*
 * Checks the items a skinned form's system menu holds after UpdateSystemMenuItems: the captions
 * and flags for a form as first shown, and the way an item added to the window's real menu is
 * taken over and, when clicked, comes back to the form as WM_SYSCOMMAND.
 */
#include "classlib/menus/MenuItem.h"
#include "skin/forms/SystemMenu.h"
#include "tests/skin/forms/MenuItemStates.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

// The captions are the real system menu's, accelerators and all.
TEST_F(ProviderTest, SystemMenuOfASingleBorderFormWithMinimise) {
  TSkinnedTestForm& f = ShowForm();
  TsSystemMenu& menu = *f.Provider->SystemMenu();
  menu.UpdateSystemMenuItems(false);
  const std::vector<ItemState> want = {
      {"&Restore", true, false},   {"&Move", true, true}, {"&Size", true, false}, {"Mi&nimize", true, true},
      {"Ma&ximize", false, false}, {"-", true, true},     {"&Close", true, true},
  };
  EXPECT_EQ(StatesOf(menu), want);
}

TEST_F(ProviderTest, SystemMenuTakesTheApplicationsOwnItemsFromTheRealMenu) {
  TSkinnedTestForm& f = ShowForm();
  const win::HMENU real = win::GetSystemMenu(f.Handle(), win::FALSE);
  // Appending puts the item after Close in the real menu. The skinned menu is expected to show it
  // before Close, set off by a separator, with the tab and shortcut text cut from its caption.
  win::AppendMenuA(real, win::MF_STRING, 0x100, "About\tF1");
  TsSystemMenu& menu = *f.Provider->SystemMenu();
  menu.UpdateSystemMenuItems(true);
  std::vector<String> captions;
  for (const ItemState& s : StatesOf(menu)) captions.push_back(s.caption);
  EXPECT_EQ(captions,
            (std::vector<String>{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-", "About", "-", "&Close"}));

  std::vector<win::WPARAM> commands;
  f.SetWindowProc([&, saved = f.WindowProc()](TMessage& m) {
    if (m.Msg == win::WM_SYSCOMMAND) commands.push_back(m.WParam);
    saved(m);
  });
  // Index 6 is About in the list checked above.
  menu.Items()->Items(6)->Click();
  EXPECT_TRUE(commands.empty()) << "posted, not sent";
  Pump();
  EXPECT_EQ(commands, std::vector<win::WPARAM>{0x100});
}

}  // namespace
}  // namespace skin::test
