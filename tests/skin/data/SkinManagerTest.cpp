/*
 * Drives the skin manager through real forms and checks what it tells them: which controls receive
 * a skin command, in what order, and what is left of a skin once it is removed. The managed form
 * creates its manager while its description is read, so the skin is loaded early and announced
 * only when loading ends. Controls write the commands they receive into one log shared by the
 * tests, and the fixture empties it and installs a recording window hook before each test.
 * Broadcast tests then act on the manager and compare the log with an expected list, while others
 * look at published properties, hover state or the application window's messages.
 */
#include <variant>

#include "classlib/StringList.h"
#include "classlib/TypInfo.h"
#include "classlib/forms/FormDescription.h"
#include "classlib/menus/MenuItem.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/LayeredWindows.h"
#include "platform/system/CodePage.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/WindowHook.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/SkinCommandLog.h"

namespace skin::test {

namespace {

using namespace cl;

// The form of the tests: the stored "Pulsar" chosen by name, a skinned and a plain panel, and
// windowless controls on the form and in the plain panel.
class TManagedForm : public TForm {
  CL_CLASS(TManagedForm, TForm)
 public:
  explicit TManagedForm(TComponent* owner) : TForm(owner, &Description()) {}
  // The form is a receiver too. The logger sees each message first, and one it reports as taken
  // does not go on to TForm.
  void WndProc(TMessage& m) override {
    if (!LogSkinCommand(*this, m, 0)) TForm::WndProc(m);
  }

  // The description fills these in through member pointers. The base constructor runs before these
  // initialisers, so the pointers have to be stored after construction; anything stored earlier
  // would be reset to null here.
  TsSkinManager* Manager = nullptr;
  TLoggingShape* Label = nullptr;
  TPlainPanel* Plain = nullptr;
  TSkinnedPanel* Button = nullptr;
  TLoggingShape* Shape = nullptr;
  TSkinnedPanel* Skinned = nullptr;
  TSkinnedPanel* Inner = nullptr;

  // Built once and shared by every instance, so the pointer handed to the base constructor stays
  // valid. The last text of each Add names the parent: empty means the form itself, while Button
  // and Shape go into Plain and Inner goes into Skinned.
  static const TFormDescription& Description() {
    static const TFormDescription description = TFormDescription()
                                                    .Form<TManagedForm>([](TManagedForm& f) {
                                                      f.SetName("Main");
                                                      f.SetBorderStyle(bsNone);
                                                      f.SetBounds(10, 10, 300, 200);
                                                    })
                                                    .Add(&TManagedForm::Manager, "sSkinManager1", "",
                                                         [](TsSkinManager& m) {
                                                           // The packed data has to be stored before the name
                                                           // is set, because the setter loads at once and looks
                                                           // for a stored skin of that name.
                                                           AddPackedSkin(m.InternalSkins(), "Pulsar", PulsarSkinData());
                                                           m.SetSkinName("Pulsar");
                                                         })
                                                    .Add(&TManagedForm::Plain, "Plain", "")
                                                    .Add(&TManagedForm::Button, "Button", "Plain")
                                                    .Add(&TManagedForm::Shape, "Shape", "Plain")
                                                    .Add(&TManagedForm::Label, "Label", "")
                                                    .Add(&TManagedForm::Skinned, "Skinned", "")
                                                    .Add(&TManagedForm::Inner, "Inner", "Skinned");
    return description;
  }
};

// Stands for the form layer's hook: notes whether the manager keeps it in place.
class TRecordingHook final : public TsWindowHook {
 public:
  // Counts only the change from removed to installed. Install, Install, Remove, Install gives 2,
  // so a count of 1 proves that the hook was not taken down and put back in between.
  void Install() override {
    if (!installed) ++installs;
    installed = true;
  }
  void Remove() override { installed = false; }
  // With no dialogs reported, the hook brings in no windows beyond the forms a test makes itself.
  std::vector<win::HWND> VisibleDialogs() const override { return {}; }

  bool installed = false;
  int installs = 0;
};

class SkinManager : public cl::test::ControlTest {
 protected:
  // The log outlives a single test, so entries left by an earlier one would spoil the exact
  // comparisons. The hook has to be in place before a test makes its first manager.
  void SetUp() override {
    ControlTest::SetUp();
    SkinCommandLog().clear();
    SetWindowHook(&hook);
  }
  // Unregistering changes the list of skinned forms, hence the loop over a copy. The hook is
  // cleared last, so that a manager going away in the base teardown can still remove it, and
  // before the fixture that holds it is destroyed.
  void TearDown() override {
    for (TCustomForm* form : std::vector<TCustomForm*>(SkinnedForms())) UnregisterSkinnedForm(form);
    ControlTest::TearDown();
    SetWindowHook(nullptr);
  }
  bool SkinHookInstalled() const { return hook.installed; }

  TRecordingHook hook;

  // A plain form of the application made first, the managed form, and a registered skinned form.
  void MakeForms() {
    // The order of creation matters to the expected logs: forms are reached last made first, so
    // Main comes before Other.
    other = NewComponent<TPlainForm>(Application);
    other->SetName("Other");
    registered = NewComponent<TSkinnedForm>(Application);
    registered->SetName("Registered");
    // Registered before the managed form exists, so the announcement made while that form loads
    // already finds it in the list.
    RegisterSkinnedForm(registered);
    form = NewComponent<TManagedForm>(Application);
  }

  // These stay null in tests that build their own owner and managers instead of calling MakeForms.
  TPlainForm* other = nullptr;
  TSkinnedForm* registered = nullptr;
  TManagedForm* form = nullptr;
};

// Nothing is set on the manager by hand here: making the form reads its description, which stores
// and names the skin, and the end of loading announces it.
TEST_F(SkinManager, LoadsTheStoredSkinWhileReadAndAnnouncesItOnceLoaded) {
  MakeForms();
  TsSkinManager* manager = form->Manager;
  EXPECT_EQ(TsSkinManager::DefaultManager(), manager);
  EXPECT_TRUE(manager->IsDefault());
  EXPECT_EQ(DefaultSkinManager(), manager);
  EXPECT_TRUE(manager->SkinApplied());
  EXPECT_TRUE(manager->Packed());
  EXPECT_EQ(manager->SkinName(), "Pulsar");
  // An index of -1 means that the skin has no such section, so zero or more shows that the
  // constant indexes were filled for the loaded skin.
  EXPECT_GE(manager->Skin().ConstData.IndexGLOBALINFO, 0);
  EXPECT_EQ(LoadedSkinOf(manager), &manager->Skin());
  EXPECT_TRUE(SkinHookInstalled());
  EXPECT_EQ(manager->SkinDirectory(), "c:\\Skins");
  // One announcement, made at Loaded: the application's forms last made first, each with its
  // children (no child has a window yet, so each gets it directly and none is entered); then the
  // registered forms, where the skinned one skipped before is reached.
  std::vector<LoggedCommand> want;
  // Shape, Button and Inner are missing because their parents are not entered. Comparing the whole
  // log also rules out a second announcement.
  for (auto name : {"Main", "Label", "Plain", "Skinned", "Other", "Registered"})
    want.push_back({name, CmdSetNewSkin, reinterpret_cast<win::LPARAM>(manager)});
  EXPECT_EQ(SkinCommandLog(), want);
}

// The same receivers as at loading, but now with windows, which changes the route: the message
// also reaches the children of the plain panel.
TEST_F(SkinManager, NewSkinWithRepaintAndRemovalBroadcastInOrder) {
  MakeForms();
  // Showing the form gives its controls windows, and pumping delivers what was posted, so nothing
  // pending slips into the log of the first case.
  form->Show();
  Pump();
  TsSkinManager* manager = form->Manager;
  // The cases run in sequence on one manager and build on each other: switching on reloads the
  // skin only because the case before switched it off.
  const struct {
    const char* name;
    std::function<void()> act;
    std::vector<win::WORD> rounds;
  } cases[] = {
      {"a skin set by name: announced, then refreshed",
       [&] { manager->SetSkinName("Pulsar"); },
       {CmdSetNewSkin, CmdBeforeRefresh, CmdRefresh}},
      {"switched off: removed", [&] { manager->SetActive(false); }, {CmdRemoveSkin}},
      {"switched on: loaded and announced again",
       [&] { manager->SetActive(true); },
       {CmdSetNewSkin, CmdBeforeRefresh, CmdRefresh}},
      {"a repaint of all forms", [&] { manager->RepaintAllForms(); }, {CmdBeforeRefresh, CmdRefresh}},
  };
  for (const auto& c : cases) {
    SkinCommandLog().clear();
    c.act();
    std::vector<LoggedCommand> want;
    // One command goes round all the receivers before the next begins. Setting a skin by name
    // therefore gives 3 rounds of 7 entries, 21 in all, while a removal gives a single round of 7.
    for (win::WORD command : c.rounds) {
      // With windows: the plain panel is entered (its windowless and its skinned child get the
      // message), the skinned panel gets it and is not entered.
      for (auto e : {"Main", "Label", "Shape", "Button", "Skinned", "Other", "Registered"})
        want.push_back({e, command, reinterpret_cast<win::LPARAM>(manager)});
    }
    EXPECT_EQ(SkinCommandLog(), want) << c.name;
  }
}

TEST_F(SkinManager, RemovalDropsTheSkinAndTheHookAndRefillsTheIndexes) {
  MakeForms();
  TsSkinManager* manager = form->Manager;
  bool removingSeen = false;
  // The flag has to be read while the message is being handled, since it is true only during the
  // removal and is down again when SetActive returns. The saved procedure is called for every
  // message so that the form keeps working as before.
  registered->SetWindowProc([&, saved = registered->WindowProc()](TMessage& m) {
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdRemoveSkin) removingSeen = RemovingSkin();
    saved(m);
  });
  manager->SetActive(false);
  EXPECT_TRUE(removingSeen);
  EXPECT_FALSE(RemovingSkin());
  EXPECT_FALSE(manager->SkinApplied());
  // A removal empties the section records, the mask records and the master bitmap together, and
  // the indexes into those lists fall back to -1, so none of them points into a list that is gone.
  EXPECT_TRUE(manager->Skin().gd.empty());
  EXPECT_TRUE(manager->Skin().ma.empty());
  EXPECT_FALSE(manager->Skin().MasterBitmap);
  EXPECT_EQ(manager->Skin().ConstData.IndexGLOBALINFO, -1);
  EXPECT_FALSE(SkinHookInstalled());
}

TEST_F(SkinManager, EverySkinChangeTakesTheGlowsAway) {
  MakeForms();
  form->Show();
  Pump();
  TsSkinManager* manager = form->Manager;
  win::gdi::RegisterUser32Procs();
  InitLayeredWindows();
  // A failed ASSERT returns from the test at once, so the release is left to a guard rather than
  // to a last line that might not be reached.
  const win::ScopeGuard unbind([] { DoneLayeredWindows(); });
  const struct {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"a new skin", [&] { manager->SetSkinName("Pulsar"); }},
      {"the skin removed", [&] { manager->SetActive(false); }},
  };
  for (const auto& c : cases) {
    // Each case needs a glow of its own, because the case before has taken its glow away.
    const TGlowHandle glow = ShowGlow({40, 40, 120, 70}, {0, 0, 80, 30}, "BUTTON", manager, nullptr, 255, 4, "GLOW");
    ASSERT_FALSE(glow.Empty()) << c.name;
    // The window handle is taken before the change, as the glow can no longer be looked up
    // afterwards. Both the window and the list entry must be gone.
    const win::HWND wnd = FindGlow(glow)->GlowForm->Handle();
    c.act();
    EXPECT_FALSE(win::IsWindow(wnd)) << c.name;
    EXPECT_EQ(FindGlow(glow), nullptr) << c.name;
  }
}

// A removal from the name setter (no skin of that name and none stored) or from taking the default
// role while switched off leaves no index of the old skin behind.
TEST_F(SkinManager, EveryRemovalRefillsTheConstantIndexes) {
  // The removal takes the manager as an argument because each case works on a new one.
  const struct {
    const char* name;
    std::function<void(TsSkinManager&)> remove;
  } cases[] = {
      {"name setter without a source",
       [](TsSkinManager& m) {
         // With the stored skins cleared, the name below matches nothing, so the setter ends in a
         // removal instead of a load.
         m.InternalSkins().Clear();
         m.SetSkinName("Missing");
       }},
      {"IsDefault while switched off",
       [](TsSkinManager& m) {
         // Switched off while read from a form: the skin stays until the removal below.
         m.Loading();
         m.SetActive(false);
         m.SetIsDefault(true);
       }},
  };
  for (const auto& c : cases) {
    // The owner lives for one pass of the loop and takes its manager with it, so the next manager
    // does not meet a default role that is still held.
    auto owner = MakeShownForm();
    auto* manager = NewComponent<TsSkinManager>(owner.get());
    AddPackedSkin(manager->InternalSkins(), "Pulsar", PulsarSkinData());
    manager->SetSkinName("Pulsar");
    // Without an index filled beforehand, the checks for -1 below would pass even if the removal
    // did nothing.
    ASSERT_GE(manager->Skin().ConstData.IndexGLOBALINFO, 0) << c.name;
    c.remove(*manager);
    EXPECT_TRUE(manager->Skin().gd.empty()) << c.name;
    EXPECT_EQ(manager->Skin().ConstData.IndexGLOBALINFO, -1) << c.name;
    EXPECT_EQ(manager->Skin().ConstData.IndexTabTop, -1) << c.name;
    EXPECT_EQ(manager->Skin().ConstData.IndexScrollTop, -1) << c.name;
  }
}

// A windowless control whose answer to a new skin fails.
class TFailingShape : public cl::test::TTestShape {
 public:
  using TTestShape::TTestShape;
  void WndProc(TMessage& m) override {
    // Only the announcement of a new skin fails; every other message is handled normally, so the
    // control can be created and given a parent first.
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdSetNewSkin) throw EConvertError("bad skin");
    TTestShape::WndProc(m);
  }
};

TEST_F(SkinManager, AFailingReceiverLeavesNoSkinChangeAnimating) {
  MakeForms();
  form->Show();
  Pump();
  // Added only after MakeForms, since loading the form announces a skin as well and the exception
  // would then come from making the form.
  auto* failing = NewComponent<TFailingShape>(form);
  failing->SetParent(form);
  EXPECT_THROW(form->Manager->SetSkinName("Pulsar"), EConvertError);
  // The exception leaves in the middle of the broadcast, so the animating state has to be cleared
  // on that path too, or later code would believe that a skin change is still running.
  EXPECT_FALSE(SkinChangeAnimating());
}

TEST_F(SkinManager, TheFirstManagerKeepsTheDefaultRole) {
  auto owner = MakeShownForm();
  auto* first = NewComponent<TsSkinManager>(owner.get());
  auto* second = NewComponent<TsSkinManager>(owner.get());
  EXPECT_TRUE(first->IsDefault());
  EXPECT_FALSE(second->IsDefault());
  // The default role cannot be laid down: setting false changes nothing, neither on the holder nor
  // on the other manager below.
  first->SetIsDefault(false);
  EXPECT_TRUE(first->IsDefault());
  second->SetIsDefault(false);
  EXPECT_EQ(TsSkinManager::DefaultManager(), first);
  // Removing the holder leaves the role empty. It does not pass to the second manager by itself.
  owner->RemoveComponent(first);
  EXPECT_EQ(TsSkinManager::DefaultManager(), nullptr);
  EXPECT_EQ(DefaultSkinManager(), nullptr);
  EXPECT_FALSE(second->IsDefault());
}

TEST_F(SkinManager, DestroyingTheDefaultManagerRemovesItsHookAndSkin) {
  MakeForms();
  // The address is kept as a number because the manager is destroyed below; it is only compared
  // with the log and never followed.
  const auto manager = reinterpret_cast<win::LPARAM>(form->Manager);
  ASSERT_TRUE(SkinHookInstalled());
  SkinCommandLog().clear();
  form->RemoveComponent(form->Manager);
  EXPECT_EQ(TsSkinManager::DefaultManager(), nullptr);
  EXPECT_FALSE(SkinHookInstalled());
  // The loop below would pass on an empty log, so there must be at least one entry.
  ASSERT_FALSE(SkinCommandLog().empty());
  // The receiver is copied from the entry itself, so this checks the command and the manager but
  // not who was told or in what order.
  for (const auto& e : SkinCommandLog()) EXPECT_EQ(e, (LoggedCommand{e.receiver, CmdRemoveSkin, manager}));
}

TEST_F(SkinManager, OneHookWhenTheDefaultRoleMoves) {
  auto owner = MakeShownForm();
  auto* first = NewComponent<TsSkinManager>(owner.get());
  AddPackedSkin(first->InternalSkins(), "Pulsar", PulsarSkinData());
  first->SetSkinName("Pulsar");
  auto* second = NewComponent<TsSkinManager>(owner.get());
  AddPackedSkin(second->InternalSkins(), "Pulsar", PulsarSkinData());
  second->SetSkinName("Pulsar");
  // The second manager already has a skin but not the role. Taking the role finds the hook in
  // place and keeps it, which is why the count of installs stays at 1.
  second->SetIsDefault(true);
  ASSERT_TRUE(second->IsDefault());
  ASSERT_TRUE(SkinHookInstalled());
  second->SetActive(false);
  EXPECT_EQ(hook.installs, 1);
  EXPECT_FALSE(SkinHookInstalled());
  // The first manager's application-window hook goes with it, default or not.
  owner->RemoveComponent(first);
  // A hook left on the application window would call into the destroyed first manager; the message
  // has to come back unanswered instead.
  EXPECT_EQ(win::SendMessageA(Application->Handle(), PreparePopupByWindowMessage, 0, 0), 0);
}

TEST_F(SkinManager, APopupItemFreedBeforeItsMessageArrivesIsNotReached) {
  MakeForms();
  auto item = MakeComponent<TMenuItem>();
  auto* child = NewComponent<TMenuItem>(item.get());
  item->Add(child);
  // The number is copied while the item exists, because it is all that is left to ask with once
  // the item is freed.
  const win::UINT command = child->Command();
  EXPECT_EQ(TMenuItem::FindByCommand(command), child);
  // Posted, not sent, so the message waits in the queue while the item is destroyed.
  PostPreparePopup(*child);
  // Frees the parent item and, as its owned component, the child.
  item.reset();
  EXPECT_EQ(TMenuItem::FindByCommand(command), nullptr);
  // The message is looked at without being taken out, so Pump still has to deliver it. It carries
  // the command number instead of a pointer, and a lookup by that number finds nothing for a freed
  // item.
  win::MSG msg{};
  ASSERT_TRUE(win::PeekMessageA(&msg, Application->Handle(), PreparePopupByItemMessage, PreparePopupByItemMessage,
                                win::PM_NOREMOVE));
  EXPECT_EQ(msg.lParam, static_cast<win::LPARAM>(command));
  Pump();
}

// Notes the application window's messages that reach it, hooked after the manager.
struct TAppWindowWatcher {
  // Returning false lets the message go on, so watching does not alter the outcome.
  bool Hook(TMessage& m) {
    seen.push_back(m.Msg);
    return false;
  }
  std::vector<win::UINT> seen;
};

TEST_F(SkinManager, TheApplicationWindowHookTakesThePopupMessages) {
  MakeForms();
  TAppWindowWatcher watcher;
  Application->HookMainWindow(TWindowHook(&watcher, &TAppWindowWatcher::Hook));
  const win::UINT popupMessages[] = {win::WM_THEMECHANGED, PreparePopupByItemMessage, PreparePopupByWindowMessage};
  // The cases build on each other, and the one that removes the manager has to come last because
  // the others use it.
  const struct {
    const char* name;
    std::function<void()> before;
    bool consumed;
  } cases[] = {
      {"skinned popups", [] {}, true},
      {"popups not skinned", [&] { form->Manager->SetSkinnedPopups(false); }, false},
      {"skinned again", [&] { form->Manager->SetSkinnedPopups(true); }, true},
      {"manager gone", [&] { form->RemoveComponent(form->Manager); }, false},
  };
  for (const auto& c : cases) {
    c.before();
    watcher.seen.clear();
    for (win::UINT msg : popupMessages) win::SendMessageA(Application->Handle(), msg, 0, 0x7FFF);
    // A message consumed by the manager's hook never gets to the watcher, so it sees either none
    // of the three or all of them.
    EXPECT_EQ(watcher.seen.size(), c.consumed ? 0u : std::size(popupMessages)) << c.name;
  }
  // The watcher is a local, so its hook has to go before it does.
  Application->UnhookMainWindow(TWindowHook(&watcher, &TAppWindowWatcher::Hook));
}

TEST_F(SkinManager, HotWindowTellsTheOldAndTheNewWindow) {
  MakeForms();
  TsSkinManager* manager = form->Manager;
  std::vector<std::pair<std::string, win::WORD>> seen;
  for (TControl* c : std::initializer_list<TControl*>{form->Button, form->Skinned}) {
    // Both controls write to one list, which makes the order between them visible. The control is
    // captured by value because the loop variable moves on, and the saved procedure still gets
    // every message.
    c->SetWindowProc([&seen, c, saved = c->WindowProc()](TMessage& m) {
      const win::WORD code = IsSkinCommand(m.Msg) ? SkinCommandCode(m.WParam) : 0;
      if (code == CmdMouseEnter || code == CmdMouseLeave) seen.push_back({c->Name(), code});
      saved(m);
    });
  }
  // The form is never shown here; asking for the handles creates the windows.
  const win::HWND button = form->Button->Handle(), skinned = form->Skinned->Handle();
  const struct {
    win::HWND wnd;
    std::vector<std::pair<std::string, win::WORD>> want;
  } steps[] = {
      {button, {{"Button", CmdMouseEnter}}},
      {button, {}},
      {skinned, {{"Button", CmdMouseLeave}, {"Skinned", CmdMouseEnter}}},
      {nullptr, {{"Skinned", CmdMouseLeave}}},
  };
  for (const auto& s : steps) {
    seen.clear();
    manager->SetHotWindow(s.wnd);
    EXPECT_EQ(seen, s.want);
    EXPECT_EQ(manager->HotWindow(), s.wnd);
  }
}

// Code that knows a skin state only by its published names reads and writes it through them.
TEST_F(SkinManager, AControlsSkinStateIsReadAndWrittenByName) {
  MakeForms();
  // Made without a control and without a manager, so its SkinManager property falls back to the
  // default manager.
  TsCommonData data(nullptr, false);
  std::vector<std::string> names;
  for (const TPropInfo* p : GetPropList(&data)) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"CustomColor", "CustomFont", "SkinManager", "SkinSection"}));
  // The setter stores section names in capitals, so "edit" reads back as "EDIT". The property
  // lookup itself ignores case, as the next read shows.
  SetWideStrProp(&data, GetPropInfo(&data, "SkinSection"), u"edit");
  EXPECT_EQ(data.SkinSection(), "EDIT");
  EXPECT_EQ(GetWideStrProp(&data, GetPropInfo(&data, "skinsection")), u"EDIT");
  SetOrdProp(&data, GetPropInfo(&data, "CustomFont"), 1);
  EXPECT_TRUE(data.CustomFont());
  EXPECT_FALSE(data.CustomColor());
  EXPECT_EQ(GetObjectProp(&data, GetPropInfo(&data, "SkinManager")), form->Manager) << "the default manager";

  // A skin chosen by name loads; the version written changes nothing.
  const TPropInfo* skinInfo = GetPropInfo(form->Manager, "SkinInfo");
  // The version is read from the loaded skin, so the write is accepted but has no effect, and with
  // no skin active the text is "N/A".
  SetWideStrProp(form->Manager, skinInfo, u"9.9");
  EXPECT_EQ(GetWideStrProp(form->Manager, skinInfo), u"6.2");
  SetOrdProp(form->Manager, GetPropInfo(form->Manager, "Active"), 0);
  EXPECT_EQ(GetWideStrProp(form->Manager, skinInfo), u"N/A");
  SetOrdProp(form->Manager, GetPropInfo(form->Manager, "Active"), 1);
  SetWideStrProp(form->Manager, GetPropInfo(form->Manager, "SkinName"), u"Pulsar");
  EXPECT_EQ(GetWideStrProp(form->Manager, skinInfo), u"6.2");
}

TEST_F(SkinManager, PublishedDefaultsAndTheClassListsAfterLoading) {
  MakeForms();
  TsSkinManager* manager = form->Manager;
  // In the order a form stores them; an object by its object, a text by its text, others by number.
  const struct {
    const char* name;
    std::variant<Int64, const TObject*, const char*> value;
  } published[] = {{"SkinnedPopups", Int64{1}},
                   {"AllowGlowing", Int64{1}},
                   {"AnimEffects", &manager->AnimEffects()},
                   {"IsDefault", Int64{1}},
                   {"Active", Int64{1}},
                   {"CommonSections", &manager->CommonSections()},
                   {"Saturation", Int64{0}},
                   {"HueOffset", Int64{0}},
                   {"InternalSkins", &manager->InternalSkins()},
                   {"MenuSupport", &manager->MenuSupport()},
                   {"SkinDirectory", "c:\\Skins"},
                   {"SkinName", "Pulsar"},
                   {"SkinInfo", "6.2"},
                   {"SkinningRules", Int64{AllSkinningRules}},
                   {"ThirdParty", &manager->ThirdParty()}};
  const auto props = GetPropList(manager);
  // Checked with ASSERT because the loop indexes the property list by the position in the table.
  ASSERT_EQ(props.size(), std::size(published));
  for (std::size_t i = 0; i < std::size(published); ++i) {
    const auto& [name, value] = published[i];
    EXPECT_EQ(props[i]->Name, name);
    // The type held by the variant picks the getter, so each property is read as the kind it is
    // published as.
    if (const auto* number = std::get_if<Int64>(&value)) {
      EXPECT_EQ(GetOrdProp(manager, props[i]), *number) << name;
    } else if (const auto* object = std::get_if<const TObject*>(&value)) {
      EXPECT_EQ(GetObjectProp(manager, props[i]), *object) << name;
    } else {
      EXPECT_EQ(GetWideStrProp(manager, props[i]), win::AnsiToWide(std::get<const char*>(value))) << name;
    }
  }
  EXPECT_EQ(GetSetProp(manager, GetPropInfo(manager, "SkinningRules")), "srStdForms,srStdDialogs,srThirdParty");
  EXPECT_EQ(manager->SkinningRules(), AllSkinningRules);
  EXPECT_EQ(manager->MenuSupport().IcoLineSkin, "ICOLINE");
  EXPECT_TRUE(manager->AnimEffects().SkinChanging.Active);
  EXPECT_EQ(manager->AnimEffects().SkinChanging.Time, 100);
  EXPECT_EQ(manager->AnimEffects().FormShow.Time, 0);
  // The manager has a version of its own, separate from the "6.2" that SkinInfo reads from the
  // skin.
  EXPECT_EQ(TsSkinManager::Version(), "6.21");
  for (int kind = 0; kind < ThirdPartyList::KindCount; ++kind) {
    // A kind without classes holds a single blank, and its class list then has one blank entry
    // instead of being empty.
    EXPECT_EQ(manager->ThirdParty().Texts[static_cast<std::size_t>(kind)], " ") << kind;
    EXPECT_EQ(manager->ClassList(kind), std::vector<std::string>{" "}) << kind;
  }
}

TEST_F(SkinManager, SkinInfoReadsTheVersionWithAPoint) {
  auto owner = MakeShownForm();
  auto* manager = NewComponent<TsSkinManager>(owner.get());
  EXPECT_EQ(manager->SkinInfo(), "N/A");
  AddPackedSkin(manager->InternalSkins(), "Pulsar", PulsarSkinData());
  // With a comma as the system's separator, plain number formatting would give "6,2". The old
  // separator comes back when the test ends, even on failure.
  win::TemporaryChange<char> comma(DecimalSeparator, ',');
  manager->SetSkinName("Pulsar");
  EXPECT_EQ(manager->SkinInfo(), "6.2");
}

}  // namespace

}  // namespace skin::test
