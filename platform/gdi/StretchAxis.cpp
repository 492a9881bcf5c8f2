/*
 * Maps pixels between the two sides of a stretch and cuts the stretch into parts that can be
 * resampled independently. Signed extents become a start, a length and a mirror flag; Sample goes
 * from destination to source, and DestinationOf inverts it for a range. ForEachStretchPart uses
 * that inverse to pair source clip pieces with destination clip pieces, and StretchRows runs one
 * Resampler over each pair, handing its rows to the caller from top to bottom.
 */
#include <algorithm>
#include <climits>

#include "platform/gdi/ClipRects.h"
#include "platform/gdi/Stretch.h"

namespace win::gdi {
namespace {

using Wide = __int128;

// Division truncates towards zero, which already rounds a negative quotient up: 7 / 2 needs
// raising to 4, while -7 / 2 is -3 as it stands.
Wide CeilDiv(Wide a, Wide b) {  // b > 0
  const Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

int Saturated(Wide v) { return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX)); }

}  // namespace

StretchAxis StretchAxis::FromExtents(int dst, int dstExtent, int src, int srcExtent) {
  StretchAxis axis;
  // Position 10 with extent -4 covers pixels 7 to 10, so the start is 10 - 4 + 1 = 7. Widening
  // comes first because negating INT_MIN would overflow an int.
  axis.dst = dstExtent < 0 ? std::int64_t{dst} + dstExtent + 1 : dst;
  axis.dstLength = dstExtent < 0 ? -std::int64_t{dstExtent} : dstExtent;
  axis.src = srcExtent < 0 ? std::int64_t{src} + srcExtent + 1 : src;
  axis.srcLength = srcExtent < 0 ? -std::int64_t{srcExtent} : srcExtent;
  axis.mirror = (dstExtent < 0) != (srcExtent < 0);
  return axis;
}

int StretchAxis::Sample(int d) const {
  std::int64_t u = d - dst;
  if (mirror) u = dstLength - 1 - u;
  // The centre of pixel u lies (2u + 1) / (2 * dstLength) of the way along. Stretching 2 pixels to
  // 4, u = 1 gives 3 * 2 / 8 = 0 and u = 2 gives 5 * 2 / 8 = 1. dstLength must not be zero.
  return static_cast<int>(src + static_cast<std::int64_t>((Wide{2} * u + 1) * srcLength / (Wide{2} * dstLength)));
}

std::pair<int, int> StretchAxis::DestinationOf(int from, int to) const {
  // Sample(u) >= k exactly when u >= ceil((2kD - L) / 2L), for D destination and L source pixels.
  const auto firstAtOrAfter = [&](std::int64_t k) {
    // In that stretch of 2 to 4, k = 1 gives ceil(6 / 4) = 2, the first pixel for which Sample
    // returns 1.
    return std::clamp<Wide>(CeilDiv(Wide{2} * k * dstLength - srcLength, Wide{2} * srcLength), 0, dstLength);
  };
  Wide lo = firstAtOrAfter(from - src), hi = firstAtOrAfter(to - src);
  // Mirroring swaps the ends of the half-open range: of 4 pixels, [0, 1) becomes [3, 4).
  if (mirror) {
    const Wide flippedLo = dstLength - hi;
    hi = dstLength - lo;
    lo = flippedLo;
  }
  return {Saturated(dst + lo), Saturated(dst + hi)};
}

void ForEachStretchPart(const DrawTarget& dst, const DrawTarget& src, const StretchAxis& x, const StretchAxis& y,
                        const std::function<void(const RECT& part, const RECT& area)>& fn) {
  // An empty axis draws nothing, and its zero length would be a divisor in the mapping.
  if (x.dstLength <= 0 || y.dstLength <= 0 || x.srcLength <= 0 || y.srcLength <= 0) return;
  const RECT srcRect{Saturated(x.src), Saturated(y.src), Saturated(Wide{x.src} + x.srcLength),
                     Saturated(Wide{y.src} + y.srcLength)};
  for (const RECT& sc : src.clip) {
    const RECT area = Intersection(sc, srcRect);
    if (IsEmptyRect(area)) continue;
    const auto [left, right] = x.DestinationOf(area.left, area.right);
    const auto [top, bottom] = y.DestinationOf(area.top, area.bottom);
    const RECT covered{left, top, right, bottom};
    for (const RECT& dc : dst.clip) {
      const RECT part = Intersection(dc, covered);
      if (!IsEmptyRect(part)) fn(part, area);
    }
  }
}

void StretchRows(const DrawTarget& dst, const DrawTarget& src, const MonoColours* mono, const StretchAxis& x,
                 const StretchAxis& y, bool smooth,
                 const std::function<void(int y, int left, int count, Resampler& resampler)>& fn) {
  // Views that start at the same first row are taken to be one bitmap.
  const bool sameMemory = src.view.row0 == dst.view.row0;
  ForEachStretchPart(dst, src, x, y, [&](const RECT& part, const RECT& area) {
    const int width = part.right - part.left;
    if (!sameMemory) {
      Resampler resampler(src.view, mono, x, y, part, area, smooth);
      for (int row = part.top; row < part.bottom; ++row) fn(row, part.left, width, resampler);
      return;
    }
    PixelView copy;
    copy.width = area.right - area.left;
    copy.height = area.bottom - area.top;
    copy.bitsPerPixel = 32;
    copy.stride = static_cast<std::ptrdiff_t>(copy.width) * 4;
    std::vector<Bgra> pixels(static_cast<std::size_t>(copy.width) * copy.height);
    for (int row = 0; row < copy.height; ++row)
      LoadRow(src.view, area.left, area.top + row, copy.width, &pixels[static_cast<std::size_t>(row) * copy.width],
              mono);
    copy.row0 = reinterpret_cast<std::uint8_t*>(pixels.data());
    StretchAxis cx = x, cy = y;
    // The copy's pixel (0, 0) is the area's corner, so the source starts move with it and may turn
    // negative. LoadRow has already applied the mono colours, hence the null below.
    cx.src -= area.left;
    cy.src -= area.top;
    Resampler resampler(copy, nullptr, cx, cy, part, RECT{0, 0, copy.width, copy.height}, smooth);
    for (int row = part.top; row < part.bottom; ++row) fn(row, part.left, width, resampler);
  });
}

}  // namespace win::gdi
