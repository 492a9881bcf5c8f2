/*
 * Turns window creation, destruction and activation on one thread into attaching and dropping skin
 * adapters. SkinHookProc dispatches the events, and AttachProviderToWindow decides whether a
 * window is a form, which gets a TsSkinProvider, or a foreign window, which goes to
 * AttachDialogWnd. Installation, removal and the hook procedure share g_hook. TSkinHookUnit hands
 * the hook object to the skin manager and takes it back at the end.
 */
#include "skin/forms/SkinHook.h"

#include <algorithm>
#include <cctype>

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "platform/commctrl/FlatScrollBars.h"
#include "platform/system/Threads.h"
#include "platform/window/Hooks.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/acMnuWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/SkinMessageBoxes.h"
#include "skin/data/WindowHook.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/AuxWindowTag.h"
#include "skin/forms/DesktopComposition.h"
#include "skin/forms/DialogChildren.h"
#include "skin/forms/acProvider.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/WindowClassName.h"

namespace skin {

namespace {

win::HHOOK g_hook = nullptr;

// SkinningRules is a bit set with the rule's value as bit number: a rule of value 2 tests mask 4.
bool RuleHolds(const TsSkinManager& Manager, TacSkinningRule Rule) {
  return (Manager.SkinningRules() & (1u << Rule)) != 0;
}

// The skin manager's view of the hook.
class TsSkinHook final : public TsWindowHook {
 public:
  void Install() override { InstallSkinHook(SkinHookProc); }
  void Remove() override { RemoveSkinHook(); }
  std::vector<win::HWND> VisibleDialogs() const override { return VisibleDialogWindows(); }
};

TsSkinHook g_skinHook;

}  // namespace

// The cast gives null both when no control owns the window and when the control is not a form.
cl::TCustomForm* FindFormOfWindow(win::HWND Wnd) { return dynamic_cast<cl::TCustomForm*>(cl::FindControl(Wnd)); }

win::LRESULT SkinHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam) {
  // The other hooks run first and their answer is kept outside the try block, so nothing that
  // fails below can change it.
  const win::LRESULT answer = win::CallNextHookEx(g_hook, Code, WParam, LParam);
  // WParam is a window handle for the three codes handled below; for other CBT codes it can mean
  // something else, so wnd must not be used outside those cases.
  const auto wnd = reinterpret_cast<win::HWND>(WParam);
  // Whatever fails in here, the window operation goes on with the window's own look.
  try {
    switch (Code) {
      case win::HCBT_CREATEWND: AttachPopupMenu(wnd); break;
      case win::HCBT_DESTROYWND: ForgetDestroyedWindow(wnd); break;
      case win::HCBT_ACTIVATE: AttachProviderToWindow(wnd); break;
    }
    FreeFinishedProviders();
  } catch (...) {
  }
  return answer;
}

void AttachPopupMenu(win::HWND Wnd) {
  if (CompositionEnabled() || GetWindowClassName(Wnd) != "#32768") return;
  AttachPopupMenuAdapter(Wnd, TsSkinManager::DefaultManager());
}

bool AttachProviderToWindow(win::HWND Wnd) {
  TsSkinManager* manager = TsSkinManager::DefaultManager();
  // Activation comes again and again for the same window. One that answers CmdIsHandled or already
  // has a record is left alone, so it never gets a second provider here.
  if (!manager || !win::IsWindow(Wnd) || WindowAnswersOne(Wnd, CmdIsHandled) || FindProviderOfWindow(Wnd)) return false;
  cl::TCustomForm* form = FindFormOfWindow(Wnd);
  const std::string className = GetWindowClassName(Wnd);
  if (className == "TApplication" || className == "TQRStandardPreview") return false;
  if (!form) {
    if (!RuleHolds(*manager, srStdDialogs)) return false;
    // While a skinned dialog is on screen, only a window with a tool bar is taken over besides it.
    if (!VisibleDialogWindows().empty() && !ContainsChildClass(Wnd, "toolbarwindow32")) return false;
    // This record has no owner, so it has to be freed by hand when the dialog cannot be set up.
    // The record made for a form further down is owned by that form.
    TacProvider* provider = cl::MakeComponent<TacProvider>().release();
    if (AttachDialogWnd(provider, Wnd)) return true;
    FreeProvider(provider);
    return false;
  }
  // A message form of the class library follows the dialog rule and skips the AuxWindowTag test;
  // other forms need the form rule and must not carry that tag.
  if (className == "TMessageForm") {
    if (!RuleHolds(*manager, srStdDialogs)) return false;
  } else if (!RuleHolds(*manager, srStdForms) || form->Tag() == AuxWindowTag) {
    return false;
  }
  // In the list before the form is touched: a hook call on the way finds the window taken.
  auto* provider = cl::NewComponent<TacProvider>(form);
  provider->Wnd = Wnd;
  CreateFormSkinProvider(provider, form);
  AttachMDIChildProviders(form);
  return true;
}

void AttachMDIChildProviders(cl::TCustomForm* Form) {
  // Children are activated inside the MDI client, never as top-level windows: the hook would not
  // see them.
  if (Form->FormStyle() != cl::fsMDIForm) return;
  for (int i = 0; i < Form->MDIChildCount(); ++i) {
    cl::TCustomForm* child = Form->MDIChildren(i);
    if (WindowAnswersOne(child->Handle(), CmdIsHandled)) continue;
    auto* provider = cl::NewComponent<TacProvider>(child);
    provider->Wnd = child->Handle();
    CreateFormSkinProvider(provider, child);
  }
}

bool AttachDialogWnd(TacProvider* Provider, win::HWND Wnd) {
  Provider->Wnd = Wnd;
  TsSkinManager* manager = TsSkinManager::DefaultManager();
  // True means only that the record stays: without an active manager the window is listed but gets
  // no adapter.
  if (Provider->DialogWnd || !manager || !manager->Active()) return true;
  const std::string className = GetWindowClassName(Wnd);
  // Any other window stays on the list without an adapter, so that it is not looked at again.
  if (className != "#32770" && className != "TMessageForm") return true;
  win::UninitializeFlatSB(Wnd);
  TacCreateParams params;
  params.Handle = Wnd;
  params.SkinManager = manager;
  params.SkinSection = "DIALOG";
  Provider->DialogWnd = CreateAdapter<TacDialogWnd>(params);
  Provider->DialogWnd->Provider = Provider;
  // -1 in both coordinates means that no place was asked for. SWP_NOSIZE makes the call ignore the
  // two zero sizes.
  if (MessageBoxLeft != -1 || MessageBoxTop != -1)
    win::SetWindowPos(Wnd, win::HWND_TOP, MessageBoxLeft, MessageBoxTop, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOREDRAW | win::SWP_NOOWNERZORDER);
  if (!InitDialogChildren(*Provider, Wnd)) return false;
  Provider->DialogWnd->ReadWindowStyles();
  SendSkinCommand(Wnd, CmdSetNewSkin, reinterpret_cast<win::LPARAM>(manager));
  return true;
}

// Searches depth first through the child windows. Only the window's class name is lower-cased, so
// a LowerName with capitals would never match.
bool ContainsChildClass(win::HWND Wnd, std::string_view LowerName) {
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT)) {
    std::string name = GetWindowClassName(child);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == LowerName || ContainsChildClass(child, LowerName)) return true;
  }
  return false;
}

void CreateFormSkinProvider(TacProvider* Provider, cl::TCustomForm* Form) {
  Provider->SkinProvider = cl::NewComponent<TsSkinProvider>(Form);
  if (CompositionEnabled()) {
    const win::HWND wnd = Form->Handle();
    // Sets the visible bit directly in the style instead of showing the window, then has the
    // frame, the client area and all children painted at once.
    win::SetWindowLongA(wnd, win::GWL_STYLE, win::GetWindowLongA(wnd, win::GWL_STYLE) | win::WS_VISIBLE);
    win::RedrawWindow(
        wnd, nullptr, nullptr,
        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW | win::RDW_FRAME);
  }
  // Keeps the "Available skins" submenu out of the system menu of a form skinned by the hook.
  Provider->SkinProvider->SetMakeSkinMenu(false);
}

bool InstallSkinHook(win::HOOKPROC Procedure) {
  // With a hook already in place Procedure is ignored. The thread id limits the hook to this
  // thread, so no module handle is needed.
  if (!g_hook) g_hook = win::SetWindowsHookExA(win::WH_CBT, Procedure, nullptr, win::GetCurrentThreadId());
  return g_hook != nullptr;
}

void RemoveSkinHook() {
  if (!g_hook) return;
  ClearMenuAdapters();
  // The providers are freed only once the hook is gone, so window events raised on the way cannot
  // add new records to the list being emptied.
  win::UnhookWindowsHookEx(std::exchange(g_hook, nullptr));
  FreeAllProviders();
}

bool SkinHookInstalled() { return g_hook != nullptr; }

TSkinHookUnit::TSkinHookUnit() { SetWindowHook(&g_skinHook); }

// The manager loses its pointer to the hook object first. RemoveSkinHook returns early when no
// hook is in place, so the last two calls free adapters and records left in that case.
TSkinHookUnit::~TSkinHookUnit() {
  SetWindowHook(nullptr);
  RemoveSkinHook();
  ClearMenuAdapters();
  FreeAllProviders();
}

}  // namespace skin
