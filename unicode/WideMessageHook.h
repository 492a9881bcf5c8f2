#pragma once
// The GUI thread's WH_GETMESSAGE hook of the Unicode layer: a message that WideApplication handles
// (a wide character for a Unicode window) becomes WM_NULL for the ordinary loop.
#include "platform/window/WindowTypes.h"

namespace uni {

extern win::HHOOK WideMessageHook;

// On the calling thread; the class library's operating-system error when the hook cannot be set.
void InstallWideMessageHook();
void RemoveWideMessageHook();
win::LRESULT WideGetMessageHook(int code, win::WPARAM removal, win::LPARAM message);

}  // namespace uni
