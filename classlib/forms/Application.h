#pragma once
// TApplication: the program's object. Its hidden window ("TApplication") stands for the program:
// it owns every form's window, is what minimises and restores, and runs the hooks that others put
// on it. Run shows the main form and turns the message loop until the quit message arrives.
#include <array>
#include <cstring>
#include <vector>

#include "classlib/controls/Messages.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/HintWindow.h"
#include "classlib/menus/ShortCuts.h"
#include "platform/ScopeGuard.h"

namespace cl {

// A method that sees the application window's messages before the application does; answering
// true ends the message there. Two hooks are the same when object and method are.
class TWindowHook {
 public:
  template <class C>
  TWindowHook(C* object, bool (C::*method)(TMessage&)) : m_object(object) {
    static_assert(sizeof(method) <= sizeof(m_method));
    std::memcpy(m_method.data(), &method, sizeof(method));
    m_call = [object, method](TMessage& message) { return (object->*method)(message); };
  }
  bool operator()(TMessage& message) const { return m_call(message); }
  bool operator==(const TWindowHook& other) const { return m_object == other.m_object && m_method == other.m_method; }

 private:
  const void* m_object;
  std::array<unsigned char, 2 * sizeof(void*)> m_method{};
  std::function<bool(TMessage&)> m_call;
};

using TMessageEvent = TEvent<void(win::MSG& Msg, bool& Handled)>;
using TExceptionEvent = TEvent<void(TObject* Sender, const std::exception& E)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;
// Asked for help (Command HELP_CONTEXT with the context in Data); the answer says whether it was given.
using THelpEvent = TEvent<bool(win::WORD Command, win::LONG_PTR Data, bool& CallHelp)>;

class TApplication : public TComponent {
  CL_CLASS(TApplication, TComponent)
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  win::HWND Handle() const { return m_handle; }
  void Initialize() {}

  // Makes a form owned by the application. reference is set before the form's constructor runs,
  // so that code reached while it is made finds it; the first form made becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    void* memory = ::operator new(sizeof(T));
    reference = static_cast<T*>(memory);
    win::DismissableScopeGuard freeMemory([&] {
      reference = nullptr;
      ::operator delete(memory);
    });
    T* form = ::new (memory) T(this);
    freeMemory.Dismiss();
    win::DismissableScopeGuard release([&] {
      reference = nullptr;
      RemoveComponent(form);  // frees it
    });
    form->AfterConstruction();
    release.Dismiss();
    FormCreated(form);
  }

  TCustomForm* MainForm() const { return m_mainForm; }
  bool ShowMainForm() const { return m_showMainForm; }
  void SetShowMainForm(bool value) { m_showMainForm = value; }
  String Title() const;
  void SetTitle(const String& title);
  win::HICON Icon() const { return m_icon; }
  void SetIcon(win::HICON icon);
  // The long part of the hint of the control under the mouse; OnHint follows each change.
  const String& Hint() const { return m_hint; }
  void SetHint(const String& hint);

  // Hints of controls with ShowHint appear after HintPause ms of the mouse resting on them (after
  // HintShortPause when moving on from a hint just shown) and go after HintHidePause, on a click, a
  // key or when the mouse leaves the control.
  bool ShowHint() const { return m_showHint; }
  void SetShowHint(bool value);
  int HintPause() const { return m_hintPause; }
  void SetHintPause(int ms) { m_hintPause = ms; }
  int HintShortPause() const { return m_hintShortPause; }
  void SetHintShortPause(int ms) { m_hintShortPause = ms; }
  int HintHidePause() const { return m_hintHidePause; }
  void SetHintHidePause(int ms) { m_hintHidePause = ms; }
  // A hint names the shortcut of its control's action after its text: "Save (Ctrl+S)".
  bool HintShortCuts() const { return m_hintShortCuts; }
  void SetHintShortCuts(bool value) { m_hintShortCuts = value; }
  // Shows the hint of the control under the given screen point now.
  void ActivateHint(TPoint cursorPos);
  void CancelHint();
  String ExeName() const;

  void Run();
  // Posts the quit message: the loop ends when it reads it.
  void Terminate();
  // Help for a context: OnHelp answers; this platform has no help viewer for a help file beyond it.
  bool HelpContext(int context);
  bool Terminated() const { return m_terminated; }
  void ProcessMessages();
  // One message, or the idle work and a wait when there is none.
  void HandleMessage();
  // Shows the exception's message in a box with the application's title and goes on.
  void HandleException(TObject* sender);
  // A message box owned by the application's window, above the program's stay-on-top forms.
  int MessageBox(const String& text, const String& caption, win::UINT flags);
  // Stay-on-top forms step down into the normal band while something waits for an answer, so
  // nothing opens behind them; calls nest, the last Restore lifts them again.
  void NormalizeTopMosts();
  void RestoreTopMosts();

  void Minimize();
  void Restore();
  // Keeps the application window's visibility in step with the forms: shown while one is.
  void UpdateVisible();

  // A modeless dialog whose keys the loop hands to the platform's dialog navigation first.
  win::HWND DialogHandle() const { return m_dialogHandle; }
  void SetDialogHandle(win::HWND dialog) { m_dialogHandle = dialog; }

  void HookMainWindow(const TWindowHook& hook);
  void UnhookMainWindow(const TWindowHook& hook);
  // The application window's own message handling, after the hooks.
  void WndProc(TMessage& message);

  void Notification(TComponent* component, TOperation operation) override;

  TMessageEvent OnMessage;
  TExceptionEvent OnException;
  TIdleEvent OnIdle;
  THelpEvent OnHelp;
  TNotifyEvent OnHint;
  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;

 private:
  bool ProcessMessage(win::MSG& msg);
  bool IsKeyMessage(const win::MSG& msg);
  // Ctrl+F4 and Ctrl+F6 of an MDI main form's children.
  bool IsMDIMessage(const win::MSG& msg) const;
  void Idle();
  void DoMouseIdle();
  void ShowException(const String& message);
  void FormCreated(TCustomForm* form);
  // Actions: an unhandled action goes to the active form's components, then the main form's; at
  // idle time the actions of the visible forms' controls bring their state up to date.
  bool DispatchAction(TBasicAction* action);
  void UpdateActions();
  // The hint machinery: every message of the loop passes through HintMessage, and the idle loop
  // tells which control the mouse rests on.
  void HintMessage(const win::MSG& msg);
  void HintMouseMessage(const win::MSG& msg);
  void HintMouseIdle(TControl* control);
  void StartHintTimer(int ms, bool show);
  void StopHintTimer();
  // False for a timer that is not the hint's.
  bool HintTimerExpired(win::UINT_PTR timerId);
  void HideHint();
  void DismissHint();
  void SetHintControl(TControl* control);

  win::HWND m_handle = nullptr;
  win::HWND m_dialogHandle = nullptr;
  TCustomForm* m_mainForm = nullptr;
  bool m_showMainForm = true;
  bool m_terminated = false;
  String m_title;
  String m_hint;
  win::HICON m_icon = nullptr;
  std::vector<TWindowHook> m_hooks;
  int m_topMostLevel = 0;
  std::vector<win::HWND> m_loweredTopMosts;

  bool m_showHint = true;
  bool m_hintShortCuts = true;
  int m_hintPause = 500;
  int m_hintShortPause = 50;
  int m_hintHidePause = 2500;
  TOwned<THintWindow> m_hintWindow;
  TControl* m_hintControl = nullptr;  // whose hint is shown or about to be
  TRect m_hintCursorRect{};           // moving within it keeps the hint as it is
  bool m_hintActive = false;          // a hint is up (or was, a short pause ago)
  bool m_hintTimerShows = false;      // the running timer shows the hint; else it hides it
  bool m_hintTimerRunning = false;
};

// The part of a hint before "|" (all of it when there is none), and the part after it.
String GetShortHint(const String& hint);
String GetLongHint(const String& hint);
// The shortcut that the control's hint names: its action's while the application's HintShortCuts
// is on; scNone otherwise.
TShortCut HintShortCut(const TControl* control);
// A short hint with the text of the shortcut it names after it; the plain and the wide hint
// window both word it so.
template <class Text>
Text HintWithShortCut(const Text& hint, const Text& shortCutText) {
  using Char = typename Text::value_type;
  return hint + Char(' ') + Char('(') + shortCutText + Char(')');
}

extern TApplication* Application;

// The platform's message box, through which the class library shows its boxes. Tests replace it to
// see what would be shown.
using TMessageBoxFunction =
    std::function<int(win::HWND owner, const String& text, const String& caption, win::UINT flags)>;
extern TMessageBoxFunction PlatformMessageBox;

// Ends the process at once with the exit code; the class library's objects are freed on the way.
[[noreturn]] void Halt(int exitCode = 0);

}  // namespace cl
