// The application's part in hints: it follows the mouse through the message loop, shows the hint
// window after the pause and takes it down again.
#include <algorithm>

#include "classlib/actnlist/Action.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/Screen.h"
#include "platform/Api.h"

namespace cl {
namespace {

// The hint of a control is its own, or the first one found among its parents.
String HintOf(TControl* control) {
  for (; control; control = control->Parent())
    if (!control->Hint().empty()) return control->Hint();
  return String();
}

// The control whose hint shows over `control`: the first of it and its parents with ShowHint.
TControl* HintControlOf(TControl* control) {
  while (control && !control->ShowHint()) control = control->Parent();
  return control;
}

// The control's area on the screen.
TRect ScreenRectOf(TControl* control) {
  const TPoint origin = control->ClientToScreen({0, 0});
  return {origin.x, origin.y, origin.x + control->Width(), origin.y + control->Height()};
}

bool IsMouseMessage(win::UINT msg) { return msg >= win::WM_MOUSEFIRST && msg <= win::WM_MOUSELAST; }

// Messages that end a hint: a key, a press of a mouse button anywhere, a change of activation.
bool EndsHint(win::UINT msg) {
  switch (msg) {
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_NCLBUTTONDOWN:
    case win::WM_NCRBUTTONDOWN:
    case win::WM_NCMBUTTONDOWN:
    case win::WM_ACTIVATEAPP: return true;
    default: return false;
  }
}

constexpr win::UINT_PTR kHintTimerId = 1;

}  // namespace

String GetShortHint(const String& hint) {
  const auto bar = hint.find('|');
  return bar == String::npos ? hint : hint.substr(0, bar);
}

String GetLongHint(const String& hint) {
  const auto bar = hint.find('|');
  return bar == String::npos ? hint : hint.substr(bar + 1);
}

TShortCut HintShortCut(const TControl* control) {
  if (!Application || !Application->HintShortCuts() || !control) return scNone;
  const auto* action = dynamic_cast<const TCustomAction*>(control->Action());
  return action ? action->ShortCut() : scNone;
}

void TApplication::HintMessage(const win::MSG& msg) {
  if (EndsHint(msg.message))
    DismissHint();
  else if (IsMouseMessage(msg.message) || msg.message == win::WM_NCMOUSEMOVE)
    HintMouseMessage(msg);
}

void TApplication::HintMouseIdle(TControl* control) {
  SetHint(GetLongHint(HintOf(control)));
  // The mouse went where no mouse message of ours tells (another program's window, the desktop).
  if (m_hintControl && HintControlOf(control) != m_hintControl) CancelHint();
}

void TApplication::SetShowHint(bool value) {
  if (value == m_showHint) return;
  m_showHint = value;
  if (!value) {
    CancelHint();
    m_hintWindow.reset();
  }
}

void TApplication::SetHintControl(TControl* control) {
  if (control == m_hintControl) return;
  if (m_hintControl) m_hintControl->RemoveFreeNotification(this);
  m_hintControl = control;
  if (m_hintControl) m_hintControl->FreeNotification(this);
}

void TApplication::HintMouseMessage(const win::MSG& msg) {
  if (!m_showHint) return;
  const win::POINT point = msg.pt;
  TControl* control = HintControlOf(FindDragTarget(point, true));
  if (!control || HintOf(control).empty()) {
    CancelHint();
    return;
  }
  const bool inside = point.x >= m_hintCursorRect.left && point.x < m_hintCursorRect.right &&
                      point.y >= m_hintCursorRect.top && point.y < m_hintCursorRect.bottom;
  if (control == m_hintControl && inside) return;
  // A new control (or the same one entered again): its hint comes after a pause, a short one while
  // the user is reading hints.
  const bool reading = m_hintActive;
  HideHint();
  m_hintActive = reading;
  SetHintControl(control);
  m_hintCursorRect = ScreenRectOf(control);
  StartHintTimer(reading ? m_hintShortPause : m_hintPause, true);
}

void TApplication::ActivateHint(TPoint cursorPos) {
  StopHintTimer();
  TControl* control = HintControlOf(FindDragTarget(cursorPos, true));
  const String hint = GetShortHint(HintOf(control));
  if (!m_showHint || !control || hint.empty()) {
    CancelHint();
    return;
  }
  SetHintControl(control);
  // Below the pointer, clear of the arrow.
  constexpr int kBelowPointer = 20;
  THintInfo info;
  info.HintControl = control;
  info.HintWindowClass = HintWindowClass;
  info.HintPos = {cursorPos.x, cursorPos.y + kBelowPointer};
  info.HintMaxWidth = Screen ? Screen->Width() : win::GetSystemMetrics(win::SM_CXSCREEN);
  info.CursorRect = ScreenRectOf(control);
  info.CursorPos = cursorPos;
  info.HintStr = hint;
  if (const TShortCut shortCut = HintShortCut(control)) info.HintStr = HintWithShortCut(hint, ShortCutToText(shortCut));
  if (control->Perform(CM_HINTSHOW, 0, reinterpret_cast<win::LPARAM>(&info)) != 0) {
    CancelHint();
    return;
  }
  m_hintCursorRect = info.CursorRect;
  if (!m_hintWindow || &m_hintWindow->ClassType() != info.HintWindowClass.ClassInfo) {
    HideHint();
    m_hintWindow = info.HintWindowClass.Create();
  }
  TRect rect = m_hintWindow->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
  rect = {rect.left + info.HintPos.x, rect.top + info.HintPos.y, rect.right + info.HintPos.x,
          rect.bottom + info.HintPos.y};
  m_hintWindow->ActivateHintData(rect, info.HintStr, info.HintData);
  m_hintActive = true;
  if (m_hintHidePause > 0) StartHintTimer(m_hintHidePause, false);
}

void TApplication::HideHint() {
  if (m_hintWindow) m_hintWindow->ReleaseHandle();
  m_hintActive = false;
}

void TApplication::DismissHint() {
  // The control stays noted: its hint is back only after the mouse has left it.
  StopHintTimer();
  HideHint();
}

void TApplication::CancelHint() {
  StopHintTimer();
  HideHint();
  SetHintControl(nullptr);
  m_hintCursorRect = {};
}

void TApplication::StartHintTimer(int ms, bool show) {
  StopHintTimer();
  m_hintTimerShows = show;
  m_hintTimerRunning = win::SetTimer(m_handle, kHintTimerId, static_cast<win::UINT>(std::max(ms, 1)), nullptr) != 0;
}

void TApplication::StopHintTimer() {
  if (!m_hintTimerRunning) return;
  m_hintTimerRunning = false;
  win::KillTimer(m_handle, kHintTimerId);
}

bool TApplication::HintTimerExpired(win::UINT_PTR timerId) {
  if (timerId != kHintTimerId) return false;
  const bool show = m_hintTimerShows;
  StopHintTimer();
  if (!show) {
    DismissHint();
    return true;
  }
  win::POINT point;
  win::GetCursorPos(&point);
  if (HintControlOf(FindDragTarget(point, true)) == m_hintControl)
    ActivateHint(point);
  else
    CancelHint();
  return true;
}

}  // namespace cl
