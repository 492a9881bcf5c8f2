/*
 * Raises real popup menus on the test screen and checks what the program hears while they are open
 * and after they close. Popup returns when the menu has closed, so input is queued beforehand as
 * script steps, and the recorder on the menu's window runs one step at each idle message. The
 * items' handlers write to log and the recorder writes to messages, which the tests compare
 * afterwards. A chosen item's click is posted, so a test pumps messages after Popup before it
 * looks for the click. The main menu test needs no script: it sends the command to the form
 * itself.
 */
#include <algorithm>
#include <deque>
#include <functional>

#include "classlib/controls/ObjectInstance.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/PopupList.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/controls/OwnerDraw.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Button = win::InputEvent::Button;
using Log = std::vector<String>;

class PopupMenuTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // Keys reach a menu raised from an active form, as a program's menus are.
    form = MakeShownForm();
    // The menu and its items are made with this owner, so resetting it in TearDown frees them
    // together.
    owner = MakeComponent<TComponent>();
    menu = NewComponent<TPopupMenu>(owner.get());
    menu->OnPopup = [this](TObject*) { log.push_back("popup"); };
    for (const char* caption : {"Open", "-", "Exit"}) {
      auto* item = NewComponent<TMenuItem>(owner.get());
      item->SetCaption(caption);
      // The caption is read when the event comes, not now, so a later SetCaption would show in the
      // log.
      item->OnClick = [this, item](TObject*) { log.push_back("click " + item->Caption()); };
      // The handler answers through the two references. It gives the separator the same 100 by 20
      // as the others, which the mouse test counts on.
      item->OnMeasureItem = [this, item](TObject*, TCanvas*, int& width, int& height) {
        log.push_back("measure " + item->Caption());
        width = 100;
        height = 20;
      };
      item->OnAdvancedDrawItem = [this, item](TObject*, TCanvas*, TRect, TOwnerDrawState state) {
        log.push_back("draw " + item->Caption() + ((state & odSelected) ? " selected" : ""));
      };
      menu->Items()->Add(item);
    }
    RecordWindow();
  }

  // Records the messages that reach the menu's window, and runs the script's next step each time
  // the menu waits for input.
  void RecordWindow() {
    // This is the window that PopupList owns and other popup menus share. The previous procedure
    // is kept twice: in the closure for passing messages on, and in m_old for putting it back.
    const auto old = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(menu->Window(), win::GWL_WNDPROC));
    m_old = old;
    m_recorder = MakeObjectInstance([this, old](TMessage& message) {
      messages.push_back(message.Msg);
      if (message.Msg == win::WM_ENTERIDLE && !script.empty()) {
        // The step leaves the queue before it runs, so an idle message that arrives during the
        // step takes the next one and does not repeat this one.
        auto step = std::move(script.front());
        script.pop_front();
        step();
      }
      // Recording only listens: the message still goes to the old procedure and its result is
      // handed back, or the menu would get no measurements, drawing or clicks.
      message.Result = win::CallWindowProcA(old, menu->Window(), message.Msg, message.WParam, message.LParam);
    });
    win::SetWindowLongPtrA(menu->Window(), win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_recorder));
  }

  void TearDown() override {
    owner.reset();
    form.reset();
    // The popup list's window outlives the test's menu: it gets its own method back first.
    if (m_recorder) {
      // The menu is already freed here, so the window is reached through PopupList. The old
      // procedure goes back before the recorder is freed, since until then the window still calls
      // the recorder.
      win::SetWindowLongPtrA(PopupList->Window(), win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_old));
      FreeObjectInstance(m_recorder);
    }
    ControlTest::TearDown();
  }

  // Nothing is pumped here: the keys are pressed from a script step, and the open menu's own loop
  // takes them when the step returns.
  void Key(win::UINT key) {
    screen->KeyDown(key);
    screen->KeyUp(key);
  }

  TOwned<TForm> form;
  TOwned<TComponent> owner;
  TPopupMenu* menu = nullptr;
  Log log;
  std::vector<win::UINT> messages;
  std::deque<std::function<void()>> script;

 private:
  win::WNDPROC m_recorder = nullptr;
  win::WNDPROC m_old = nullptr;
};

TEST_F(PopupMenuTest, OwnerDrawnItemsAreMeasuredBeforeAnyIsDrawnAndTheChoiceComesAfterTheMenuCloses) {
  menu->SetOwnerDraw(true);
  // Nothing is selected at first, so the first Down selects "Open" and the second reaches "Exit".
  // Enter waits for a second step, which lets the menu draw the new selection before it closes.
  script = {[&] {
              Key(win::VK_DOWN);
              Key(win::VK_DOWN);  // over the separator to "Exit"
            },
            [&] { Key(win::VK_RETURN); }};
  menu->Popup(300, 200);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "popup");
  // This must stand before Pump: the menu has closed, but the posted command is still in the
  // queue.
  EXPECT_EQ(std::count(log.begin(), log.end(), "click Exit"), 0) << "the choice is posted, not sent";
  const auto firstDraw = std::find_if(log.begin(), log.end(), [](const String& s) { return s.rfind("draw", 0) == 0; });
  // The range starts after "popup" and ends at the first drawing, so a measurement that came after
  // a drawing would be missing from it.
  const Log measures(log.begin() + 1, firstDraw);
  EXPECT_EQ(measures, (Log{"measure Open", "measure -", "measure Exit"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "draw Exit selected"), log.end());
  Pump();
  EXPECT_EQ(log.back(), "click Exit");
  EXPECT_EQ(std::count(log.begin(), log.end(), "click Exit"), 1);

  // The frame of the conversation, without the drawing and selection messages in between.
  std::vector<win::UINT> frame;
  for (win::UINT msg : messages) {
    const bool kept = msg == win::WM_ENTERMENULOOP || msg == win::WM_INITMENU || msg == win::WM_INITMENUPOPUP ||
                      msg == win::WM_MEASUREITEM || msg == win::WM_UNINITMENUPOPUP || msg == win::WM_EXITMENULOOP ||
                      msg == win::WM_COMMAND;
    // Repeats are dropped after the filter, so the three WM_MEASUREITEM count as one even if other
    // messages came between them.
    if (kept && (frame.empty() || frame.back() != msg)) frame.push_back(msg);
  }
  EXPECT_EQ(frame,
            (std::vector<win::UINT>{win::WM_ENTERMENULOOP, win::WM_INITMENU, win::WM_INITMENUPOPUP, win::WM_MEASUREITEM,
                                    win::WM_UNINITMENUPOPUP, win::WM_EXITMENULOOP, win::WM_COMMAND}));
}

TEST_F(PopupMenuTest, AMouseClickOnAnItemChoosesIt) {
  // Owner drawing fixes the row heights. The popup's top is 200, so y = 200 + 3 + 40 + 10 = 253 is
  // the middle of the third row; the move selects it in one step and the click chooses it in the
  // next.
  menu->SetOwnerDraw(true);
  // Items of 20 pixels below a 3-pixel frame: "Exit" is the third.
  script = {[&] { screen->MoveMouse(320, 200 + 3 + 40 + 10); },
            [&] { screen->Click(Button::Left, 320, 200 + 3 + 40 + 10); }};
  menu->Popup(300, 200);
  Pump();
  EXPECT_EQ(log.back(), "click Exit");
}

// The menu changes while its popup is open: the popup goes on with the same menu, now plain and with
// the item added, and choosing that item clicks it.
TEST_F(PopupMenuTest, AChangeWhileThePopupIsOpenShowsInItAndItsNewItemCanBeChosen) {
  menu->SetOwnerDraw(true);
  win::HMENU shown = nullptr;
  int entries = 0;
  bool firstOwnerDrawn = true;
  script = {[&] {
              // The handle is taken before the change, so the later checks look at the very menu
              // that is on the screen.
              shown = menu->Handle();
              menu->SetOwnerDraw(false);
              auto* late = NewComponent<TMenuItem>(owner.get());
              late->SetCaption("Late");
              late->OnClick = [this](TObject*) { log.push_back("click Late"); };
              menu->Items()->Add(late);
            },
            [&] {
              // These are read a step later, from inside the open popup; once it has closed they
              // would no longer show that the change reached it.
              entries = win::GetMenuItemCount(shown);
              firstOwnerDrawn = (win::GetMenuState(shown, 0, win::MF_BYPOSITION) & win::MF_OWNERDRAW) != 0;
              Key(win::VK_UP);  // wraps round to the last item
            },
            [&] { Key(win::VK_RETURN); }};
  menu->Popup(300, 200);
  Pump();
  // The same handle afterwards means that the entries were changed in place. A new platform menu
  // would have left the open popup with the old entries.
  EXPECT_EQ(menu->Handle(), shown);
  // The three items of SetUp and "Late", which therefore stands at position 3 and is the one that
  // Up wraps round to.
  EXPECT_EQ(entries, 4);
  EXPECT_FALSE(firstOwnerDrawn);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "click Late");
}

TEST_F(PopupMenuTest, PlainItemsShowTheirCaptionsAndStates) {
  menu->Items()->Items(0)->SetChecked(true);
  menu->Items()->Items(2)->SetEnabled(false);
  // "Exit" is made both disabled and default, so that the default can be asked for below in its
  // hardest case.
  menu->Items()->Items(2)->SetDefault(true);
  const win::HMENU handle = menu->Handle();
  ASSERT_EQ(win::GetMenuItemCount(handle), 3);
  EXPECT_EQ(menu->Items()->Handle(), handle) << "the root item's entries are the menu's";
  char text[32];
  win::GetMenuStringA(handle, 0, text, sizeof text, win::MF_BYPOSITION);
  EXPECT_STREQ(text, "Open");
  EXPECT_TRUE(win::GetMenuState(handle, 0, win::MF_BYPOSITION) & win::MF_CHECKED);
  EXPECT_TRUE(win::GetMenuState(handle, 1, win::MF_BYPOSITION) & win::MF_SEPARATOR);
  EXPECT_TRUE(win::GetMenuState(handle, 2, win::MF_BYPOSITION) & win::MF_GRAYED);
  // TRUE asks for a position and not a command number, hence 2 for the third item. Without
  // GMDI_USEDISABLED the search would pass over the disabled item.
  EXPECT_EQ(win::GetMenuDefaultItem(handle, win::TRUE, win::GMDI_USEDISABLED), 2u);

  // A disabled item cannot be chosen: Enter on it closes nothing and chooses nothing.
  script = {[&] { Key(win::VK_UP); },  // wraps round to "Exit"
            [&] { Key(win::VK_RETURN); }, [&] { Key(win::VK_ESCAPE); }};
  menu->Popup(300, 200);
  Pump();
  // The Escape step could run only because Enter had left the menu open. "popup" alone shows that
  // neither key chose an item.
  EXPECT_EQ(log, (Log{"popup"}));

  // Changes reach the platform menu.
  menu->Items()->Delete(1);
  EXPECT_EQ(win::GetMenuItemCount(menu->Handle()), 2);
  EXPECT_EQ(menu->Items()->Count(), 2);
  // After the deletion the positions are 0 and 1, so 2 is just past the end and raises an error
  // instead of giving null.
  EXPECT_THROW(menu->Items()->Items(2), EMenuError);
  auto* loose = NewComponent<TMenuItem>(owner.get());
  menu->Items()->Insert(0, loose);
  // The refused Add leaves the list as it was: three items with the loose one, and two again once
  // that is freed.
  EXPECT_THROW(menu->Items()->Add(loose), EMenuError) << "an item is in one list only";
  owner->RemoveComponent(loose);  // frees it: it leaves the list
  EXPECT_EQ(menu->Items()->Count(), 2);
}

TEST_F(PopupMenuTest, OpeningASubmenuClicksItsItemAndItsEntriesAreChosenToo) {
  auto* more = NewComponent<TMenuItem>(owner.get());
  more->SetCaption("More");
  more->OnClick = [this](TObject*) { log.push_back("click More"); };
  auto* about = NewComponent<TMenuItem>(owner.get());
  about->SetCaption("About");
  about->OnClick = [this](TObject*) { log.push_back("click About"); };
  more->Add(about);
  // The submenu's item goes in at the top with its own entry already in it, so one Down selects it
  // and Right opens it.
  menu->Items()->Insert(0, more);
  script = {[&] {
              Key(win::VK_DOWN);
              Key(win::VK_RIGHT);
            },
            [&] { Key(win::VK_RETURN); }};
  menu->Popup(300, 200);
  Pump();
  // "click More" comes from opening the submenu and not from choosing it. That gives a program the
  // moment to fill the submenu before its entries are seen.
  EXPECT_EQ(log, (Log{"popup", "click More", "click About"}));
}

TEST_F(PopupMenuTest, TheSelectedItemsLongHintBecomesTheApplicationsHintUntilTheMenuCloses) {
  // The bar splits the hint: the part before it is the short hint, and the part after it is the
  // long one expected below.
  menu->Items()->Items(0)->SetHint("Open a file|Opens a feed file");
  std::vector<String> hints;
  Application->OnHint = [&](TObject*) { hints.push_back(Application->Hint()); };
  script = {[&] { Key(win::VK_DOWN); }, [&] { Key(win::VK_ESCAPE); }};
  menu->Popup(300, 200);
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.front(), "Opens a feed file");
  EXPECT_EQ(hints.back(), "") << "closing the menu clears the hint";
  EXPECT_EQ(menu->Window(), PopupList->Window()) << "every popup menu reports to the one list";
  // The handler holds a reference to the local hints, and Application outlives this test, so the
  // handler must go before hints does.
  Application->OnHint = nullptr;
}

class MainMenuTest : public ControlTest {};

TEST_F(MainMenuTest, ACommandOfTheBarReachesItsItemAndFreeingTheFormLeavesTheMenuSound) {
  auto form = MakeShownForm();
  auto* menu = NewComponent<TMainMenu>(form.get());
  auto* file = NewComponent<TMenuItem>(form.get());
  file->SetCaption("File");
  auto* quit = NewComponent<TMenuItem>(form.get());
  quit->SetCaption("Quit");
  int clicks = 0;
  quit->OnClick = [&](TObject*) { ++clicks; };
  file->Add(quit);
  menu->Items()->Add(file);
  menu->AttachTo(form.get());
  EXPECT_EQ(win::GetMenu(form->Handle()), menu->Handle());
  // A menu choice reaches a window as WM_COMMAND with the item's number in the low word and zero
  // for the rest. Sent rather than posted, it has run its handler by the time the call returns.
  win::SendMessageA(form->Handle(), win::WM_COMMAND, quit->Command(), 0);
  EXPECT_EQ(clicks, 1);
  file->SetCaption("Program");
  EXPECT_EQ(win::GetMenu(form->Handle()), menu->Handle()) << "a change shows on the bar";
  char text[16];
  win::GetMenuStringA(menu->Handle(), 0, text, sizeof text, win::MF_BYPOSITION);
  EXPECT_STREQ(text, "Program");
  // The form owns the menu and the items and still has the menu on its bar, so this frees them
  // while they are attached to each other.
  form.reset();
}

}  // namespace
}  // namespace cl::test
