// Keys that reach menus: a typed accelerator in an open popup, shortcuts of menus and actions pressed
// in a form, and Alt with the underlined letter of a menu-bar item. Every key goes through the screen
// as a user's would.
#include <algorithm>
#include <deque>
#include <functional>

#include "classlib/actnlist/Action.h"
#include "classlib/controls/ObjectInstance.h"
#include "classlib/menus/Hotkeys.h"
#include "classlib/menus/MainMenu.h"
#include "classlib/menus/PopupList.h"
#include "classlib/menus/PopupMenu.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;
using Steps = std::deque<std::function<void()>>;

class MenuKeys : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm();
    focused = NewComponent<TTestPanel>(form.get());
    focused->SetParent(form.get());
    focused->SetWindowProc([this, saved = focused->WindowProc()](TMessage& message) {
      const bool modifier = message.WParam == win::VK_CONTROL || message.WParam == win::VK_MENU;
      if ((message.Msg == win::WM_KEYDOWN || message.Msg == win::WM_SYSKEYDOWN) && !modifier)
        log.push_back("key " + ShortCutToText(static_cast<TShortCut>(message.WParam)) + " in the control");
      saved(message);
    });
    focused->SetFocus();
  }
  void TearDown() override {
    focused = nullptr;
    form.reset();
    ControlTest::TearDown();
  }

  TMenuItem* Add(TMenuItem* parent, const String& caption) {
    auto* item = NewComponent<TMenuItem>(itemOwner ? itemOwner : form.get());
    item->SetCaption(caption);
    item->OnClick = [this, item](TObject*) { log.push_back("click " + StripHotkey(item->Caption())); };
    parent->Add(item);
    return item;
  }

  // A key pressed and let go, with the character it types (0 for none).
  void Key(win::UINT key, char16_t character = 0) {
    screen->KeyDown(key, character);
    screen->KeyUp(key);
  }
  void Chord(win::UINT modifier, win::UINT key, char16_t character = 0) {
    screen->KeyDown(modifier);
    Key(key, character);
    screen->KeyUp(modifier);
  }

  // Runs one step each time the menu loop waits for input, on the window that the loop reports to.
  void StepsOnIdle(win::HWND window, Steps steps) {
    m_steps = std::move(steps);
    const auto old = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(window, win::GWL_WNDPROC));
    m_recorder = MakeObjectInstance([this, window, old](TMessage& message) {
      if (message.Msg == win::WM_ENTERIDLE && !m_steps.empty()) {
        auto step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
      }
      message.Result = win::CallWindowProcA(old, window, message.Msg, message.WParam, message.LParam);
    });
    m_restore = [window, old] {
      win::SetWindowLongPtrA(window, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(old));
    };
    win::SetWindowLongPtrA(window, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_recorder));
  }
  void StopSteps() {
    if (!m_recorder) return;
    m_restore();
    FreeObjectInstance(m_recorder);
    m_recorder = nullptr;
  }

  TOwned<TForm> form;
  TTestPanel* focused = nullptr;
  TComponent* itemOwner = nullptr;  // the form when not set
  Log log;

 private:
  Steps m_steps;
  win::WNDPROC m_recorder = nullptr;
  std::function<void()> m_restore;
};

struct TypedCase {
  const char* name;
  bool ownerDraw;
  std::vector<std::pair<win::UINT, char16_t>> keys;  // one key per idle moment of the menu
  Log clicks;
};

// Owner-drawn items carry no text the platform could read their accelerators from, so the class
// library answers; plain items are the platform's own. Both must behave alike.
TEST_F(MenuKeys, ATypedAcceleratorInAnOpenPopupChoosesItsItem) {
  const TypedCase cases[] = {
      {"one item has the letter", false, {{'X', u'x'}}, {"click Exit"}},
      {"one owner-drawn item has the letter", true, {{'X', u'x'}}, {"click Exit"}},
      {"upper case typed", true, {{'X', u'X'}}, {"click Exit"}},
      {"a shared letter moves on, Enter chooses",
       true,
       {{'E', u'e'}, {'E', u'e'}, {win::VK_RETURN, 0}},
       {"click Empty"}},
      {"a shared letter, plain items", false, {{'E', u'e'}, {'E', u'e'}, {win::VK_RETURN, 0}}, {"click Empty"}},
      {"a disabled item's letter chooses nothing", true, {{'D', u'd'}, {win::VK_ESCAPE, 0}}, {}},
      {"a letter no item has", true, {{'Q', u'q'}, {win::VK_ESCAPE, 0}}, {}},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto owner = MakeComponent<TComponent>();
    itemOwner = owner.get();
    auto* menu = NewComponent<TPopupMenu>(owner.get());
    menu->SetOwnerDraw(c.ownerDraw);
    for (const char* caption : {"&Open", "-", "E&xit", "&Edit", "&Empty"}) Add(menu->Items(), caption);
    Add(menu->Items(), "&Disabled")->SetEnabled(false);
    Steps steps;
    for (const auto& [key, character] : c.keys) steps.push_back([this, key, character] { Key(key, character); });
    StepsOnIdle(menu->Window(), std::move(steps));
    log.clear();
    menu->Popup(300, 200);
    Pump();
    StopSteps();
    EXPECT_EQ(log, c.clicks);
  }
}

TEST_F(MenuKeys, ShortcutsOfTheMainMenuActionsAndPopupMenusRunFromTheFocusedControl) {
  auto* bar = NewComponent<TMainMenu>(form.get());
  TMenuItem* file = Add(bar->Items(), "&File");
  Add(file, "&Save")->SetShortCut(ShortCut('S', ssCtrl));
  Add(file, "&Print")->SetShortCut(ShortCut('P', ssCtrl));
  file->Items(1)->SetEnabled(false);
  bar->AttachTo(form.get());
  auto* popup = NewComponent<TPopupMenu>(form.get());
  Add(popup->Items(), "&Copy")->SetShortCut(ShortCut('C', ssCtrl));
  auto* actions = NewComponent<TActionList>(form.get());
  auto* refresh = NewComponent<TAction>(form.get());
  refresh->SetActionList(actions);
  refresh->SetShortCut(ShortCut(win::VK_F6, 0));
  refresh->OnExecute = [this](TObject*) { log.push_back("refresh"); };
  auto* quit = NewComponent<TAction>(form.get());
  quit->SetActionList(actions);
  quit->SetShortCut(ShortCut('Q', ssAlt));
  quit->OnExecute = [this](TObject*) { log.push_back("quit"); };

  struct Case {
    const char* name;
    std::function<void()> press;
    Log want;
  } cases[] = {
      {"Ctrl+S clicks the main menu's item", [&] { Chord(win::VK_CONTROL, 'S'); }, {"click Save"}},
      {"S alone is a key for the control", [&] { Key('S', u's'); }, {"key S in the control"}},
      {"Ctrl+C clicks the form's popup menu item", [&] { Chord(win::VK_CONTROL, 'C'); }, {"click Copy"}},
      {"F6 runs the action", [&] { Key(win::VK_F6); }, {"refresh"}},
      {"Alt+Q runs the action", [&] { Chord(win::VK_MENU, 'Q', u'q'); }, {"quit"}},
      {"a disabled item's shortcut goes on to the control",
       [&] { Chord(win::VK_CONTROL, 'P'); },
       {"key P in the control"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.press();
    Pump();
    EXPECT_EQ(log, c.want);
  }
  // The action's own update can take the shortcut away.
  refresh->OnUpdate = [&](TObject*) { refresh->SetEnabled(false); };
  log.clear();
  Key(win::VK_F6);
  Pump();
  EXPECT_EQ(log, (Log{"key F6 in the control"}));
}

// Alt with an underlined letter drops that bar item's submenu; in it, a letter chooses.
TEST_F(MenuKeys, AltWithABarItemsLetterOpensItsSubmenu) {
  for (const bool ownerDraw : {false, true}) {
    SCOPED_TRACE(ownerDraw ? "owner-drawn bar" : "plain bar");
    auto owner = MakeComponent<TComponent>();
    itemOwner = owner.get();
    auto* bar = NewComponent<TMainMenu>(owner.get());
    bar->SetOwnerDraw(ownerDraw);
    TMenuItem* file = Add(bar->Items(), "&File");
    Add(file, "&Quit");
    TMenuItem* help = Add(bar->Items(), "&Help");
    Add(help, "&About");
    bar->AttachTo(form.get());
    StepsOnIdle(form->Handle(), {[this] { Key('A', u'a'); }});
    log.clear();
    Chord(win::VK_MENU, 'H', u'h');
    Pump();
    StopSteps();
    // The key reaches the focused control as any Alt key does; then opening the submenu clicks its
    // item first, as a click on the bar does.
    EXPECT_EQ(log, (Log{"key H in the control", "click Help", "click About"}));
  }
}

// The form's own window method answers for its menu: a window method set in front of the form sees
// the menu's messages first, whenever the menu was attached, and detaching the menu leaves the
// window method that is in front now in place.
TEST_F(MenuKeys, AWindowMethodInFrontOfTheFormSeesTheMenusMessagesFirst) {
  auto owner = MakeComponent<TComponent>();
  itemOwner = owner.get();
  auto* bar = NewComponent<TMainMenu>(owner.get());
  bar->SetOwnerDraw(true);
  TMenuItem* file = Add(bar->Items(), "&File");
  Add(file, "&Quit");
  const TWndMethod formsOwn = form->WindowProc();
  form->SetWindowProc([this, formsOwn](TMessage& message) {
    if (message.Msg == win::WM_MEASUREITEM) log.push_back("measure seen in front");
    if (message.Msg == win::WM_COMMAND) log.push_back("command seen in front");
    formsOwn(message);
  });
  bar->AttachTo(form.get());
  StepsOnIdle(form->Handle(), {[this] { Key('Q', u'q'); }});
  log.clear();
  Chord(win::VK_MENU, 'F', u'f');
  Pump();
  StopSteps();
  EXPECT_NE(std::find(log.begin(), log.end(), "measure seen in front"), log.end());
  const auto command = std::find(log.begin(), log.end(), "command seen in front");
  ASSERT_NE(command, log.end());
  EXPECT_EQ(command + 1 != log.end() ? *(command + 1) : String(), "click Quit") << "the menu's item still runs";

  bool stillInFront = false;
  form->SetWindowProc([&stillInFront, formsOwn](TMessage& message) {
    stillInFront = true;
    formsOwn(message);
  });
  delete bar;
  win::SendMessageA(form->Handle(), win::WM_NULL, 0, 0);
  EXPECT_TRUE(stillInFront);
  form->SetWindowProc(formsOwn);
}

}  // namespace
}  // namespace cl::test
