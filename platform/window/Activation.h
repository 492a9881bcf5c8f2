#pragma once
// The active top-level window, keyboard focus, mouse capture and enabled state.
// Activating B from A: HCBT_ACTIVATE (may veto), B raised, A gets WM_NCACTIVATE(FALSE) and
// WM_ACTIVATE(WA_INACTIVE), B gets WM_NCACTIVATE(TRUE) and WM_ACTIVATE, whose default handling
// gives B the focus (WM_KILLFOCUS to the old focus, then WM_SETFOCUS).
// The program leaving (the desktop gave the keyboard to another program): the active window gets
// WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE), every top-level window WM_ACTIVATEAPP(FALSE),
// then the focus goes. Coming back, WM_ACTIVATEAPP(TRUE) goes to every top-level window before the
// activation's own messages.
#include "platform/window/WindowTypes.h"

namespace win {

HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
HWND SetFocus(HWND hwnd);
HWND GetFocus();
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

namespace wm {
HWND Activate(HWND hwnd, bool byMouse);
void ActivateNext(HWND leaving);
// The desktop moved the keyboard to `hwnd`, or to another program when it is null.
void DesktopFocus(HWND hwnd);
void WindowHidden(HWND hwnd);   // after a window lost WS_VISIBLE
void BeforeDestroy(HWND hwnd);  // moves focus and capture out of a subtree about to die
void ForgetWindow(HWND hwnd);   // silently drops every reference to a dying window
}  // namespace wm

}  // namespace win
