#pragma once
// Opening an address or document with the desktop's preferred program: "open" (or no verb) runs
// xdg-open with the file as its one argument, directly, without a shell, so no character of the
// address is interpreted. The result is a pseudo instance handle: above 32 on success, otherwise one
// of the error codes below. A failure is reported, never fatal.
#include "platform/Types.h"

namespace win {

inline constexpr INT SE_ERR_FNF = 2;
inline constexpr INT SE_ERR_OOM = 8;
inline constexpr INT SE_ERR_NOASSOC = 31;

HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT showCmd);
HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT showCmd);

}  // namespace win
