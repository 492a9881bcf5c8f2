/*
 * Puts a wide procedure in front of the window's current one and keeps the displaced procedure in
 * a property of the window itself, so the code needs no table of windows. Text messages end at the
 * system's wide default procedure; the rest go on to the displaced one.
 */
#include "unicode/UnicodeWindow.h"

#include "platform/window/DefWindowProc.h"
#include "platform/window/Messages.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowTypes.h"

namespace uni {
namespace {

constexpr char16_t kPreviousProc[] = u"UniVcl.PreviousProc";

win::LRESULT WideWindowProc(win::HWND window, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  const auto previous = reinterpret_cast<win::WNDPROC>(win::GetPropW(window, kPreviousProc));
  switch (msg) {
    // Sent with wide text: handled here, for the 8-bit procedure behind would narrow it.
    case win::WM_SETTEXT:
    case win::WM_GETTEXT:
    case win::WM_GETTEXTLENGTH: return win::DefWindowProcW(window, msg, wp, lp);
    case win::WM_NCDESTROY:
      // The displaced procedure was read at the top of the call, so WM_NCDESTROY still reaches it
      // below after the property is gone.
      win::RemovePropW(window, kPreviousProc);
      win::SetWindowLongPtrW(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(previous));
      break;
    default: break;
  }
  return win::CallWindowProcW(previous, window, msg, wp, lp);
}

}  // namespace

void MakeUnicodeWindow(win::HWND window) {
  const win::LONG_PTR previous =
      win::SetWindowLongPtrW(window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(&WideWindowProc));
  win::SetPropW(window, kPreviousProc, reinterpret_cast<win::HANDLE>(previous));
}

}  // namespace uni
