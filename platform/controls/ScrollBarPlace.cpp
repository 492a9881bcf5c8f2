/*
 * Finds the rectangle of a bar, in screen and local coordinates, and hands it to the layout code.
 * Window bars are derived from the space between the client edge and the frame, controls from
 * their client area. LayoutPlacedBar then adds the stored state and a drag in progress, so its
 * callers share one geometry.
 */
#include "platform/controls/ScrollBarPlace.h"

#include "platform/controls/ScrollBar.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/controls/ScrollTracker.h"
#include "platform/system/CaseFold.h"
#include "platform/window/Activation.h"
#include "platform/window/Metrics.h"
#include "platform/window/NonClient.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowState.h"

namespace win::controls {
namespace {

RECT Offset(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

std::optional<ScrollBarPlace> PlaceWindowBar(const wm::Window& w, int bar) {
  const bool vertical = bar == SB_VERT;
  if (!(w.style & (vertical ? WS_VSCROLL : WS_HSCROLL))) return std::nullopt;
  const RECT& c = w.client;
  const RECT inner = wm::NonClientInsets(w.style, w.exStyle, wm::MenuBarHeightOf(w, w.window.right - w.window.left));
  ScrollBarPlace place;
  place.vertical = vertical;
  place.enabled = !(w.style & WS_DISABLED);
  RECT parentRect;
  if (vertical) {
    const int width = GetSystemMetrics(SM_CXVSCROLL);
    if (w.exStyle & WS_EX_LEFTSCROLLBAR) {
      if (w.window.left + inner.left > c.left - width) return std::nullopt;
      parentRect = {c.left - width, c.top, c.left, c.bottom};
    } else {
      // The bar counts as shown when the gap between client and frame can hold it. With an inner
      // edge at 296 and a width of 16, a client ending at 280 passes and one ending at 290 does
      // not.
      if (w.window.right - inner.right < c.right + width) return std::nullopt;
      // Spans the client height, which leaves the corner between two bars to neither.
      parentRect = {c.right, c.top, c.right + width, c.bottom};
    }
  } else {
    const int height = GetSystemMetrics(SM_CYHSCROLL);
    if (w.window.bottom - inner.bottom < c.bottom + height) return std::nullopt;
    parentRect = {c.left, c.bottom, c.right, c.bottom + height};
  }
  // Window and client rectangles share one coordinate system, so subtracting the window's corner
  // gives window coordinates; the origin then shifts them to the screen.
  place.local = Offset(parentRect, -w.window.left, -w.window.top);
  const POINT origin = wm::WindowOrigin(w);
  place.screen = Offset(place.local, origin.x, origin.y);
  return place;
}

}  // namespace

bool IsScrollBarControl(HWND hwnd) {
  const wm::Window* w = wm::Find(hwnd);
  return w && EqualsNoCase(w->cls->name, kScrollBarClass);
}

std::optional<ScrollBarPlace> PlaceScrollBar(HWND hwnd, int bar) {
  const wm::Window* w = wm::Find(hwnd);
  if (!w) return std::nullopt;
  if (bar == SB_HORZ || bar == SB_VERT) return PlaceWindowBar(*w, bar);
  // SB_BOTH ends here with nothing, since one place describes one bar.
  if (bar != SB_CTL || !IsScrollBarControl(hwnd)) return std::nullopt;
  ScrollBarPlace place;
  place.vertical = (w->style & SBS_VERT) != 0;
  place.enabled = !(w->style & WS_DISABLED);
  place.local = {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  place.screen = wm::ScreenClientRect(*w);
  return place;
}

ScrollBarLayout LayoutPlacedBar(HWND hwnd, int bar, const ScrollBarPlace& place, bool screen) {
  const ScrollBarState* state = FindScrollBarState(hwnd, bar, true);
  const RECT& r = screen ? place.screen : place.local;
  ScrollBarLayout layout = LayoutScrollBar(r, place.vertical, state ? *state : ScrollBarState{}, place.enabled);
  // The drag offset counts from the bar's start, so it fits the screen and the local rectangle
  // alike.
  if (const auto dragged = DraggedThumbOffset(hwnd, bar))
    layout = MoveThumb(layout, (place.vertical ? r.top : r.left) + *dragged);
  return layout;
}

void RepaintScrollBar(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    InvalidateRect(hwnd, nullptr, FALSE);
  } else if (const auto place = PlaceScrollBar(hwnd, bar)) {
    // Limits the frame repaint to the bar and leaves child windows out of it.
    const Region area(place->local);
    wm::InvalidateWindow(hwnd, &area, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
  }
}

}  // namespace win::controls
