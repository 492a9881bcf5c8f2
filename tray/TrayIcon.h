#pragma once
// TTrayIcon: an icon with a tip in the desktop's notification area. The shell's notifications about
// it become events: clicks (a single click waits out the double-click time when OnDblClick is set),
// mouse buttons and moves, cursor enter and exit, balloons, a popup menu at the cursor, and icon
// cycling through an image list. All icons share one hidden window; each has a number of its own
// there, and a notification for a number no live icon has is dropped.
//
// Not at design time the icon also hooks the application window and its owner form's window, so
// that minimising ends in the tray and a click brings the form back.
#include <memory>

#include "classlib/Component.h"
#include "classlib/controls/Control.h"
#include "platform/shell/NotifyIcon.h"

namespace cl {
class TCustomImageList;
class TIcon;
class TPopupMenu;
class TWinControl;
}  // namespace cl

namespace tray {

class TSimpleTimer;

using TCycleEvent = cl::TEvent<void(cl::TObject* Sender, int NextIndex)>;
using TStartupEvent = cl::TEvent<void(cl::TObject* Sender, bool& ShowMainForm)>;

// The callback message of every icon: wParam is the icon's number, lParam the shell's code.
inline constexpr win::UINT TRAY_CALLBACK_MESSAGE = 0x800;

// The shell's notice that a new notification area started; 0 when it could not be registered.
extern win::UINT TaskbarCreatedMessage;

class TTrayIcon : public cl::TComponent {
  CL_CLASS(TTrayIcon, cl::TComponent)
 public:
  explicit TTrayIcon(cl::TComponent* owner);
  ~TTrayIcon() override;

  // False: mouse notifications are ignored.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool value) { m_enabled = value; }
  cl::TIcon* Icon() const { return m_icon.get(); }
  void SetIcon(cl::TIcon* value);
  bool IconVisible() const { return m_iconVisible; }
  void SetIconVisible(bool value);
  const cl::String& Hint() const { return m_hint; }
  void SetHint(const cl::String& value);
  bool ShowHint() const { return m_showHint; }
  void SetShowHint(bool value);
  cl::TPopupMenu* PopupMenu() const { return m_popupMenu; }
  void SetPopupMenu(cl::TPopupMenu* value);
  // The left button shows the popup menu too.
  bool LeftPopup() const { return m_leftPopup; }
  void SetLeftPopup(bool value) { m_leftPopup = value; }
  // Enter and exit events; the exit is found by polling the cursor every 20 ms.
  bool WantEnterExitEvents() const { return m_wantEnterExitEvents; }
  void SetWantEnterExitEvents(bool value);
  // Minimising the application hides the main form and the application window and shows the icon.
  bool MinimizeToTray() const { return m_minimizeToTray; }
  void SetMinimizeToTray(bool value) { m_minimizeToTray = value; }
  // A click on the icon restores the main form.
  bool ShowformOnTrayIconClick() const { return m_showformOnTrayIconClick; }
  void SetShowformOnTrayIconClick(bool value) { m_showformOnTrayIconClick = value; }
  // The icon stays in the tray while the form is shown; False removes it then.
  bool PersistenttrayIcon() const { return m_persistentTrayIcon; }
  void SetPersistenttrayIcon(bool value);
  bool DesignPreview() const { return m_designPreview; }
  void SetDesignPreview(bool value);
  cl::TCustomImageList* IconList() const { return m_iconList; }
  void SetIconList(cl::TCustomImageList* value);
  bool CycleIcons() const { return m_cycleIcons; }
  void SetCycleIcons(bool value);
  cl::Cardinal CycleInterval() const { return m_cycleInterval; }
  void SetCycleInterval(cl::Cardinal value);
  int IconIndex() const { return m_iconIndex; }
  void SetIconIndex(int value);

  virtual bool PreviewIconAllowed() { return true; }
  // The shell's answer; failures change nothing else.
  virtual bool AddTrayIcon();
  virtual bool DeleteTrayIcon();
  virtual bool UpdateTrayIcon();
  void ShowPopupMenuAtCursor();
  // The owner form's way out of and back from the tray.
  void HideMainWindows();
  void RestoreMainForm();

  void Loaded() override;
  void Notification(cl::TComponent* component, cl::TOperation operation) override;

  // The icon's number on the shared window.
  win::UINT Identifier() const { return m_iconData.uID; }

  cl::TNotifyEvent OnClick;
  cl::TNotifyEvent OnDblClick;
  TCycleEvent OnCycle;
  TStartupEvent OnStartup;
  cl::TMouseEvent OnMouseDown;
  cl::TMouseEvent OnMouseUp;
  cl::TMouseMoveEvent OnMouseMove;
  cl::TNotifyEvent OnMouseEnter;
  cl::TNotifyEvent OnMouseExit;
  cl::TNotifyEvent OnMinimizeToTray;
  cl::TNotifyEvent OnBalloonHintShow;
  cl::TNotifyEvent OnBalloonHintHide;
  cl::TNotifyEvent OnBalloonHintTimeout;
  cl::TNotifyEvent OnBalloonHintClick;

 protected:
  virtual void Click();
  virtual void DblClick();
  virtual void DoCycle();
  virtual void MouseDown(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
  virtual void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y);
  virtual void MouseMove(cl::TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseExit();
  virtual void PerformMinimizeToTray();

 private:
  friend class TTrayIconHandler;
  struct OwnerHook;

  // One notification of the shell (lParam of the callback message).
  void TrayNotification(win::UINT code);
  void DefaultItemClick();
  bool FillIconData();
  void ClickTimeout(cl::TObject* sender);
  void ExitPoll(cl::TObject* sender);
  void CycleTick(cl::TObject* sender);
  void SetNotifyVersion();
  bool IsDesigning() const { return HasState(cl::csDesigning); }
  cl::TWinControl* OwnerControl() const;
  cl::TIcon* ApplicationIconCopy(cl::TIcon* into) const;

  // The hooks on the application window and the owner form.
  void InstallHooks();
  void RemoveHooks();
  bool AppWindowHook(cl::TMessage& message);
  void OwnerFormWindowProc(cl::TMessage& message);
  bool MinimizeOwner(cl::TMessage& message);
  void HideApplicationWindow();

  bool m_enabled = true;
  std::unique_ptr<cl::TIcon> m_icon;
  bool m_iconVisible = false;
  cl::String m_hint;
  bool m_showHint = true;
  cl::TPopupMenu* m_popupMenu = nullptr;
  bool m_leftPopup = false;
  bool m_wantEnterExitEvents = false;
  bool m_minimizeToTray = false;
  bool m_showformOnTrayIconClick = false;
  bool m_persistentTrayIcon = true;
  bool m_designPreview = false;
  cl::TCustomImageList* m_iconList = nullptr;
  bool m_cycleIcons = false;
  cl::Cardinal m_cycleInterval = 0;
  int m_iconIndex = 0;

  bool m_leftButtonDown = false;
  bool m_clickPending = false;
  std::unique_ptr<TSimpleTimer> m_cycleTimer;
  std::unique_ptr<TSimpleTimer> m_clickTimer;
  std::unique_ptr<TSimpleTimer> m_exitTimer;
  win::POINT m_lastCursor{};
  bool m_cursorOutside = true;
  cl::Byte m_notifyVersionMode = 0;
  bool m_dblClickSeen = false;
  bool m_previewing = false;
  bool m_startupPending = true;
  std::shared_ptr<OwnerHook> m_ownerHook;
  win::NOTIFYICONDATAA m_iconData{};
};

// The main form's icon: a tray icon owned by `owner` with `hint` as its tip, minimising to the tray
// and showing the form again on a click.
TTrayIcon* NewMinimizingTrayIcon(cl::TComponent* owner, const cl::String& hint);

}  // namespace tray
