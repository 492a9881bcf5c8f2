// The dialog manager: keyboard navigation between a dialog's controls.
#include <algorithm>

#include "platform/controls/Button.h"
#include "platform/controls/DialogCodes.h"
#include "platform/dialogs/DialogState.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"

namespace win {
namespace {

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

bool CanTakeFocus(HWND control) {
  const DWORD style = StyleOf(control);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The direct child of the dialog that holds `control` (a control may be a child's child, such as
// the edit inside a combo box).
HWND DirectChild(HWND dialog, HWND control) {
  while (control && GetParent(control) != dialog) control = GetParent(control);
  return control;
}

// Walks `order` from `from` (exclusive), cyclically, forwards or backwards; the first that `accept`
// takes, else null.
template <typename Accept>
HWND Walk(const std::vector<HWND>& order, std::ptrdiff_t from, bool previous, Accept accept) {
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    const std::ptrdiff_t i = ((from + (previous ? -step : step)) % n + n) % n;
    if (accept(order[static_cast<std::size_t>(i)])) return order[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void Click(HWND dialog, int id, HWND control) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

bool OnKey(HWND dialog, const MSG& msg, LRESULT code) {
  const HWND focus = GetFocus();
  switch (msg.wParam) {
    case VK_TAB: {
      if (code & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) return false;
      const bool back = GetKeyState(VK_SHIFT) < 0;
      SendMessageW(dialog, WM_NEXTDLGCTL, back ? 1 : 0, FALSE);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & (DLGC_WANTARROWS | DLGC_WANTMESSAGE)) return false;
      const bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
      const HWND next = GetNextDlgGroupItem(dialog, focus, back);
      if (!next || next == focus) return true;
      dialogs::FocusControl(dialog, next, true);
      // An automatic radio button follows the focus.
      const DWORD type = StyleOf(next) & BS_TYPEMASK;
      if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) && type == BS_AUTORADIOBUTTON)
        SendMessageW(next, BM_CLICK, 0, 0);
      return true;
    }
    case VK_RETURN: {
      if (code & DLGC_WANTMESSAGE) return false;
      if (focus && IsChild(dialog, focus) && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        if (IsWindowEnabled(focus)) Click(dialog, GetDlgCtrlID(focus), focus);
        return true;
      }
      const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
      if (HIWORD(def) != DC_HASDEFID) return true;
      const HWND button = GetDlgItem(dialog, LOWORD(def));
      if (!button || IsWindowEnabled(button)) Click(dialog, LOWORD(def), button);
      return true;
    }
    case VK_ESCAPE: {
      if (code & DLGC_WANTMESSAGE) return false;
      const HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (!cancel || IsWindowEnabled(cancel)) Click(dialog, IDCANCEL, cancel);
      return true;
    }
  }
  return false;
}

}  // namespace

BOOL IsDialogMessageW(HWND dialog, MSG* msg) {
  if (!msg || !dialog || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
  const LRESULT code =
      msg->hwnd ? SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) : 0;
  if (msg->message == WM_KEYDOWN && OnKey(dialog, *msg, code)) return TRUE;
  // The characters of the keys handled above must not reach the control as text.
  if (msg->message == WM_CHAR && !(code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE))) {
    if (msg->wParam == u'\t' && !(code & DLGC_WANTTAB)) return TRUE;
    if (msg->wParam == u'\r' || msg->wParam == 0x1B) return TRUE;
  }
  TranslateMessage(msg);
  DispatchMessageW(msg);
  return TRUE;
}

BOOL IsDialogMessageA(HWND dialog, MSG* msg) { return IsDialogMessageW(dialog, msg); }

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> order = dialogs::Controls(dialog);
  if (order.empty()) return nullptr;
  const HWND from = DirectChild(dialog, control);
  const auto at = std::find(order.begin(), order.end(), from);
  // With no control, the search starts before the first (or after the last).
  const std::ptrdiff_t start = at == order.end() ? (previous ? 0 : -1) : at - order.begin();
  const HWND found = Walk(order, start, previous, [](HWND c) { return CanTakeFocus(c) && (StyleOf(c) & WS_TABSTOP); });
  return found ? found : from;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> order = dialogs::Controls(dialog);
  const HWND from = DirectChild(dialog, control);
  const auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end()) return nullptr;
  // The group runs from the last WS_GROUP control at or before `from` to the next WS_GROUP control.
  auto first = at;
  while (first != order.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != order.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
  const std::vector<HWND> group(first, last);
  const HWND found = Walk(group, at - first, previous, CanTakeFocus);
  return found ? found : from;
}

}  // namespace win
