/*
 * Tests actions and the clients linked to them: menu items, buttons, check boxes and tool buttons.
 * The first part runs an action directly and logs which handlers are reached and in what order.
 * The fixture then links clients to one shared action; property changes flow from the action to
 * the clients, and clicks flow back from a client to the action. Components are owned by a form or
 * a plain owner, and RemoveComponent frees them, so several tests check that the surviving side
 * drops its pointer.
 */
#include "classlib/actnlist/Action.h"
#include "classlib/comctrls/ToolBar.h"
#include "classlib/menus/PopupMenu.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/CheckBox.h"
#include "platform/controls/Button.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

using Log = std::vector<String>;

// Who handles a run of an action: the list, the action's own handler, and what OnUpdate does.
struct ExecuteCase {
  const char* name;
  bool inList;
  bool listHandles;
  bool ownHandler;
  bool enabled;
  bool updateDisables;
  bool result;
  // The handlers expected to run, in order.
  Log log;
};

class ActionExecute : public ::testing::TestWithParam<ExecuteCase> {};

TEST_P(ActionExecute, RunsTheFirstHandlerThatTakesIt) {
  const ExecuteCase& c = GetParam();
  auto owner = MakeComponent<TComponent>();
  auto* list = NewComponent<TActionList>(owner.get());
  auto* action = NewComponent<TAction>(owner.get());
  Log log;
  // Without this the list's handler is set but never asked, as the OwnHandler case shows.
  if (c.inList) action->SetActionList(list);
  list->OnExecute = [&](TBasicAction* a, bool& handled) {
    EXPECT_EQ(a, action);
    log.push_back("list");
    handled = c.listHandles;
  };
  if (c.ownHandler) action->OnExecute = [&](TObject*) { log.push_back("execute"); };
  // The update comes before the enabled state is judged, so a handler may disable the action just
  // in time. It also runs for an action that is already disabled.
  action->OnUpdate = [&](TObject*) {
    log.push_back("update");
    if (c.updateDisables) action->SetEnabled(false);
  };
  action->SetEnabled(c.enabled);
  EXPECT_EQ(action->Execute(), c.result);
  EXPECT_EQ(log, c.log);
}

// In ListLeavesItToTheAction the list runs but leaves handled false, so the action's own handler
// follows and the log reads update, list, execute. NobodyHandlesIt stops after the list and
// returns false.
const ExecuteCase kExecuteCases[] = {
    {"OwnHandler", false, false, true, true, false, true, {"update", "execute"}},
    {"ListHandlesFirst", true, true, true, true, false, true, {"update", "list"}},
    {"ListLeavesItToTheAction", true, false, true, true, false, true, {"update", "list", "execute"}},
    {"NobodyHandlesIt", true, false, false, true, false, false, {"update", "list"}},
    {"DisabledRunsNothing", true, true, true, false, false, false, {"update"}},
    {"UpdateDisablesBeforeTheRun", false, false, true, true, true, false, {"update"}},
};

// Uses the name field as the test suffix, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, ActionExecute, ::testing::ValuesIn(kExecuteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActionList, ForgetsActionsBothWays) {
  auto owner = MakeComponent<TComponent>();
  auto* list = NewComponent<TActionList>(owner.get());
  auto* first = NewComponent<TAction>(owner.get());
  auto* second = NewComponent<TAction>(owner.get());
  first->SetActionList(list);
  second->SetActionList(list);
  EXPECT_EQ(second->Index(), 1);
  // Freeing an action takes it out of the list, and the second one moves up to index 0.
  owner->RemoveComponent(first);
  ASSERT_EQ(list->ActionCount(), 1);
  EXPECT_EQ(list->Actions(0), second);
  EXPECT_THROW(list->Actions(1), EListError);
  // Freeing the list in turn clears the pointer held by the remaining action.
  owner->RemoveComponent(list);
  EXPECT_EQ(second->ActionList(), nullptr);
  EXPECT_EQ(second->Index(), -1);
  EXPECT_FALSE(second->Execute());  // no list to ask any more
}

// Supplies a shown form with one fully filled action on it, and a record of which client started
// each run.
class ActionClients : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm();
    action = NewComponent<TAction>(form.get());
    action->SetCaption("Save");
    action->SetHint("Save the list");
    action->SetImageIndex(3);
    action->SetShortCut(scCtrl | 'S');
    // ActionComponent is set only while the action runs, so it has to be recorded inside the
    // handler.
    action->OnExecute = [this](TObject*) { runs.push_back(action->ActionComponent()); };
  }

  template <class T>
  T* Make() {
    // The form is both owner, which decides the lifetime, and parent, which places the control in
    // its window.
    auto* control = NewComponent<T>(form.get());
    control->SetParent(form.get());
    return control;
  }

  // Owns the action and the clients. The raw pointers are valid only until the form or
  // RemoveComponent frees their targets.
  TOwned<TForm> form;
  TAction* action = nullptr;
  std::vector<TComponent*> runs;
};

TEST_F(ActionClients, MenuItemTakesEveryPropertyAndFollowsChanges) {
  auto* item = NewComponent<TMenuItem>(form.get());
  item->SetAction(action);
  EXPECT_EQ(item->Action(), action);
  EXPECT_EQ(item->Caption(), "Save");
  EXPECT_EQ(item->Hint(), "Save the list");
  EXPECT_EQ(item->ImageIndex(), 3);
  EXPECT_EQ(item->ShortCut(), scCtrl | 'S');

  action->SetCaption("Save all");
  action->SetChecked(true);
  action->SetEnabled(false);
  action->SetVisible(false);
  action->SetImageIndex(4);
  action->SetShortCut(scNone);
  EXPECT_EQ(item->Caption(), "Save all");
  EXPECT_TRUE(item->Checked());
  EXPECT_FALSE(item->Enabled());
  EXPECT_FALSE(item->Visible());
  EXPECT_EQ(item->ImageIndex(), 4);
  EXPECT_EQ(item->ShortCut(), scNone);
}

// Following is decided property by property: the item keeps its own caption but still takes the
// new hint, and the button does the opposite.
TEST_F(ActionClients, AValueOfTheClientsOwnStopsFollowing) {
  auto* item = NewComponent<TMenuItem>(form.get());
  auto* button = Make<TButton>();
  item->SetAction(action);
  button->SetAction(action);
  item->SetCaption("Keep");
  button->SetHint("Mine");
  action->SetCaption("Changed");
  action->SetHint("Changed hint");
  EXPECT_EQ(item->Caption(), "Keep");
  EXPECT_EQ(item->Hint(), "Changed hint");
  EXPECT_EQ(button->Caption(), "Changed");
  EXPECT_EQ(button->Hint(), "Mine");
}

TEST_F(ActionClients, WhileStreamingOnlyDefaultsAreTaken) {
  auto* button = Make<TButton>();
  button->SetCaption("From the form");
  // Between Loading and Loaded, linking fills only properties that still have their default. The
  // caption was set before and stays, while the empty hint is taken from the action.
  action->Loading();
  button->SetAction(action);
  action->Loaded();
  EXPECT_EQ(button->Caption(), "From the form");
  EXPECT_EQ(button->Hint(), "Save the list");
}

TEST_F(ActionClients, ClickRunsTheActionUnlessTheClientHasItsOwnHandler) {
  auto* item = NewComponent<TMenuItem>(form.get());
  auto* button = Make<TButton>();
  item->SetAction(action);
  button->SetAction(action);
  item->Click();
  button->Click();
  EXPECT_EQ(runs, (std::vector<TComponent*>{item, button}));
  EXPECT_EQ(action->ActionComponent(), nullptr);

  bool own = false;
  // A handler of the button's own replaces the action on a click, so the run count stays at 2.
  button->OnClick = [&](TObject*) { own = true; };
  button->Click();
  EXPECT_TRUE(own);
  EXPECT_EQ(runs.size(), 2u);

  action->SetEnabled(false);  // the button follows, and a click from code runs nothing
  EXPECT_FALSE(button->Enabled());
  item->Click();
  EXPECT_EQ(runs.size(), 2u);
}

TEST_F(ActionClients, ClickOfTheRealButtonRunsTheAction) {
  auto* button = Make<TButton>();
  button->SetBounds(10, 10, 80, 25);
  button->SetAction(action);
  EXPECT_EQ(win::GetWindowTextLengthA(button->Handle()), 4);  // "Save" reached the window
  // Goes through the window's message handling instead of calling Click, so the notification path
  // from the real button is covered too.
  win::SendMessageA(button->Handle(), win::BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(runs, (std::vector<TComponent*>{button}));
}

TEST_F(ActionClients, CheckedStateReachesCheckBoxesAndToolButtonsWithoutAClick) {
  auto* check = Make<TCheckBox>();
  auto* bar = Make<TToolBar>();
  auto* tool = NewComponent<TToolButton>(form.get());
  // The tool button sits on the bar, not on the form, so Make cannot be used for it.
  tool->SetParent(bar);
  tool->SetStyle(tbsCheck);
  check->SetAction(action);
  tool->SetAction(action);
  EXPECT_EQ(tool->ImageIndex(), 3);
  action->SetChecked(true);
  EXPECT_TRUE(check->Checked());
  EXPECT_TRUE(tool->Down());
  EXPECT_TRUE(runs.empty());  // setting the state did not run the action again
  action->SetChecked(false);
  EXPECT_FALSE(check->Checked());
  EXPECT_FALSE(tool->Down());
  // The state changes above left the record empty, so the single entry now comes from this click.
  tool->Click();
  EXPECT_EQ(runs, (std::vector<TComponent*>{tool}));
}

TEST_F(ActionClients, EitherSideMayGoFirst) {
  auto* item = NewComponent<TMenuItem>(form.get());
  auto* button = Make<TButton>();
  item->SetAction(action);
  button->SetAction(action);
  form->RemoveComponent(button);  // the action must not reach the freed button
  action->SetCaption("After");
  EXPECT_EQ(item->Caption(), "After");
  // Here the action goes first, and the item that remains must forget it.
  form->RemoveComponent(action);
  EXPECT_EQ(item->Action(), nullptr);
  item->Click();  // nothing to run
  EXPECT_TRUE(runs.empty());
}

TEST_F(ActionClients, AnActionMayFreeItsClientOrItselfWhileItRuns) {
  auto* item = NewComponent<TMenuItem>(form.get());
  item->SetAction(action);
  // The item is freed while its own Click is still on the stack, so the code returning through it
  // must not touch the item again.
  action->OnExecute = [this](TObject*) { form->RemoveComponent(action->ActionComponent()); };
  item->Click();
  EXPECT_EQ(action->ActionComponent(), nullptr);

  auto* button = Make<TButton>();
  button->SetAction(action);
  // Now the action frees itself in the middle of its run. The member pointer is stale afterwards,
  // so only the button is examined.
  action->OnExecute = [this](TObject*) { form->RemoveComponent(action); };
  button->Click();
  EXPECT_EQ(button->Action(), nullptr);
}

TEST_F(ActionClients, UpdatesReachEveryItemBelowAMenu) {
  auto* menu = NewComponent<TPopupMenu>(form.get());
  auto* parent = NewComponent<TMenuItem>(form.get());
  auto* child = NewComponent<TMenuItem>(form.get());
  menu->Items()->Add(parent);
  parent->Add(child);
  child->SetAction(action);
  int updates = 0;
  action->OnUpdate = [&](TObject*) { ++updates; };
  // Only the child has an action, one level below the parent, so a count of 1 shows that the call
  // descends into submenus and updates it once.
  menu->Items()->InitiateActions();
  EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace cl::test
