/*
 * Keeps the list of forms with a skin provider, sends skin messages to them and to other forms,
 * and freezes them around a skin change. LockSkinnedForms and UnlockSkinnedForms form a pair: the
 * first turns drawing off, the second turns it on again and can animate and repaint. Both choose
 * forms through FrozenProvider. The list and the animating flag are shared by the whole program
 * and have no lock of their own.
 */
#include "skin/paint/SkinnedForms.h"

#include "classlib/Win32Version.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/WindowHook.h"
#include "skin/paint/AnimatedShow.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/FormProvider.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

namespace {

std::vector<cl::TCustomForm*> g_forms;
bool g_skinChangeAnimating = false;

// Goes to the form's window first, then to its child controls, and for an MDI main form also to
// the client window that holds the MDI children.
void SendToForm(cl::TCustomForm* Form, const cl::TMessage& Message) {
  win::SendMessageA(Form->Handle(), Message.Msg, Message.WParam, Message.LParam);
  ForwardToChildren(Form, Message);
  if (Form->FormStyle() == cl::fsMDIForm && Form->ClientHandle())
    win::SendMessageA(Form->ClientHandle(), Message.Msg, Message.WParam, Message.LParam);
}

// Without an Application object the answer is no, so locking and unlocking still go ahead.
bool ApplicationMinimised() { return cl::Application && win::IsIconic(cl::Application->Handle()); }

// A registered form that is frozen and repainted around a skin change of Manager: its provider.
TsFormProvider* FrozenProvider(cl::TCustomForm* Form, const TsSkinManager* Manager) {
  if (!Form || Form->FormStyle() == cl::fsMDIChild || Form->Parent() || !Form->Visible()) return nullptr;
  TsFormProvider* provider = FormProviderOf(Form);
  return provider && provider->ProviderManager() == Manager ? provider : nullptr;
}

}  // namespace

const std::vector<cl::TCustomForm*>& SkinnedForms() { return g_forms; }

void RegisterSkinnedForm(cl::TCustomForm* Form) { g_forms.push_back(Form); }

void UnregisterSkinnedForm(cl::TCustomForm* Form) {
  const std::size_t n = g_forms.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (g_forms[i] != Form) continue;
    // The last entry fills the hole, and its old place is emptied and popped below. Removing A
    // from A, B, C gives C, B, nil and then C, B.
    g_forms[i] = g_forms[n - 1];
    g_forms[n - 1] = nullptr;
  }
  if (n > 0 && !g_forms[n - 1]) g_forms.pop_back();
}

void ClearSkinnedForms() { g_forms.clear(); }

bool SkinChangeAnimating() { return g_skinChangeAnimating; }

// m_change sets the flag to true and holds the earlier value, so nested scopes end with the value
// the outer one had set.
TSkinChangeAnimatingScope::TSkinChangeAnimatingScope() : m_change(g_skinChangeAnimating, true) {}

void BroadcastToAllForms(const cl::TMessage& Message) {
  if (cl::Application) {
    // The count is read again on each pass, because handling the message may free or add
    // components.
    for (int i = cl::Application->ComponentCount() - 1; i >= 0 && i < cl::Application->ComponentCount(); --i) {
      auto* form = dynamic_cast<cl::TForm*>(cl::Application->Components(i));
      if (!form || form->FormStyle() == cl::fsMDIChild || form->HasState(cl::csLoading | cl::csDestroying)) continue;
      // A form that answers as handled is left out here, so a registered one does not get the
      // message twice.
      if (WindowAnswersOne(form->Handle(), CmdIsHandled)) continue;
      SendToForm(form, Message);
    }
  }
  BroadcastToRegisteredForms(Message);
}

void BroadcastToRegisteredForms(const cl::TMessage& Message) {
  // Walks by index and reads the size anew, since a handler may register or remove forms and so
  // invalidate iterators.
  for (std::size_t i = 0; i < g_forms.size(); ++i) {
    cl::TCustomForm* form = g_forms[i];
    if (form && !form->HasState(cl::csDestroying)) SendToForm(form, Message);
  }
  for (win::HWND dialog : VisibleHookedDialogs())
    win::SendMessageA(dialog, Message.Msg, Message.WParam, Message.LParam);
}

void LockSkinnedForms(const TsSkinManager* Manager) {
  if (ApplicationMinimised()) return;
  // Set before the first form is frozen, so NeedsSkinPaint already answers yes while the skin is
  // being changed.
  if (Manager && Manager == DefaultSkinManager() && AnimatesSkinChange(Manager)) g_skinChangeAnimating = true;
  for (std::size_t i = 0; i < g_forms.size(); ++i) {
    cl::TCustomForm* form = g_forms[i];
    if (form && form->WindowState() != cl::wsMinimized && FrozenProvider(form, Manager))
      win::SendMessageA(form->Handle(), win::WM_SETREDRAW, 0, 0);
  }
}

void UnlockSkinnedForms(const TsSkinManager* Manager, bool Repaint) {
  if (ApplicationMinimised()) return;
  // Does not ask AnimatesSkinChange as the lock does, so the flag is cleared even if that setting
  // changed along with the skin.
  if (Manager && Manager == DefaultSkinManager()) g_skinChangeAnimating = false;
  for (std::size_t i = 0; i < g_forms.size(); ++i) {
    cl::TCustomForm* form = g_forms[i];
    TsFormProvider* provider = FrozenProvider(form, Manager);
    if (!provider || form->WindowState() == cl::wsMinimized) continue;
    // The cross-fade starts from what the frozen form still shows; a form whose frame the provider
    // leaves alone changes at once.
    if (Repaint && AnimatesSkinChange(Manager))
      AnimatedShowControl(form, provider->DrawNonClientArea() ? SkinChangeTime(Manager) : 0);
    // Comes after the animation and before the repaint: a window with drawing turned off would not
    // show the redraw. Turning it on does not by itself repaint the content, hence the
    // RedrawWindow calls below.
    win::SendMessageA(form->Handle(), win::WM_SETREDRAW, 1, 0);
    if (!Repaint) continue;
    if (provider->DrawNonClientArea()) {
      // Before Windows 6 the old region is dropped first, without a redraw, and the provider then
      // builds the new one.
      if (!cl::CheckWin32Version(6)) win::SetWindowRgn(form->Handle(), nullptr, win::FALSE);
      provider->RebuildBorderRegion();
      win::RedrawWindow(form->Handle(), nullptr, nullptr,
                        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
    } else {
      // A frame the provider does not draw is repainted by this call, which includes RDW_FRAME.
      RepaintWholeWindow(form->Handle());
    }
  }
}

void RepaintWholeWindow(win::HWND Wnd) {
  win::RedrawWindow(Wnd, nullptr, nullptr,
                    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
}

}  // namespace skin
