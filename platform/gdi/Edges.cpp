// Focus rectangles and three-dimensional edges.
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Paint.h"
#include "platform/gdi/Plotter.h"
#include "platform/gdi/SysColors.h"

namespace win {

BOOL DrawFocusRect(HDC handle, const RECT* r) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !r) return FALSE;
  const gdi::DrawTarget target = dc->Target();
  const RECT p = target.ToPixel(*r);
  if (gdi::IsEmptyRect(p)) return TRUE;
  // Every other pixel of the outline, counted from the top-left corner, is inverted; each outline
  // pixel is visited once so that a second call undoes the first.
  const gdi::Plotter plot(target, 0x00FFFFFF, R2_XORPEN);
  auto dot = [&](int x, int y) {
    if (((x - p.left) + (y - p.top)) % 2 == 0) plot.Pixel(x, y);
  };
  for (int x = p.left; x < p.right; ++x) {
    dot(x, p.top);
    if (p.bottom - 1 > p.top) dot(x, p.bottom - 1);
  }
  for (int y = p.top + 1; y < p.bottom - 1; ++y) {
    dot(p.left, y);
    if (p.right - 1 > p.left) dot(p.right - 1, y);
  }
  return TRUE;
}

namespace {

// One ring of an edge: top and left in `light`, then bottom and right in `dark` (which take the
// bottom-left and top-right corners). Sides not asked for are skipped and do not shrink the rectangle.
void DrawRing(HDC dc, RECT& r, UINT flags, COLORREF light, COLORREF dark) {
  HBRUSH lightBrush = CreateSolidBrush(light), darkBrush = CreateSolidBrush(dark);
  if (flags & BF_TOP) {
    const RECT side{r.left, r.top, r.right, r.top + 1};
    FillRect(dc, &side, lightBrush);
  }
  if (flags & BF_LEFT) {
    const RECT side{r.left, r.top, r.left + 1, r.bottom};
    FillRect(dc, &side, lightBrush);
  }
  if (flags & BF_BOTTOM) {
    const RECT side{r.left, r.bottom - 1, r.right, r.bottom};
    FillRect(dc, &side, darkBrush);
  }
  if (flags & BF_RIGHT) {
    const RECT side{r.right - 1, r.top, r.right, r.bottom};
    FillRect(dc, &side, darkBrush);
  }
  DeleteObject(lightBrush);
  DeleteObject(darkBrush);
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_BOTTOM) --r.bottom;
  if (flags & BF_RIGHT) --r.right;
}

}  // namespace

BOOL DrawEdge(HDC dc, RECT* r, UINT edge, UINT flags) {
  if (!gdi::FindDC(dc) || !r) return FALSE;
  RECT inner = *r;
  const bool flat = flags & (BF_FLAT | BF_MONO);
  if (edge & BDR_OUTER) {
    COLORREF light, dark;
    if (flags & BF_MONO)
      light = dark = GetSysColor(COLOR_WINDOWFRAME);
    else if (flat)
      light = dark = GetSysColor(COLOR_3DSHADOW);
    else if (edge & BDR_RAISEDOUTER)
      light = GetSysColor(COLOR_3DLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW);
    else
      light = GetSysColor(COLOR_3DSHADOW), dark = GetSysColor(COLOR_3DHILIGHT);
    DrawRing(dc, inner, flags, light, dark);
  }
  if (edge & BDR_INNER) {
    COLORREF light, dark;
    if (flags & BF_MONO)
      light = dark = GetSysColor(COLOR_WINDOW);
    else if (flat)
      light = dark = GetSysColor(COLOR_3DFACE);
    else if (edge & BDR_RAISEDINNER)
      light = GetSysColor(COLOR_3DHILIGHT), dark = GetSysColor(COLOR_3DSHADOW);
    else
      light = GetSysColor(COLOR_3DDKSHADOW), dark = GetSysColor(COLOR_3DLIGHT);
    DrawRing(dc, inner, flags, light, dark);
  }
  if ((flags & BF_MIDDLE) && !gdi::IsEmptyRect(inner))
    FillRect(dc, &inner, GetSysColorBrush((flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE));
  if (flags & BF_ADJUST) *r = inner;
  return TRUE;
}

}  // namespace win
