#include "platform/window/ClassicFrame.h"

#include "platform/controls/WindowScrollBars.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/menus/MenuBar.h"
#include "platform/window/ClassicCaption.h"
#include "platform/window/Metrics.h"
#include "platform/window/NonClient.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win::wm {
namespace {

RECT Inset(const RECT& r, int d) { return RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// A ring `width` pixels wide just inside `outer`.
void FillRing(HDC dc, const RECT& outer, int width, int colour) {
  if (width <= 0) return;
  const HBRUSH brush = GetSysColorBrush(colour);
  const RECT sides[] = {{outer.left, outer.top, outer.right, outer.top + width},
                        {outer.left, outer.bottom - width, outer.right, outer.bottom},
                        {outer.left, outer.top + width, outer.left + width, outer.bottom - width},
                        {outer.right - width, outer.top + width, outer.right, outer.bottom - width}};
  for (const RECT& side : sides) FillRect(dc, &side, brush);
}

// Sizing and dialog frames are a raised edge filled out with the border or face colour (that edge is
// what WS_EX_WINDOWEDGE stands for; it takes no room of its own); a thin border is one dark line.
void PaintBorder(const Window& w, HDC dc, const RECT& whole) {
  const int frame = FrameWidth(w.style, w.exStyle);
  if (frame == 0) return;
  if (!(w.style & (WS_THICKFRAME | WS_DLGFRAME)) && !(w.exStyle & WS_EX_DLGMODALFRAME)) {
    FrameRect(dc, &whole, GetSysColorBrush(COLOR_WINDOWFRAME));
    return;
  }
  RECT edge = whole;
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  const int border = w.captionActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER;
  const int fill = (w.style & WS_THICKFRAME) ? border : COLOR_3DFACE;
  FillRing(dc, Inset(whole, 2), frame - 2, fill);
}

// The client edge (sunken, two pixels) outside the static edge (one pixel), just around the client
// area and its scroll bars.
void PaintEdges(const Window& w, HDC dc, const RECT& whole) {
  const bool client = (w.exStyle & WS_EX_CLIENTEDGE) != 0, still = (w.exStyle & WS_EX_STATICEDGE) != 0;
  if ((!client && !still) || (w.style & WS_MINIMIZE)) return;
  const RECT in = NonClientInsets(w.style, w.exStyle, MenuBarHeightOf(w, whole.right - whole.left));
  const int edges = (client ? GetSystemMetrics(SM_CXEDGE) : 0) + (still ? GetSystemMetrics(SM_CXBORDER) : 0);
  RECT r{whole.left + in.left - edges, whole.top + in.top - edges, whole.right - in.right + edges,
         whole.bottom - in.bottom + edges};
  if (client) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (still) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
}

}  // namespace

void PaintClassicFrame(HWND hwnd, HDC dc, LRESULT pressed) {
  const Window* w = Find(hwnd);
  if (!w || !dc) return;
  const RECT whole{0, 0, w->window.right - w->window.left, w->window.bottom - w->window.top};
  PaintBorder(*w, dc, whole);
  PaintClassicCaption(*w, dc, pressed);
  PaintEdges(*w, dc, whole);
  if (HasMenuBar(*w) && !(w->style & WS_MINIMIZE)) menus::PaintMenuBar(hwnd, dc);
  controls::PaintWindowScrollBars(hwnd, dc);
}

}  // namespace win::wm
