/*
 * Runs a modal drag of a window: the loop reads the messages itself, turns mouse moves into new
 * rectangles and dispatches most of the rest as usual. Each rectangle is worked out from the start
 * rectangle and start cursor point, offered to the window in a message that may alter it, and then
 * applied. The capture ties this together: losing it, or the window, ends the loop.
 */
#include "platform/window/MoveSize.h"

#include <algorithm>

#include "platform/display/DisplayBackend.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowState.h"

namespace win::wm {
namespace {

// False only when the queue is empty and the wait reports that nothing more will come; the
// caller's loop then ends.
bool NextMessage(MSG& msg) {
  while (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!WaitForInputOrTimer()) return false;
  return true;
}

// Moves only the dragged edges and holds each against its opposite edge. With left 100, right 300,
// a minimum of 120 and dx 150, left becomes min(250, 180) = 180 and the right edge stays put.
RECT Resized(RECT r, WPARAM edge, int dx, int dy, POINT minSize) {
  const bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
  const bool right = edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT;
  const bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
  const bool bottom = edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT;
  if (left) r.left = std::min(r.left + dx, r.right - minSize.x);
  if (right) r.right = std::max(r.right + dx, r.left + minSize.x);
  if (top) r.top = std::min(r.top + dy, r.bottom - minSize.y);
  if (bottom) r.bottom = std::max(r.bottom + dy, r.top + minSize.y);
  return r;
}

}  // namespace

void RunMoveSizeLoop(HWND hwnd, WPARAM command) {
  const Window* w = Find(hwnd);
  if (!w || (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
  const bool move = (command & 0xFFF0) == SC_MOVE;
  const WPARAM edge = command & 0x000F;
  if (!move && (edge == 0 || edge > WMSZ_BOTTOMRIGHT)) return;
  // A drag by the mouse may be the desktop's to run; it reports the new place when done.
  const WPARAM how = command & 0x000F;
  // Sizing edges run in the order of the hit codes, so WMSZ_BOTTOMRIGHT (8) gives 10 + 8 - 1 = 17,
  // HTBOTTOMRIGHT. Zero marks a move not begun on the caption.
  const LRESULT hitTest = move ? (how == HTCAPTION ? HTCAPTION : 0) : HTLEFT + static_cast<LRESULT>(edge) - WMSZ_LEFT;
  if (hitTest && GetKeyState(VK_LBUTTON) < 0 && w->hasSurface &&
      CurrentDisplay().BeginManagedDrag(hwnd, hitTest, CursorPosition()))
    return;
  // Copied now, as the messages sent below may destroy the window and leave `w` dangling.
  const RECT original = w->window;
  MINMAXINFO limits = DefaultMinMaxInfo();
  Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  const POINT start = CursorPosition();
  SetCapture(hwnd);
  Send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  MSG msg;
  while (IsWindow(hwnd) && GetCapture() == hwnd && NextMessage(msg)) {
    if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) break;
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
      if (msg.wParam == VK_ESCAPE)
        MoveWindow(hwnd, original.left, original.top, original.right - original.left, original.bottom - original.top,
                   TRUE);
      break;
    }
    if (msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE) {
      DispatchMessageW(&msg);
      continue;
    }
    const POINT now = CursorPosition();
    // Measured from the start, not from the last move, so a clamped or altered rectangle adds no
    // drift.
    const int dx = now.x - start.x, dy = now.y - start.y;
    RECT r = move ? RECT{original.left + dx, original.top + dy, original.right + dx, original.bottom + dy}
                  : Resized(original, edge, dx, dy, limits.ptMinTrackSize);
    Send(hwnd, move ? WM_MOVING : WM_SIZING, move ? 0 : edge, reinterpret_cast<LPARAM>(&r));
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (GetCapture() == hwnd) ReleaseCapture();
  Send(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace win::wm
