/*
 * Draws a small set of window and menu symbols from geometry instead of a font file. The
 * constructor derives all sizes from the em height and rasterises each symbol once; afterwards
 * SymbolFor maps a character to an id and Glyph returns the stored bitmap for it.
 */
#include "platform/gdi/text/MenuSymbolFace.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace win {
namespace {

// The values index m_glyphs, so a new symbol needs a slot there as well as a drawing in the
// constructor.
enum Symbol : std::uint32_t {
  kNone = 0,
  kMinimise = 1,
  kMaximise = 2,
  kRestore = 3,
  kClose = 4,
  kCheck = 5,
  kBullet = 6,
  kArrow = 7
};

constexpr int kSamples = 4;  // per axis and pixel

// Shapes are tested in pixel units of the symbol's square, (0, 0) its top-left corner.
using Shape = std::function<bool(double, double)>;

// Right and bottom edges are excluded, so boxes that touch never share a sample.
bool InBox(double x, double y, double left, double top, double right, double bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// A window frame: a thick title band on top, thin sides.
bool InFrame(double x, double y, double left, double top, double side, double stroke) {
  if (!InBox(x, y, left, top, left + side, top + side)) return false;
  return !InBox(x, y, left + stroke, top + 2 * stroke, left + side - stroke, top + side - stroke);
}

// Clamping t to 0..1 measures from the nearer end beyond the segment, which rounds the stroke's
// ends. The two ends must differ, or the division is by zero.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

GlyphBitmap Rasterise(int side, const Shape& inside) {
  GlyphBitmap bitmap;
  bitmap.width = side;
  bitmap.height = side;
  // Puts the bottom row directly above the baseline.
  bitmap.top = side;
  bitmap.coverage.resize(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) ++hits;
        }
      }
      // Adding half the divisor rounds to nearest: 8 of 16 hits give (2040 + 8) / 16 = 128, and
      // all 16 give 255.
      bitmap.coverage[static_cast<std::size_t>(y) * side + x] =
          static_cast<std::uint8_t>((hits * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  }
  return bitmap;
}

}  // namespace

// Stroke and advance read m_side, so it must be declared before them. An em of 16 gives side 10,
// stroke 1 and advance 10 + 4 = 14.
MenuSymbolFace::MenuSymbolFace(int emPixels)
    : m_side(std::max(5, static_cast<int>(std::lround(emPixels * 0.6)))),
      m_stroke(std::max(1, static_cast<int>(std::lround(m_side / 7.0)))),
      m_advance(m_side + std::max(2, static_cast<int>(std::lround(emPixels * 0.25)))) {
  const double s = m_side;
  const double t = m_stroke;
  // The side of each of the two overlapping windows: 8 when the whole symbol is 10, which shifts
  // them by 2.
  const double back = std::round(s * 0.75);
  m_glyphs[kMinimise] = Rasterise(m_side, [=](double x, double y) { return InBox(x, y, 0, s - 2 * t, s, s); });
  m_glyphs[kMaximise] = Rasterise(m_side, [=](double x, double y) { return InFrame(x, y, 0, 0, s, t); });
  m_glyphs[kRestore] = Rasterise(m_side, [=](double x, double y) {
    if (InFrame(x, y, 0, s - back, back, t)) return true;
    // The rear window is cut away under the front one's whole box, not just its frame, so the
    // front one looks opaque.
    return InFrame(x, y, s - back, 0, back, t) && !InBox(x, y, 0, s - back, back, s);
  });
  m_glyphs[kClose] = Rasterise(m_side, [=](double x, double y) {
    const double half = t * 0.75;
    return DistanceToSegment(x, y, t, t, s - t, s - t) <= half || DistanceToSegment(x, y, s - t, t, t, s - t) <= half;
  });
  m_glyphs[kCheck] = Rasterise(m_side, [=](double x, double y) {
    const double half = t * 0.9;
    return DistanceToSegment(x, y, s * 0.15, s * 0.5, s * 0.4, s * 0.78) <= half ||
           DistanceToSegment(x, y, s * 0.4, s * 0.78, s * 0.85, s * 0.2) <= half;
  });
  m_glyphs[kBullet] =
      Rasterise(m_side, [=](double x, double y) { return std::hypot(x - s / 2, y - s / 2) <= s * 0.28; });
  m_glyphs[kArrow] = Rasterise(m_side, [=](double x, double y) {
    // Half as wide as high, its point on the middle row.
    const double left = s * 0.35, height = s * 0.7, top = (s - height) / 2;
    // The row's width shrinks by one for each pixel away from the middle. With s = 10 it is 3.5 at
    // y = 5 and 0.5 at y = 2.
    const double reach = height / 2 - std::abs(y - s / 2);
    return x >= left && x < left + reach && y >= top && y < top + height;
  });
  // Splits the spare advance on both sides: (14 - 10) / 2 = 2 for an em of 16.
  const int left = (m_advance - m_side) / 2;
  for (auto& glyph : m_glyphs) glyph.left = left;
}

std::uint32_t MenuSymbolFace::SymbolFor(char16_t ch) {
  switch (ch) {
    case u'0': return kMinimise;
    case u'1': return kMaximise;
    case u'2': return kRestore;
    case u'r': return kClose;
    case u'a': return kCheck;
    case u'n': return kBullet;
    case u'4': return kArrow;
    default: return kNone;
  }
}

// An id out of range gets the kNone bitmap, which is never rasterised and so has no pixels.
const GlyphBitmap& MenuSymbolFace::Glyph(std::uint32_t id) { return m_glyphs[id < m_glyphs.size() ? id : kNone]; }

}  // namespace win
