#pragma once
// Input to messages. A mouse event goes to the capture window, else to the window under the point,
// which is first asked WM_NCHITTEST (HTTRANSPARENT passes it to the window below). HTCLIENT gives a
// client message with a client point and key state; any other code a non-client message with the
// code and the screen point. A press on an inactive window asks WM_MOUSEACTIVATE and activates.
// Keys go to the focus window (or, without focus, to the active window as WM_SYS* messages).
#include "platform/display/InputEvent.h"
#include "platform/window/WindowTypes.h"

namespace win {

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme);
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

namespace wm {
POINT CursorPosition();
void TranslateInput(const InputEvent& event);
char16_t CharacterOfKey(const MSG& keyDown);  // the text a key press makes, for TranslateMessage
void ForgetTracking(HWND hwnd);
}  // namespace wm

}  // namespace win
