/*
 * Tracks what of each window must be repainted and turns that into paint messages. Every window
 * record holds an update region in window coordinates, frame included, and flags for a pending
 * frame paint, erase and internal paint. Apply changes these for a window and its children; they
 * are consumed either at once through UpdateNow or later, when NextWindowToPaint picks a window
 * and BeginPaint takes its region. Each message may destroy windows or invalidate again, so state
 * is cleared before sending and windows are looked up again afterwards.
 */
#include "platform/window/Painting.h"

#include <optional>

#include "platform/display/DisplayBackend.h"
#include "platform/region/Region.h"
#include "platform/region/RegionApi.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

// One provider for the whole process; either callback may be unset, and painting then goes on with
// a null DC.
PaintDcProvider& Provider() {
  static PaintDcProvider provider;
  return provider;
}

RECT WholeRect(const Window& w) { return {0, 0, w.window.right - w.window.left, w.window.bottom - w.window.top}; }

// The client rectangle in window coordinates, the system of the update region. Subtracting its
// left and top turns a region into client coordinates.
RECT ClientInWindow(const Window& w) {
  const int dx = w.client.left - w.window.left, dy = w.client.top - w.window.top;
  return {dx, dy, dx + w.client.right - w.client.left, dy + w.client.bottom - w.client.top};
}

// What the window covers on the screen: its rectangle cut to its window region.
Region ScreenShape(const Window& w) {
  // The window region is relative to the window, so it is cut to the window's size first and moved
  // to the screen after.
  const RECT r = ScreenWindowRect(w);
  if (!w.shape) return Region(r);
  Region shape = w.shape->Intersected(Region(WholeRect(w)));
  shape.Offset(r.left, r.top);
  return shape;
}

bool HasNonClientPart(const Window& w, const Region& r) { return !r.Subtracted(Region(ClientInWindow(w))).IsEmpty(); }

// RDW_ALLCHILDREN wins over RDW_NOCHILDREN. With neither, children are included unless the parent
// clips them out.
bool ChildrenAffected(const Window& w, UINT flags) {
  if (flags & RDW_ALLCHILDREN) return true;
  if (flags & RDW_NOCHILDREN) return false;
  return !(w.style & WS_CLIPCHILDREN);
}

// WM_NCPAINT names what of the frame is to be painted: 1 for all of it, else a region in screen
// coordinates that is the system's and goes when the message has been answered. The frame's part of
// the update region is then done with, so the next frame paint names only what is new.
void SendNcPaint(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->frameNeeded) return;
  // Cleared before the message, so an invalidation made while it is handled asks for another frame
  // paint.
  w->frameNeeded = false;
  Region frame = Region(WholeRect(*w)).Subtracted(Region(ClientInWindow(*w)));
  if (w->shape) frame = frame.Intersected(*w->shape);
  Region part = w->update.Intersected(frame);
  w->update.Subtract(frame);
  // An empty part means the frame was flagged without any area, as MarkFrameChanged does; that
  // counts as the whole frame.
  if (part.IsEmpty() || frame.Subtracted(part).IsEmpty()) {
    Send(hwnd, WM_NCPAINT, 1, 0);
    return;
  }
  const RECT screen = ScreenWindowRect(*w);
  part.Offset(screen.left, screen.top);
  const HRGN update = CreateRegionHandle(part);
  Send(hwnd, WM_NCPAINT, reinterpret_cast<WPARAM>(update), 0);
  DeleteRegion(update);
}

// Erases ahead of WM_PAINT. The update region is left alone, so the client area still gets its
// paint, but BeginPaint will not erase again unless a new request comes.
void EraseNow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->eraseNeeded) return;
  w->eraseNeeded = false;
  Region clip = w->update.Intersected(Region(ClientInWindow(*w)));
  const RECT c = ClientInWindow(*w);
  clip.Offset(-c.left, -c.top);
  auto& p = Provider();
  HDC dc = p.beginPaint ? p.beginPaint(hwnd, clip) : nullptr;
  Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  if (dc && p.endPaint) p.endPaint(hwnd, dc);
}

// Frame area alone does not count here: it is answered by WM_NCPAINT and needs no WM_PAINT.
bool NeedsPaint(const Window& w) {
  return w.internalPaint || !w.update.Intersected(Region(ClientInWindow(w))).IsEmpty();
}

// Paints the parent before its children. Without RDW_UPDATENOW only the frame and background are
// brought up to date, and WM_PAINT is left for later.
void UpdateNow(HWND hwnd, UINT flags) {
  SendNcPaint(hwnd);
  Window* w = Find(hwnd);
  if (!w) return;
  if (flags & RDW_UPDATENOW) {
    if (IsVisibleChain(*w) && NeedsPaint(*w)) Send(hwnd, WM_PAINT, 0, 0);
  } else {
    EraseNow(hwnd);
  }
  if (!(w = Find(hwnd)) || !ChildrenAffected(*w, flags)) return;
  // A copy, since handlers may add or destroy children during the walk; a dead handle is skipped
  // by the lookup.
  const auto kids = w->children;
  for (HWND kid : kids) UpdateNow(kid, flags);
}

// No `area` means everything, while an empty region means nothing, so the two must not be
// confused. An area is in window coordinates. Invalidation comes before validation, so with both
// flags validation has the last word.
void Apply(Window& w, const std::optional<Region>& area, UINT flags) {
  const Region whole(WholeRect(w));
  const Region client(ClientInWindow(w));
  if ((flags & RDW_INVALIDATE) && IsVisibleChain(w)) {
    // Without RDW_FRAME the area is cut to the client, so an ordinary invalidation never asks for
    // a frame paint.
    Region r = area ? area->Intersected(whole) : ((flags & RDW_FRAME) ? whole : client);
    if (!(flags & RDW_FRAME)) r = r.Intersected(client);
    if (w.shape) r = r.Intersected(*w.shape);
    if (!r.IsEmpty()) {
      w.update.Unite(r);
      if (HasNonClientPart(w, r)) w.frameNeeded = true;
      if ((flags & RDW_ERASE) && !r.Intersected(client).IsEmpty()) w.eraseNeeded = true;
    }
  }
  if ((flags & RDW_INTERNALPAINT) && IsVisibleChain(w)) w.internalPaint = true;
  if (flags & RDW_VALIDATE) {
    if (area) {
      w.update.Subtract(*area);
    } else {
      // RDW_NOFRAME keeps the frame's share of the update region, so its pending paint survives.
      w.update = (flags & RDW_NOFRAME) ? w.update.Subtracted(client) : Region();
    }
    // The flags follow what is left of the region: once no frame area or no client area remains,
    // there is nothing to paint or erase there.
    if (!(flags & RDW_NOFRAME) && !HasNonClientPart(w, w.update)) w.frameNeeded = false;
    if ((flags & RDW_NOERASE) || w.update.Intersected(client).IsEmpty()) w.eraseNeeded = false;
  }
  if (flags & RDW_NOINTERNALPAINT) w.internalPaint = false;
  if (!ChildrenAffected(w, flags)) return;
  // Children see the part of the area inside the parent's client, in their own coordinates.
  const POINT origin = WindowOrigin(w);
  Region inClient = area ? area->Intersected(client) : client;
  inClient.Offset(origin.x, origin.y);
  for (HWND kid : w.children) {
    Window* c = Find(kid);
    if (!c || !(c->style & WS_VISIBLE)) continue;
    const POINT co = WindowOrigin(*c);
    Region childArea = inClient;
    // With the parent's client origin at (100, 100), the child's window origin at (120, 130) and
    // an area from (30, 40) to (60, 70), the child gets (10, 10) to (40, 40).
    childArea.Offset(-co.x, -co.y);
    // A child covered completely by an unlimited request is passed on as unlimited too, so that
    // validation with RDW_NOFRAME still spares its frame.
    const bool everything = !area && childArea.Intersected(Region(WholeRect(*c))) == Region(WholeRect(*c));
    Apply(*c, everything ? std::nullopt : std::optional<Region>(childArea), flags);
  }
}

// Moves a caller's client coordinates into window coordinates. The region wins over the rectangle;
// with neither, the result is the "everything" case of Apply.
std::optional<Region> ClientArea(const Window& w, const RECT* rect, HRGN rgn) {
  const RECT c = ClientInWindow(w);
  if (rgn) {
    const Region* r = FindRegion(rgn);
    // An unknown handle gives an empty region, so nothing is touched rather than the whole window.
    if (!r) return Region();
    Region copy = *r;
    copy.Offset(c.left, c.top);
    return copy;
  }
  if (rect) {
    return Region(RECT{rect->left + c.left, rect->top + c.top, rect->right + c.left, rect->bottom + c.top});
  }
  return std::nullopt;
}

// Searches depth first, parents before children, and looks only at each window's own WS_VISIBLE;
// the caller answers for the ancestors.
HWND FindPaintable(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !(w->style & WS_VISIBLE)) return nullptr;
  // A window with only its frame pending would never be returned for WM_PAINT, so its frame is
  // painted during the search.
  if (w->frameNeeded && !NeedsPaint(*w)) {
    SendNcPaint(hwnd);
    if (!(w = Find(hwnd))) return nullptr;
  }
  if (NeedsPaint(*w)) return hwnd;
  const auto kids = w->children;
  for (HWND kid : kids)
    if (HWND found = FindPaintable(kid)) return found;
  return nullptr;
}

}  // namespace

void InvalidateWindow(HWND hwnd, const Region* area, UINT flags) {
  Window* w = Find(hwnd);
  if (!w) return;
  Apply(*w, area ? std::optional<Region>(*area) : std::nullopt, flags);
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateNow(hwnd, flags);
}

// Repaints what lies under a screen area that has been uncovered. Each top-level window gets its
// share in its own coordinates, frame and children included; `gone` is left out.
void ExposeScreen(const Region& area, HWND gone) {
  if (area.IsEmpty()) return;
  const auto tops = Desktop().children;
  for (HWND h : tops) {
    Window* t = Find(h);
    if (!t || h == gone || !(t->style & WS_VISIBLE)) continue;
    const RECT r = ScreenWindowRect(*t);
    Region part = area.Intersected(Region(r));
    if (part.IsEmpty()) continue;
    part.Offset(-r.left, -r.top);
    Apply(*t, part, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void MarkFrameChanged(HWND hwnd) {
  if (Window* w = Find(hwnd); w && IsVisibleChain(*w)) w->frameNeeded = true;
}

HWND NextWindowToPaint(HWND within) {
  // The search does not look upwards, so a hidden ancestor has to be ruled out here.
  if (within) {
    const Window* w = Find(within);
    return w && IsVisibleChain(*w) ? FindPaintable(within) : nullptr;
  }
  const auto tops = Desktop().children;
  for (HWND h : tops)
    if (HWND found = FindPaintable(h)) return found;
  return nullptr;
}

}  // namespace wm

using wm::Find;
using wm::Window;

void SetPaintDcProvider(const PaintDcProvider& provider) { wm::Provider() = provider; }
const PaintDcProvider& GetPaintDcProvider() { return wm::Provider(); }

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
  Window* w = hwnd ? Find(hwnd) : &wm::Desktop();
  if (!w) return FALSE;
  if (w->isDesktop) {
    // The desktop has no painting of its own: the request goes to every top-level window as a
    // whole, without the rectangle or region. The copy guards against windows that vanish on the
    // way.
    for (HWND top : std::vector<HWND>(w->children)) RedrawWindow(top, nullptr, nullptr, flags);
    return TRUE;
  }
  const auto area = wm::ClientArea(*w, rect, rgn);
  wm::InvalidateWindow(hwnd, area ? &*area : nullptr, flags);
  return TRUE;
}

// Passing FALSE for `erase` does not cancel an erase already pending.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  if (!rgn) return InvalidateRect(hwnd, nullptr, erase);
  return RedrawWindow(hwnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

// Children keep their own update regions, as each window must validate itself.
BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) { return RedrawWindow(hwnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN); }

// With neither RDW_INVALIDATE nor RDW_VALIDATE, Apply changes nothing; only what is already
// pending gets painted.
BOOL UpdateWindow(HWND hwnd) { return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN); }

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  const RECT c = wm::ClientInWindow(*w);
  // Only reads the update region. The answer is taken before the erase, whose handler may change
  // the region.
  Region r = w->update.Intersected(Region(c));
  r.Offset(-c.left, -c.top);
  if (rect) *rect = r.Bounds();
  if (erase && !r.IsEmpty()) wm::EraseNow(hwnd);
  return r.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  Window* w = Find(hwnd);
  Region* out = FindMutableRegion(rgn);
  if (!w || !out) return ERROR;
  const RECT c = wm::ClientInWindow(*w);
  Region r = w->update.Intersected(Region(c));
  r.Offset(-c.left, -c.top);
  *out = r;
  if (erase && !r.IsEmpty()) wm::EraseNow(hwnd);
  return RegionKindCode(*out);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  if (!ps) return nullptr;
  *ps = PAINTSTRUCT{};
  // Must come before the region is emptied below, because the frame's part is taken from it.
  wm::SendNcPaint(hwnd);
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  const RECT c = wm::ClientInWindow(*w);
  Region clip = w->update.Intersected(Region(c));
  clip.Offset(-c.left, -c.top);
  const bool erase = w->eraseNeeded;
  w->eraseNeeded = false;
  w->internalPaint = false;
  // The region is emptied before WM_ERASEBKGND goes out, so whatever the handler invalidates stays
  // pending for the next paint.
  w->update = Region();
  auto& p = wm::Provider();
  HDC dc = p.beginPaint ? p.beginPaint(hwnd, clip) : nullptr;
  ps->hdc = dc;
  ps->rcPaint = clip.Bounds();
  ps->fErase = erase ? TRUE : FALSE;
  // A zero answer means the background was not erased, and `fErase` then stays TRUE to leave that
  // to the painter.
  if (erase) ps->fErase = wm::Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

// Only gives back the DC; the window was already validated by BeginPaint.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  auto& p = wm::Provider();
  if (ps->hdc && p.endPaint) p.endPaint(hwnd, ps->hdc);
  return TRUE;
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  const Region* r = rgn ? FindRegion(rgn) : nullptr;
  // A bad handle is refused before anything changes, whereas a null one removes the window region.
  if (rgn && !r) return 0;
  const bool visible = wm::IsVisibleChain(*w);
  // Taken before the new shape is stored, as the difference between the two is what the window
  // uncovers.
  const Region before = wm::ScreenShape(*w);
  if (r)
    w->shape = *r;
  else
    w->shape.reset();
  if (rgn) DeleteRegion(rgn);  // the window owns it from now on
  if (w->hasSurface) CurrentDisplay().SetShape(hwnd, w->shape ? &*w->shape : nullptr);
  if (visible && redraw) {
    wm::ExposeScreen(before.Subtracted(wm::ScreenShape(*w)), hwnd);
    wm::InvalidateWindow(hwnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN rgn) {
  const Window* w = Find(hwnd);
  Region* out = FindMutableRegion(rgn);
  // A window without a region reports ERROR and leaves the caller's region as it was.
  if (!w || !out || !w->shape) return ERROR;
  *out = *w->shape;
  return RegionKindCode(*out);
}

}  // namespace win
