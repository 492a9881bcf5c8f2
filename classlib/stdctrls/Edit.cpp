/*
 * Wraps a Win32 edit control whose text and selection live in the window, while the read-only flag
 * and the length limit are also kept in fields. The setters for those two store the value and
 * message the window only if it exists; CreateParams and CreateWnd apply the stored values to each
 * new window. Notifications come back through WndProc, which turns EN_CHANGE into Change and so
 * into OnChange.
 */
#include "classlib/stdctrls/Edit.h"

#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/controls/EditMessages.h"

namespace cl {

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  SetColor(clWindow);
  SetControlStyle(csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks);
}

void TCustomEdit::SetReadOnly(bool value) {
  if (value == m_readOnly) return;
  m_readOnly = value;
  if (HandleAllocated()) win::SendMessageA(Handle(), win::EM_SETREADONLY, value, 0);
}

void TCustomEdit::SetMaxLength(int value) {
  if (value == m_maxLength) return;
  m_maxLength = value;
  // The limit holds for what the user enters; text that is already longer isn't cut.
  if (HandleAllocated()) win::SendMessageA(Handle(), win::EM_LIMITTEXT, static_cast<win::WPARAM>(value), 0);
}

int TCustomEdit::SelStart() {
  win::DWORD start = 0;
  win::SendMessageA(Handle(), win::EM_GETSEL, reinterpret_cast<win::WPARAM>(&start), 0);
  return static_cast<int>(start);
}

void TCustomEdit::SetSelStart(int value) {
  // Start and end are the same, so this drops any selection and leaves just the caret. Set the
  // start before the length.
  win::SendMessageA(Handle(), win::EM_SETSEL, static_cast<win::WPARAM>(value), value);
}

int TCustomEdit::SelLength() {
  win::DWORD start = 0;
  win::DWORD end = 0;
  win::SendMessageA(Handle(), win::EM_GETSEL, reinterpret_cast<win::WPARAM>(&start),
                    reinterpret_cast<win::LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TCustomEdit::SetSelLength(int value) {
  const int start = SelStart();
  // EM_SETSEL takes an end position, not a length: start 4 and value 3 select from 4 to 7.
  win::SendMessageA(Handle(), win::EM_SETSEL, static_cast<win::WPARAM>(start), start + value);
}

void TCustomEdit::SelectAll() { win::SendMessageA(Handle(), win::EM_SETSEL, 0, -1); }

bool TCustomEdit::Modified() { return win::SendMessageA(Handle(), win::EM_GETMODIFY, 0, 0) != 0; }

void TCustomEdit::SetModified(bool value) { win::SendMessageA(Handle(), win::EM_SETMODIFY, value, 0); }

void TCustomEdit::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "EDIT");
  params.Style |= win::ES_AUTOHSCROLL | win::ES_AUTOVSCROLL;
  if (m_readOnly) params.Style |= win::ES_READONLY;
  params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
  {
    // Creating the window can itself send EN_CHANGE; the flag keeps WndProc from reporting that as
    // a change, and the scope's end restores it even if creation throws.
    const win::TemporaryChange creating(m_creating, true);
    TWinControl::CreateWnd();
  }
  win::SendMessageA(Handle(), win::EM_LIMITTEXT, static_cast<win::WPARAM>(m_maxLength), 0);
}

void TCustomEdit::WndProc(TMessage& message) {
  if (message.Msg == CN_COMMAND) {
    if (message.WParamHi() == win::EN_CHANGE && !m_creating) Change();
    return;
  }
  TWinControl::WndProc(message);
}

void TCustomEdit::Change() { CallEvent(OnChange, this); }

}  // namespace cl
