// StretchBlt: a source rectangle scaled, and mirrored by extents of opposite signs, onto a
// destination rectangle through a raster operation.
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/gdi/Blit.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Paint.h"
#include "platform/gdi/Stretch.h"

namespace win {

BOOL StretchBlt(HDC dstHandle, int x, int y, int width, int height, HDC srcHandle, int sx, int sy, int sw, int sh,
                DWORD rop) {
  const gdi::DeviceContext* dst = gdi::FindDC(dstHandle);
  if (!dst) return FALSE;
  const std::uint8_t op = gdi::RopIndex(rop);
  const gdi::DrawTarget dstTarget = dst->Target();
  const gdi::BrushPaint brush = gdi::ResolveBrush(*dst, dstTarget, dst->state.brush);
  const POINT d = dstTarget.ToPixel(POINT{x, y});
  // Bit 2 of an index into op is the source bit, so this compares the results for source 1 and
  // source 0. For 0xCC they are 0x33 and 0, so the source matters; for 0xF0 both are 0x30, so it
  // doesn't.
  const bool usesSource = ((op >> 2) & 0x33) != (op & 0x33);
  if (!usesSource) {
    // The source side 0, 1 is only a filler: this path uses just the normalised destination start
    // and length, and never looks at srcHandle.
    const gdi::StretchAxis ax = gdi::StretchAxis::FromExtents(d.x, width, 0, 1);
    const gdi::StretchAxis ay = gdi::StretchAxis::FromExtents(d.y, height, 0, 1);
    // Start plus length can pass INT_MAX, so the sums stay 64-bit until they are clamped.
    const auto clamped = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); };
    gdi::PaintRect(
        dstTarget,
        RECT{clamped(ax.dst), clamped(ay.dst), clamped(ax.dst + ax.dstLength), clamped(ay.dst + ay.dstLength)}, brush,
        op);
    return TRUE;
  }
  const gdi::DeviceContext* src = gdi::FindDC(srcHandle);
  if (!src) return FALSE;
  const gdi::DrawTarget srcTarget = src->Target(false);
  // With nothing visible on either side there is nothing to draw, which counts as success.
  if (!dstTarget.Visible() || !srcTarget.Visible()) return TRUE;
  const gdi::BlitColours mono = gdi::MonoRules(*dst, dstTarget, *src, srcTarget);
  const gdi::MonoColours* dstMono = mono.hasDestination ? &mono.destination : nullptr;
  const POINT s = srcTarget.ToPixel(POINT{sx, sy});
  const gdi::StretchAxis ax = gdi::StretchAxis::FromExtents(d.x, width, s.x, sw);
  const gdi::StretchAxis ay = gdi::StretchAxis::FromExtents(d.y, height, s.y, sh);
  // The same test on bit 0, the destination: 0xCC gives 0x44 both ways and skips reading it, 0x66
  // gives 0x11 against 0x44 and needs it.
  const bool usesDest = ((op >> 1) & 0x55) != (op & 0x55);
  // A plain copy to 32-bit pixels needs no conversion or mixing, so the resampler can write
  // straight into the bitmap's row.
  const bool inPlace = op == 0xCC && dstTarget.view.bitsPerPixel == 32;
  std::vector<gdi::Bgra> row;
  gdi::StretchRows(dstTarget, srcTarget, mono.hasSource ? &mono.source : nullptr, ax, ay,
                   dst->state.stretchMode == HALFTONE, [&](int py, int left, int n, gdi::Resampler& resampler) {
                     if (inPlace) {
                       resampler.RowInto(py, reinterpret_cast<gdi::Bgra*>(dstTarget.view.Row(py)) + left);
                       return;
                     }
                     const gdi::Bgra* pixels = resampler.Row(py);
                     if (op == 0xCC) {
                       gdi::StoreRow(dstTarget.view, left, py, n, pixels, dstMono);
                       return;
                     }
                     // The buffer is shared by all rows and only grows its storage when a wider
                     // part comes.
                     row.resize(n);
                     if (usesDest) gdi::LoadRow(dstTarget.view, left, py, n, row.data(), dstMono);
                     // row[i] is the destination input and then the result. When the destination
                     // wasn't loaded it holds leftovers, which this op ignores.
                     for (int i = 0; i < n; ++i) row[i] = gdi::ApplyRop3(op, brush.colour, pixels[i], row[i]);
                     gdi::StoreRow(dstTarget.view, left, py, n, row.data(), dstMono);
                   });
  return TRUE;
}

}  // namespace win
