/*
 * Turns a bar rectangle and a scroll state into pixel places along the bar, and back again.
 * LayoutScrollBar fixes the arrows, track and thumb; painting, hit testing and dragging then read
 * that one result. A drag goes through MoveThumb and then PositionAtThumb, which reverses the
 * scaling used to place the thumb.
 */
#include "platform/controls/ScrollBarLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/system/MulDiv.h"
#include "platform/window/Metrics.h"

namespace win::controls {
namespace {

constexpr int kMinThumb = 8;

}  // namespace

RECT ScrollBarLayout::PartRect(int part) const {
  int from = 0, to = 0;
  const int start = vertical ? bar.top : bar.left, end = vertical ? bar.bottom : bar.right;
  switch (part) {
    case kLineUp: from = start, to = start + arrow; break;
    case kLineDown: from = end - arrow, to = end; break;
    // Without a thumb both page areas collapse to zero length, so the whole track has to be
    // handled as one piece.
    case kPageUp: from = trackStart, to = hasThumb ? thumbStart : trackStart; break;
    case kPageDown: from = hasThumb ? thumbEnd : trackEnd, to = trackEnd; break;
    case kThumb: from = hasThumb ? thumbStart : 0, to = hasThumb ? thumbEnd : 0; break;
    default: return RECT{};
  }
  return vertical ? RECT{bar.left, from, bar.right, to} : RECT{from, bar.top, to, bar.bottom};
}

ScrollBarLayout LayoutScrollBar(const RECT& bar, bool vertical, const ScrollBarState& state, bool enabled) {
  ScrollBarLayout layout;
  layout.bar = bar;
  layout.vertical = vertical;
  const int start = vertical ? bar.top : bar.left;
  const int length = std::max(0, vertical ? bar.bottom - bar.top : bar.right - bar.left);
  // A bar too short for two full arrows splits its length between them: 20 pixels with a 16-pixel
  // metric gives 10 each and an empty track.
  layout.arrow = std::min(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2);
  layout.trackStart = start + layout.arrow;
  layout.trackEnd = start + length - layout.arrow;
  const int track = layout.trackEnd - layout.trackStart;
  // Leaving here keeps arrows and track valid without a thumb; past it MaxPos() exceeds min, so
  // the scaling below cannot divide by zero.
  if (!enabled || state.Idle() || (state.disabledArrows & 3) == 3) return layout;
  const std::int64_t range = static_cast<std::int64_t>(state.max) - state.min + 1;
  const int thumb = state.page
                        ? static_cast<int>(std::max<std::int64_t>(sys::MulDiv64(state.page, track, range), kMinThumb))
                        : GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  if (thumb > track) return layout;
  // For a 168-pixel track, range 0 to 99 and page 25, the thumb is 42 pixels; position 25 of 75
  // moves it 42 of the 126 free pixels.
  const int offset = static_cast<int>(
      std::clamp<std::int64_t>(sys::MulDiv64(static_cast<std::int64_t>(state.pos) - state.min, track - thumb,
                                             static_cast<std::int64_t>(state.MaxPos()) - state.min),
                               0, track - thumb));
  layout.hasThumb = true;
  layout.thumbStart = layout.trackStart + offset;
  layout.thumbEnd = layout.thumbStart + thumb;
  return layout;
}

ScrollBarLayout MoveThumb(ScrollBarLayout layout, int thumbStart) {
  if (!layout.hasThumb) return layout;
  const int size = layout.thumbEnd - layout.thumbStart;
  // The thumb fitted the track at layout, so the upper bound cannot fall below the lower.
  layout.thumbStart = std::clamp(thumbStart, layout.trackStart, layout.trackEnd - size);
  layout.thumbEnd = layout.thumbStart + size;
  return layout;
}

int HitTestScrollBar(const ScrollBarLayout& layout, POINT p) {
  const RECT& b = layout.bar;
  if (p.x < b.left || p.x >= b.right || p.y < b.top || p.y >= b.bottom) return kNoPart;
  const int a = layout.Along(p);
  if (a < layout.trackStart) return kLineUp;
  if (a >= layout.trackEnd) return kLineDown;
  if (!layout.hasThumb) return kNoPart;
  if (a < layout.thumbStart) return kPageUp;
  if (a < layout.thumbEnd) return kThumb;
  return kPageDown;
}

int PositionAtThumb(const ScrollBarLayout& layout, const ScrollBarState& state) {
  if (!layout.hasThumb) return state.pos;
  const int free = (layout.trackEnd - layout.trackStart) - (layout.thumbEnd - layout.thumbStart);
  // A thumb that fills the track has nowhere to move, and the scaling below would divide by zero.
  if (free <= 0) return state.min;
  const std::int64_t pos = state.min + sys::MulDiv64(layout.thumbStart - layout.trackStart,
                                                     static_cast<std::int64_t>(state.MaxPos()) - state.min, free);
  return static_cast<int>(std::clamp<std::int64_t>(pos, state.min, state.MaxPos()));
}

}  // namespace win::controls
