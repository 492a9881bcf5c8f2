/*
 * Turns a wanted point and a popup size into the top left corner of the window. Alignment and the
 * excluded rectangle come first, then the test against the right and bottom edges, and OnScreen
 * has the last word.
 */
#include "platform/menus/PopupPlacement.h"

#include <algorithm>

#include "platform/menus/MenuLook.h"
#include "platform/menus/MenuTypes.h"
#include "platform/window/Metrics.h"

namespace win::menus {
namespace {

POINT OnScreen(POINT p, SIZE size) {
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  // std::clamp needs its upper bound not below the lower; the inner max ensures that, and a popup
  // wider than the screen starts at 0.
  p.x = std::clamp<LONG>(p.x, 0, std::max<LONG>(0, screenW - size.cx));
  p.y = std::clamp<LONG>(p.y, 0, std::max<LONG>(0, screenH - size.cy));
  return p;
}

bool Overlaps(POINT p, SIZE size, const RECT& r) {
  return p.x < r.right && r.left < p.x + size.cx && p.y < r.bottom && r.top < p.y + size.cy;
}

}  // namespace

POINT PlacePopup(SIZE size, POINT at, UINT flags, const RECT* exclude) {
  POINT p = at;
  if (flags & TPM_CENTERALIGN)
    p.x -= size.cx / 2;
  else if (flags & TPM_RIGHTALIGN)
    p.x -= size.cx;
  if (flags & TPM_VCENTERALIGN)
    p.y -= size.cy / 2;
  else if (flags & TPM_BOTTOMALIGN)
    p.y -= size.cy;
  if (exclude && Overlaps(p, size, *exclude)) {
    if (flags & TPM_VERTICAL)
      p.y = exclude->bottom;
    else
      p.x = exclude->right;
  }
  // Measured from the original point, not the aligned one: at 1000 on a 1024-pixel screen, a
  // 100-pixel popup moves to 900.
  if (p.x + size.cx > GetSystemMetrics(SM_CXSCREEN)) p.x = at.x - size.cx;
  if (p.y + size.cy > GetSystemMetrics(SM_CYSCREEN)) p.y = at.y - size.cy;
  return OnScreen(p, size);
}

POINT PlaceSubmenu(SIZE size, POINT at, const RECT& parent) {
  POINT p = at;
  if (p.x + size.cx > GetSystemMetrics(SM_CXSCREEN)) p.x = parent.left - size.cx + kPopupFrame;
  if (p.y + size.cy > GetSystemMetrics(SM_CYSCREEN)) p.y = GetSystemMetrics(SM_CYSCREEN) - size.cy;
  return OnScreen(p, size);
}

}  // namespace win::menus
