/*
 * Measures an adapted window against its parent and sends the requests that make a frame redraw or
 * tell the top-level window about a control. The rectangles are read from the system at each call,
 * so callers that keep them must ask again after a move or resize.
 */
#include "skin/adapters/AdapterGeometry.h"

#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

void GetParentOffset(win::HWND Wnd, win::HWND& ParentWnd, cl::TRect& WndRect, cl::TPoint& ParentPos,
                     cl::TPoint& WndSize, cl::TRect& ParentRect) {
  // Cleared first, so a window without a parent yields an empty ParentRect instead of the caller's
  // old values.
  WndRect = {};
  ParentRect = {};
  win::GetWindowRect(Wnd, &WndRect);
  ParentWnd = win::GetParent(Wnd);
  if (ParentWnd) win::GetWindowRect(ParentWnd, &ParentRect);
  WndSize = {WndRect.right - WndRect.left, WndRect.bottom - WndRect.top};
  ParentPos = PlaceInParentBackground(Wnd);
}

void RedrawNonClient(win::HWND Wnd, bool Frame) {
  // The NOSIZE and NOMOVE flags make the zero position and size count for nothing. In the other
  // branch the WParam of 1 asks for the whole frame, not a region.
  if (Frame)
    win::SetWindowPos(
        Wnd, nullptr, 0, 0, 0, 0,
        win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_FRAMECHANGED);
  else
    win::SendMessageA(Wnd, win::WM_NCPAINT, 1, 0);
}

void NotifyTopLevelWindow(win::HWND Wnd) {
  // GA_ROOT follows parents, not owners, and yields Wnd itself when that is already top-level.
  const win::HWND top = win::GetAncestor(Wnd, win::GA_ROOT);
  if (top) SendSkinCommand(top, CmdAddControl, 0);
}

}  // namespace skin
