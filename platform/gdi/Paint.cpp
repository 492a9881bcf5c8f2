/*
 * Turns a brush or pen handle into plain paint values for one DC, and fills clipped rectangles
 * with them. ResolveBrush and ResolvePen leave `none` set when the handle finds no object or a
 * null one, and PaintRect reads that flag from the brush. A pattern stays a pointer to the brush
 * object, so the brush must outlive the BrushPaint.
 */
#include "platform/gdi/Paint.h"

#include <vector>

#include "platform/gdi/BrushObject.h"
#include "platform/gdi/ClipRects.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PenObject.h"
#include "platform/gdi/SysColors.h"

namespace win::gdi {

BrushPaint ResolveBrush(const DeviceContext& dc, const DrawTarget& target, HGDIOBJ handle) {
  BrushPaint paint;
  const auto value = reinterpret_cast<std::uintptr_t>(handle);
  // Small values are colour indexes plus one, not handles: 1 means index 0.
  if (value >= 1 && value <= static_cast<std::uintptr_t>(COLOR_COUNT))
    handle = GetSysColorBrush(static_cast<int>(value) - 1);
  const auto* brush = FindObjectAs<BrushObject>(handle);
  if (!brush || brush->IsNull()) return paint;
  paint.none = false;
  const COLORREF colour = handle == GetStockObject(DC_BRUSH) ? dc.state.dcBrushColor : brush->Colour();
  paint.colour = BgraFromColorRef(colour);
  if (brush->HasPattern()) {
    paint.pattern = brush;
    // Takes the viewport origin out of the offset and adds the window origin: offset 10, viewport
    // 4, window 0 and brush origin 2 start the pattern at 8.
    const POINT deviceZero{target.offset.x - dc.state.viewportOrg.x + dc.state.windowOrg.x,
                           target.offset.y - dc.state.viewportOrg.y + dc.state.windowOrg.y};
    paint.origin = POINT{deviceZero.x + dc.state.brushOrg.x, deviceZero.y + dc.state.brushOrg.y};
  }
  return paint;
}

PenPaint ResolvePen(const DeviceContext& dc, HGDIOBJ handle) {
  PenPaint paint;
  const auto* pen = FindObjectAs<PenObject>(handle);
  if (!pen || pen->IsNull()) return paint;
  paint.none = false;
  paint.colour = BgraFromColorRef(handle == GetStockObject(DC_PEN) ? dc.state.dcPenColor : pen->Colour());
  paint.width = pen->Width();
  return paint;
}

void PaintRect(const DrawTarget& target, const RECT& pixelRect, const BrushPaint& brush, std::uint8_t rop) {
  // The high nibble holds the results for pattern bit 1, the low one for bit 0. In 0x55 they are
  // equal, so the brush has no effect and even a null brush lets it run.
  const bool usesPattern = ((rop >> 4) & 0x0F) != (rop & 0x0F);
  if (usesPattern && brush.none) return;
  const RECT r = Normalized(pixelRect);
  for (const RECT& clip : target.clip) {
    const RECT part = Intersection(clip, r);
    if (IsEmptyRect(part)) continue;
    if (!usesPattern || !brush.pattern) {
      RopRect(target.view, part, nullptr, 0, 0, brush.colour, rop);
      continue;
    }
    const int w = part.right - part.left;
    std::vector<Bgra> row(w);
    for (int y = part.top; y < part.bottom; ++y) {
      LoadRow(target.view, part.left, y, w, row.data());
      for (int i = 0; i < w; ++i) {
        const Bgra p = brush.pattern->PatternAt(part.left + i - brush.origin.x, y - brush.origin.y) & 0x00FFFFFF;
        row[i] = rop == 0xF0 ? p : ApplyRop3(rop, p, 0, row[i]);
      }
      StoreRow(target.view, part.left, y, w, row.data());
    }
  }
}

}  // namespace win::gdi
