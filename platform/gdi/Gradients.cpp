// GradientFill: rectangles shaded from one side to the other, and triangles shaded from their corners.
//
// Channels are 16-bit; a pixel takes the top byte of the value at its position, found exactly:
// - rectangles: the t-th of n pixels from the first colour's side gets floor((c0 * (n - t) + c1 * t) / n),
//   so the first pixel has the first colour and the second colour is approached, not reached;
// - triangles: the value at the pixel's centre by its exact barycentric weights, rounded down.
// A triangle covers the pixels whose centres lie inside it. A centre on an edge belongs to the
// triangle on one side of that edge only, so triangles sharing an edge neither overlap nor leave gaps.
// On 32-bit surfaces the alpha channel is written as well.
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "platform/gdi/ClipRects.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Raster.h"

namespace win {
namespace {

using gdi::Bgra;
using Wide = __int128;

Wide FloorDiv(Wide a, Wide b) {  // b > 0
  const Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

int Saturated(Wide v) { return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX)); }

std::int64_t Channel(const TRIVERTEX& v, int i) {
  switch (i) {
    case 0: return v.Blue;
    case 1: return v.Green;
    case 2: return v.Red;
    default: return v.Alpha;
  }
}

Bgra Pack(const std::int64_t (&values)[4]) {
  return static_cast<Bgra>((values[0] >> 8) | ((values[1] >> 8) << 8) | ((values[2] >> 8) << 16) |
                           ((values[3] >> 8) << 24));
}

Bgra Between(const TRIVERTEX& a, const TRIVERTEX& b, std::int64_t t, std::int64_t n) {
  std::int64_t values[4];
  for (int i = 0; i < 4; ++i)
    values[i] = static_cast<std::int64_t>((Wide{Channel(a, i)} * (n - t) + Wide{Channel(b, i)} * t) / n);
  return Pack(values);
}

void FillGradientRect(const gdi::DrawTarget& target, const TRIVERTEX& p, const TRIVERTEX& q, bool horizontal) {
  const std::int64_t x0 = std::int64_t{p.x} + target.offset.x, x1 = std::int64_t{q.x} + target.offset.x;
  const std::int64_t y0 = std::int64_t{p.y} + target.offset.y, y1 = std::int64_t{q.y} + target.offset.y;
  const RECT box{Saturated(std::min(x0, x1)), Saturated(std::min(y0, y1)), Saturated(std::max(x0, x1)),
                 Saturated(std::max(y0, y1))};
  // The colour of the vertex on the low side starts the gradient.
  const bool pFirst = horizontal ? x0 <= x1 : y0 <= y1;
  const TRIVERTEX& first = pFirst ? p : q;
  const TRIVERTEX& last = pFirst ? q : p;
  const std::int64_t start = horizontal ? std::min(x0, x1) : std::min(y0, y1);
  const std::int64_t n = horizontal ? std::max(x0, x1) - start : std::max(y0, y1) - start;
  std::vector<Bgra> row;
  for (const RECT& clip : target.clip) {
    const RECT part = gdi::Intersection(clip, box);
    if (gdi::IsEmptyRect(part)) continue;
    if (!horizontal) {
      for (int y = part.top; y < part.bottom; ++y)
        gdi::FillRect(target.view, RECT{part.left, y, part.right, y + 1}, Between(first, last, y - start, n));
      continue;
    }
    const int width = part.right - part.left;
    row.resize(width);
    for (int i = 0; i < width; ++i) row[i] = Between(first, last, part.left + i - start, n);
    for (int y = part.top; y < part.bottom; ++y) gdi::StoreRow(target.view, part.left, y, width, row.data());
  }
}

// Work in doubled coordinates so that pixel centres (2x + 1, 2y + 1) are whole numbers.
struct Point2 {
  Wide x, y;
};

// For edge a -> b, E(p) = (b - a) x (p - a); inside the (positively turning) triangle all three are
// positive. On row Y, E at column X is slope * X + constant.
struct Edge {
  Wide slope, constant;
  bool includesZero;  // centres on the edge count for exactly one of its two directions

  Edge(Point2 a, Point2 b, Wide centreY) {
    const Wide dx = b.x - a.x, dy = b.y - a.y;
    slope = -2 * dy;
    constant = dx * (centreY - a.y) - dy * (1 - a.x);
    includesZero = dy > 0 || (dy == 0 && dx < 0);
  }
  Wide At(Wide column) const { return slope * column + constant; }
};

struct ShadedSpan {
  Wide area;
  std::int64_t value[4];
  std::int64_t stepQuotient[4];
  Wide remainder[4], stepRemainder[4];

  template <typename Int>
  void Walk(Bgra* out, int width) const {
    const Int a = static_cast<Int>(area);
    std::int64_t v[4], dv[4];
    Int r[4], dr[4];
    for (int ch = 0; ch < 4; ++ch) {
      v[ch] = value[ch];
      dv[ch] = stepQuotient[ch];
      r[ch] = static_cast<Int>(remainder[ch]);
      dr[ch] = static_cast<Int>(stepRemainder[ch]);
    }
    for (int i = 0; i < width; ++i) {
      out[i] = Pack(v);
      for (int ch = 0; ch < 4; ++ch) {
        r[ch] += dr[ch];
        const bool carry = r[ch] >= a;  // without a branch: carries come at no predictable rhythm
        v[ch] += dv[ch] + carry;
        r[ch] -= carry ? a : Int{0};
      }
    }
  }
};

void FillGradientTriangle(const gdi::DrawTarget& target, const TRIVERTEX* corners[3]) {
  Point2 v[3];
  for (int i = 0; i < 3; ++i)
    v[i] = Point2{2 * (Wide{corners[i]->x} + target.offset.x), 2 * (Wide{corners[i]->y} + target.offset.y)};
  Wide area = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
  if (area == 0) return;
  const TRIVERTEX* c[3] = {corners[0], corners[1], corners[2]};
  if (area < 0) {
    std::swap(v[1], v[2]);
    std::swap(c[1], c[2]);
    area = -area;
  }
  Wide top = v[0].y, bottom = v[0].y, left = v[0].x, right = v[0].x;
  for (const Point2& p : v) {
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    left = std::min(left, p.x), right = std::max(right, p.x);
  }
  const RECT box{Saturated(FloorDiv(left, 2)), Saturated(FloorDiv(top, 2)), Saturated(FloorDiv(right, 2) + 1),
                 Saturated(FloorDiv(bottom, 2) + 1)};
  std::vector<Bgra> row;
  for (const RECT& clip : target.clip) {
    const RECT part = gdi::Intersection(clip, box);
    if (gdi::IsEmptyRect(part)) continue;
    for (int y = part.top; y < part.bottom; ++y) {
      const Wide centreY = 2 * Wide{y} + 1;
      // Weight of corner i is the edge function of the edge opposite it.
      const Edge edges[3] = {Edge(v[1], v[2], centreY), Edge(v[2], v[0], centreY), Edge(v[0], v[1], centreY)};
      Wide from = part.left, to = part.right;
      for (const Edge& e : edges) {
        const Wide least = e.includesZero ? 0 : 1;  // E(X) >= least
        if (e.slope > 0)
          from = std::max(from, -FloorDiv(-(least - e.constant), e.slope));
        else if (e.slope < 0)
          to = std::min(to, FloorDiv(e.constant - least, -e.slope) + 1);
        else if (e.constant < least)
          to = from;
      }
      if (to <= from) continue;
      // Each channel's numerator grows by a fixed step per column; quotient and remainder follow it
      // so that every pixel gets the exact floor without a division.
      ShadedSpan span;
      span.area = area;
      for (int ch = 0; ch < 4; ++ch) {
        Wide numerator = 0, step = 0;
        for (int i = 0; i < 3; ++i) {
          numerator += edges[i].At(from) * Channel(*c[i], ch);
          step += edges[i].slope * Channel(*c[i], ch);
        }
        const Wide q = FloorDiv(numerator, area);
        span.value[ch] = static_cast<std::int64_t>(q);
        span.remainder[ch] = numerator - q * area;
        const Wide stepQuotient = FloorDiv(step, area);
        span.stepQuotient[ch] = static_cast<std::int64_t>(stepQuotient);
        span.stepRemainder[ch] = step - stepQuotient * area;
      }
      const int width = static_cast<int>(to - from);
      row.resize(width);
      // Remainders stay below the area, so small triangles can walk in 64-bit arithmetic.
      if (area < (Wide{1} << 62))
        span.Walk<std::int64_t>(row.data(), width);
      else
        span.Walk<Wide>(row.data(), width);
      gdi::StoreRow(target.view, static_cast<int>(from), y, width, row.data());
    }
  }
}

}  // namespace

BOOL GradientFill(HDC handle, const TRIVERTEX* vertices, ULONG vertexCount, const void* mesh, ULONG meshCount,
                  ULONG mode) {
  const gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || (meshCount > 0 && (!vertices || !mesh))) return FALSE;
  if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V && mode != GRADIENT_FILL_TRIANGLE) return FALSE;
  const bool triangles = mode == GRADIENT_FILL_TRIANGLE;
  const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
  const auto* tris = static_cast<const GRADIENT_TRIANGLE*>(mesh);
  // Every index is checked before anything is drawn.
  for (ULONG i = 0; i < meshCount; ++i) {
    const bool valid =
        triangles ? tris[i].Vertex1 < vertexCount && tris[i].Vertex2 < vertexCount && tris[i].Vertex3 < vertexCount
                  : rects[i].UpperLeft < vertexCount && rects[i].LowerRight < vertexCount;
    if (!valid) return FALSE;
  }
  const gdi::DrawTarget target = dc->Target();
  if (!target.Visible()) return TRUE;
  for (ULONG i = 0; i < meshCount; ++i) {
    if (triangles) {
      const TRIVERTEX* corners[3] = {&vertices[tris[i].Vertex1], &vertices[tris[i].Vertex2],
                                     &vertices[tris[i].Vertex3]};
      FillGradientTriangle(target, corners);
    } else {
      FillGradientRect(target, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight],
                       mode == GRADIENT_FILL_RECT_H);
    }
  }
  return TRUE;
}

}  // namespace win
