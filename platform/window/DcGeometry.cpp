#include "platform/window/DcGeometry.h"

#include <algorithm>
#include <cstring>

#include "platform/display/DisplayBackend.h"
#include "platform/display/Surface.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win {
namespace {

Region Shaped(const wm::Window& w, const RECT& screenRect) {
  Region r(screenRect);
  if (w.shape) {
    Region shape = *w.shape;
    const POINT o = wm::WindowOrigin(w);
    shape.Offset(o.x, o.y);
    r = r.Intersected(shape);
  }
  return r;
}

Region SiblingsAbove(const wm::Window& w) {
  Region covered;
  const wm::Window* parent = wm::Find(w.parent);
  if (!parent) return covered;
  for (HWND h : parent->children) {
    if (h == w.handle) break;
    const wm::Window* s = wm::Find(h);
    if (s && (s->style & WS_VISIBLE)) covered = covered.United(Shaped(*s, wm::ScreenWindowRect(*s)));
  }
  return covered;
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
  out.origin = {area.left - topRect.left, area.top - topRect.top};

  Region clip = Shaped(*w, area);
  if (hwnd != topHandle && !wm::IsVisibleChain(*w)) clip.SetEmpty();
  if (!wholeWindow && (w->style & WS_CLIPCHILDREN)) {
    for (HWND kid : w->children) {
      const wm::Window* c = wm::Find(kid);
      if (c && (c->style & WS_VISIBLE)) clip = clip.Subtracted(Shaped(*c, wm::ScreenWindowRect(*c)));
    }
  }
  for (const wm::Window* p = w; p && p->handle != topHandle; p = wm::Find(p->parent)) {
    if (p->style & WS_CLIPSIBLINGS) clip = clip.Subtracted(SiblingsAbove(*p));
    const wm::Window* parent = wm::Find(p->parent);
    if (parent) clip = clip.Intersected(Shaped(*parent, wm::ScreenClientRect(*parent)));
  }
  clip = clip.Intersected(Shaped(*top, topRect));
  clip.Offset(-topRect.left, -topRect.top);
  out.clip = clip;
  return true;
}

void ComposeScreen(Surface& out) {
  const SIZE screen = CurrentDisplay().ScreenSize();
  out.Resize(screen.cx, screen.cy);
  const auto tops = wm::Desktop().children;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const wm::Window* w = wm::Find(*it);
    if (!w || !w->hasSurface || !(w->style & WS_VISIBLE)) continue;
    const Surface* s = CurrentDisplay().GetSurface(*it);
    if (!s) continue;
    const RECT r = wm::ScreenWindowRect(*w);
    Region visible = Shaped(*w, r).Intersected(Region(RECT{0, 0, screen.cx, screen.cy}));
    for (const RECT& band : visible.Rects()) {
      for (int y = band.top; y < band.bottom; ++y) {
        const int sy = y - r.top;
        if (sy < 0 || sy >= s->height) continue;
        const int x0 = std::max<int>(band.left, r.left), x1 = std::min<int>(band.right, r.left + s->width);
        if (x1 <= x0) continue;
        std::memcpy(out.Row(y) + x0 * 4, s->Row(sy) + (x0 - r.left) * 4, static_cast<std::size_t>(x1 - x0) * 4);
      }
    }
  }
}

}  // namespace win
