/*
 * Supplies font requests and in-memory pixels for the text tests. MakeLogFont builds a request and
 * TestFont realizes one through the shared library. PixelBuffer lends its bytes to the painter
 * through Target and then reads them back as colours, an ink box or a comparison. A target only
 * borrows those bytes, so its buffer must outlive it.
 */
#pragma once
// Fonts and pixel buffers for the text tests. Every test font is "Tahoma", which the substitution
// table sends to DejaVu Sans, so the pictures only change when that font or FreeType does.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/text/FontLibrary.h"
#include "platform/gdi/text/LogFont.h"
#include "platform/gdi/text/RealizedFont.h"
#include "platform/gdi/text/TextTarget.h"

namespace win::test {

inline LOGFONTW MakeLogFont(std::u16string_view face, LONG height, LONG weight = FW_NORMAL) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  // Copies at most LF_FACESIZE - 1 characters; the zeroed structure supplies the terminator, so a
  // longer name is cut.
  for (std::size_t i = 0; i < face.size() && i + 1 < LF_FACESIZE; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

inline std::shared_ptr<RealizedFont> TestFont(LONG height = -11, LONG weight = FW_NORMAL) {
  return FontLibrary::Instance().Realize(MakeLogFont(u"Tahoma", height, weight));
}

inline std::string Narrow(std::u16string_view text) {
  std::string out;
  // For failure messages: a UTF-16 unit outside ASCII becomes '~', so a surrogate pair prints as
  // two.
  for (char16_t ch : text) out += ch < 0x80 ? static_cast<char>(ch) : '~';
  return out;
}

class PixelBuffer {
 public:
  // Starts white by default. Rows are padded to a multiple of 4 bytes: 50 pixels of 3 bytes take
  // 150, and (150 + 3) / 4 * 4 = 152.
  PixelBuffer(int width, int height, int bytesPerPixel = 4, std::uint8_t fill = 0xFF)
      : m_width(width),
        m_height(height),
        m_bpp(bytesPerPixel),
        m_stride((width * bytesPerPixel + 3) / 4 * 4),
        m_bytes(static_cast<std::size_t>(m_stride) * height, fill) {}

  TextTarget Target() {
    TextTarget target;
    // Row 0 is the top row and the stride is positive, so rows run downwards in memory.
    target.view.row0 = m_bytes.data();
    target.view.stride = m_stride;
    target.view.width = m_width;
    target.view.height = m_height;
    target.view.bitsPerPixel = m_bpp * 8;
    target.clip = {RECT{0, 0, m_width, m_height}};
    return target;
  }

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Neither coordinate is checked, so both must lie inside the buffer.
  const std::uint8_t* At(int x, int y) const {
    return m_bytes.data() + static_cast<std::size_t>(y) * m_stride + x * m_bpp;
  }
  // Bytes are in blue, green, red order. A fourth byte is ignored, which lets 24-bit and 32-bit
  // buffers be compared.
  bool SameColour(int x, int y, std::uint8_t b, std::uint8_t g, std::uint8_t r) const {
    const std::uint8_t* p = At(x, y);
    return p[0] == b && p[1] == g && p[2] == r;
  }
  bool IsWhite(int x, int y) const { return SameColour(x, y, 0xFF, 0xFF, 0xFF); }

  // The smallest rectangle holding every pixel that is not white; empty when there is none.
  RECT Ink() const {
    // Starts inside out so that the first inked pixel sets all four edges. A single pixel at (3,
    // 4) gives {3, 4, 4, 5}, with right and bottom exclusive.
    RECT ink{m_width, m_height, 0, 0};
    for (int y = 0; y < m_height; ++y) {
      for (int x = 0; x < m_width; ++x) {
        if (IsWhite(x, y)) continue;
        ink.left = std::min<LONG>(ink.left, x);
        ink.top = std::min<LONG>(ink.top, y);
        ink.right = std::max<LONG>(ink.right, x + 1);
        ink.bottom = std::max<LONG>(ink.bottom, y + 1);
      }
    }
    return ink.left < ink.right ? ink : RECT{};
  }

  // Both sides use their own stride and pixel size. Sizes are not compared, so other must be at
  // least as large as this buffer.
  bool SamePixels(const PixelBuffer& other) const {
    for (int y = 0; y < m_height; ++y) {
      for (int x = 0; x < m_width; ++x) {
        const std::uint8_t* a = At(x, y);
        const std::uint8_t* b = other.At(x, y);
        if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) return false;
      }
    }
    return true;
  }

 private:
  int m_width;
  int m_height;
  int m_bpp;
  // Must stay declared before m_bytes, whose initialiser reads it.
  int m_stride;
  std::vector<std::uint8_t> m_bytes;
};

}  // namespace win::test
