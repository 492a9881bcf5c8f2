/*
 * Turns hits and presses on a grip into sizing of the root window above it. Both paths ask
 * SizableRoot, so a maximised root or one without WS_THICKFRAME leaves the grip inert.
 */
#include "platform/window/SizeGrip.h"

#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win {

namespace {

HWND SizableRoot(HWND grip) {
  const HWND root = GetAncestor(grip, GA_ROOT);
  if (!root || root == grip) return nullptr;
  if (!(GetWindowLongA(root, GWL_STYLE) & WS_THICKFRAME) || IsZoomed(root)) return nullptr;
  return root;
}

}  // namespace

LRESULT SizeGripHitTest(HWND grip) { return SizableRoot(grip) ? HTBOTTOMRIGHT : HTCLIENT; }

bool SizeFromGrip(HWND grip, WPARAM hit, LPARAM lp) {
  if (hit != HTBOTTOMRIGHT) return false;
  const HWND root = SizableRoot(grip);
  if (!root) return false;
  // SC_SIZE (0xF000) plus WMSZ_BOTTOMRIGHT (8) gives 0xF008: size from that corner.
  SendMessageW(root, WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMRIGHT, lp);
  return true;
}

}  // namespace win
