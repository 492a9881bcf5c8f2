// What the shell tells an icon: mouse buttons and moves turned into clicks, double clicks, the popup
// menu and enter/exit events; balloon notices passed on.
#include "classlib/menus/PopupMenu.h"
#include "platform/Api.h"
#include "tray/SimpleTimer.h"
#include "tray/TrayIcon.h"

using namespace cl;

namespace tray {
namespace {

constexpr win::UINT NIN_BALLOONSHOW = 0x402, NIN_BALLOONHIDE = 0x403, NIN_BALLOONTIMEOUT = 0x404,
                    NIN_BALLOONUSERCLICK = 0x405;

// The high bit tells whether the key is down now; the other bits are masked off.
bool KeyDown(int key) { return (win::GetAsyncKeyState(key) & 0x8000) != 0; }

TShiftState KeyboardShiftState() {
  TShiftState shift = 0;
  if (KeyDown(win::VK_SHIFT)) shift |= ssShift;
  if (KeyDown(win::VK_CONTROL)) shift |= ssCtrl;
  if (KeyDown(win::VK_MENU)) shift |= ssAlt;
  return shift;
}

}  // namespace

// Balloon codes are matched first and passed on even when Enabled is false; the mouse codes after
// them are not. The callback brings just a code, so the position and the modifier keys are read at
// the time of handling.
void TTrayIcon::TrayNotification(win::UINT code) {
  const TNotifyEvent* balloon = code == NIN_BALLOONSHOW        ? &OnBalloonHintShow
                                : code == NIN_BALLOONHIDE      ? &OnBalloonHintHide
                                : code == NIN_BALLOONTIMEOUT   ? &OnBalloonHintTimeout
                                : code == NIN_BALLOONUSERCLICK ? &OnBalloonHintClick
                                                               : nullptr;
  if (balloon) {
    CallEvent(*balloon, this);
    return;
  }
  if (!m_enabled) return;
  const TShiftState shift = KeyboardShiftState();
  win::POINT at{};
  win::GetCursorPos(&at);
  switch (code) {
    case win::WM_MOUSEMOVE:
      // Enter fires on the first move after the cursor was outside; ExitPoll sets m_cursorOutside
      // again and so arms the next one.
      if (m_wantEnterExitEvents && m_cursorOutside) {
        MouseEnter();
        m_cursorOutside = false;
      }
      MouseMove(shift, at.x, at.y);
      m_lastCursor = at;
      break;
    case win::WM_LBUTTONDOWN:
      // Without a double-click handler the timer stays off, and the release below clicks at once.
      if (OnDblClick) {
        m_clickTimer->SetInterval(win::GetDoubleClickTime());
        m_clickTimer->Start();
      }
      MouseDown(mbLeft, shift | ssLeft, at.x, at.y);
      m_leftButtonDown = true;
      if (m_leftPopup) ShowPopupMenuAtCursor();
      break;
    case win::WM_LBUTTONUP:
      if (m_leftButtonDown) m_clickPending = true;
      // While the timer runs, the click stays pending for ClickTimeout. If the button was held
      // until the timer ran out, Active is false and the click happens here.
      if (m_leftButtonDown && !m_clickTimer->Active()) {
        m_leftButtonDown = false;
        m_clickPending = false;
        Click();
      }
      m_leftButtonDown = false;
      MouseUp(mbLeft, shift | ssLeft, at.x, at.y);
      break;
    case win::WM_LBUTTONDBLCLK:
      // A double click arrives as down, up, double click, up. The first release left a click
      // pending; dropping it and setting m_dblClickSeen keeps ClickTimeout from clicking, and the
      // last release finds m_leftButtonDown false.
      m_clickPending = false;
      m_dblClickSeen = true;
      DblClick();
      if (m_popupMenu && m_popupMenu->AutoPopup() && !m_leftPopup) DefaultItemClick();
      break;
    case win::WM_RBUTTONDOWN:
      MouseDown(mbRight, shift | ssRight, at.x, at.y);
      ShowPopupMenuAtCursor();
      break;
    case win::WM_RBUTTONUP:
      // Mode 0 reports the release here and mode 1 in the case below, so that it is not reported
      // twice.
      if (m_notifyVersionMode == 0) MouseUp(mbRight, shift | ssRight, at.x, at.y);
      break;
    case win::WM_CONTEXTMENU:
    case win::NIN_SELECT:
    case win::NIN_KEYSELECT:
      if (m_notifyVersionMode == 1) MouseUp(mbRight, shift | ssRight, at.x, at.y);
      break;
    case win::WM_MBUTTONDOWN: MouseDown(mbMiddle, shift | ssMiddle, at.x, at.y); break;
    case win::WM_MBUTTONUP: MouseUp(mbMiddle, shift | ssMiddle, at.x, at.y); break;
    default: break;
  }
}

// The caller has checked that m_popupMenu is set. The first default item at the top level is
// clicked; without one nothing happens.
void TTrayIcon::DefaultItemClick() {
  TMenuItem* items = m_popupMenu->Items();
  for (int i = 0; i < items->Count(); ++i) {
    if (items->Items(i)->Default()) {
      items->Items(i)->Click();
      return;
    }
  }
}

void TTrayIcon::ClickTimeout(TObject*) {
  // The system timer repeats, so it is stopped to fire once per press. This also clears Active,
  // which lets a later release click directly.
  m_clickTimer->Stop(true);
  const bool click = !m_dblClickSeen && m_clickPending;
  m_dblClickSeen = false;
  if (click) {
    m_clickPending = false;
    Click();
  }
}

void TTrayIcon::ExitPoll(TObject*) {
  win::POINT at{};
  if (m_cursorOutside || !win::GetCursorPos(&at)) return;
  // A cursor still at the point of the last WM_MOUSEMOVE counts as resting on the icon; one that
  // has moved without such a notice has left it.
  if (at.x == m_lastCursor.x && at.y == m_lastCursor.y) return;
  m_cursorOutside = true;
  MouseExit();
}

void TTrayIcon::Click() {
  // The form comes back first, so OnClick runs after the restore.
  if (m_showformOnTrayIconClick) RestoreMainForm();
  CallEvent(OnClick, this);
}

void TTrayIcon::DblClick() { CallEvent(OnDblClick, this); }
void TTrayIcon::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  CallEvent(OnMouseDown, this, button, shift, x, y);
}
void TTrayIcon::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  CallEvent(OnMouseUp, this, button, shift, x, y);
}
void TTrayIcon::MouseMove(TShiftState shift, int x, int y) { CallEvent(OnMouseMove, this, shift, x, y); }
void TTrayIcon::MouseEnter() { CallEvent(OnMouseEnter, this); }
void TTrayIcon::MouseExit() { CallEvent(OnMouseExit, this); }

}  // namespace tray
