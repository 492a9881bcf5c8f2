/*
 * Draws the scroll bars in a window's frame and starts a press on one of them. Placement, layout
 * and drawing come from the shared scroll bar helpers, and the tracker supplies the part to show
 * pressed.
 */
#include "platform/controls/WindowScrollBars.h"

#include "platform/controls/ScrollBarPainter.h"
#include "platform/controls/ScrollBarPlace.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/controls/ScrollTracker.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win::controls {

void PaintWindowScrollBars(HWND hwnd, HDC windowDc) {
  const wm::Window* w = wm::Find(hwnd);
  if (!w) return;
  std::optional<ScrollBarPlace> places[2];
  for (int bar : {SB_HORZ, SB_VERT}) {
    if (!(w->framedScrollBars & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL))) continue;
    // Stored before the state check, so a bar that has a place but no state still counts for the
    // corner box.
    places[bar] = PlaceScrollBar(hwnd, bar);
    const ScrollBarState* state = FindScrollBarState(hwnd, bar, true);
    if (!places[bar] || !state) continue;
    PaintScrollBar(windowDc, LayoutPlacedBar(hwnd, bar, *places[bar], false), state->disabledArrows,
                   places[bar]->enabled, PressedScrollPart(hwnd, bar));
  }
  // The corner takes its width from the vertical bar and its height from the horizontal one; it
  // exists only where both have a place.
  if (places[SB_HORZ] && places[SB_VERT]) {
    const RECT corner{places[SB_VERT]->local.left, places[SB_HORZ]->local.top, places[SB_VERT]->local.right,
                      places[SB_HORZ]->local.bottom};
    FillRect(windowDc, &corner, GetSysColorBrush(COLOR_3DFACE));
  }
}

void StartWindowScrollBarPress(HWND hwnd, WPARAM command, LPARAM lp) {
  // The low four bits of a system command are masked off before comparing: 0xF077 still counts as
  // SC_VSCROLL, 0xF070.
  const int bar = (command & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ;
  BeginScrollTracking(hwnd, bar, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
}

}  // namespace win::controls
