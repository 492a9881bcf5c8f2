/*
 * Runs the message loop and the application window that owns the forms' windows. Run repeats
 * HandleMessage until WM_QUIT sets m_terminated; ProcessMessage offers each message to a chain of
 * takers before dispatching it, and an empty queue leads to Idle. Messages to the application
 * window come through ApplicationWindowProc to WndProc, where hooks go first. Exceptions caught on
 * either path end in HandleException.
 */
#include "classlib/forms/Application.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "classlib/Exceptions.h"
#include "classlib/FileUtils.h"
#include "classlib/actnlist/HintAction.h"
#include "classlib/forms/FormsUnit.h"
#include "classlib/forms/Screen.h"
#include "platform/Api.h"
#include "platform/system/Paths.h"

namespace cl {

TApplication* Application = nullptr;

namespace {

constexpr const char* kApplicationClassName = "TApplication";

int ShowPlatformMessageBox(win::HWND owner, const String& text, const String& caption, win::UINT flags) {
  return win::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

win::LRESULT ApplicationWindowProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  // While CreateWindowExA is still running, m_handle does not hold the new window yet, so the
  // creation messages take the default path.
  if (!Application || Application->Handle() != hwnd) return win::DefWindowProcA(hwnd, msg, wp, lp);
  TMessage message{msg, wp, lp, 0};
  try {
    Application->WndProc(message);
  } catch (...) {
    // Caught here so that an exception does not unwind through the system code that called the
    // window procedure.
    Application->HandleException(Application);
  }
  return message.Result;
}

}  // namespace

TMessageBoxFunction PlatformMessageBox = ShowPlatformMessageBox;

void Halt(int exitCode) {
  // The forms go first, while everything they use still stands; then the rest of the process.
  FinalizeForms();
  std::exit(exitCode);
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  Application = this;
  ApplicationHandleException = [this](TObject* sender) { HandleException(sender); };
  // A program file named Demo.exe gives the title "Demo".
  m_title = ChangeFileExt(ExtractFileName(ExeName()), "");
  win::WNDCLASSA wc;
  if (!win::GetClassInfoA(nullptr, kApplicationClassName, &wc)) {
    wc.lpfnWndProc = ApplicationWindowProc;
    wc.lpszClassName = kApplicationClassName;
    win::RegisterClassA(&wc);
  }
  const int x = win::GetSystemMetrics(win::SM_CXSCREEN) / 2;
  const int y = win::GetSystemMetrics(win::SM_CYSCREEN) / 2;
  m_handle = win::CreateWindowExA(
      0, kApplicationClassName, m_title.c_str(),
      win::WS_POPUP | win::WS_CAPTION | win::WS_CLIPSIBLINGS | win::WS_SYSMENU | win::WS_MINIMIZEBOX, x, y, 0, 0,
      nullptr, nullptr, nullptr, nullptr);
}

TApplication::~TApplication() {
  SetHintControl(nullptr);
  StopHintTimer();
  m_hintWindow.reset();
  // The forms go while the application window that owns theirs still stands.
  DestroyComponents();
  if (m_handle) win::DestroyWindow(m_handle);
  m_handle = nullptr;
  // Only the object the global points to may clear it.
  if (Application == this) {
    Application = nullptr;
    ApplicationHandleException = nullptr;
  }
}

void TApplication::FormCreated(TCustomForm* form) {
  // The first form reported here becomes the main form, and its window is created at once; later
  // ones change nothing until that form is removed.
  if (!m_mainForm) {
    form->HandleNeeded();
    m_mainForm = form;
  }
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Run, WndProc and IsMDIMessage use this pointer after a null test only, so it must not outlive
  // the form.
  if (operation == opRemove && component == m_mainForm) m_mainForm = nullptr;
  if (operation == opRemove && component == m_hintControl) CancelHint();
}

String TApplication::Title() const {
  if (!m_handle) return m_title;
  // The extra character makes room for the terminating null, which the returned length leaves out:
  // "Demo" is read into 5 characters and cut back to 4.
  String text(static_cast<std::size_t>(win::GetWindowTextLengthA(m_handle)) + 1, '\0');
  text.resize(static_cast<std::size_t>(win::GetWindowTextA(m_handle, text.data(), static_cast<int>(text.size()))));
  return text;
}

void TApplication::SetTitle(const String& title) {
  m_title = title;
  if (m_handle) win::SetWindowTextA(m_handle, title.c_str());
}

void TApplication::SetIcon(win::HICON icon) {
  m_icon = icon;
  if (m_handle) win::SendMessageA(m_handle, win::WM_SETICON, win::ICON_BIG, reinterpret_cast<win::LPARAM>(icon));
}

void TApplication::SetHint(const String& hint) {
  if (hint == m_hint) return;
  m_hint = hint;
  if (OnHint) {
    OnHint(this);
    return;
  }
  // Without a handler the hint goes out as an action, for whichever component shows hints.
  const TOwned<THintAction> action = MakeComponent<THintAction>();
  action->SetHint(hint);
  action->Execute();
}

String TApplication::ExeName() const {
  char path[4096] = {};
  const auto length = win::GetModuleFileNameA(nullptr, path, sizeof(path));
  return String(path, length);
}

void TApplication::Run() {
  if (m_mainForm && m_showMainForm) {
    // A main form set to start minimized minimizes the whole application and is not made visible
    // here.
    if (m_mainForm->WindowState() == wsMinimized)
      Minimize();
    else
      m_mainForm->SetVisible(true);
  }
  while (!m_terminated) {
    try {
      HandleMessage();
    } catch (const std::logic_error&) {
      throw;  // a loop with nothing left to wait for: no message box can mend that
    } catch (...) {
      HandleException(this);
    }
  }
}

// Only posts WM_QUIT: the loop ends once ProcessMessage takes that message out, after the messages
// posted before it.
void TApplication::Terminate() { win::PostQuitMessage(0); }

bool TApplication::HelpContext(int context) {
  constexpr win::WORD kHelpContext = 1;
  bool callHelp = true;
  return OnHelp && OnHelp(kHelpContext, context, callHelp);
}

bool TApplication::IsKeyMessage(const win::MSG& msg) {
  if (msg.message < win::WM_KEYFIRST || msg.message > win::WM_KEYLAST) return false;
  if (!FindControl(msg.hwnd)) return false;
  // The control sees the key first, as a message shifted by CN_BASE; a non-zero answer means it
  // has used the key, and ProcessMessage then neither translates nor dispatches it.
  return win::SendMessageA(msg.hwnd, CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

bool TApplication::IsMDIMessage(const win::MSG& msg) const {
  return m_mainForm && m_mainForm->FormStyle() == fsMDIForm && m_mainForm->ClientHandle() &&
         win::TranslateMDISysAccel(m_mainForm->ClientHandle(), &msg);
}

// False means the queue was empty. WM_QUIT counts as a message, so HandleMessage does not go on to
// Idle and wait there after the end has been asked for.
bool TApplication::ProcessMessage(win::MSG& msg) {
  if (!win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) return false;
  if (msg.message == win::WM_QUIT) {
    m_terminated = true;
    return true;
  }
  HintMessage(msg);
  bool handled = false;
  CallEvent(OnMessage, msg, handled);
  // The order matters, as the first taker stops the rest: OnMessage, the control's own keys, MDI
  // shortcuts, then the modeless dialog. TranslateMessage comes last because it turns key presses
  // into characters, which a used key must not produce.
  if (!handled && !IsKeyMessage(msg) && !IsMDIMessage(msg) &&
      !(m_dialogHandle && win::IsDialogMessageA(m_dialogHandle, &msg))) {
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
  return true;
}

void TApplication::ProcessMessages() {
  win::MSG msg;
  while (ProcessMessage(msg)) {
  }
  DoMouseIdle();
}

void TApplication::HandleMessage() {
  win::MSG msg;
  if (!ProcessMessage(msg)) Idle();
}

void TApplication::DoMouseIdle() {
  win::POINT point;
  win::GetCursorPos(&point);
  TControl* control = FindDragTarget(point, true);
  SetMouseControl(control);
  HintMouseIdle(control);
}

void TApplication::Idle() {
  DoMouseIdle();
  UpdateActions();
  // A handler that sets done to false is called again on the next empty pass, without the wait for
  // a message.
  bool done = true;
  CallEvent(OnIdle, this, done);
  if (done) win::WaitMessage();
}

void TApplication::HandleException(TObject* sender) {
  // Whatever holds the mouse, such as a drag, gives it up before a message box can appear.
  if (win::HWND capture = win::GetCapture()) win::SendMessageA(capture, win::WM_CANCELMODE, 0, 0);
  try {
    // Rethrows the exception in flight to sort it by type, so this method may only be called from
    // within a catch block. EAbort ends silently; an exception of none of these types leaves the
    // method again.
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& e) {
    if (OnException)
      OnException(sender, e);
    else
      ShowException(e.Message());
  } catch (const std::exception& e) {
    if (OnException)
      OnException(sender, e);
    else
      ShowException(e.what());
  }
}

void TApplication::ShowException(const String& message) {
  String text = message;
  // In ASCII order letters and digits lie above the full stop, so "Access denied" gains one, while
  // text ending in "." or "!" stays as it is. The cast makes bytes over 127 count as above it too.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  MessageBox(text, Title(), win::MB_OK | win::MB_ICONSTOP);
}

int TApplication::MessageBox(const String& text, const String& caption, win::UINT flags) {
  NormalizeTopMosts();
  // The destructor puts the topmost windows back even when the box function throws.
  struct Restore {
    TApplication* app;
    ~Restore() { app->RestoreTopMosts(); }
  } restore{this};
  return PlatformMessageBox(m_handle, text, caption, flags);
}

namespace {
constexpr win::UINT kZOrderOnly = win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE;
}

void TApplication::NormalizeTopMosts() {
  // Calls nest: only the outermost one lowers windows, but each one raises the level and so needs
  // its own RestoreTopMosts.
  if (m_topMostLevel++ > 0 || !Screen) return;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    if (!form->HandleAllocated() || !win::IsWindowVisible(form->Handle())) continue;
    // Windows that are not topmost are skipped, so that RestoreTopMosts raises only those lowered
    // here.
    if (!(win::GetWindowLongA(form->Handle(), win::GWL_EXSTYLE) & win::WS_EX_TOPMOST)) continue;
    win::SetWindowPos(form->Handle(), win::HWND_NOTOPMOST, 0, 0, 0, 0, kZOrderOnly);
    m_loweredTopMosts.push_back(form->Handle());
  }
}

void TApplication::RestoreTopMosts() {
  // With two calls open, the first restore takes the level from 2 to 1 and stops; a call without a
  // partner does nothing.
  if (m_topMostLevel == 0 || --m_topMostLevel > 0) return;
  // A window may have been destroyed in the meantime, hence the IsWindow test.
  for (win::HWND hwnd : m_loweredTopMosts)
    if (win::IsWindow(hwnd)) win::SetWindowPos(hwnd, win::HWND_TOPMOST, 0, 0, 0, 0, kZOrderOnly);
  m_loweredTopMosts.clear();
}

void TApplication::Minimize() {
  if (!m_handle || win::IsIconic(m_handle)) return;
  win::SetActiveWindow(m_handle);
  win::ShowWindow(m_handle, win::SW_MINIMIZE);
  CallEvent(OnMinimize, this);
}

void TApplication::Restore() {
  if (!m_handle || !win::IsIconic(m_handle)) return;
  win::SetActiveWindow(m_handle);
  win::ShowWindow(m_handle, win::SW_RESTORE);
  if (Screen && Screen->ActiveControl() && Screen->ActiveControl()->HandleAllocated())
    win::SetFocus(Screen->ActiveControl()->Handle());
  CallEvent(OnRestore, this);
}

void TApplication::UpdateVisible() {
  if (!m_handle) return;
  constexpr win::UINT flags = win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE;
  for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    // One visible form without a parent window is enough to show the application window; with none
    // it is hidden. The flags leave size, place, order and activation alone.
    if (form->Visible() && !form->ParentWindow()) {
      win::SetWindowPos(m_handle, nullptr, 0, 0, 0, 0, flags | win::SWP_SHOWWINDOW);
      return;
    }
  }
  win::SetWindowPos(m_handle, nullptr, 0, 0, 0, 0, flags | win::SWP_HIDEWINDOW);
}

void TApplication::HookMainWindow(const TWindowHook& hook) { m_hooks.push_back(hook); }

void TApplication::UnhookMainWindow(const TWindowHook& hook) {
  // Removes the first match only, so a hook added twice stays once; an unknown hook is ignored.
  const auto it = std::find(m_hooks.begin(), m_hooks.end(), hook);
  if (it != m_hooks.end()) m_hooks.erase(it);
}

void TApplication::WndProc(TMessage& message) {
  // Hooks may come and go while they run: walk a copy, skipping those taken off on the way.
  const std::vector<TWindowHook> hooks = m_hooks;
  for (const TWindowHook& hook : hooks) {
    if (std::find(m_hooks.begin(), m_hooks.end(), hook) == m_hooks.end()) continue;
    // A hook that returns true ends the handling, and message.Result stays as the hook left it.
    if (hook(message)) return;
  }
  switch (message.Msg) {
    case win::WM_SYSCOMMAND:
      // The system uses the low four bits itself, so they are masked off: 0xF022 compares as
      // 0xF020, SC_MINIMIZE.
      switch (message.WParam & 0xFFF0) {
        case win::SC_MINIMIZE: Minimize(); return;
        case win::SC_RESTORE: Restore(); return;
        default: break;
      }
      break;
    case win::WM_CLOSE:
      // The close is handed to the main form; the default handling would destroy the application
      // window directly.
      if (m_mainForm) m_mainForm->Close();
      return;
    case win::WM_ENDSESSION:
      // The session ends: the main form closes as the user's close would, and the program ends even
      // when the form refuses.
      if (message.WParam) {
        if (m_mainForm) m_mainForm->Close();
        Terminate();
      }
      return;
    case win::WM_TIMER:
      // Other timer ids fall through to the default handling.
      if (HintTimerExpired(message.WParam)) return;
      break;
    case CM_ACTIONEXECUTE:
      // The action travels as a pointer in LParam, and the result tells the sender whether it was
      // handled.
      message.Result = DispatchAction(reinterpret_cast<TBasicAction*>(message.LParam)) ? 1 : 0;
      return;
    default: break;
  }
  message.Result = win::DefWindowProcA(m_handle, message.Msg, message.WParam, message.LParam);
}

}  // namespace cl
