#pragma once
// Sending WM_NOTIFY from a common control to its parent.
#include "platform/commctrl/CommonControls.h"

namespace win::commctrl {

// Fills the header (window, id, code) and sends WM_NOTIFY to the parent; 0 without a parent.
LRESULT SendNotify(HWND from, UINT code, NMHDR& header);

// NM_SETFOCUS or NM_KILLFOCUS to the parent as the control gains or loses the focus.
void NotifyFocus(HWND from, bool focused);

// Whether the parent takes wide-text notifications (its answer to WM_NOTIFYFORMAT).
bool ParentWantsUnicode(HWND hwnd);

}  // namespace win::commctrl
