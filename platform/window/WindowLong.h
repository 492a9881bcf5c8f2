#pragma once
// Window words, properties and window text. Setting GWL_STYLE or GWL_EXSTYLE sends
// WM_STYLECHANGING (whose STYLESTRUCT may change the new value) and WM_STYLECHANGED, and repaints
// nothing. GWL_WNDPROC swaps the procedure: a subclass keeps the old value and passes messages on
// with CallWindowProc, and may put it back at any time, even inside its own call.
#include "platform/window/WindowTypes.h"

namespace win {

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
// 32-bit forms for styles, ids and extra words. GWL_WNDPROC, GWL_HINSTANCE and GWL_HWNDPARENT hold
// pointers: these forms refuse them (0, ERROR_INVALID_INDEX) and leave the window as it was.
LONG GetWindowLongA(HWND hwnd, int index);
LONG GetWindowLongW(HWND hwnd, int index);
LONG SetWindowLongA(HWND hwnd, int index, LONG value);
LONG SetWindowLongW(HWND hwnd, int index, LONG value);

BOOL SetPropA(HWND hwnd, LPCSTR name, HANDLE value);
BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE value);
HANDLE GetPropA(HWND hwnd, LPCSTR name);
HANDLE GetPropW(HWND hwnd, LPCWSTR name);
HANDLE RemovePropA(HWND hwnd, LPCSTR name);
HANDLE RemovePropW(HWND hwnd, LPCWSTR name);

BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int size);
int GetWindowTextLengthA(HWND hwnd);
int GetWindowTextLengthW(HWND hwnd);

}  // namespace win
