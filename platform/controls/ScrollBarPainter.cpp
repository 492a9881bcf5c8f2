#include "platform/controls/ScrollBarPainter.h"

#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"

#include <algorithm>
#include <cstdint>

namespace win::controls {
namespace {

using Direction = ArrowDirection;

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// A filled triangle of `rows` lines, its point towards `dir`, centred in `r`.
void DrawTriangle(HDC dc, const RECT& r, Direction dir, int dx, int dy, int colour) {
  const int size = std::min(r.right - r.left, r.bottom - r.top);
  const int rows = std::max(1, size / 4);
  const bool vertical = dir == Direction::Up || dir == Direction::Down;
  const int cx = (r.left + r.right) / 2 + dx, cy = (r.top + r.bottom) / 2 + dy;
  const HBRUSH brush = GetSysColorBrush(colour);
  const bool pointFirst = dir == Direction::Up || dir == Direction::Left;
  const int start = (vertical ? cy : cx) - rows / 2;
  for (int i = 0; i < rows; ++i) {  // row i lies i lines behind the point and is 2i + 1 long
    const int along = pointFirst ? start + i : start + rows - 1 - i;
    const RECT line = vertical ? RECT{cx - i, along, cx + i + 1, along + 1} : RECT{along, cy - i, along + 1, cy + i + 1};
    FillRect(dc, &line, brush);
  }
}

// The track's dither of highlight and face pixels, made once like the system colour brushes.
HBRUSH TrackBrush() {
  static const HBRUSH brush = [] {
    auto word = [](int index) {
      const COLORREF c = GetSysColor(index);
      return static_cast<std::uint32_t>(GetRValue(c)) << 16 | static_cast<std::uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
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
  if (IsEmpty(r)) return;
  RECT face = r;
  if (pressed) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_3DSHADOW));
    face = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    FillRect(dc, &face, GetSysColorBrush(COLOR_3DFACE));
  } else {
    DrawEdge(dc, &face, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  }
  const int shift = pressed ? 1 : 0;
  if (disabled) {
    DrawTriangle(dc, r, dir, 1, 1, COLOR_3DHILIGHT);
    DrawTriangle(dc, r, dir, 0, 0, COLOR_3DSHADOW);
  } else {
    DrawTriangle(dc, r, dir, shift, shift, COLOR_BTNTEXT);
  }
}

void PaintScrollBar(HDC dc, const ScrollBarLayout& layout, UINT disabledArrows, bool enabled, int pressedPart) {
  const bool v = layout.vertical;
  PaintArrowButton(dc, layout.PartRect(kLineUp), v ? Direction::Up : Direction::Left, pressedPart == kLineUp,
            !enabled || (disabledArrows & ESB_DISABLE_LTUP));
  PaintArrowButton(dc, layout.PartRect(kLineDown), v ? Direction::Down : Direction::Right, pressedPart == kLineDown,
            !enabled || (disabledArrows & ESB_DISABLE_RTDN));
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
