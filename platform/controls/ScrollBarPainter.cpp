/*
 * Draws a bar from a finished ScrollBarLayout, taking the part rectangles from PartRect so that
 * the picture follows the layout used for hit testing. Arrows come first, then the track around
 * the thumb, then the thumb itself. The caller passes the pressed part and the disabled bits; the
 * one thing kept between calls is the track brush.
 */
#include "platform/controls/ScrollBarPainter.h"

#include <cstdint>

#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"

namespace win::controls {
namespace {

using Direction = ArrowDirection;

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The track's dither of highlight and face pixels, made once like the system colour brushes.
HBRUSH TrackBrush() {
  // Built on first use and kept for the life of the process, so it holds the colours read at that
  // moment.
  static const HBRUSH brush = [] {
    auto word = [](int index) {
      const COLORREF c = GetSysColor(index);
      // COLORREF keeps red in its low byte while a 32-bit pixel wants blue there, so the channels
      // are swapped.
      return static_cast<std::uint32_t>(GetRValue(c)) << 16 | static_cast<std::uint32_t>(GetGValue(c)) << 8 |
             GetBValue(c);
    };
    const std::uint32_t light = word(COLOR_3DHILIGHT), face = word(COLOR_SCROLLBAR);
    const std::uint32_t pixels[4] = {light, face, face, light};
    const HBITMAP pattern = CreateBitmap(2, 2, 1, 32, pixels);
    const HBRUSH made = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    return made;
  }();
  return brush;
}

void DrawTrack(HDC dc, const RECT& r, bool held) {
  if (!IsEmpty(r)) FillRect(dc, &r, held ? GetSysColorBrush(COLOR_3DDKSHADOW) : TrackBrush());
}

}  // namespace

void PaintArrowButton(HDC dc, const RECT& r, ArrowDirection dir, bool pressed, bool disabled) {
  // Indexed by ArrowDirection, so the order must follow that enum.
  static constexpr UINT kPart[] = {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT};
  RECT face = r;
  DrawFrameControl(dc, &face, DFC_SCROLL,
                   kPart[static_cast<int>(dir)] | (pressed ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
}

void PaintScrollBar(HDC dc, const ScrollBarLayout& layout, UINT disabledArrows, bool enabled, int pressedPart) {
  const bool v = layout.vertical;
  PaintArrowButton(dc, layout.PartRect(kLineUp), v ? Direction::Up : Direction::Left, pressedPart == kLineUp,
                   !enabled || (disabledArrows & ESB_DISABLE_LTUP));
  PaintArrowButton(dc, layout.PartRect(kLineDown), v ? Direction::Down : Direction::Right, pressedPart == kLineDown,
                   !enabled || (disabledArrows & ESB_DISABLE_RTDN));
  // The page rectangles are empty without a thumb, so the track is filled in one go and not shown
  // as held.
  if (!layout.hasThumb) {
    const RECT track = v ? RECT{layout.bar.left, layout.trackStart, layout.bar.right, layout.trackEnd}
                         : RECT{layout.trackStart, layout.bar.top, layout.trackEnd, layout.bar.bottom};
    DrawTrack(dc, track, false);
    return;
  }
  DrawTrack(dc, layout.PartRect(kPageUp), pressedPart == kPageUp);
  DrawTrack(dc, layout.PartRect(kPageDown), pressedPart == kPageDown);
  RECT thumb = layout.PartRect(kThumb);
  DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

}  // namespace win::controls
