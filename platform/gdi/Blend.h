#pragma once
// Source-over blending of pixel rows for AlphaBlend. Every product of two bytes is divided by 255
// and rounded to the nearest; sums are capped at 255.
#include "platform/gdi/Raster.h"

namespace win::gdi {

// perPixelAlpha: the source is premultiplied; each source pixel, scaled by constantAlpha, is added to
// the destination, which keeps (255 - the scaled source alpha) / 255 of itself.
// Otherwise: every channel (alpha too) becomes (source * constantAlpha + destination * (255 - constantAlpha)) / 255.
void BlendRow(Bgra* dst, const Bgra* src, int count, std::uint8_t constantAlpha, bool perPixelAlpha);

}  // namespace win::gdi
