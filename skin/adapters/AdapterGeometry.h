#pragma once
// Where an adapted window lies in its parent, and redrawing its frame.
#include "classlib/Types.h"
#include "platform/window/WindowTypes.h"

namespace skin {

// The window's and its parent's window rectangles (screen), the window's size and its place in the
// parent: relative to the parent's client origin when the parent answers CmdGetClientOffset (a skinned
// form or dialog), to the parent's window rectangle otherwise.
void GetParentOffset(win::HWND Wnd, win::HWND& ParentWnd, cl::TRect& WndRect, cl::TPoint& ParentPos,
                     cl::TPoint& WndSize, cl::TRect& ParentRect);
// Frame: the frame is computed again (SWP_FRAMECHANGED); otherwise only WM_NCPAINT is sent.
void RedrawNonClient(win::HWND Wnd, bool Frame);
// CmdAddControl to the topmost ancestor of Wnd.
void NotifyTopLevelWindow(win::HWND Wnd);

}  // namespace skin
