#pragma once
// Thread hooks. Each kind keeps a chain, newest first. A hook may unhook itself or others, and may
// cause further hook calls, while it runs: the chain is walked by handle, never by a held pointer.
#include "platform/window/WindowTypes.h"

namespace win {

HHOOK SetWindowsHookExA(int kind, HOOKPROC proc, HINSTANCE module, DWORD threadId);
HHOOK SetWindowsHookExW(int kind, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wp, LPARAM lp);

namespace wm {
bool HasHooks(int kind);
// Calls the chain of a kind from its newest hook; 0 when there is none.
LRESULT CallHooks(int kind, int code, WPARAM wp, LPARAM lp);
}  // namespace wm

}  // namespace win
