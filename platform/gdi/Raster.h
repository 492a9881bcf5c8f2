#pragma once
// Pixel kernels on pixel views. Rectangles handed to them are already clipped to every view they
// touch (the device-context layer does that); the kernels never check bounds again.
#include <cstdint>

#include "platform/gdi/PixelView.h"

namespace win::gdi {

// A pixel as it lies in a 32-bit row read as a little-endian word: 0xAARRGGBB.
using Bgra = std::uint32_t;

constexpr Bgra BgraFromColorRef(COLORREF c) { return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }
constexpr COLORREF ColorRefFromBgra(Bgra p) { return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu); }

// How one-bit pixels map to colours when a monochrome bitmap meets a colour one: reading, bit 0
// gives `zero` and bit 1 gives `one`; writing, a colour equal to `one` gives bit 1, others bit 0.
struct MonoColours {
  Bgra zero = 0;
  Bgra one = 0x00FFFFFF;
};

Bgra ReadPixel(const PixelView& view, int x, int y);
void WritePixel(const PixelView& view, int x, int y, Bgra colour);

// Reads n pixels of row y from column x as Bgra (24-bit and palette pixels read with alpha 0).
void LoadRow(const PixelView& view, int x, int y, int n, Bgra* out, const MonoColours* mono = nullptr);
// Writes n Bgra pixels; palette views take the nearest palette entry.
void StoreRow(const PixelView& view, int x, int y, int n, const Bgra* in, const MonoColours* mono = nullptr);

// Solid fill; the colour's alpha byte is written as it is on 32-bit views.
void FillRect(const PixelView& view, const RECT& r, Bgra colour);

// Applies a ternary raster operation (the rop's index byte) with an optional source whose top-left
// maps to (sx, sy), and a solid pattern colour. Source and destination may be the same memory.
void RopRect(const PixelView& dst, const RECT& r, const PixelView* src, int sx, int sy, Bgra pattern, std::uint8_t rop,
             const MonoColours* srcMono = nullptr, const MonoColours* dstMono = nullptr);

// Binary raster operation of a pen (R2_*) on a horizontal run of pixels [x0, x1) of row y.
void Rop2Span(const PixelView& view, int x0, int x1, int y, Bgra pen, int rop2);

// Bitwise ternary and binary operations on whole words.
std::uint32_t ApplyRop3(std::uint8_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d);
std::uint32_t ApplyRop2(int rop2, std::uint32_t pen, std::uint32_t d);

}  // namespace win::gdi
