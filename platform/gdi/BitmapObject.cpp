/*
 * Builds bitmaps and keeps the view through which drawing code reaches their pixels. Make settles
 * the format, allocates the pixels, fills the colour table and last calls Rebind, which points the
 * view into both. Those pointers stay good only while neither buffer is reallocated, so SetPalette
 * overwrites entries in place. Describe reports the result in the structures GetObject callers
 * expect.
 */
#include "platform/gdi/BitmapObject.h"

#include <algorithm>
#include <cstring>

namespace win::gdi {
namespace {

constexpr std::size_t kMaxPixelBytes = std::size_t{1} << 30;

bool ValidDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

}  // namespace

std::unique_ptr<BitmapObject> BitmapObject::Make(const Format& format, const RGBQUAD* palette, int paletteSize,
                                                 PixelMemory::Start start) {
  if (!ValidDepth(format.bitsPerPixel)) return nullptr;
  std::unique_ptr<BitmapObject> bitmap(new BitmapObject());
  bitmap->m_format = format;
  // If one side is empty both become 0, so the byte count is 0 and later code sees no negative
  // size.
  if (format.width <= 0 || format.height <= 0) {
    bitmap->m_format.width = 0;
    bitmap->m_format.height = 0;
  }
  const auto bytes = static_cast<std::size_t>(bitmap->Stride()) * static_cast<std::size_t>(bitmap->m_format.height);
  if (bytes > kMaxPixelBytes) return nullptr;
  bitmap->m_pixels = PixelMemory(bytes, start);
  if (format.bitsPerPixel <= 8) {
    // The table has an entry for each possible pixel value, so no index can run past it. Entries
    // that a shorter caller's table does not cover stay black.
    const int entries = 1 << format.bitsPerPixel;
    bitmap->m_palette.assign(entries, RGBQUAD{});
    if (palette && paletteSize > 0) {
      std::copy_n(palette, std::min(paletteSize, entries), bitmap->m_palette.begin());
    } else if (format.bitsPerPixel == 1) {
      bitmap->m_palette[1] = RGBQUAD{255, 255, 255, 0};
    } else {
      // Without a colour table the entries form a grey ramp.
      for (int i = 0; i < entries; ++i) {
        // For 4 bits the step is 255 / 15 = 17, so entry 1 is 17 and entry 15 is 255; for 8 bits
        // each entry equals its index.
        const auto v = static_cast<BYTE>(i * 255 / (entries - 1));
        bitmap->m_palette[i] = RGBQUAD{v, v, v, 0};
      }
    }
  }
  bitmap->Rebind();
  return bitmap;
}

void BitmapObject::Rebind() {
  m_view = PixelView{};
  m_view.width = m_format.width;
  m_view.height = m_format.height;
  m_view.bitsPerPixel = m_format.bitsPerPixel;
  m_view.palette = m_palette.empty() ? nullptr : m_palette.data();
  m_view.paletteSize = static_cast<int>(m_palette.size());
  if (m_pixels.empty()) return;
  const std::ptrdiff_t stride = Stride();
  if (m_format.topDown) {
    m_view.row0 = m_pixels.data();
    m_view.stride = stride;
  } else {
    // Bottom-up rows start with the last in memory and step backwards. At 10 x 4 pixels and 24
    // bits the stride is 32, so the top row begins at byte 96 and the bottom one at 0.
    m_view.row0 = m_pixels.data() + stride * (m_format.height - 1);
    m_view.stride = -stride;
  }
}

void BitmapObject::SetPalette(const RGBQUAD* colours, int count, int first) {
  for (int i = 0; i < count; ++i) {
    const int at = first + i;
    // Entries outside the table are dropped, not added, which keeps its size and the view's
    // pointer unchanged.
    if (at >= 0 && at < static_cast<int>(m_palette.size())) m_palette[at] = colours[i];
  }
}

// Returns the number of bytes written, or 0 when the buffer cannot hold a BITMAP. A null buffer
// asks for the size and gets that of BITMAP, even for a DIB section.
int BitmapObject::Describe(int size, void* out) const {
  BITMAP bm;
  bm.bmType = 0;
  bm.bmWidth = m_format.width;
  bm.bmHeight = m_format.height;
  // DIB sections report their padded rows; device bitmaps the platform's word-aligned rows.
  bm.bmWidthBytes =
      m_format.dibSection
          ? static_cast<LONG>(Stride())
          : static_cast<LONG>(((static_cast<long long>(m_format.width) * m_format.bitsPerPixel + 15) / 16) * 2);
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(m_format.bitsPerPixel);
  bm.bmBits = m_format.dibSection ? const_cast<std::uint8_t*>(m_pixels.empty() ? nullptr : m_pixels.data()) : nullptr;
  if (!out) return static_cast<int>(sizeof(BITMAP));
  // A DIB section gives the longer structure only if it fits; a caller with room for just a BITMAP
  // gets that part.
  if (m_format.dibSection && size >= static_cast<int>(sizeof(DIBSECTION))) {
    DIBSECTION ds;
    ds.dsBm = bm;
    ds.dsBmih.biWidth = m_format.width;
    // The sign keeps the row order: negative for top-down rows.
    ds.dsBmih.biHeight = m_format.topDown ? -m_format.height : m_format.height;
    ds.dsBmih.biBitCount = static_cast<WORD>(m_format.bitsPerPixel);
    ds.dsBmih.biCompression = BI_RGB;
    ds.dsBmih.biSizeImage = static_cast<DWORD>(m_pixels.size());
    ds.dsBmih.biClrUsed = static_cast<DWORD>(m_palette.size());
    std::memcpy(out, &ds, sizeof ds);
    return static_cast<int>(sizeof ds);
  }
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  std::memcpy(out, &bm, sizeof bm);
  return static_cast<int>(sizeof bm);
}

}  // namespace win::gdi
