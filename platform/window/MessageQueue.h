#pragma once
// Sent messages call the window procedure at once (re-entrant); posted messages wait in the queue.
// The loop takes, in this order: posted messages, input, WM_QUIT, WM_PAINT, WM_TIMER. When there is
// nothing, GetMessage waits on the display back end and the next timer without busy waiting; a
// filter waits only for what it can take (not for timers when it leaves WM_TIMER out).
#include "platform/window/WindowTypes.h"

namespace win {

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wp, LPARAM lp);
void PostQuitMessage(int exitCode);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT first, UINT last);
LRESULT DispatchMessageA(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);
BOOL TranslateMessage(const MSG* msg);
BOOL WaitMessage();
UINT RegisterWindowMessageA(LPCSTR name);
UINT RegisterWindowMessageW(LPCWSTR name);
DWORD GetMessagePos();
LONG GetMessageTime();

namespace wm {
// Blocks until input may be there or the next timer is due; false when neither can ever come
// (a modal loop then gives up instead of waiting for ever).
bool WaitForInputOrTimer();
void DropMessagesFor(HWND hwnd);
void QueueTimerTick(HWND hwnd, UINT_PTR id, TIMERPROC proc);
bool HasQueuedTick(HWND hwnd, UINT_PTR id);
void DropTimerTick(HWND hwnd, UINT_PTR id);
void PostInput(const MSG& msg, bool first = false);  // a message made from input
}  // namespace wm

}  // namespace win
