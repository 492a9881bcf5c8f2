/*
 * Sets, removes and runs a message hook for one thread, with the hook's handle kept in a global.
 */
#include "unicode/WideMessageHook.h"

#include "classlib/SysUtils.h"
#include "platform/system/Threads.h"
#include "platform/window/Hooks.h"
#include "platform/window/Messages.h"
#include "unicode/UniApplication.h"

namespace uni {

win::HHOOK WideMessageHook = nullptr;

void InstallWideMessageHook() {
  WideMessageHook = win::SetWindowsHookExW(win::WH_GETMESSAGE, WideGetMessageHook, nullptr, win::GetCurrentThreadId());
  if (!WideMessageHook) cl::RaiseLastOSError();
}

void RemoveWideMessageHook() {
  if (WideMessageHook) win::UnhookWindowsHookEx(WideMessageHook);
  WideMessageHook = nullptr;
}

win::LRESULT WideGetMessageHook(int code, win::WPARAM removal, win::LPARAM message) {
  // A negative code must be passed on untouched. A message that is only peeked at stays in the
  // queue and comes again, so handling it before its removal would handle it twice.
  if (code >= 0 && removal == win::PM_REMOVE && WideApplication) {
    auto* msg = reinterpret_cast<win::MSG*>(message);
    if (WideApplication->ProcessWideMessage(*msg)) msg->message = win::WM_NULL;
  }
  return win::CallNextHookEx(WideMessageHook, code, removal, message);
}

}  // namespace uni
