// Lines and outlined shapes: MoveToEx, LineTo, Polyline, Rectangle, RoundRect, Ellipse.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/BrushObject.h"
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Paint.h"
#include "platform/gdi/Plotter.h"
#include "platform/gdi/Shapes.h"

namespace win {
namespace {

// Bresenham from a to b in pixels; b itself is left out, so joined segments draw each vertex once.
void DrawSegment(const gdi::Plotter& plot, POINT a, POINT b, int width) {
  const long long dx = std::llabs(static_cast<long long>(b.x) - a.x);
  const long long dy = std::llabs(static_cast<long long>(b.y) - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  if (dy == 0 && width <= 1) {
    // Spans leave out their right end, so going left shifts both ends by one: from x 10 to 5 this
    // paints 6 to 10, keeping a and leaving out b. Equal points give an empty span.
    plot.Span(sx > 0 ? a.x : b.x + 1, sx > 0 ? b.x : a.x + 1, a.y);
    return;
  }
  const long long steps = std::max(dx, dy);
  long long x = a.x, y = a.y;
  // From (0, 0) to (4, 2) the error starts at 2 and the dots fall on (0, 0), (1, 0), (2, 1) and
  // (3, 1).
  long long error = (dx > dy ? dx : -dy) / 2;
  for (long long i = 0; i < steps; ++i) {
    plot.Dot(static_cast<int>(x), static_cast<int>(y), width);
    // Both tests need the error from before this step: in that example e is 2 at first, and
    // testing the already lowered 0 instead would move y at once.
    const long long e = error;
    if (e > -dx) {
      error -= dy;
      x += sx;
    }
    if (e < dy) {
      error += dx;
      y += sy;
    }
  }
}

struct PenSetup {
  gdi::DrawTarget target;
  gdi::PenPaint pen;
};

// Fails only when the DC is not found. An invisible target still succeeds, so the drawing code
// tests Visible() itself.
bool Prepare(HDC handle, const gdi::DeviceContext*& dc, PenSetup& setup) {
  dc = gdi::FindDC(handle);
  if (!dc) return false;
  setup.target = dc->Target();
  setup.pen = gdi::ResolvePen(*dc, dc->state.pen);
  return true;
}

void DrawPolyline(const gdi::DeviceContext& dc, const PenSetup& setup, const POINT* points, int count) {
  if (setup.pen.none || !setup.target.Visible()) return;
  const gdi::Plotter plot(setup.target, setup.pen.colour, dc.state.rop2);
  // A segment leaves out its end, which the next one draws as its start; under an XOR operation,
  // drawing the joint twice would undo it. The final point is not painted.
  for (int i = 0; i + 1 < count; ++i)
    DrawSegment(plot, setup.target.ToPixel(points[i]), setup.target.ToPixel(points[i + 1]), setup.pen.width);
}

// Interior of a shape: the brush through the DC's binary raster operation.
void FillRows(const gdi::DeviceContext& dc, const gdi::DrawTarget& target, const RECT& box, double rx, double ry) {
  const gdi::BrushPaint brush = gdi::ResolveBrush(dc, target, dc.state.brush);
  if (brush.none) return;
  const bool plainCopy = dc.state.rop2 == R2_COPYPEN;
  const gdi::Plotter plot(target, brush.colour, dc.state.rop2);
  for (int y = box.top; y < box.bottom; ++y) {
    int x0, x1;
    if (!gdi::RoundedRowSpan(box, rx, ry, y, x0, x1)) continue;
    // The pattern is used only for a plain copy; other raster operations get the brush's single
    // colour.
    if (brush.pattern && plainCopy)
      gdi::PaintRect(target, RECT{x0, y, x1, y + 1}, brush, 0xF0);
    else
      plot.Span(x0, x1, y);
  }
}

// Outline: the shape's pixels that the shape shrunk by one on every side leaves out.
void OutlineRows(const gdi::Plotter& plot, const RECT& box, double rx, double ry) {
  const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  for (int y = box.top; y < box.bottom; ++y) {
    int x0, x1;
    if (!gdi::RoundedRowSpan(box, rx, ry, y, x0, x1)) continue;
    int i0, i1;
    // No inner span means a row of the top or bottom edge, painted whole. Otherwise only the sides
    // are: in a 10 x 10 square, row 5 gets x 0 and x 9.
    if (!gdi::RoundedRowSpan(inner, rx - 1, ry - 1, y, i0, i1)) {
      plot.Span(x0, x1, y);
      continue;
    }
    plot.Span(x0, i0, y);
    plot.Span(i1, x1, y);
  }
}

BOOL DrawRounded(HDC handle, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  const gdi::DeviceContext* dc;
  PenSetup setup;
  if (!Prepare(handle, dc, setup)) return FALSE;
  if (!setup.target.Visible()) return TRUE;
  RECT box = gdi::Normalized(setup.target.ToPixel(RECT{left, top, right, bottom}));
  // The corner size is a diameter, capped at the box and halved into a radius: in a box 20 wide,
  // 50 becomes 20 and then 10.0.
  const double rx = std::min(std::abs(cornerWidth), static_cast<int>(box.right - box.left)) / 2.0;
  const double ry = std::min(std::abs(cornerHeight), static_cast<int>(box.bottom - box.top)) / 2.0;
  if (setup.pen.none) {
    // Without a pen the shape is one pixel narrower and shorter.
    box.right -= 1;
    box.bottom -= 1;
    FillRows(*dc, setup.target, box, rx, ry);
    return TRUE;
  }
  const gdi::Plotter plot(setup.target, setup.pen.colour, dc->state.rop2);
  // In a 10 x 10 box a pen of width 3 draws rings 10, 8 and 6 pixels wide and leaves 4 x 4 for the
  // brush; from width 5 on the rings use up the box and nothing is filled.
  int width = setup.pen.width;
  RECT ring = box;
  double ringRx = rx, ringRy = ry;
  // Wide pens draw nested one-pixel outlines inside the box.
  while (width-- > 0 && !gdi::IsEmptyRect(ring)) {
    OutlineRows(plot, ring, ringRx, ringRy);
    ring = RECT{ring.left + 1, ring.top + 1, ring.right - 1, ring.bottom - 1};
    ringRx = std::max(0.0, ringRx - 1);
    ringRy = std::max(0.0, ringRy - 1);
  }
  // The brush gets only what the rings left over, so pen and brush do not meet on a pixel, which
  // matters for raster operations that read the destination.
  if (!gdi::IsEmptyRect(ring)) FillRows(*dc, setup.target, ring, ringRx, ringRy);
  return TRUE;
}

}  // namespace

BOOL MoveToEx(HDC handle, int x, int y, POINT* old) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return FALSE;
  if (old) *old = dc->state.currentPosition;
  dc->state.currentPosition = POINT{x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC handle, POINT* position) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !position) return FALSE;
  *position = dc->state.currentPosition;
  return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
  const gdi::DeviceContext* dc;
  PenSetup setup;
  if (!Prepare(handle, dc, setup)) return FALSE;
  const POINT points[2] = {dc->state.currentPosition, POINT{x, y}};
  DrawPolyline(*dc, setup, points, 2);
  // `dc` is const, so the object is looked up again to be changed. The position moves even if
  // nothing was painted.
  gdi::FindDC(handle)->state.currentPosition = points[1];
  return TRUE;
}

BOOL Polyline(HDC handle, const POINT* points, int count) {
  const gdi::DeviceContext* dc;
  PenSetup setup;
  if (!Prepare(handle, dc, setup) || !points || count < 2) return FALSE;
  DrawPolyline(*dc, setup, points, count);
  return TRUE;
}

BOOL PolylineTo(HDC handle, const POINT* points, DWORD count) {
  const gdi::DeviceContext* dc;
  PenSetup setup;
  if (!Prepare(handle, dc, setup) || !points) return FALSE;
  POINT from = dc->state.currentPosition;
  for (DWORD i = 0; i < count; ++i) {
    const POINT segment[2] = {from, points[i]};
    DrawPolyline(*dc, setup, segment, 2);
    from = points[i];
  }
  // An empty list succeeds and leaves the position where it was.
  gdi::FindDC(handle)->state.currentPosition = from;
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return DrawRounded(dc, left, top, right, bottom, 0, 0);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  return DrawRounded(dc, left, top, right, bottom, width, height);
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  // Corners as large as the box leave no straight edges, which turns the rounded rectangle into an
  // ellipse.
  return DrawRounded(dc, left, top, right, bottom, std::abs(right - left), std::abs(bottom - top));
}

}  // namespace win
