/*
 * Checks a TToolBar and its TToolButtons against the toolbar window underneath: layout, clicks,
 * check groups, drop-down menus, menu items and image lists. The fixture puts an empty bar on a
 * shown form, and Add appends buttons that write their clicks to a shared log. ClickOn plays a
 * mouse click through the headless screen and pumps messages, after which a test compares the log
 * and the window's own button states. Tests that open a menu must also supply the keys that close
 * it, because the click does not finish while the menu is open.
 */
#include "classlib/comctrls/ToolBar.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/commctrl/Toolbar.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Button = win::InputEvent::Button;
using Log = std::vector<String>;

class ToolBarTest : public ShownFormTest {
 protected:
  void SetUp() override {
    ShownFormTest::SetUp();
    bar = NewComponent<TToolBar>(form.get());
    bar->SetParent(form.get());
    Pump();
  }

  TToolButton* Add(const String& caption, TToolButtonStyle style = tbsButton) {
    auto* button = NewComponent<TToolButton>(form.get());
    button->SetCaption(caption);
    button->SetStyle(style);
    // The parent comes last, so the button enters the bar with its caption and style already set.
    // The order of the Add calls decides the index.
    button->SetParent(bar);
    // The caption is read when the click happens, so a later rename would show in the log. Tests
    // that need other behaviour assign their own OnClick.
    button->OnClick = [this, button](TObject* sender) {
      EXPECT_EQ(sender, button);
      log.push_back("click " + button->Caption());
    };
    return button;
  }

  TRect ItemRect(int index) {
    win::RECT r{};
    // The rectangle is in the bar's client coordinates, the same space as a button's BoundsRect,
    // so the two can be compared directly. If the message fails, the test is marked failed and an
    // empty rectangle comes back.
    EXPECT_TRUE(win::SendMessageA(bar->Handle(), win::TB_GETITEMRECT, static_cast<win::WPARAM>(index),
                                  reinterpret_cast<win::LPARAM>(&r)));
    return r;
  }

  // A full click (press and release) in the middle of a button, through the screen.
  void ClickOn(const TToolButton* button) {
    const TPoint p = bar->ClientToScreen({button->Left() + button->Width() / 2, button->Top() + button->Height() / 2});
    screen->Click(Button::Left, p.x, p.y);
    Pump();
  }

  bool Checked(int index) {
    // The toolbar message looks a button up by command identifier, so passing an index relies on
    // the bar giving its buttons identifiers equal to their indexes.
    return win::SendMessageA(bar->Handle(), win::TB_ISBUTTONCHECKED, static_cast<win::WPARAM>(index), 0);
  }

  TToolBar* bar = nullptr;
  Log log;
};

TEST_F(ToolBarTest, ButtonsTakeThePlacesTheWindowGivesThem) {
  EXPECT_EQ(bar->Align(), alTop);
  EXPECT_EQ(bar->Width(), 300) << "a top-aligned bar spans its parent";
  TToolButton* open = Add("Open");
  TToolButton* gap = Add("", tbsSeparator);
  gap->SetWidth(10);
  TToolButton* check = Add("Check", tbsCheck);
  TToolButton* last = Add("Last");
  const TToolButton* buttons[] = {open, gap, check, last};
  // Each button is 23 wide and the separator 10, so the left edges are 0, 23, 23 + 10 = 33 and 33
  // + 23 = 56.
  const TRect expected[] = {{0, 0, 23, 22}, {23, 0, 33, 22}, {33, 0, 56, 22}, {56, 0, 79, 22}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(buttons[i]->BoundsRect(), ItemRect(i));
    EXPECT_EQ(buttons[i]->BoundsRect(), expected[i]);
    EXPECT_EQ(bar->Buttons(i), buttons[i]);
    EXPECT_EQ(buttons[i]->Index(), i);
  }
  EXPECT_THROW(bar->Buttons(4), EListError);

  // Wider buttons, then a bar too narrow for them: the last one wraps to a second row.
  bar->SetButtonWidth(40);
  bar->SetButtonHeight(30);
  // Now 40 + 10 + 40 = 90 is the left edge of the last button, which ends at 130.
  EXPECT_EQ(last->BoundsRect(), (TRect{90, 0, 130, 30}));
  // Alignment goes first, since a top-aligned bar takes its width from the parent and would not
  // keep 100.
  bar->SetAlign(alNone);
  bar->SetWidth(100);
  Pump();
  EXPECT_EQ(last->BoundsRect(), (TRect{0, 30, 40, 60}));
  bar->SetWrapable(false);
  // With wrapping off the button returns to 90 in the first row, although it then reaches past the
  // bar's width of 100.
  EXPECT_EQ(last->BoundsRect(), (TRect{90, 0, 130, 30})) << "the buttons come back in a new window";

  // Captions make the buttons taller; a hidden button gives its place to the next.
  bar->SetShowCaptions(true);
  EXPECT_GT(open->Height(), 30);
  char text[32] = {};
  // The message returns the text length without the terminator, 5 for "Check" and 7 for "Checked"
  // further down.
  EXPECT_EQ(win::SendMessageA(bar->Handle(), win::TB_GETBUTTONTEXTA, 2, reinterpret_cast<win::LPARAM>(text)), 5);
  EXPECT_STREQ(text, "Check");
  // Taken just before the hide, so the check below depends only on the separator's width of 10 and
  // not on how wide captions made the buttons.
  const int checkLeft = check->Left();
  gap->Hide();
  EXPECT_EQ(check->Left(), checkLeft - 10);
  check->SetCaption("Checked");
  EXPECT_EQ(win::SendMessageA(bar->Handle(), win::TB_GETBUTTONTEXTA, 2, reinterpret_cast<win::LPARAM>(text)), 7);
}

TEST_F(ToolBarTest, AClickRaisesOnClickOnlyWhenPressAndReleaseMeetOnAnEnabledButton) {
  TToolButton* open = Add("Open");
  TToolButton* save = Add("Save");
  ClickOn(open);
  EXPECT_EQ(log, Log{"click Open"});

  save->SetEnabled(false);
  EXPECT_FALSE(win::SendMessageA(bar->Handle(), win::TB_ISBUTTONENABLED, 1, 0));
  ClickOn(save);
  EXPECT_EQ(log, Log{"click Open"}) << "a disabled button does nothing";

  // Pressed on one button and let go over the other: no click.
  const TPoint from = bar->ClientToScreen({open->Left() + 5, 5});
  const TPoint to = bar->ClientToScreen({save->Left() + 5, 5});
  // Enabled again, so that the missing click can only come from releasing over a different button.
  save->SetEnabled(true);
  screen->Press(Button::Left, from.x, from.y);
  screen->MoveMouse(to.x, to.y);
  screen->Release(Button::Left, to.x, to.y);
  Pump();
  EXPECT_EQ(log, Log{"click Open"});
  EXPECT_FALSE(win::SendMessageA(bar->Handle(), win::TB_ISBUTTONPRESSED, 0, 0)) << "the pressed look went";

  // A plain button held Down by code stays down through a click.
  open->SetDown(true);
  ClickOn(open);
  // The second entry shows that a button held down still clicks.
  EXPECT_EQ(log, (Log{"click Open", "click Open"}));
  EXPECT_TRUE(win::SendMessageA(bar->Handle(), win::TB_ISBUTTONPRESSED, 0, 0));
}

TEST_F(ToolBarTest, CheckButtonsToggleDownAndAGroupKeepsOneDown) {
  TToolButton* bold = Add("Bold", tbsCheck);
  TToolButton* left = Add("Left", tbsCheck);
  TToolButton* right = Add("Right", tbsCheck);
  // Only these two form the group; "Bold" stays outside and can be switched off by clicking it
  // again.
  left->SetGrouped(true);
  right->SetGrouped(true);
  // Replaces the logging handler from Add, so the log shows the state of Down at the moment of the
  // event.
  bold->OnClick = [&](TObject*) { log.push_back(bold->Down() ? "bold down" : "bold up"); };

  ClickOn(bold);
  ClickOn(bold);
  EXPECT_EQ(log, (Log{"bold down", "bold up"})) << "Down already holds the new state in OnClick";

  ClickOn(left);
  EXPECT_TRUE(left->Down());
  ClickOn(right);
  EXPECT_TRUE(right->Down());
  EXPECT_FALSE(left->Down()) << "the group lets the other one up";
  ClickOn(right);
  EXPECT_TRUE(right->Down()) << "a group's down button stays down";

  // Down set by code reaches the window, and lets the rest of the group up.
  left->SetDown(true);
  EXPECT_FALSE(right->Down());
  EXPECT_TRUE(Checked(1));
  EXPECT_FALSE(Checked(2));
  // The states survive a new window.
  bar->SetFlat(true);
  bar->SetList(true);
  EXPECT_TRUE(win::GetWindowLongA(bar->Handle(), win::GWL_STYLE) & win::TBSTYLE_FLAT);
  EXPECT_TRUE(win::GetWindowLongA(bar->Handle(), win::GWL_STYLE) & win::TBSTYLE_LIST);
  // "Left" at index 1 was the one down before the style changes, so it must be the checked one
  // afterwards too.
  EXPECT_TRUE(Checked(1));
  EXPECT_EQ(win::SendMessageA(bar->Handle(), win::TB_BUTTONCOUNT, 0, 0), 3);
}

TEST_F(ToolBarTest, ADropDownButtonDropsItsMenuBelowItself) {
  auto* menu = NewComponent<TPopupMenu>(form.get());
  auto* item = NewComponent<TMenuItem>(form.get());
  item->SetCaption("Refresh");
  menu->Items()->Add(item);
  Add("Open");
  TToolButton* more = Add("More", tbsDropDown);
  more->SetDropdownMenu(menu);
  menu->OnPopup = [&](TObject*) {
    // The handler runs inside ClickOn, before the menu starts waiting for input. The Escape key
    // queued here closes it; without it ClickOn would not return.
    log.push_back("popup");
    EXPECT_EQ(menu->PopupComponent(), more);
    // The menu closes on the next key.
    screen->KeyDown(win::VK_ESCAPE);
    screen->KeyUp(win::VK_ESCAPE);
  };
  ClickOn(more);
  EXPECT_EQ(log, Log{"popup"}) << "the menu instead of OnClick";

  // Without its menu the button clicks; a freed menu is forgotten.
  form->RemoveComponent(menu);
  EXPECT_EQ(more->DropdownMenu(), nullptr);
  // The same click that opened the menu before now falls through to OnClick.
  ClickOn(more);
  EXPECT_EQ(log, (Log{"popup", "click More"}));
}

TEST_F(ToolBarTest, AButtonWithAMenuItemShowsItsCaptionAndRunsIt) {
  auto* item = NewComponent<TMenuItem>(form.get());
  item->SetCaption("Refresh");
  item->SetEnabled(false);
  item->OnClick = [&](TObject*) { log.push_back("item"); };
  // Made by hand because Add would install an OnClick, and that would run in place of the item's.
  auto* button = NewComponent<TToolButton>(form.get());
  button->SetParent(bar);
  button->SetMenuItem(item);
  EXPECT_EQ(button->Caption(), "Refresh");
  EXPECT_FALSE(button->Enabled());
  // The test enables only the button here; the click below then reaches the item's handler.
  button->SetEnabled(true);
  ClickOn(button);
  EXPECT_EQ(log, Log{"item"});
  button->OnClick = [&](TObject*) { log.push_back("button"); };
  ClickOn(button);
  EXPECT_EQ(log, (Log{"item", "button"})) << "an OnClick of its own runs instead of the item";

  // An item with entries drops them below the button; the chosen entry runs.
  for (const char* caption : {"Small", "Large"}) {
    auto* entry = NewComponent<TMenuItem>(form.get());
    entry->SetCaption(caption);
    // The entry pointer is captured by value because the loop variable is gone by the time the
    // menu runs the handler.
    entry->OnClick = [&, entry](TObject*) { log.push_back(entry->Caption()); };
    item->Add(entry);
  }
  const TPoint p = bar->ClientToScreen({button->Left() + 5, button->Top() + 5});
  // ClickOn is not used here because it pumps at once, and the open menu would then wait with no
  // keys queued. Click and keys are all sent first, and the single Pump below plays them in order:
  // Down to "Small", Down to "Large", Return to choose it. The button's own OnClick stays silent.
  screen->Click(Button::Left, p.x, p.y);
  for (win::UINT key : {win::VK_DOWN, win::VK_DOWN, win::VK_RETURN}) {
    screen->KeyDown(key);
    screen->KeyUp(key);
  }
  Pump();
  EXPECT_EQ(log, (Log{"item", "button", "Large"}));
}

TEST_F(ToolBarTest, ImageListsReachTheWindowAndAFreedListIsForgotten) {
  auto* images = NewComponent<TImageList>(form.get());
  images->SetWidth(24);
  images->SetHeight(20);
  auto* hot = NewComponent<TImageList>(form.get());
  TToolButton* open = Add("Open");
  open->SetImageIndex(0);
  bar->SetImages(images);
  bar->SetHotImages(hot);
  const win::HWND window = bar->Handle();
  EXPECT_EQ(reinterpret_cast<win::HIMAGELIST>(win::SendMessageA(window, win::TB_GETIMAGELIST, 0, 0)), images->Handle());
  EXPECT_EQ(reinterpret_cast<win::HIMAGELIST>(win::SendMessageA(window, win::TB_GETHOTIMAGELIST, 0, 0)), hot->Handle());
  // The window adds 7 pixels to the image width: 24 + 7 = 31.
  EXPECT_EQ(open->Width(), 31) << "a 24-pixel image with the window's margins";
  win::TBBUTTON record;
  ASSERT_TRUE(win::SendMessageA(window, win::TB_GETBUTTON, 0, reinterpret_cast<win::LPARAM>(&record)));
  EXPECT_EQ(record.iBitmap, 0);

  form->RemoveComponent(images);
  EXPECT_EQ(bar->Images(), nullptr);
  // Only the freed list is dropped; the hot list is separate and stays set.
  EXPECT_EQ(win::SendMessageA(window, win::TB_GETIMAGELIST, 0, 0), 0);
  EXPECT_EQ(bar->HotImages(), hot);
}

}  // namespace
}  // namespace cl::test
