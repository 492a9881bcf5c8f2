/*
 * Reads, writes, fills and combines pixels of different depths by way of one common form, Bgra.
 * LoadRow and StoreRow convert whole rows at the edges, so the raster operations in between work
 * on 32-bit words whatever the bitmap's depth. Palette views are read through their colour table
 * and written by a search for the nearest entry, which is costly, so fills and row stores avoid
 * repeating it. RopRect first finds out which operands its operation depends on, then takes the
 * cheapest path: a fill, a byte copy or a row-by-row combination.
 */
#include "platform/gdi/Raster.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace win::gdi {
namespace {

Bgra FromQuad(const RGBQUAD& q) {
  return (static_cast<Bgra>(q.rgbRed) << 16) | (static_cast<Bgra>(q.rgbGreen) << 8) | q.rgbBlue;
}

// An index past the end of the palette reads as black, so pixel data with stray indexes never
// reads outside the table.
Bgra PaletteColour(const PixelView& view, unsigned index) {
  return index < static_cast<unsigned>(view.paletteSize) ? FromQuad(view.palette[index]) : 0;
}

// Nearest palette entry by squared distance; the first of equals wins.
unsigned NearestIndex(const PixelView& view, Bgra colour) {
  const int r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
  unsigned best = 0;
  // Larger than any possible distance (3 * 255 * 255 = 195075), so the first entry is always
  // taken; an empty palette leaves index 0.
  int bestDistance = 1 << 30;
  for (int i = 0; i < view.paletteSize; ++i) {
    const RGBQUAD& q = view.palette[i];
    const int dr = q.rgbRed - r, dg = q.rgbGreen - g, db = q.rgbBlue - b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<unsigned>(i);
      if (distance == 0) break;
    }
  }
  return best;
}

void WriteIndex(const PixelView& view, int x, int y, unsigned index) {
  std::uint8_t* row = view.Row(y);
  switch (view.bitsPerPixel) {
    case 8: row[x] = static_cast<std::uint8_t>(index); break;
    case 4: {
      // Two pixels share a byte, the even column in the high nibble: x = 5 is the low nibble of
      // byte 2. The neighbour's nibble is kept.
      std::uint8_t& byte = row[x >> 1];
      byte = (x & 1) ? static_cast<std::uint8_t>((byte & 0xF0) | (index & 0x0F))
                     : static_cast<std::uint8_t>((byte & 0x0F) | ((index & 0x0F) << 4));
      break;
    }
    case 1: {
      std::uint8_t& byte = row[x >> 3];
      // The leftmost pixel is the top bit: x = 10 lies in byte 1 under mask 0x20.
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
      byte = (index & 1) ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
      break;
    }
    default: break;
  }
}

// Mirrors the bit layout of WriteIndex; a change to one must be made in the other.
unsigned ReadIndex(const PixelView& view, int x, int y) {
  const std::uint8_t* row = view.Row(y);
  switch (view.bitsPerPixel) {
    case 8: return row[x];
    case 4: return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    default: return 0;
  }
}

}  // namespace

Bgra ReadPixel(const PixelView& view, int x, int y) {
  const std::uint8_t* row = view.Row(y);
  switch (view.bitsPerPixel) {
    case 32: {
      Bgra p;
      // memcpy reads the word without asking for an aligned address.
      std::memcpy(&p, row + x * 4, 4);
      return p;
    }
    case 24: {
      const std::uint8_t* p = row + x * 3;
      return (static_cast<Bgra>(p[2]) << 16) | (static_cast<Bgra>(p[1]) << 8) | p[0];
    }
    default: return PaletteColour(view, ReadIndex(view, x, y));
  }
}

void WritePixel(const PixelView& view, int x, int y, Bgra colour) {
  std::uint8_t* row = view.Row(y);
  switch (view.bitsPerPixel) {
    case 32: std::memcpy(row + x * 4, &colour, 4); break;
    case 24: {
      std::uint8_t* p = row + x * 3;
      p[0] = static_cast<std::uint8_t>(colour);
      p[1] = static_cast<std::uint8_t>(colour >> 8);
      p[2] = static_cast<std::uint8_t>(colour >> 16);
      break;
    }
    default: WriteIndex(view, x, y, NearestIndex(view, colour)); break;
  }
}

void LoadRow(const PixelView& view, int x, int y, int n, Bgra* out, const MonoColours* mono) {
  const std::uint8_t* row = view.Row(y);
  if (view.bitsPerPixel == 32) {
    std::memcpy(out, row + x * 4, static_cast<std::size_t>(n) * 4);
  } else if (view.bitsPerPixel == 24) {
    const std::uint8_t* p = row + x * 3;
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Four bytes at a time, the next pixel's first byte masked off; the last pixel has no next one.
      for (; i + 1 < n; ++i, p += 3) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        out[i] = v & 0x00FFFFFF;
      }
    }
    for (; i < n; ++i, p += 3) out[i] = (static_cast<Bgra>(p[2]) << 16) | (static_cast<Bgra>(p[1]) << 8) | p[0];
  } else if (view.bitsPerPixel == 1 && mono) {
    for (int i = 0; i < n; ++i) out[i] = ReadIndex(view, x + i, y) ? mono->one : mono->zero;
  } else {
    for (int i = 0; i < n; ++i) out[i] = PaletteColour(view, ReadIndex(view, x + i, y));
  }
}

void StoreRow(const PixelView& view, int x, int y, int n, const Bgra* in, const MonoColours* mono) {
  std::uint8_t* row = view.Row(y);
  if (view.bitsPerPixel == 32) {
    std::memcpy(row + x * 4, in, static_cast<std::size_t>(n) * 4);
  } else if (view.bitsPerPixel == 24) {
    std::uint8_t* p = row + x * 3;
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Four bytes at a time: the fourth lands on the next pixel, which is written next; the last
      // pixel has no next one.
      for (; i + 1 < n; ++i, p += 3) std::memcpy(p, &in[i], 4);
    }
    for (; i < n; ++i, p += 3) {
      p[0] = static_cast<std::uint8_t>(in[i]);
      p[1] = static_cast<std::uint8_t>(in[i] >> 8);
      p[2] = static_cast<std::uint8_t>(in[i] >> 16);
    }
  } else if (view.bitsPerPixel == 1 && mono) {
    // Alpha is left out of the comparison, because it may differ between pixels of the same
    // visible colour.
    for (int i = 0; i < n; ++i) WriteIndex(view, x + i, y, (in[i] & 0x00FFFFFF) == (mono->one & 0x00FFFFFF));
  } else {
    // Remembers the last colour and its index, so a run of equal pixels searches the palette once.
    // The two must start as a matching pair, since a row that begins with 0 uses the index
    // straight away.
    Bgra lastColour = 0;
    unsigned lastIndex = NearestIndex(view, 0);
    for (int i = 0; i < n; ++i) {
      if (in[i] != lastColour) {
        lastColour = in[i];
        lastIndex = NearestIndex(view, lastColour);
      }
      WriteIndex(view, x + i, y, lastIndex);
    }
  }
}

void FillRect(const PixelView& view, const RECT& r, Bgra colour) {
  const int w = r.right - r.left;
  if (w <= 0 || r.bottom <= r.top) return;
  if (view.bitsPerPixel == 32) {
    for (int y = r.top; y < r.bottom; ++y) {
      auto* p = reinterpret_cast<std::uint32_t*>(view.Row(y)) + r.left;
      std::fill_n(p, w, colour);
    }
  } else if (view.bitsPerPixel == 24) {
    // The first row is laid out by doubling what is there; the others are copies of it.
    const auto bytes = static_cast<std::size_t>(w) * 3;
    std::uint8_t* first = view.Row(r.top) + r.left * 3;
    first[0] = static_cast<std::uint8_t>(colour);
    first[1] = static_cast<std::uint8_t>(colour >> 8);
    first[2] = static_cast<std::uint8_t>(colour >> 16);
    // Source and target never overlap, as each copy takes at most the bytes already done. For 5
    // pixels (15 bytes) the filled length goes 3, 6, 12, 15; the minimum cuts the last copy to 3
    // bytes.
    for (std::size_t done = 3; done < bytes; done *= 2) std::memcpy(first + done, first, std::min(done, bytes - done));
    for (int y = r.top + 1; y < r.bottom; ++y) std::memcpy(view.Row(y) + r.left * 3, first, bytes);
  } else {
    // One search serves the whole rectangle.
    const unsigned index = NearestIndex(view, colour);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) WriteIndex(view, x, y, index);
  }
}

std::uint32_t ApplyRop3(std::uint8_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  // Bit i of the operation is the result for pattern bit (i & 4), source bit (i & 2), destination bit (i & 1).
  std::uint32_t result = 0;
  // Each set bit adds the bit positions where the three operands match its combination, for all 32
  // at once. 0x5A has bits 1, 3, 4 and 6 set, the cases where pattern and destination differ, so
  // it gives p ^ d whatever the source.
  for (int i = 0; i < 8; ++i) {
    if (!(rop & (1 << i))) continue;
    result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return result;
}

std::uint32_t ApplyRop2(int rop2, std::uint32_t pen, std::uint32_t d) {
  // R2_* minus one is a truth table over pen bit (i & 2) and destination bit (i & 1).
  const int table = (rop2 - 1) & 0xF;
  std::uint32_t result = 0;
  for (int i = 0; i < 4; ++i) {
    if (!(table & (1 << i))) continue;
    result |= ((i & 2) ? pen : ~pen) & ((i & 1) ? d : ~d);
  }
  return result;
}

void RopRect(const PixelView& dst, const RECT& r, const PixelView* src, int sx, int sy, Bgra pattern, std::uint8_t rop,
             const MonoColours* srcMono, const MonoColours* dstMono) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0) return;
  // An operand matters only if flipping its bit changes some result. The shift lays the results
  // for source bit 1 over those for bit 0: 0xCC gives 0x33 against 0, so it needs the source,
  // while 0x5A gives 0x12 twice and does not. The next line does the same for the destination.
  const bool usesSource = ((rop >> 2) & 0x33) != (rop & 0x33);
  const bool usesDest = ((rop >> 1) & 0x55) != (rop & 0x55);
  // Dropping an unneeded source keeps it from being read below.
  if (!usesSource) src = nullptr;
  if (!usesSource && !usesDest) {
    // Fills (PATCOPY, BLACKNESS, WHITENESS) leave alpha 0 like every other GDI fill.
    FillRect(dst, r, ApplyRop3(rop, pattern, 0, 0) & 0x00FFFFFFu);
    return;
  }
  // Rows are walked so that an overlapping source row is read before it is overwritten.
  const bool sameMemory = src && src->row0 == dst.row0;
  // With sy = 0, top = 2 and three rows, the order is row 2, 1, 0. Starting at row 0 would
  // overwrite view row 2 before it was copied to row 4.
  const bool upward = sameMemory && sy < r.top;
  // Plain copies at equal depth move bytes and so keep alpha. Palette views stay out, because
  // equal indexes may mean different colours in two palettes and small pixels share bytes. Overlap
  // within a row is covered by memmove.
  if (rop == 0xCC && src && src->bitsPerPixel == dst.bitsPerPixel && dst.bitsPerPixel >= 24 && !srcMono && !dstMono) {
    const std::size_t bytes = static_cast<std::size_t>(w) * (dst.bitsPerPixel / 8);
    for (int i = 0; i < h; ++i) {
      const int row = upward ? h - 1 - i : i;
      std::memmove(dst.Row(r.top + row) + r.left * (dst.bitsPerPixel / 8),
                   src->Row(sy + row) + sx * (src->bitsPerPixel / 8), bytes);
    }
    return;
  }
  std::vector<Bgra> srcRow(src ? w : 0), dstRow(w);
  for (int i = 0; i < h; ++i) {
    const int row = upward ? h - 1 - i : i;
    // The whole source row is buffered before anything is stored, so overlap within the row does
    // no harm.
    if (src) LoadRow(*src, sx, sy + row, w, srcRow.data(), srcMono);
    if (usesDest) LoadRow(dst, r.left, r.top + row, w, dstRow.data(), dstMono);
    if (rop == 0xCC) {
      StoreRow(dst, r.left, r.top + row, w, srcRow.data(), dstMono);
      continue;
    }
    // An operand the operation does not depend on is passed as 0, which cannot change the result.
    for (int x = 0; x < w; ++x) dstRow[x] = ApplyRop3(rop, pattern, src ? srcRow[x] : 0, usesDest ? dstRow[x] : 0);
    StoreRow(dst, r.left, r.top + row, w, dstRow.data(), dstMono);
  }
}

void Rop2Span(const PixelView& view, int x0, int x1, int y, Bgra pen, int rop2) {
  if (x1 <= x0) return;
  // Copying needs no old pixels and becomes a one-row fill.
  if (rop2 == R2_COPYPEN) {
    FillRect(view, RECT{x0, y, x1, y + 1}, pen);
    return;
  }
  if (rop2 == R2_NOP) return;
  if (view.bitsPerPixel == 32) {
    auto* p = reinterpret_cast<std::uint32_t*>(view.Row(y));
    for (int x = x0; x < x1; ++x) p[x] = ApplyRop2(rop2, pen, p[x]);
    return;
  }
  // The operation combines colours, not palette indexes; on a palette view the result then goes to
  // its nearest entry.
  for (int x = x0; x < x1; ++x) WritePixel(view, x, y, ApplyRop2(rop2, pen, ReadPixel(view, x, y)));
}

}  // namespace win::gdi
