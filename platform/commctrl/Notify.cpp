/*
 * Reports a control's events to its parent as WM_NOTIFY and asks which text form the parent takes.
 * A control without a parent gets 0 or false and sends nothing.
 */
#include "platform/commctrl/Notify.h"

#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Window.h"

namespace win::commctrl {
namespace {
constexpr LPARAM NF_QUERY = 3;
}

LRESULT SendNotify(HWND from, UINT code, NMHDR& header) {
  header.hwndFrom = from;
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(from));
  header.code = code;
  const HWND parent = GetParent(from);
  if (!parent) return 0;
  // The parent gets a pointer to the caller's header; SendMessageW returns only after handling, so
  // a header on the stack lives long enough.
  return SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void NotifyFocus(HWND from, bool focused) {
  NMHDR header;
  SendNotify(from, focused ? NM_SETFOCUS : NM_KILLFOCUS, header);
}

bool ParentWantsUnicode(HWND hwnd) {
  const HWND parent = GetParent(hwnd);
  return parent && SendMessageW(parent, WM_NOTIFYFORMAT, reinterpret_cast<WPARAM>(hwnd), NF_QUERY) == NFR_UNICODE;
}

}  // namespace win::commctrl
