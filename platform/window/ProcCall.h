#pragma once
// Window procedures are A or W procedures. A procedure of the other kind is handed out by
// GetWindowLongPtr(GWL_WNDPROC) and GetClassLongPtr as a small token that CallWindowProc and
// SetWindowLongPtr recognise, so that a subclass chain of mixed kinds converts text on every step.
#include "platform/window/WindowTypes.h"

namespace win {

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

namespace wm {

struct ProcRef {
  WNDPROC proc = nullptr;
  bool unicode = false;
};

// The value a caller of the given kind sees for a procedure.
LONG_PTR ExportProc(ProcRef ref, bool callerUnicode);
// The procedure behind a value a caller of the given kind passed in.
ProcRef ImportProc(LONG_PTR value, bool callerUnicode);

}  // namespace wm
}  // namespace win
