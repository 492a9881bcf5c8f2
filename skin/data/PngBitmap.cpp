/*
 * Keeps a bitmap's pixels in one heap block of rows padded to 4 bytes, for a decoder to write
 * through ScanLine. The row stride follows from the pixel format, so choosing the format before
 * SetSize avoids a second allocation. A new block holds undefined pixels until the caller writes
 * or fills them. Indexed formats store palette positions, and their colours are looked up only
 * when they are read or matched.
 */
#include "skin/data/PngBitmap.h"

#include <cstring>
#include <limits>

int BitsPerPixelOf(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::pf1bit: return 1;
    case TPixelFormat::pf4bit: return 4;
    case TPixelFormat::pf8bit: return 8;
    // A 15-bit pixel still occupies two whole bytes.
    case TPixelFormat::pf15bit:
    case TPixelFormat::pf16bit: return 16;
    case TPixelFormat::pf24bit: return 24;
    case TPixelFormat::pf32bit: return 32;
    // Zero means that the format has no fixed depth; SetSize then takes 32.
    default: return 0;
  }
}

PngBitmap::PngBitmap(const PngBitmap& other) { *this = other; }

PngBitmap& PngBitmap::operator=(const PngBitmap& other) {
  if (this == &other) return *this;
  m_format = other.m_format;
  m_palette = other.m_palette;
  m_width = other.m_width;
  m_height = other.m_height;
  m_stride = other.m_stride;
  m_transparent = other.m_transparent;
  m_transparentColor = other.m_transparentColor;
  // The copy takes whole rows with their padding, so both bitmaps must have the same stride; an
  // empty bitmap keeps a null block.
  const std::size_t bytes = m_stride * static_cast<std::size_t>(m_height);
  m_pixels = bytes ? std::make_unique_for_overwrite<std::uint8_t[]>(bytes) : nullptr;
  if (bytes) std::memcpy(m_pixels.get(), other.m_pixels.get(), bytes);
  return *this;
}

void PngBitmap::Clear() {
  m_format = TPixelFormat::pfDevice;
  m_palette.clear();
  m_width = m_height = 0;
  m_stride = 0;
  m_pixels.reset();
  m_transparent = false;
  m_transparentColor = clNone;
}

void PngBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == m_format) return;
  m_format = format;
  // On a sized bitmap this replaces the pixel block without converting the old pixels; the palette
  // and the transparent colour stay.
  if (m_width && m_height) SetSize(m_width, m_height);
}

void PngBitmap::SetSize(int width, int height) {
  m_width = width;
  m_height = height;
  int bits = BitsPerPixelOf(m_format);
  if (bits == 0) bits = 32;  // a device-dependent bitmap is 32-bit here
  // Rounds the row up to whole 32-bit units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 =
  // 8 units, so 32 bytes, of which the last 2 are padding.
  m_stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::size_t bytes = m_stride * static_cast<std::size_t>(height);
  m_pixels = bytes ? std::make_unique_for_overwrite<std::uint8_t[]>(bytes) : nullptr;
  // Only the padding at the end of each row is cleared here: the pixels are written or filled by
  // the caller, and clearing them too would cost a pass over large pictures.
  const std::size_t used = (static_cast<std::size_t>(width) * bits + 7) / 8;
  if (used < m_stride)
    for (int y = 0; y < height; ++y) std::memset(ScanLine(y) + used, 0, m_stride - used);
}

// Picks the entry with the smallest squared RGB distance. The strict comparison lets the lowest
// index win a tie, and an empty palette gives 0.
std::uint32_t PngBitmap::NearestIndex(win::COLORREF colour) const {
  std::uint32_t best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < m_palette.size(); ++i) {
    const int dr = int(m_palette[i].Red) - win::GetRValue(colour);
    const int dg = int(m_palette[i].Green) - win::GetGValue(colour);
    const int db = int(m_palette[i].Blue) - win::GetBValue(colour);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<std::uint32_t>(i);
    }
  }
  return best;
}

void PngBitmap::FillRows(int first, int last, win::COLORREF colour) {
  // Clamping both ends makes a range outside the bitmap, or one with last before first, fill
  // nothing.
  if (first < 0) first = 0;
  if (last > m_height) last = m_height;
  const std::uint8_t r = win::GetRValue(colour), g = win::GetGValue(colour), b = win::GetBValue(colour);
  for (int y = first; y < last; ++y) {
    std::uint8_t* row = ScanLine(y);
    switch (m_format) {
      case TPixelFormat::pf24bit:
        for (int x = 0; x < m_width; ++x) row[3 * x] = b, row[3 * x + 1] = g, row[3 * x + 2] = r;
        break;
      case TPixelFormat::pf1bit:
      case TPixelFormat::pf4bit:
      case TPixelFormat::pf8bit: {
        const int bits = BitsPerPixelOf(m_format);
        const std::uint32_t index = NearestIndex(colour);
        // Repeats the index across one byte so that whole bytes can be set: index 5 at 4 bits
        // gives 0x55, index 1 at 1 bit gives 0xFF.
        std::uint8_t pattern = 0;
        for (int shift = 8 - bits; shift >= 0; shift -= bits) pattern |= std::uint8_t(index << shift);
        // The byte count is rounded up, so unused bits in the last pixel byte are filled too; the
        // padding after it keeps its zeros.
        std::memset(row, pattern, (static_cast<std::size_t>(m_width) * bits + 7) / 8);
        break;
      }
      default:
        for (int x = 0; x < m_width; ++x)
          row[4 * x] = b, row[4 * x + 1] = g, row[4 * x + 2] = r, row[4 * x + 3] = 0;
        break;
    }
  }
}

void PngBitmap::SetTransparentColor(win::COLORREF colour) {
  m_transparentColor = colour;
  m_transparent = true;
}

std::uint32_t PngBitmap::PixelValue(int x, int y) const {
  // Neither coordinate is checked here; the caller must keep both inside the bitmap.
  const std::uint8_t* row = ScanLine(y);
  switch (m_format) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
    case TPixelFormat::pf1bit: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    // Even columns sit in the high half of the byte, odd ones in the low half.
    case TPixelFormat::pf4bit: return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    case TPixelFormat::pf8bit: return row[x];
    // Blue comes first in memory and lands in the low byte, so red 1, green 2, blue 3 gives
    // 0x010203.
    case TPixelFormat::pf24bit: return row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16;
    default:
      // The cast keeps a fourth byte of 128 or more from being shifted into the sign bit of an
      // int.
      return row[4 * x] | row[4 * x + 1] << 8 | row[4 * x + 2] << 16 | std::uint32_t(row[4 * x + 3]) << 24;
  }
}

win::COLORREF PngBitmap::PixelColor(int x, int y) const {
  const std::uint32_t value = PixelValue(x, y);
  switch (m_format) {
    case TPixelFormat::pf1bit:
    case TPixelFormat::pf4bit:
    case TPixelFormat::pf8bit:
      if (value >= m_palette.size()) return 0;
      return win::RGB(m_palette[value].Red, m_palette[value].Green, m_palette[value].Blue);
    default:
      // Red moves from the third byte to the lowest, as a COLORREF wants it: 0x010203 becomes
      // 0x030201. The fourth byte is dropped.
      return win::RGB(std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value));
  }
}
