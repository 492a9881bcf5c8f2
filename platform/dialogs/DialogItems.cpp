// Reading and setting a dialog's controls by id.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/controls/Button.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"

namespace win {

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return SetWindowTextA(GetDlgItem(dialog, id), text); }
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) { return SetWindowTextW(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  // Leaves an empty string for callers that read the buffer although the control is missing.
  if (buffer && size > 0) buffer[0] = 0;
  const HWND item = GetDlgItem(dialog, id);
  return item ? static_cast<UINT>(GetWindowTextA(item, buffer, size)) : 0;
}

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
  const HWND item = GetDlgItem(dialog, id);
  return item ? static_cast<UINT>(GetWindowTextW(item, buffer, size)) : 0;
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when
  // not.
  const std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dialog, id, text.c_str());
}

// Returns 0 for failure as well as for a real zero; only `translated` tells them apart, so it
// starts as FALSE and turns TRUE at the very end.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated) *translated = FALSE;
  char buffer[64];
  const HWND item = GetDlgItem(dialog, id);
  // At most 63 characters fit beside the terminator. Longer text is refused, since a cut-off
  // number would read as a wrong value.
  if (!item || GetWindowTextLengthA(item) >= static_cast<int>(sizeof buffer)) return 0;
  GetWindowTextA(item, buffer, sizeof buffer);
  const char* p = buffer;
  while (*p == ' ' || *p == '\t') ++p;
  // Narrower than strtoll, which would also take a leading plus sign, or a minus in an unsigned
  // field.
  if (!std::isdigit(static_cast<unsigned char>(*p)) && !(isSigned && *p == '-')) return 0;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(p, &end, 10);
  while (*end == ' ' || *end == '\t') ++end;
  // Anything left after trailing blanks fails the whole text, as in "12a". A lone "-" fails here
  // too, because strtoll then consumes nothing.
  if (*end || errno == ERANGE) return 0;
  const long long low = isSigned ? std::numeric_limits<int>::min() : 0;
  const long long high = isSigned ? std::numeric_limits<int>::max() : std::numeric_limits<UINT>::max();
  // Checked in 64 bits before narrowing: 4294967295 passes as unsigned but is too large when
  // signed.
  if (value < low || value > high) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  const HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  SendMessageW(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  const HWND item = GetDlgItem(dialog, id);
  // A missing control gives 0, the same answer as BST_UNCHECKED.
  return item ? static_cast<UINT>(SendMessageW(item, BM_GETCHECK, 0, 0)) : 0;
}

// Both ends are included and gaps in the ids are skipped. With 10 to 12 and `check` 11, buttons 10
// and 12 are cleared and 11 is set; a `check` outside the range clears them all. The result says
// whether some control was found, not whether one was checked.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  bool found = false;
  for (int id = first; id <= last; ++id) {
    const HWND item = GetDlgItem(dialog, id);
    if (!item) continue;
    found = true;
    SendMessageW(item, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return found;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wp, LPARAM lp) {
  const HWND item = GetDlgItem(dialog, id);
  // The 0 for a missing control cannot be told from a control that answers 0.
  return item ? SendMessageW(item, msg, wp, lp) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wp, LPARAM lp) {
  const HWND item = GetDlgItem(dialog, id);
  return item ? SendMessageA(item, msg, wp, lp) : 0;
}

}  // namespace win
