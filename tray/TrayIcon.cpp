/*
 * Keeps the state of a tray icon and passes it to the shell. The setters for picture, tip and
 * visibility end in FillIconData, which refreshes m_iconData, followed by one Shell_NotifyIconA
 * call to add, modify or delete. The window and number taken in the constructor tell the shell
 * which icon is meant. Three timers drive the image cycle, the wait for a double click and the
 * polling for the cursor's exit.
 */
#include "tray/TrayIcon.h"

#include <algorithm>
#include <cstring>

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Icon.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/menus/PopupMenu.h"
#include "platform/Api.h"
#include "platform/gdi/Icons.h"
#include "tray/SimpleTimer.h"
#include "tray/TrayIconHandler.h"

using namespace cl;

namespace tray {
namespace {

constexpr Cardinal kExitPollInterval = 20;
constexpr std::size_t kTipCharacters = 127;

}  // namespace

TTrayIcon::TTrayIcon(TComponent* owner) : TComponent(owner) {
  // Registration comes first: TrayIconWindow gives nullptr until some icon is registered.
  const win::UINT identifier = AcquireTrayWindow(this);
  m_icon = std::make_unique<TIcon>();
  // OnChange is not set yet, so this first picture sends nothing to the shell while m_iconData is
  // still unfilled.
  ApplicationIconCopy(m_icon.get());
  m_icon->OnChange = [this](TObject*) { UpdateTrayIcon(); };
  m_iconData.cbSize = sizeof m_iconData;
  m_iconData.hWnd = TrayIconWindow();
  m_iconData.uID = identifier;
  m_iconData.uFlags = win::NIF_MESSAGE | win::NIF_ICON | win::NIF_TIP;
  m_iconData.uCallbackMessage = TRAY_CALLBACK_MESSAGE;
  m_cycleTimer = std::make_unique<TSimpleTimer>();
  m_cycleTimer->SetOnTimer([this](TObject* sender) { CycleTick(sender); });
  m_clickTimer = std::make_unique<TSimpleTimer>();
  m_clickTimer->SetOnTimer([this](TObject* sender) { ClickTimeout(sender); });
  m_exitTimer = std::make_unique<TSimpleTimer>(kExitPollInterval, [this](TObject* sender) { ExitPoll(sender); });
  SetDesignPreview(m_designPreview);
  if (!IsDesigning()) InstallHooks();
}

TTrayIcon::~TTrayIcon() {
  // The icon leaves the shell while its window and number are still valid; ReleaseTrayWindow,
  // which may free the window, comes last.
  SetIconVisible(false);
  SetDesignPreview(false);
  m_cycleTimer.reset();
  m_clickTimer.reset();
  m_exitTimer.reset();
  m_icon.reset();
  if (!IsDesigning()) RemoveHooks();
  ReleaseTrayWindow(m_iconData.uID);
}

TTrayIcon* NewMinimizingTrayIcon(TComponent* owner, const String& hint) {
  auto* icon = NewComponent<TTrayIcon>(owner);
  icon->SetHint(hint);
  // OnMinimizeToTray stays unset here, so MinimizeOwner declines and the form goes to the tray
  // through AppWindowHook, once the application window reports SIZE_MINIMIZED. That is also when
  // the icon is first added.
  icon->SetMinimizeToTray(true);
  icon->SetShowformOnTrayIconClick(true);
  return icon;
}

TIcon* TTrayIcon::ApplicationIconCopy(TIcon* into) const {
  if (Application && Application->Icon())
    into->SetHandle(static_cast<win::HICON>(win::CopyImage(Application->Icon(), win::IMAGE_ICON, 0, 0, 0)));
  return into;
}

TWinControl* TTrayIcon::OwnerControl() const { return dynamic_cast<TWinControl*>(Owner()); }

void TTrayIcon::SetIcon(TIcon* value) {
  m_icon->Assign(value);
  UpdateTrayIcon();
}

void TTrayIcon::SetIconVisible(bool value) {
  if (value)
    AddTrayIcon();
  else
    DeleteTrayIcon();
}

void TTrayIcon::SetHint(const String& value) {
  m_hint = value;
  UpdateTrayIcon();
}

void TTrayIcon::SetShowHint(bool value) {
  m_showHint = value;
  UpdateTrayIcon();
}

void TTrayIcon::SetPopupMenu(TPopupMenu* value) {
  m_popupMenu = value;
  if (value) value->FreeNotification(this);
}

void TTrayIcon::SetWantEnterExitEvents(bool value) {
  m_wantEnterExitEvents = value;
  m_exitTimer->SetActive(value);
}

void TTrayIcon::SetPersistenttrayIcon(bool value) {
  m_persistentTrayIcon = value;
  SetIconVisible(value);
}

void TTrayIcon::SetDesignPreview(bool value) {
  m_designPreview = value;
  // While this is set, FillIconData lets a delete through although m_designPreview is already
  // false, and m_iconVisible keeps its value.
  m_previewing = true;
  if (IsDesigning()) {
    if (m_icon->Empty() && PreviewIconAllowed()) ApplicationIconCopy(m_icon.get());
    SetIconVisible(value);
  }
  m_previewing = false;
}

void TTrayIcon::SetIconList(TCustomImageList* value) {
  m_iconList = value;
  if (value) value->FreeNotification(this);
  // Without a list the index becomes 0 and m_icon keeps its last picture.
  SetIconIndex(0);
}

void TTrayIcon::SetCycleIcons(bool value) {
  m_cycleIcons = value;
  if (value) {
    SetIconIndex(0);
    m_cycleTimer->SetInterval(m_cycleInterval);
    // With the default interval of 0 Start refuses and nothing cycles; SetCycleInterval(500) comes
    // back through here and starts it, again from image 0.
    m_cycleTimer->SetActive(true);
  } else {
    m_cycleTimer->SetActive(false);
  }
}

void TTrayIcon::SetCycleInterval(Cardinal value) {
  m_cycleInterval = value;
  SetCycleIcons(m_cycleIcons);
}

void TTrayIcon::SetIconIndex(int value) {
  const int count = m_iconList ? m_iconList->Count() : 0;
  if (count > 0) {
    // With 5 images, 9 becomes 4 and -1 becomes 0.
    m_iconIndex = std::clamp(value, 0, count - 1);
    m_iconList->GetIcon(m_iconIndex, m_icon.get());
  } else {
    m_iconIndex = 0;
  }
  UpdateTrayIcon();
}

bool TTrayIcon::FillIconData() {
  if (IsDesigning() && !m_previewing && !m_designPreview) return false;
  m_iconData.hIcon = m_icon ? m_icon->Handle() : nullptr;
  // Zeroing first removes the rest of a longer old tip and leaves a terminator after the copy,
  // which stops at 127 bytes. An empty or switched-off hint sends an empty tip.
  std::memset(m_iconData.szTip, 0, sizeof m_iconData.szTip);
  if (!m_hint.empty() && m_showHint)
    std::memcpy(m_iconData.szTip, m_hint.data(), std::min(m_hint.size(), kTipCharacters));
  return true;
}

bool TTrayIcon::AddTrayIcon() {
  // Records the wish before the shell answers, so that AppWindowHook can add the icon again when a
  // new notification area starts.
  if (!m_previewing) m_iconVisible = true;
  return FillIconData() && win::Shell_NotifyIconA(win::NIM_ADD, &m_iconData);
}

bool TTrayIcon::DeleteTrayIcon() {
  if (!m_previewing) m_iconVisible = false;
  return FillIconData() && win::Shell_NotifyIconA(win::NIM_DELETE, &m_iconData);
}

bool TTrayIcon::UpdateTrayIcon() { return FillIconData() && win::Shell_NotifyIconA(win::NIM_MODIFY, &m_iconData); }

void TTrayIcon::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == m_iconList) SetIconList(nullptr);
  if (component == m_popupMenu) m_popupMenu = nullptr;
}

void TTrayIcon::ShowPopupMenuAtCursor() {
  win::POINT at{};
  // The point is taken before ProcessMessages runs, so later cursor movement does not shift the
  // menu.
  if (!m_popupMenu || !m_popupMenu->AutoPopup() || !win::GetCursorPos(&at)) return;
  if (Application) {
    win::SetForegroundWindow(Application->Handle());
    Application->ProcessMessages();
  }
  m_popupMenu->SetPopupComponent(this);
  m_popupMenu->Popup(at.x, at.y);
  // The menu then closes when the user clicks elsewhere.
  if (TWinControl* owner = OwnerControl(); owner && owner->HandleAllocated())
    win::PostMessageA(owner->Handle(), win::WM_NULL, 0, 0);
}

void TTrayIcon::CycleTick(TObject*) {
  if (!m_iconList) return;
  m_iconList->GetIcon(m_iconIndex, m_icon.get());
  DoCycle();
  // With 3 images the index runs 0, 1, 2, 0. DoCycle has just told the event the same index, as
  // both wrap after the last image.
  SetIconIndex(m_iconIndex >= m_iconList->Count() - 1 ? 0 : m_iconIndex + 1);
}

void TTrayIcon::DoCycle() {
  // The index the next tick shows: after the last image the cycle starts again at 0.
  const int next = m_iconList && m_iconIndex + 1 < m_iconList->Count() ? m_iconIndex + 1 : 0;
  CallEvent(OnCycle, this, next);
}

}  // namespace tray
