#include "classlib/dialogs/Dialogs.h"
#include "classlib/dialogs/MessageForm.h"
#include "classlib/menus/MenuItem.h"
#include "classlib/menus/PopupMenu.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/Edit.h"
#include "platform/dialogs/DialogTypes.h"
#include "platform/window/Hooks.h"
#include "platform/window/ProcCall.h"
#include "platform/window/WindowLong.h"
#include "skin/adapters/acMnuWnd.h"
#include "skin/forms/AuxWindowTag.h"
#include "skin/forms/SkinHook.h"
#include "skin/forms/acProvider.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/forms/HookFixture.h"
#include "tests/skin/forms/MenuScript.h"

namespace skin::test {
namespace {

using namespace cl;

// A foreign dialog whose window procedure, while the hook takes it over (the adapter reads its
// caption), asks for it once more and brings up a second dialog, taken over inside the first takeover.
win::WNDPROC g_dialogProc = nullptr;
std::vector<bool> g_nestedAnswers;
win::HWND g_second = nullptr;

win::HWND MakeDialog(int left) {
  const win::HWND dialog =
      win::CreateWindowExA(0, "#32770", "Dialog", win::WS_POPUP | win::WS_CAPTION | win::DS_MODALFRAME, left, 100, 200,
                           120, nullptr, nullptr, nullptr, nullptr);
  win::CreateWindowExA(0, "Button", "OK", win::WS_CHILD | win::WS_VISIBLE, 60, 50, 75, 23, dialog, nullptr, nullptr,
                       nullptr);
  return dialog;
}

win::LRESULT NestingDialogProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_GETTEXT && !g_second && FindProviderOfWindow(wnd)) {
    g_nestedAnswers.push_back(AttachProviderToWindow(wnd));
    g_second = MakeDialog(400);
    win::ShowWindow(g_second, win::SW_SHOW);
  }
  return win::CallWindowProcA(g_dialogProc, wnd, msg, wp, lp);
}

TEST_F(SkinHook, TheDefaultManagerKeepsTheHookWhileItsSkinIsApplied) {
  EXPECT_TRUE(SkinHookInstalled());
  EXPECT_TRUE(win::wm::HasHooks(win::WH_CBT));
  form->Manager->SetActive(false);
  EXPECT_FALSE(SkinHookInstalled());
  EXPECT_FALSE(win::wm::HasHooks(win::WH_CBT));
  form->Manager->SetActive(true);
  EXPECT_TRUE(SkinHookInstalled());
}

TEST_F(SkinHook, DecidesPerWindowWhatToTakeOver) {
  // A form of the application: one record, one skin provider, and from then on it answers as skinned.
  auto* plain = ShowPlainForm();
  EXPECT_TRUE(Handled(plain->Handle()));
  EXPECT_EQ(SkinProvidersOn(*plain), 1);
  ASSERT_NE(FindProviderOfWindow(plain->Handle()), nullptr);
  EXPECT_EQ(FindProviderOfWindow(plain->Handle())->Owner(), plain);
  EXPECT_EQ(ProviderCount(), 1u);

  struct Case {
    const char* what;
    win::HWND wnd;
  };
  auto* aux = ShowPlainForm(AuxWindowTag);
  const win::HWND foreign =
      win::CreateWindowExA(0, "STATIC", "", win::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const Case refused[] = {
      {"a second activation", plain->Handle()},
      {"the application's window", Application->Handle()},
      {"a form of the skin engine", aux->Handle()},
      {"a form with a provider of its own", form->Handle()},
      {"no window", nullptr},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(AttachProviderToWindow(c.wnd));
  }
  EXPECT_FALSE(Handled(aux->Handle()));
  EXPECT_EQ(SkinProvidersOn(*aux), 0);
  EXPECT_EQ(SkinProvidersOn(*plain), 1);
  EXPECT_EQ(SkinProvidersOn(*form), 1);
  EXPECT_EQ(ProviderCount(), 1u);

  // A foreign window of no dialog class is recorded once and keeps its look.
  EXPECT_TRUE(AttachProviderToWindow(foreign));
  EXPECT_FALSE(AttachProviderToWindow(foreign));
  EXPECT_FALSE(Handled(foreign));
  EXPECT_EQ(ProviderCount(), 2u);

  // Removing the skin lets go of every record; the forms keep their providers.
  form->Manager->SetActive(false);
  EXPECT_EQ(ProviderCount(), 0u);
  EXPECT_EQ(SkinProvidersOn(*plain), 1);
  win::DestroyWindow(foreign);
}

// Every popup window gets its adapter as it is made, a submenu one of its own; removing the skin lets
// go of them.
TEST_F(SkinHook, EveryPopupMenuWindowGetsItsAdapterAsItIsMade) {
  auto* popup = NewComponent<TPopupMenu>(form);
  auto* file = NewComponent<TMenuItem>(form);
  file->SetCaption("&File");
  popup->Items()->Add(file);
  auto* inner = NewComponent<TMenuItem>(form);
  inner->SetCaption("Inner");
  file->Add(inner);
  std::vector<std::size_t> live;
  std::vector<bool> handled;
  MenuScript script;
  script.steps = {[&] {
                    live.push_back(LivePopupMenuAdapters().size());
                    for (win::HWND w : MenuScript::OpenPopups()) handled.push_back(Handled(w));
                    screen->KeyDown(win::VK_DOWN);
                    screen->KeyDown(win::VK_RIGHT);
                  },
                  [&] {
                    live.push_back(LivePopupMenuAdapters().size());
                    form->Manager->SetActive(false);
                    live.push_back(LivePopupMenuAdapters().size());
                  }};
  popup->Popup(form->Left() + 20, form->Top() + 40);
  EXPECT_EQ(live, (std::vector<std::size_t>{1, 2, 0}));
  EXPECT_EQ(handled, std::vector<bool>{true});
}

TEST_F(SkinHook, AFormTakenOverHasItsListedControlsAdapted) {
  auto* plain = NewComponent<TForm>(Application);
  plain->SetBounds(300, 300, 200, 120);
  auto* edit = NewComponent<TEdit>(plain);
  edit->SetParent(plain);
  auto* button = NewComponent<TButton>(plain);
  button->SetParent(plain);
  button->SetTop(40);
  plain->Show();
  Pump();
  ASSERT_TRUE(Handled(plain->Handle()));
  EXPECT_TRUE(Handled(edit->Handle()));
  EXPECT_TRUE(Handled(button->Handle()));
}

TEST_F(SkinHook, TheSkinningRulesChooseBetweenFormsAndMessageForms) {
  struct Case {
    TacSkinningRules rules;
    bool formSkinned;
    bool messageFormSkinned;
  };
  const Case cases[] = {
      {1u << srStdForms, true, false},
      {1u << srStdDialogs, false, true},
      {AllSkinningRules, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    form->Manager->SetSkinningRules(c.rules);
    auto* plain = ShowPlainForm();
    auto message = CreateMessageDialog("Hello", mtInformation, mbOK);
    message->Show();
    Pump();
    EXPECT_EQ(Handled(plain->Handle()), c.formSkinned);
    EXPECT_EQ(Handled(message->Handle()), c.messageFormSkinned);
    message.reset();
    Application->RemoveComponent(plain);
  }
  EXPECT_EQ(ProviderCount(), 0u);
}

TEST_F(SkinHook, HookCallsMadeWhileADialogIsTakenOverAreSafe) {
  const win::HWND first = MakeDialog(100);
  g_dialogProc = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtrA(first, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(NestingDialogProc)));
  g_nestedAnswers.clear();
  g_second = nullptr;
  win::ShowWindow(first, win::SW_SHOW);
  Pump();
  EXPECT_EQ(g_nestedAnswers, std::vector<bool>{false}) << "the window is taken over once";
  ASSERT_NE(g_second, nullptr);
  EXPECT_TRUE(Handled(first));
  EXPECT_TRUE(Handled(g_second));
  EXPECT_EQ(ProviderCount(), 2u);
  win::DestroyWindow(g_second);
  win::DestroyWindow(first);
  EXPECT_EQ(ProviderCount(), 0u);
}

TEST_F(SkinHook, TheRecordOfADestroyedWindowGoesWithIt) {
  const win::HWND foreign =
      win::CreateWindowExA(0, "STATIC", "", win::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(AttachProviderToWindow(foreign));
  win::DestroyWindow(foreign);
  EXPECT_EQ(ProviderCount(), 0u);
  EXPECT_EQ(FindProviderOfWindow(foreign), nullptr);

  // A form's record stays with the form, but no longer stands for the window that went.
  auto* plain = ShowPlainForm();
  const win::HWND first = plain->Handle();
  TacProvider* record = FindProviderOfWindow(first);
  ASSERT_NE(record, nullptr);
  win::DestroyWindow(first);
  EXPECT_EQ(FindProviderOfWindow(first), nullptr);
  Application->RemoveComponent(plain);
  EXPECT_EQ(ProviderCount(), 0u);
}

TEST_F(SkinHook, FindsTheFormOfAWindowWithoutMakingWindowsForTheOthers) {
  auto* unmade = NewComponent<TForm>(Application);
  auto* shown = NewComponent<TForm>(Application);
  auto* later = NewComponent<TForm>(Application);
  shown->Show();
  Pump();
  ASSERT_FALSE(unmade->HandleAllocated());
  EXPECT_EQ(FindFormOfWindow(shown->Handle()), shown);
  EXPECT_FALSE(unmade->HandleAllocated());
  EXPECT_FALSE(later->HandleAllocated());

  const win::HWND other = win::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(FindFormOfWindow(other), nullptr);
  EXPECT_EQ(FindFormOfWindow(nullptr), nullptr);
  EXPECT_FALSE(unmade->HandleAllocated());
  win::DestroyWindow(other);
}

TEST_F(SkinHook, AFailedInstallLeavesNoHookMarked) {
  form->Manager->SetActive(false);
  EXPECT_FALSE(InstallSkinHook(nullptr));
  EXPECT_FALSE(SkinHookInstalled());
  EXPECT_TRUE(InstallSkinHook(SkinHookProc));
  EXPECT_TRUE(SkinHookInstalled());
  RemoveSkinHook();
  EXPECT_FALSE(win::wm::HasHooks(win::WH_CBT));
}

}  // namespace
}  // namespace skin::test
