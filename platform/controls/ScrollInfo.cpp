/*
 * Implements the scroll calls on top of the per-window records. Reads of state go through
 * ReadableState, and range, page and position writes funnel into SetScrollInfo, which stores,
 * clamps, shows or hides the bar and then asks for a repaint. Showing or hiding changes window
 * styles and can send messages, so a record pointer must be looked up again after it.
 * GetScrollBarInfo combines the record with the bar's place and the pressed part.
 */
#include "platform/controls/ScrollInfo.h"

#include <algorithm>
#include <climits>

#include "platform/controls/ScrollBarPlace.h"
#include "platform/controls/ScrollBarState.h"
#include "platform/controls/ScrollTracker.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowState.h"

namespace win {
namespace {

using controls::FindScrollBarState;
using controls::ScrollBarState;

DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

bool HasBarStyle(HWND hwnd, int bar) {
  const wm::Window* w = wm::Find(hwnd);
  return w && bar != SB_CTL && (w->style & StyleBit(bar));
}

// A bar has state to report once it was set, the window carries its style or it is a control.
ScrollBarState* ReadableState(HWND hwnd, int bar) {
  // A control gets its record on first reading, so its defaults (0 to 100) can be reported before
  // a set.
  if (bar == SB_CTL) return controls::IsScrollBarControl(hwnd) ? FindScrollBarState(hwnd, bar, true) : nullptr;
  if (ScrollBarState* s = FindScrollBarState(hwnd, bar, false)) return s;
  return HasBarStyle(hwnd, bar) ? FindScrollBarState(hwnd, bar, true) : nullptr;
}

void Clamp(ScrollBarState& s) {
  const long long span = static_cast<long long>(s.max) - s.min + 1;
  // Page before position, since MaxPos() depends on the page. Range 0 to 99 with page 150 gives
  // page 100, highest position 0 and so position 0.
  if (static_cast<long long>(s.page) > span) s.page = static_cast<UINT>(std::clamp<long long>(span, 0, UINT_MAX));
  s.pos = std::clamp(s.pos, s.min, std::max(s.min, s.MaxPos()));
}

// Window bars show themselves when there is something to scroll and go away (or, asked to, turn
// disabled) when there is nothing.
void FollowRange(HWND hwnd, int bar, ScrollBarState& s, UINT mask) {
  // A position change alone cannot make a bar appear or vanish.
  if (bar == SB_CTL || !(mask & (SIF_RANGE | SIF_PAGE))) return;
  const bool keep = (mask & SIF_DISABLENOSCROLL) != 0;
  if (s.Idle()) {
    if (keep)
      s.disabledArrows = ESB_DISABLE_BOTH;
    else
      ShowScrollBar(hwnd, bar, FALSE);
    return;
  }
  // Scrollable again: this lifts both arrow bits, including ones set through EnableScrollBar.
  if (keep) s.disabledArrows = ESB_ENABLE_BOTH;
  ShowScrollBar(hwnd, bar, TRUE);
}

}  // namespace

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  // SIF_DISABLENOSCROLL is not part of SIF_ALL, so a mask holding just that is refused.
  if (!info || info->cbSize != sizeof(SCROLLINFO) || !(info->fMask & SIF_ALL)) return FALSE;
  const ScrollBarState* s = ReadableState(hwnd, bar);
  if (!s) return FALSE;
  if (info->fMask & SIF_RANGE) info->nMin = s->min, info->nMax = s->max;
  if (info->fMask & SIF_PAGE) info->nPage = s->page;
  if (info->fMask & SIF_POS) info->nPos = s->pos;
  // Outside a press the stored track position is left over from an earlier drag, so the current
  // position stands in for it.
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = controls::IsScrollTracking(hwnd) ? s->trackPos : s->pos;
  return TRUE;
}

// Returns the position after clamping, not the requested one: range 0 to 100 with page 10 turns a
// request for 95 into 91. SIF_TRACKPOS has no effect here.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  if (!info || info->cbSize != sizeof(SCROLLINFO)) return 0;
  if (bar == SB_CTL && !controls::IsScrollBarControl(hwnd)) return 0;
  ScrollBarState* s = FindScrollBarState(hwnd, bar, true);
  if (!s) return 0;
  const ScrollBarState before = *s;
  // A range whose minimum lies above its maximum is refused; the other parts still apply.
  if ((info->fMask & SIF_RANGE) && info->nMin <= info->nMax) s->min = info->nMin, s->max = info->nMax;
  if (info->fMask & SIF_PAGE) s->page = info->nPage;
  if (info->fMask & SIF_POS) s->pos = info->nPos;
  Clamp(*s);
  FollowRange(hwnd, bar, *s, info->fMask);
  // FollowRange may send messages whose handlers destroy the window, so the old pointer may
  // dangle.
  if (!(s = FindScrollBarState(hwnd, bar, false))) return 0;
  // The arrow bits count as well, since FollowRange can change them while the numbers stay the
  // same.
  const bool changed = before.min != s->min || before.max != s->max || before.page != s->page || before.pos != s->pos ||
                       before.disabledArrows != s->disabledArrows;
  if (redraw && changed) controls::RepaintScrollBar(hwnd, bar);
  return s->pos;
}

int GetScrollPos(HWND hwnd, int bar) {
  const ScrollBarState* s = ReadableState(hwnd, bar);
  return s ? s->pos : 0;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  // Read before the set, which returns the new position.
  const int old = GetScrollPos(hwnd, bar);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  const ScrollBarState* s = ReadableState(hwnd, bar);
  if (minPos) *minPos = s ? s->min : 0;
  if (maxPos) *maxPos = s ? s->max : 0;
  return s != nullptr;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  // SetScrollInfo would skip a reversed range silently, so it is refused here to report failure.
  if (minPos > maxPos || !IsWindow(hwnd)) return FALSE;
  if (bar == SB_CTL && !controls::IsScrollBarControl(hwnd)) return FALSE;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = minPos;
  info.nMax = maxPos;
  // The result is a position, where 0 is valid, so it says nothing about success.
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  wm::Window* w = wm::Find(hwnd);
  if (!w) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOWNOACTIVATE : SW_HIDE);
    return TRUE;
  }
  DWORD bits = 0;
  if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
  if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
  if (!bits) return FALSE;
  const DWORD style = show ? (w->style | bits) : (w->style & ~bits);
  // FollowRange comes here on range and page updates; without a style change the frame is left
  // alone.
  if (style == w->style) return TRUE;
  w->style = style;
  // SWP_FRAMECHANGED has the client area worked out anew, which gives the bar its room or takes it
  // back.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  if (arrows > ESB_DISABLE_BOTH) return FALSE;
  int first = static_cast<int>(bar), last = static_cast<int>(bar);
  if (bar == SB_BOTH) first = SB_HORZ, last = SB_VERT;
  if (bar == SB_CTL && !controls::IsScrollBarControl(hwnd)) return FALSE;
  bool changed = false;
  for (int b = first; b <= last; ++b) {
    ScrollBarState* s = FindScrollBarState(hwnd, b, true);
    // A bar number out of range finds no record and ends here too.
    if (!s) return FALSE;
    if (s->disabledArrows == arrows) continue;
    s->disabledArrows = arrows;
    changed = true;
    controls::RepaintScrollBar(hwnd, b);
  }
  // FALSE also means that the arrows were already in the requested state.
  return changed ? TRUE : FALSE;
}

BOOL GetScrollBarInfo(HWND hwnd, LONG object, SCROLLBARINFO* info) {
  if (!info || info->cbSize != sizeof(SCROLLBARINFO)) return FALSE;
  const int bar = object == OBJID_HSCROLL   ? SB_HORZ
                  : object == OBJID_VSCROLL ? SB_VERT
                  : object == OBJID_CLIENT  ? SB_CTL
                                            : -1;
  const wm::Window* w = wm::Find(hwnd);
  if (!w || bar < 0 || (bar == SB_CTL && !controls::IsScrollBarControl(hwnd))) return FALSE;
  const ScrollBarState* s = FindScrollBarState(hwnd, bar, true);
  const auto place = controls::PlaceScrollBar(hwnd, bar);
  std::fill(std::begin(info->rgstate), std::end(info->rgstate), 0);
  info->rcScrollBar = {};
  info->dxyLineButton = info->xyThumbTop = info->xyThumbBottom = 0;
  if (!place) {
    // No style means invisible; a style without room beside the client area means off screen.
    info->rgstate[0] = (bar != SB_CTL && !HasBarStyle(hwnd, bar)) ? STATE_SYSTEM_INVISIBLE : STATE_SYSTEM_OFFSCREEN;
    return TRUE;
  }
  const controls::ScrollBarLayout layout = controls::LayoutPlacedBar(hwnd, bar, *place, true);
  info->rcScrollBar = place->screen;
  info->dxyLineButton = layout.arrow;
  const int start = place->vertical ? place->screen.top : place->screen.left;
  if (layout.hasThumb) {
    info->xyThumbTop = layout.thumbStart - start;
    info->xyThumbBottom = layout.thumbEnd - start;
  }
  const bool disabled = !place->enabled || (s->disabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;
  if (disabled) info->rgstate[0] = STATE_SYSTEM_UNAVAILABLE;
  if (!place->enabled || (s->disabledArrows & ESB_DISABLE_LTUP)) info->rgstate[1] |= STATE_SYSTEM_UNAVAILABLE;
  if (!place->enabled || (s->disabledArrows & ESB_DISABLE_RTDN)) info->rgstate[5] |= STATE_SYSTEM_UNAVAILABLE;
  if (!layout.hasThumb) info->rgstate[2] = info->rgstate[3] = info->rgstate[4] = STATE_SYSTEM_INVISIBLE;
  // rgstate follows the bar's parts in order: up arrow, page up, thumb, page down, down arrow.
  static constexpr int kEntry[] = {1, 5, 2, 4, -1, 3};
  // kEntry is indexed by part number: page down, 3, leads to entry 4, and the thumb, 5, to entry
  // 3. No part has number 4, hence the -1.
  const int pressed = controls::PressedScrollPart(hwnd, bar);
  if (pressed >= 0 && kEntry[pressed] > 0) info->rgstate[kEntry[pressed]] |= STATE_SYSTEM_PRESSED;
  return TRUE;
}

}  // namespace win
