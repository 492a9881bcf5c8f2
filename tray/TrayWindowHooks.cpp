// The tray icon's hooks on the application window and on its owner form's window: minimising ends
// in the tray, a click or a restore command brings the form back, and a new notification area gets
// the icon again.
#include <memory>
#include <vector>

#include "classlib/controls/ObjectInstance.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/Application.h"
#include "platform/Api.h"
#include "platform/window/WindowOwned.h"
#include "tray/SimpleTimer.h"
#include "tray/TrayIcon.h"

using namespace cl;

namespace tray {

win::UINT TaskbarCreatedMessage = win::RegisterWindowMessageA("TaskbarCreated");

// The form's window procedure in front of the one it had. It outlives the icon when something else
// put its own procedure in front of it later: it then only passes messages on.
struct TTrayIcon::OwnerHook {
  TTrayIcon* icon = nullptr;
  win::HWND window = nullptr;
  win::WNDPROC saved = nullptr;
  win::WNDPROC stub = nullptr;
};

void TTrayIcon::InstallHooks() {
  if (Application) Application->HookMainWindow(TWindowHook(this, &TTrayIcon::AppWindowHook));
  TWinControl* owner = OwnerControl();
  if (!owner) return;
  auto hook = std::make_shared<OwnerHook>();
  hook->icon = this;
  hook->window = owner->Handle();
  hook->saved = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(hook->window, win::GWL_WNDPROC));
  hook->stub = MakeObjectInstance([hook = std::weak_ptr<OwnerHook>(hook)](TMessage& message) {
    const auto live = hook.lock();
    if (!live) return;
    if (live->icon)
      live->icon->OwnerFormWindowProc(message);
    else
      message.Result = win::CallWindowProcA(live->saved, live->window, message.Msg, message.WParam, message.LParam);
  });
  win::SetWindowLongPtrA(hook->window, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(hook->stub));
  m_ownerHook = std::move(hook);
}

void TTrayIcon::RemoveHooks() {
  if (Application) Application->UnhookMainWindow(TWindowHook(this, &TTrayIcon::AppWindowHook));
  if (!m_ownerHook) return;
  const std::shared_ptr<OwnerHook> hook = std::move(m_ownerHook);
  hook->icon = nullptr;
  const auto current = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(hook->window, win::GWL_WNDPROC));
  if (win::IsWindow(hook->window) && current != hook->stub) {
    // Taking the stub out would cut off whoever came after it: it stays with the window, passing
    // messages on.
    struct PassingHooks {
      std::vector<std::shared_ptr<OwnerHook>> hooks;
    };
    win::FindOrAttachToWindow<PassingHooks>(hook->window)->hooks.push_back(hook);
    return;
  }
  if (win::IsWindow(hook->window))
    win::SetWindowLongPtrA(hook->window, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(hook->saved));
  FreeObjectInstance(hook->stub);
}

bool TTrayIcon::AppWindowHook(TMessage& message) {
  TCustomForm* mainForm = Application ? Application->MainForm() : nullptr;
  switch (message.Msg) {
    case win::WM_SIZE:
      if (message.WParam == win::SIZE_MINIMIZED && m_minimizeToTray) PerformMinimizeToTray();
      break;
    case win::WM_WINDOWPOSCHANGED:
      if (m_startupPending && mainForm) {
        if (mainForm->FormStyle() == fsMDIForm) {
          bool show = true;
          CallEvent(OnStartup, this, show);
          if (!show) HideApplicationWindow();
        }
        m_startupPending = false;
      }
      break;
    case win::WM_SYSCOMMAND:
      if ((message.WParam & 0xFFF0) == win::SC_RESTORE && mainForm) mainForm->SetVisible(true);
      if (!m_persistentTrayIcon) DeleteTrayIcon();
      break;
    default: break;
  }
  // A number of 0 (not registered) would otherwise match every WM_NULL.
  if (TaskbarCreatedMessage != 0 && message.Msg == TaskbarCreatedMessage && m_iconVisible) AddTrayIcon();
  return false;
}

void TTrayIcon::OwnerFormWindowProc(TMessage& message) {
  const win::HWND window = m_ownerHook->window;
  if (message.Msg == win::WM_SHOWWINDOW && message.WParam == 1 && message.LParam == 0) {
    if (Application) win::SetForegroundWindow(Application->Handle());
    win::SetForegroundWindow(window);
    // Showing the form keeps an icon that is meant to be in the tray; it puts none there before the
    // first minimise.
    if (!m_persistentTrayIcon)
      DeleteTrayIcon();
    else if (m_iconVisible)
      AddTrayIcon();
  } else if (message.Msg == win::WM_SHOWWINDOW && message.WParam == 0 && message.LParam == win::SW_PARENTCLOSING) {
    if (!(Application && Application->Terminated()) && MinimizeOwner(message)) return;
  } else if (message.Msg == win::WM_SYSCOMMAND && (message.WParam & 0xFFF0) == win::SC_MINIMIZE) {
    if (MinimizeOwner(message)) return;
  }
  message.Result = win::CallWindowProcA(m_ownerHook->saved, window, message.Msg, message.WParam, message.LParam);
}

bool TTrayIcon::MinimizeOwner(TMessage& message) {
  if (!m_minimizeToTray || !OnMinimizeToTray) return false;
  OnMinimizeToTray(this);
  PerformMinimizeToTray();
  message.Result = 1;
  return true;
}

void TTrayIcon::PerformMinimizeToTray() {
  HideMainWindows();
  SetIconVisible(true);
}

void TTrayIcon::HideMainWindows() {
  if (!OwnerControl() || !Application || !Application->MainForm()) return;
  Application->MainForm()->SetVisible(false);
  HideApplicationWindow();
}

void TTrayIcon::HideApplicationWindow() {
  if (Application && win::IsWindowVisible(Application->Handle())) win::ShowWindow(Application->Handle(), win::SW_HIDE);
}

void TTrayIcon::RestoreMainForm() {
  if (!OwnerControl() || !Application || !Application->MainForm()) return;
  TCustomForm* mainForm = Application->MainForm();
  Application->Restore();
  if (mainForm->WindowState() == wsMinimized) mainForm->SetWindowState(wsNormal);
  mainForm->SetVisible(true);
  win::SetForegroundWindow(Application->Handle());
  // The application window does not hand the activation on to its form here: the form takes it.
  win::SetForegroundWindow(mainForm->Handle());
  if (m_persistentTrayIcon)
    AddTrayIcon();
  else
    DeleteTrayIcon();
}

void TTrayIcon::Loaded() {
  TComponent::Loaded();
  if (OwnerControl() && !IsDesigning() && Application) {
    bool show = true;
    CallEvent(OnStartup, this, show);
    if (!show) {
      Application->SetShowMainForm(false);
      HideMainWindows();
    }
  }
  UpdateTrayIcon();
  SetIconVisible(m_iconVisible);
  SetCycleIcons(m_cycleIcons);
  SetWantEnterExitEvents(m_wantEnterExitEvents);
  SetNotifyVersion();
}

void TTrayIcon::SetNotifyVersion() {
  m_iconData.uVersion = m_notifyVersionMode == 1 ? win::NOTIFYICON_VERSION : 0;
  win::Shell_NotifyIconA(win::NIM_SETVERSION, &m_iconData);
}

}  // namespace tray
