// BitBlt: raster operations between two device contexts, clipped against both of them.
#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Blit.h"
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Paint.h"

namespace win {
namespace gdi {

bool IsMonochrome(const DrawTarget& target) { return target.bitmap && target.bitmap->GetFormat().monochrome; }

// When both views are one bit deep neither rule is set, and BitBlt then passes null for both
// colour pairs, so the bits combine as they are.
BlitColours MonoRules(const DeviceContext& dst, const DrawTarget& dstTarget, const DeviceContext& src,
                      const DrawTarget& srcTarget) {
  BlitColours rules;
  // A monochrome source paints its zero bits in the text colour and its one bits in the background
  // colour of the destination; a monochrome destination takes 1 where the source has its background colour.
  if (IsMonochrome(srcTarget) && dstTarget.view.bitsPerPixel != 1) {
    rules.source = MonoColours{BgraFromColorRef(dst.state.textColor), BgraFromColorRef(dst.state.bkColor)};
    rules.hasSource = true;
  }
  if (IsMonochrome(dstTarget) && srcTarget.view.bitsPerPixel != 1) {
    rules.destination = MonoColours{0, BgraFromColorRef(src.state.bkColor)};
    rules.hasDestination = true;
  }
  return rules;
}

void ForEachBlitPart(const DrawTarget& dst, const RECT& dstRect, const DrawTarget& src, POINT srcTopLeft,
                     const std::function<void(const RECT& dstPart, POINT srcPart)>& fn) {
  // The shift from destination pixels to source pixels: with dstRect.left 10 and srcTopLeft.x 3,
  // dx is -7 and destination column 12 reads source column 5.
  const int dx = srcTopLeft.x - dstRect.left, dy = srcTopLeft.y - dstRect.top;
  for (const RECT& dc : dst.clip) {
    const RECT d = Intersection(dc, dstRect);
    if (IsEmptyRect(d)) continue;
    const RECT asSource{d.left + dx, d.top + dy, d.right + dx, d.bottom + dy};
    for (const RECT& sc : src.clip) {
      const RECT s = Intersection(sc, asSource);
      if (IsEmptyRect(s)) continue;
      // The piece has passed both clips and is moved back to destination pixels. Both clip lists
      // hold disjoint rectangles, so no pixel is handed out twice; an XOR operation would
      // otherwise undo itself there.
      fn(RECT{s.left - dx, s.top - dy, s.right - dx, s.bottom - dy}, POINT{s.left, s.top});
    }
  }
}

}  // namespace gdi

BOOL BitBlt(HDC dstHandle, int x, int y, int width, int height, HDC srcHandle, int sx, int sy, DWORD rop) {
  const gdi::DeviceContext* dst = gdi::FindDC(dstHandle);
  if (!dst) return FALSE;
  const std::uint8_t op = gdi::RopIndex(rop);
  // Bits 2, 3, 6 and 7 of the index are the results for a source bit of 1, the others those for 0.
  // If both halves agree the source does not matter: 0xF0 gives 0x30 on both sides, while 0xCC
  // gives 0x33 against 0.
  const bool usesSource = ((op >> 2) & 0x33) != (op & 0x33);
  // Decided before srcHandle is looked up, so an operation without a source also works with a null
  // source DC.
  if (!usesSource) return PatBlt(dstHandle, x, y, width, height, rop);
  const gdi::DeviceContext* src = gdi::FindDC(srcHandle);
  if (!src) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  const gdi::DrawTarget dstTarget = dst->Target();
  // The source ignores its DC's clip region, and the rectangle tells a screen DC which part to
  // read.
  const gdi::DrawTarget srcTarget = src->SourceTarget(RECT{sx, sy, sx + width, sy + height});
  if (!dstTarget.Visible() || !srcTarget.Visible()) return TRUE;
  const gdi::BrushPaint brush = gdi::ResolveBrush(*dst, dstTarget, dst->state.brush);
  const gdi::BlitColours mono = gdi::MonoRules(*dst, dstTarget, *src, srcTarget);
  const RECT dstRect = dstTarget.ToPixel(RECT{x, y, x + width, y + height});
  gdi::ForEachBlitPart(
      dstTarget, dstRect, srcTarget, srcTarget.ToPixel(POINT{sx, sy}), [&](const RECT& part, POINT from) {
        gdi::RopRect(dstTarget.view, part, &srcTarget.view, from.x, from.y, brush.colour, op,
                     mono.hasSource ? &mono.source : nullptr, mono.hasDestination ? &mono.destination : nullptr);
      });
  return TRUE;
}

}  // namespace win
