#pragma once
// What a brush or pen paints with in a given DC, and the clipped rectangle painter shared by
// FillRect, PatBlt and the shape interiors.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Raster.h"

namespace win::gdi {

class BrushObject;

struct BrushPaint {
  bool none = true;  // NULL_BRUSH, a dead handle: nothing is painted
  Bgra colour = 0;
  const BrushObject* pattern = nullptr;  // set for pattern brushes
  POINT origin;                          // pixel position where the pattern starts
};

struct PenPaint {
  bool none = true;  // NULL_PEN or a dead handle
  Bgra colour = 0;
  int width = 1;
};

// FillRect also takes a system colour index plus one in place of a brush handle.
BrushPaint ResolveBrush(const DeviceContext& dc, const DrawTarget& target, HGDIOBJ brush);
PenPaint ResolvePen(const DeviceContext& dc, HGDIOBJ pen);

// Paints a pixel rectangle with a brush through a ternary raster operation, within the target's clip.
void PaintRect(const DrawTarget& target, const RECT& pixelRect, const BrushPaint& brush, std::uint8_t rop);

// The index byte of a ternary raster operation code.
constexpr std::uint8_t RopIndex(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }

}  // namespace win::gdi
