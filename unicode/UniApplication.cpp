/*
 * Adds wide texts and wide character handling to the application object. On a Unicode platform the
 * title lives in the window once there is a handle, and otherwise in m_title; the hint lives in
 * m_hint and is reconciled with the 8-bit hint when read. The window hook writes a waiting title
 * and swaps the class library's hint action for a wide one. ProcessWideMessage serves the message
 * loop and makes the idle control once a main form exists.
 */
#include "unicode/UniApplication.h"

#include "classlib/actnlist/HintAction.h"
#include "classlib/forms/Application.h"
#include "platform/Api.h"
#include "platform/system/CodePage.h"
#include "unicode/SyncedWideString.h"
#include "unicode/UniActions.h"
#include "unicode/UniAppIdleEventControl.h"
#include "unicode/UniPlatform.h"
#include "unicode/WideControlText.h"

namespace uni {

TUniApplication* WideApplication = nullptr;

TUniApplication::TUniApplication(cl::TComponent* owner) : cl::TComponent(owner) {
  cl::Application->HookMainWindow(cl::TWindowHook(this, &TUniApplication::WideAppWindowHook));
}

TUniApplication::~TUniApplication() {
  m_idleControl.reset();
  if (cl::Application) cl::Application->UnhookMainWindow(cl::TWindowHook(this, &TUniApplication::WideAppWindowHook));
}

cl::WideString TUniApplication::Title() {
  const win::HWND window = cl::Application->Handle();
  if (!window || !IsUnicodePlatform()) return SyncWideString(m_title, cl::Application->Title());
  // Calling the default procedure directly skips the window's own procedure, so the text isn't
  // passed through an 8-bit one.
  const auto length = win::DefWindowProcW(window, win::WM_GETTEXTLENGTH, 0, 0);
  // The reported length leaves out the terminator: for "Title" it is 5, the buffer gets 6, and the
  // copied count of 5 trims it again.
  cl::WideString text(static_cast<std::size_t>(length) + 1, u'\0');
  const auto copied =
      win::DefWindowProcW(window, win::WM_GETTEXT, text.size(), reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

void TUniApplication::SetTitle(const cl::WideString& title) {
  const win::HWND window = cl::Application->Handle();
  if (!window || !IsUnicodePlatform()) {
    SetSyncedWideString(title, m_title, cl::Application->Title(),
                        [](const cl::String& ansi) { cl::Application->SetTitle(ansi); });
    return;
  }
  // An equal title is skipped only when nothing is waiting in m_title, which still has to be
  // cleared.
  if (Title() == title && m_title.empty()) return;
  win::DefWindowProcW(window, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(title.c_str()));
  m_title.clear();
}

cl::WideString TUniApplication::Hint() {
  const cl::WideString underMouse = WideLongHint(WideControlChainHint(cl::MouseControl()));
  // The control's hint is adopted only if it matches the 8-bit hint. Otherwise the last wide hint
  // stands, or the 8-bit one widened if that has moved on.
  if (win::WideToAnsi(underMouse) == cl::Application->Hint()) m_hint = underMouse;
  return SyncWideString(m_hint, cl::Application->Hint());
}

void TUniApplication::SetHint(const cl::WideString& hint) {
  SetSyncedWideString(hint, m_hint, cl::Application->Hint(),
                      [](const cl::String& ansi) { cl::Application->SetHint(ansi); });
}

bool TUniApplication::WideAppWindowHook(cl::TMessage& message) {
  switch (message.Msg) {
    case win::WM_CREATE:
      if (!m_title.empty()) {
        // A copy, because SetTitle can clear m_title while still holding a reference to its
        // argument.
        const cl::WideString pending = m_title;
        SetTitle(pending);
        m_title.clear();
      }
      return false;
    case cl::CM_ACTIONEXECUTE: {
      // Only the class library's own hint action: a wide one (or any descendant) goes its way.
      auto* action = reinterpret_cast<cl::TBasicAction*>(message.LParam);
      if (!action || &action->ClassType() != &cl::THintAction::StaticClass()) return false;
      const cl::WideString hint = Hint();
      // An action carrying some other text than the current hint is left to the normal handling.
      if (static_cast<cl::THintAction*>(action)->Hint() != win::WideToAnsi(hint)) return false;
      message.Result = 1;
      auto* wide = cl::NewComponent<TUniHintAction>(this);
      struct Free {
        TUniApplication* owner;
        TUniHintAction* action;
        // Runs on an exception from Execute too, so the temporary action doesn't stay among the
        // owned components.
        ~Free() { owner->RemoveComponent(action); }
      } free{this, wide};
      wide->SetHint(hint);
      wide->Execute();
      return true;
    }
    default: return false;
  }
}

bool TUniApplication::ProcessWideMessage(win::MSG& message) {
  if (!cl::Application) return false;
  if (!m_idleControlMade && cl::Application->MainForm()) {
    m_idleControl = cl::MakeComponent<TUniAppIdleEventControl>();
    m_idleControlMade = true;
  }
  // Only characters from 256 up are taken: U+0416 (1046) is handled here, while "A" (65) goes
  // through the ordinary loop.
  if (message.message != win::WM_CHAR || message.wParam < 256 || !win::IsWindowUnicode(message.hwnd)) return false;
  const win::HWND dialog = cl::Application->DialogHandle();
  if (dialog && !win::IsWindowUnicode(dialog)) return false;
  bool handled = false;
  // The loop will skip this message, so its steps are done here: the OnMessage event, hiding the
  // hint, dialog keys, then dispatch.
  if (cl::Application->OnMessage) cl::Application->OnMessage(message, handled);
  cl::Application->CancelHint();
  if (handled) return true;
  if (dialog && win::IsDialogMessageW(dialog, &message)) return true;
  win::DispatchMessageW(&message);
  return true;
}

}  // namespace uni
