/*
 * Runs a system dialog function and takes over the window it makes. TaskModalDialog notes the
 * component in g_creationDialog and calls the function; at WM_INITDIALOG, DialogHook claims that
 * note and Bind replaces the window procedure. From then on messages pass through MainWndProc and
 * WndProc, and DefaultHandler hands them to the procedure that was there before. The note is a
 * single global, so just one dialog can be waiting for its window at a time.
 */
#include "unicode/UniCommonDialog.h"

#include <cfenv>

#include "classlib/controls/ObjectInstance.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/TaskWindows.h"
#include "platform/ScopeGuard.h"
#include "platform/dialogs/DialogTypes.h"
#include "platform/window/Activation.h"
#include "platform/window/Messages.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "unicode/UniDialogs.h"

namespace uni {
namespace {

// The dialog whose window is being made; its hook takes the first dialog window that speaks.
TUniCommonDialog* g_creationDialog = nullptr;

}  // namespace

TUniCommonDialog::TUniCommonDialog(cl::TComponent* owner)
    : cl::TComponent(owner), m_objectInstance(cl::MakeObjectInstance([this](cl::TMessage& m) { MainWndProc(m); })) {}

TUniCommonDialog::~TUniCommonDialog() { cl::FreeObjectInstance(m_objectInstance); }

win::INT_PTR TUniCommonDialog::DialogHook(win::HWND window, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg != win::WM_INITDIALOG || !g_creationDialog) return 0;
  // Cleared before anything else runs, so neither a dialog opened from OnShow nor a repeat of this
  // message binds to the component again.
  TUniCommonDialog* dialog = std::exchange(g_creationDialog, nullptr);
  dialog->Bind(window);
  // This message arrived before the procedure was replaced, so it is sent through the new one by
  // hand; otherwise WndProc would miss it and OnShow wouldn't fire.
  return win::CallWindowProcW(dialog->m_objectInstance, window, msg, wp, lp);
}

void TUniCommonDialog::Bind(win::HWND window) {
  m_handle = window;
  m_defWndProc = reinterpret_cast<win::WNDPROC>(
      win::SetWindowLongPtrW(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_objectInstance)));
}

bool TUniCommonDialog::TaskModalDialog(const std::function<bool()>& dialogFunction) {
  const win::HWND activeBefore = win::GetActiveWindow();
  const cl::TTaskWindowList disabled = cl::DisableTaskWindows(nullptr);
  const cl::TWindowHook hook(this, &TUniCommonDialog::MessageHook);
  if (cl::Application) cl::Application->HookMainWindow(hook);
  std::fenv_t floatingPoint;
  std::fegetenv(&floatingPoint);
  const win::ScopeGuard restore([&] {
    // Still set if the function returned without making a dialog window; left so, the next dialog
    // to speak would be bound to the wrong component.
    g_creationDialog = nullptr;
    // A dialog function may leave floating-point exceptions behind; the program's settings stand.
    std::feclearexcept(FE_ALL_EXCEPT);
    if (cl::Application) cl::Application->UnhookMainWindow(hook);
    // The windows are enabled before the earlier one is activated, since a disabled window can't
    // take input.
    cl::EnableTaskWindows(disabled);
    if (activeBefore && win::IsWindow(activeBefore)) win::SetActiveWindow(activeBefore);
    std::fesetenv(&floatingPoint);
  });
  g_creationDialog = this;
  return dialogFunction();
}

bool TUniCommonDialog::MessageHook(cl::TMessage& message) {
  // Help is claimed only with a nonzero context; returning false leaves the message to others.
  if (message.Msg != HelpMsg || m_helpContext == 0 || !cl::Application) return false;
  message.Result = cl::Application->HelpContext(m_helpContext) ? 1 : 0;
  return true;
}

void TUniCommonDialog::MainWndProc(cl::TMessage& message) {
  // An exception must not escape through the system code that called this window procedure.
  try {
    WndProc(message);
  } catch (...) {
    if (cl::Application) cl::Application->HandleException(this);
  }
}

void TUniCommonDialog::WndProc(cl::TMessage& message) {
  switch (message.Msg) {
    case win::WM_INITDIALOG:
      // The dialog's own procedure goes first, so OnShow handlers find it initialized.
      DefaultHandler(message);
      DoShow();
      return;
    case win::WM_DESTROY:
      DefaultHandler(message);
      DoClose();
      message.Result = 0;
      return;
    case win::WM_NCDESTROY:
      // DefaultHandler needs m_handle, so the message is forwarded before the handle is dropped.
      // It is the last one a window receives.
      DefaultHandler(message);
      m_handle = nullptr;
      return;
    default: DefaultHandler(message);
  }
}

void TUniCommonDialog::DefaultHandler(cl::TMessage& message) {
  if (m_handle)
    message.Result = win::CallWindowProcA(m_defWndProc, m_handle, message.Msg, message.WParam, message.LParam);
}

void TUniCommonDialog::DoShow() { cl::CallEvent(OnShow, this); }
void TUniCommonDialog::DoClose() { cl::CallEvent(OnClose, this); }

}  // namespace uni
