/*
 * Works out where a window's device context may draw, and composes the screen from the surfaces of
 * the top-level windows. Clips are built in screen coordinates, where areas of different windows
 * can be combined directly, and moved to surface coordinates as the last step. Child lists run
 * from the topmost window down: a walk that stops at a window finds those above it, and a backward
 * walk paints from the bottom up.
 */
#include "platform/window/DcGeometry.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/display/DisplayBackend.h"
#include "platform/display/Surface.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win {
namespace {

// A window's area at a screen origin already known, cut by its window region: callers walking many
// siblings take the parent's client origin once instead of climbing the tree for each.
Region ShapedAt(const wm::Window& w, const RECT& screenRect, POINT windowOrigin) {
  // The window region is relative to the window's corner, so it is moved by `windowOrigin` even
  // when `screenRect` is just the client area.
  Region r(screenRect);
  if (w.shape) {
    Region shape = *w.shape;
    shape.Offset(windowOrigin.x, windowOrigin.y);
    r = r.Intersected(shape);
  }
  return r;
}

Region Shaped(const wm::Window& w, const RECT& screenRect) { return ShapedAt(w, screenRect, wm::WindowOrigin(w)); }

// The visible children of parent, as they cover its client area, those from stop on left out. Only
// children that meet `within` (screen coordinates) can matter to the caller; plain rectangles are
// united in one pass.
Region VisibleChildren(const wm::Window& parent, HWND stop, const RECT& within) {
  std::vector<RECT> plain;
  Region shaped;
  const POINT base = wm::ClientOrigin(parent);
  for (HWND h : parent.children) {
    if (h == stop) break;
    const wm::Window* c = wm::Find(h);
    if (!c || !(c->style & WS_VISIBLE)) continue;
    // Child rectangles are relative to the parent's client origin. With that origin at (100, 50),
    // a child from (10, 20) to (60, 40) covers (110, 70) to (160, 90) on the screen.
    const POINT o{base.x + c->window.left, base.y + c->window.top};
    const RECT r{o.x, o.y, o.x + c->window.right - c->window.left, o.y + c->window.bottom - c->window.top};
    // Right and bottom edges are exclusive, so rectangles that merely touch do not meet.
    if (r.right <= within.left || r.left >= within.right || r.bottom <= within.top || r.top >= within.bottom) continue;
    if (c->shape)
      shaped.Unite(ShapedAt(*c, r, o));
    else
      plain.push_back(r);
  }
  return shaped.IsEmpty() ? Region(plain) : shaped.United(Region(plain));
}

Region SiblingsAbove(const wm::Window& w, const RECT& within) {
  const wm::Window* parent = wm::Find(w.parent);
  return parent ? VisibleChildren(*parent, w.handle, within) : Region();
}

}  // namespace

bool QueryDcGeometry(HWND hwnd, bool wholeWindow, DcGeometry& out) {
  const wm::Window* w = wm::Find(hwnd);
  if (!w || w->isDesktop) return false;
  const HWND topHandle = wm::TopLevelOf(hwnd);
  const wm::Window* top = wm::Find(topHandle);
  if (!top || !top->hasSurface) return false;
  out.surface = CurrentDisplay().GetSurface(topHandle);
  if (!out.surface) return false;
  const RECT topRect = wm::ScreenWindowRect(*top);
  const RECT area = wholeWindow ? wm::ScreenWindowRect(*w) : wm::ScreenClientRect(*w);
  // With the top-level window at (200, 100) and the area at (204, 123), the origin is (4, 23).
  out.origin = {area.left - topRect.left, area.top - topRect.top};

  Region clip = Shaped(*w, area);
  if (hwnd != topHandle && !wm::IsVisibleChain(*w)) clip.SetEmpty();
  if (!wholeWindow && (w->style & WS_CLIPCHILDREN)) clip.Subtract(VisibleChildren(*w, nullptr, clip.Bounds()));
  // Climbs to the top-level window, cutting at each level by the siblings above and by the
  // parent's client area. It stops before the top-level window itself: its siblings have surfaces
  // of their own and must not cut into this one.
  for (const wm::Window* p = w; p && p->handle != topHandle; p = wm::Find(p->parent)) {
    if (p->style & WS_CLIPSIBLINGS) clip.Subtract(SiblingsAbove(*p, clip.Bounds()));
    const wm::Window* parent = wm::Find(p->parent);
    if (parent) clip.Intersect(Shaped(*parent, wm::ScreenClientRect(*parent)));
  }
  clip.Intersect(Shaped(*top, topRect));
  clip.Offset(-topRect.left, -topRect.top);
  out.clip = clip;
  return true;
}

void ComposeScreen(const RECT& area, Surface& out) {
  const SIZE screen = CurrentDisplay().ScreenSize();
  out.Resize(area.right - area.left, area.bottom - area.top);
  // Limited to the screen and to `area`, which keeps the row copies below inside `out`.
  const Region wanted = Region(RECT{0, 0, screen.cx, screen.cy}).Intersected(Region(area));
  // Walked backwards, so that higher windows overwrite lower ones.
  const auto tops = wm::Desktop().children;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const wm::Window* w = wm::Find(*it);
    if (!w || !w->hasSurface || !(w->style & WS_VISIBLE)) continue;
    const Surface* s = CurrentDisplay().GetSurface(*it);
    if (!s) continue;
    const RECT r = wm::ScreenWindowRect(*w);
    const Region visible = Shaped(*w, r).Intersected(wanted);
    for (const RECT& band : visible.Rects()) {
      for (int y = band.top; y < band.bottom; ++y) {
        // The surface can be smaller than the window rectangle; rows and columns it lacks are
        // skipped. With the window's top at 50 and a surface 100 rows high, screen row 160 gives
        // 110 and is left out.
        const int sy = y - r.top;
        if (sy < 0 || sy >= s->height) continue;
        const int x0 = std::max<int>(band.left, r.left), x1 = std::min<int>(band.right, r.left + s->width);
        if (x1 <= x0) continue;
        std::memcpy(out.Row(y - area.top) + (x0 - area.left) * 4, s->Row(sy) + (x0 - r.left) * 4,
                    static_cast<std::size_t>(x1 - x0) * 4);
      }
    }
  }
}

}  // namespace win
