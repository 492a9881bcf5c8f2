// The "#32770" class: the dialog procedure is asked first; what it leaves gets the default handling.
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditMessages.h"
#include "platform/dialogs/DialogState.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowOwned.h"

namespace win::dialogs {
namespace {

// Hands the procedure from SetPendingProcedure to StartDialog, because the dialog's own slot does
// not exist until its window is being created.
DLGPROC& PendingProcedure() {
  static DLGPROC pending = nullptr;
  return pending;
}

// Read again for every message, so a program that replaces DWLP_DLGPROC takes effect from the next
// one.
DLGPROC ProcedureOf(HWND dialog) { return reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC)); }

// Messages whose answer is the procedure's return value itself rather than DWLP_MSGRESULT.
bool AnswersDirectly(UINT msg) {
  return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_INITDIALOG || msg == WM_COMPAREITEM ||
         msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM || msg == WM_QUERYDRAGICON;
}

bool IsPushButton(HWND control) {
  const LRESULT code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
  return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void SetButtonLook(HWND button, DWORD style) {
  if (button && IsPushButton(button)) SendMessageW(button, BM_SETSTYLE, style, TRUE);
}

// The button drawn as the default: the focused push button, else the one of the default id.
void ShowDefault(HWND dialog, HWND focused) {
  // The default id itself stays as it is; only the look moves. With default id 1 and the focus on
  // push button 5, button 5 is drawn as the default and 1 as plain. When the focus goes to an
  // edit, 1 gets the look back.
  const auto state = FindDialog(dialog);
  if (!state) return;
  const HWND defButton = GetDlgItem(dialog, state->defaultId);
  const HWND shown = focused && IsPushButton(focused) ? focused : defButton;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (c != shown && (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) SetButtonLook(c, BS_PUSHBUTTON);
  // Buttons that already look right are not sent BM_SETSTYLE, which avoids needless redrawing.
  if (shown && !(SendMessageW(shown, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) SetButtonLook(shown, BS_DEFPUSHBUTTON);
}

void FocusFirst(HWND dialog) {
  const auto state = FindDialog(dialog);
  // The saved control may have been destroyed or moved elsewhere since, so it must still be a
  // window inside this dialog; otherwise the first tab stop is used.
  HWND target =
      state && IsWindow(state->savedFocus) && IsChild(dialog, state->savedFocus) ? state->savedFocus : nullptr;
  if (!target) target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (target) FocusControl(dialog, target, false);
}

LRESULT DefaultHandling(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  // This shared pointer keeps the state alive through the case, even if a message sent below
  // destroys the dialog.
  const auto state = FindDialog(dialog);
  switch (msg) {
    case WM_SETFOCUS: FocusFirst(dialog); return 0;
    case WM_ACTIVATE:
      if (state && LOWORD(wp) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        // Focus outside the dialog leaves the earlier saved control in place.
        if (focus && IsChild(dialog, focus)) state->savedFocus = focus;
      } else if (LOWORD(wp) != WA_INACTIVE) {
        FocusFirst(dialog);
      }
      return 0;
    case WM_CLOSE: {
      const HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // Closing acts as a click on Cancel and destroys nothing here. A disabled Cancel button
      // blocks it; a dialog without one still gets the command, with a null control handle.
      if (!cancel || IsWindowEnabled(cancel))
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_GETFONT: return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    case WM_SETFONT:
      if (state) {
        state->font = reinterpret_cast<HFONT>(wp);
        // The base units are derived from the font and have to change with it.
        state->baseUnits = BaseUnitsOf(state->font);
      }
      return 0;
    case DM_GETDEFID:
      // Without DC_HASDEFID in the high word, the Return key finds no default button, so an ended
      // dialog cannot be answered a second time that way.
      if (!state || state->ended) return 0;
      return MAKELONG(static_cast<WORD>(state->defaultId), DC_HASDEFID);
    case DM_SETDEFID:
      if (state) {
        state->defaultId = static_cast<int>(wp);
        ShowDefault(dialog, GetFocus());
      }
      return TRUE;
    case WM_NEXTDLGCTL: {
      HWND target = nullptr;
      // A nonzero low word of lp means wp is the control itself; otherwise wp is a direction,
      // nonzero for backwards. Only the second form counts as keyboard movement and selects an
      // edit's text.
      if (LOWORD(lp))
        target = reinterpret_cast<HWND>(wp);
      else
        target = GetNextDlgTabItem(dialog, GetFocus(), wp != 0);
      if (target && IsChild(dialog, target)) FocusControl(dialog, target, !LOWORD(lp));
      return 0;
    }
    case WM_NCDESTROY: {
      if (state && state->ownsFont) DeleteObject(state->font);
      return DefWindowProcW(dialog, msg, wp, lp);
    }
  }
  return DefWindowProcW(dialog, msg, wp, lp);
}

}  // namespace

std::shared_ptr<DialogState> FindDialog(HWND dialog) { return FindWindowOwned<DialogState>(dialog); }

void SetPendingProcedure(DLGPROC proc) { PendingProcedure() = proc; }

// Runs during WM_NCCREATE, before the dialog procedure is looked up, so that procedure already
// sees this message. The pending slot is emptied afterwards, or the next dialog created without
// one would inherit it.
void StartDialog(HWND dialog) {
  auto state = std::make_shared<DialogState>();
  state->baseUnits = BaseUnitsOf(nullptr);
  AttachToWindow(dialog, std::move(state));
  SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(PendingProcedure()));
  PendingProcedure() = nullptr;
}

void FocusControl(HWND dialog, HWND control, bool fromKeyboard) {
  const LRESULT code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
  SetFocus(control);
  // The range 0 to -1 selects the whole text, so typing after a Tab replaces it.
  if (fromKeyboard && (code & DLGC_HASSETSEL)) SendMessageW(control, EM_SETSEL, 0, -1);
  ShowDefault(dialog, control);
}

SIZE BaseUnitsOf(HFONT font) {
  const ScreenDC screen;
  const HDC dc = screen.Get();
  TEXTMETRICW metrics{};
  SIZE extent{};
  {
    const ObjectSelector selected(dc, font ? font : GetStockObject(SYSTEM_FONT));
    GetTextMetricsW(dc, &metrics);
    static constexpr char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32W(dc, kAlphabet, 52, &extent);
  }
  // Average letter width, rounded to the nearest pixel: dividing by 26 gives twice the average
  // over 52 letters, and adding 1 before halving rounds up. An extent of 390 gives 15, then 16 / 2
  // = 8; 365 gives 14, then 15 / 2 = 7.
  return {(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

// A snapshot of the direct children in z-order, which is also the order of keyboard navigation.
// Windows nested deeper, such as the edit inside a combo box, are left out.
std::vector<HWND> Controls(HWND dialog) {
  std::vector<HWND> out;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) out.push_back(c);
  return out;
}

LRESULT DialogClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefDlgProcW(hwnd, msg, wp, lp); }

}  // namespace win::dialogs

namespace win {

LRESULT DefDlgProcW(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  // Any class whose procedure ends here is a dialog class, not only "#32770".
  if (msg == WM_NCCREATE && !dialogs::FindDialog(dialog)) dialogs::StartDialog(dialog);
  if (const DLGPROC proc = dialogs::ProcedureOf(dialog)) {
    // Cleared first, so that a procedure which handles the message without setting a result
    // answers 0 and not the value of an earlier message.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
    const INT_PTR handled = proc(dialog, msg, wp, lp);
    if (handled) {
      if (dialogs::AnswersDirectly(msg)) return handled;
      // The procedure may have destroyed its own dialog.
      return IsWindow(dialog) ? GetWindowLongPtrW(dialog, DWLP_MSGRESULT) : 0;
    }
    // WM_NCDESTROY has to go on even for a dying window, because the default handling deletes an
    // owned font there.
    if (!IsWindow(dialog) && msg != WM_NCDESTROY) return 0;
  }
  return dialogs::DefaultHandling(dialog, msg, wp, lp);
}

LRESULT DefDlgProcA(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) { return DefDlgProcW(dialog, msg, wp, lp); }

}  // namespace win
