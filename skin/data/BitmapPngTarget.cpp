/*
 * Puts decoded picture rows straight into the memory of a class-library bitmap. The bitmap is held
 * by reference, so it must outlive this object, and format, size and colours are read back from it
 * rather than kept here. FillRows and NearestIndex depend on that state: on an indexed bitmap the
 * colour table has to be set before a fill can match a colour.
 */
#include "skin/data/BitmapPngTarget.h"

#include <cstring>
#include <limits>

#include "classlib/graphics/Bitmap.h"

namespace skin {

using cl::TPixelFormat;

int BitsPerPixelOf(TPixelFormat format) {
  switch (format) {
    case cl::pf1bit: return 1;
    case cl::pf4bit: return 4;
    case cl::pf8bit: return 8;
    // A 15-bit pixel still takes up a 16-bit word, so both formats count as 16.
    case cl::pf15bit:
    case cl::pf16bit: return 16;
    case cl::pf24bit: return 24;
    case cl::pf32bit: return 32;
    // Zero stands for formats with no depth listed here, such as pfDevice.
    default: return 0;
  }
}

// Format and transparency are put back along with the image, so the next picture does not inherit
// settings from the last one.
void BitmapPngTarget::Clear() {
  m_bitmap.Assign(nullptr);
  m_bitmap.SetPixelFormat(cl::pfDevice);
  m_bitmap.SetTransparentColor(cl::clDefault);
  m_bitmap.SetTransparent(false);
}

TPixelFormat BitmapPngTarget::PixelFormat() const { return m_bitmap.PixelFormat(); }

void BitmapPngTarget::SetPixelFormat(TPixelFormat format) { m_bitmap.SetPixelFormat(format); }

void BitmapPngTarget::SetPalette(Palette palette) {
  std::vector<win::RGBQUAD> table;
  table.reserve(palette.size());
  // RGBQUAD stores blue first and ends in a reserved byte, so the components are reordered here.
  for (const PaletteEntry& entry : palette) table.push_back({entry.Blue, entry.Green, entry.Red, 0});
  m_bitmap.SetColorTable(table);
}

void BitmapPngTarget::SetSize(int width, int height) { m_bitmap.SetSize(width, height); }

std::uint8_t* BitmapPngTarget::ScanLine(int y) { return static_cast<std::uint8_t*>(m_bitmap.ScanLine(y)); }

std::uint32_t BitmapPngTarget::NearestIndex(win::COLORREF colour) const {
  const std::vector<win::RGBQUAD>& table = m_bitmap.ColorTable();
  std::uint32_t best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int dr = int(table[i].rgbRed) - win::GetRValue(colour);
    const int dg = int(table[i].rgbGreen) - win::GetGValue(colour);
    const int db = int(table[i].rgbBlue) - win::GetBValue(colour);
    const int distance = dr * dr + dg * dg + db * db;
    // The strict comparison lets the lowest index win a tie, and an empty table gives index 0. The
    // largest distance, 3 * 255 * 255 = 195075, fits an int easily.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<std::uint32_t>(i);
    }
  }
  return best;
}

// Fills rows first up to but not including last, clipped to the bitmap; an empty range writes
// nothing.
void BitmapPngTarget::FillRows(int first, int last, win::COLORREF colour) {
  if (first < 0) first = 0;
  if (last > m_bitmap.Height()) last = m_bitmap.Height();
  const int width = m_bitmap.Width();
  const TPixelFormat format = m_bitmap.PixelFormat();
  const std::uint8_t r = win::GetRValue(colour), g = win::GetGValue(colour), b = win::GetBValue(colour);
  for (int y = first; y < last; ++y) {
    std::uint8_t* row = ScanLine(y);
    switch (format) {
      case cl::pf24bit:
        for (int x = 0; x < width; ++x) row[3 * x] = b, row[3 * x + 1] = g, row[3 * x + 2] = r;
        break;
      case cl::pf1bit:
      case cl::pf4bit:
      case cl::pf8bit: {
        const int bits = BitsPerPixelOf(format);
        const std::uint32_t index = NearestIndex(colour);
        std::uint8_t pattern = 0;
        // Repeats the index across one byte so that whole bytes can be set: index 5 at 4 bits
        // gives $55, index 1 at 1 bit gives $FF.
        for (int shift = 8 - bits; shift >= 0; shift -= bits) pattern |= std::uint8_t(index << shift);
        // Rounds up to whole bytes: 5 pixels of 4 bits are 20 bits, so 3 bytes.
        std::memset(row, pattern, (static_cast<std::size_t>(width) * bits + 7) / 8);
        break;
      }
      default:
        for (int x = 0; x < width; ++x) row[4 * x] = b, row[4 * x + 1] = g, row[4 * x + 2] = r, row[4 * x + 3] = 0;
        break;
    }
  }
}

// Giving a colour also switches transparency on; Clear switches it off again.
void BitmapPngTarget::SetTransparentColor(win::COLORREF colour) {
  m_bitmap.SetTransparentColor(static_cast<cl::TColor>(colour));
  m_bitmap.SetTransparent(true);
}

}  // namespace skin
