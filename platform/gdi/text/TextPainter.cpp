/*
 * Draws a line of shaped text into a pixel view, along with its background cell, underline and
 * strikeout. PaintText measures the text, turns the alignment bits into offsets from the reference
 * point and works from then on in the text's own unrotated coordinates. Painter maps those
 * coordinates to device pixels through its Frame, keeps to the clip and sends each pixel to Put,
 * which blends it. The order of painting matters: background first, then glyphs, then the lines,
 * each over what came before.
 */
#include "platform/gdi/text/TextPainter.h"

#include <algorithm>

#include "platform/gdi/Raster.h"
#include "platform/gdi/text/RealizedFont.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/gdi/text/Utf16.h"

namespace win {
namespace {

// The text's own frame: x along the baseline, y down across it, (0, 0) at the reference point.
struct Frame {
  int x = 0;
  int y = 0;
  int turns = 0;

  // Maps a pixel, not a point, so a negated axis needs the extra -1: local pixel 0 covers 0 to 1,
  // which mirrors to -1 to 0. With one turn at (10, 20), local (0, 0) becomes (10, 19) and the
  // baseline runs upwards.
  POINT Pixel(int px, int py) const {
    switch (turns) {
      case 1: return {x + py, y - px - 1};
      case 2: return {x - px - 1, y - py - 1};
      case 3: return {x - py - 1, y + px};
      default: return {x + px, y + py};
    }
  }

  // Maps the two opposite corner pixels, then sorts them, since a turn can swap which one is left
  // or top. With one turn at (10, 20), the 5 by 2 rectangle {0, 0, 5, 2} gives the pixels (10, 19)
  // and (11, 15), so {10, 15, 12, 20}. The local rectangle must not be empty.
  RECT Rect(const RECT& local) const {
    const POINT a = Pixel(local.left, local.top);
    const POINT b = Pixel(local.right - 1, local.bottom - 1);
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
  }
};

struct Colour {
  std::uint8_t b, g, r;
  explicit Colour(COLORREF c) : b(GetBValue(c)), g(GetGValue(c)), r(GetRValue(c)) {}
};

std::uint8_t Channel(gdi::Bgra p, int shift) { return static_cast<std::uint8_t>((p >> shift) & 0xFF); }

bool Overlaps(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT& r, const POINT& p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Weighted mean in 255ths, where adding 127 rounds to nearest: 100 under 200 at alpha 128 is
// (12700 + 25600 + 127) / 255 = 150.
std::uint8_t Mix(std::uint8_t under, std::uint8_t over, unsigned alpha) {
  if (alpha == 255) return over;
  return static_cast<std::uint8_t>((under * (255u - alpha) + over * alpha + 127u) / 255u);
}

class Painter {
 public:
  Painter(TextTarget& target, const Frame& frame) : m_target(target), m_frame(frame) {
    // Never trust the clip to stay inside the pixels.
    const RECT all = target.view.Bounds();
    // Put checks no bounds, so this intersection is what keeps its row and column inside the view.
    for (const RECT& r : target.clip) {
      const RECT both{std::max(r.left, all.left), std::max(r.top, all.top), std::min(r.right, all.right),
                      std::min(r.bottom, all.bottom)};
      if (both.left < both.right && both.top < both.bottom) m_clip.push_back(both);
    }
  }

  void Fill(const RECT& local, COLORREF color) {
    const RECT device = m_frame.Rect(local);
    const Colour c(color);
    // Clip rectangles may overlap here, because writing an opaque pixel twice gives the same
    // result.
    for (const RECT& r : m_clip) {
      const RECT both{std::max(r.left, device.left), std::max(r.top, device.top), std::min(r.right, device.right),
                      std::min(r.bottom, device.bottom)};
      for (int y = both.top; y < both.bottom; ++y) {
        for (int x = both.left; x < both.right; ++x) Put(x, y, 255, c);
      }
    }
  }

  void Glyph(const GlyphBitmap& glyph, int left, int top, COLORREF color) {
    if (glyph.width <= 0 || glyph.height <= 0) return;
    const RECT device = m_frame.Rect(RECT{left, top, left + glyph.width, top + glyph.height});
    // The rectangles that meet the glyph are gathered once, so the per-pixel test below runs over
    // a short list. The vector is a member so that its storage serves the next glyph too.
    m_near.clear();
    for (const RECT& r : m_clip) {
      if (Overlaps(r, device)) m_near.push_back(r);
    }
    if (m_near.empty()) return;
    const Colour c(color);
    for (int gy = 0; gy < glyph.height; ++gy) {
      for (int gx = 0; gx < glyph.width; ++gx) {
        const std::uint8_t alpha = glyph.At(gx, gy);
        if (alpha == 0) continue;
        const POINT p = m_frame.Pixel(left + gx, top + gy);
        // Each glyph pixel is tested against the whole list and blended at most once. Looping over
        // the rectangles instead would blend an edge pixel twice where two of them overlap, and
        // make it too heavy.
        if (std::any_of(m_near.begin(), m_near.end(), [&](const RECT& r) { return Inside(r, p); })) {
          Put(p.x, p.y, alpha, c);
        }
      }
    }
  }

 private:
  // Like every fill of the drawing layer, a changed 32-bit pixel gets 0 in its fourth byte.
  // Palette pixels take the nearest entry of the mixed colour.
  void Put(int x, int y, unsigned alpha, const Colour& c) {
    const gdi::PixelView& view = m_target.view;
    if (view.bitsPerPixel == 24 || view.bitsPerPixel == 32) {
      std::uint8_t* p = view.Row(y) + static_cast<std::ptrdiff_t>(x) * (view.bitsPerPixel / 8);
      p[0] = Mix(p[0], c.b, alpha);
      p[1] = Mix(p[1], c.g, alpha);
      p[2] = Mix(p[2], c.r, alpha);
      if (view.bitsPerPixel == 32) p[3] = 0;
      return;
    }
    const gdi::Bgra under = gdi::ReadPixel(view, x, y);
    const gdi::Bgra mixed = (static_cast<gdi::Bgra>(Mix(Channel(under, 16), c.r, alpha)) << 16) |
                            (static_cast<gdi::Bgra>(Mix(Channel(under, 8), c.g, alpha)) << 8) |
                            Mix(Channel(under, 0), c.b, alpha);
    gdi::WritePixel(view, x, y, mixed);
  }

  TextTarget& m_target;
  Frame m_frame;
  std::vector<RECT> m_clip;
  std::vector<RECT> m_near;
};

void PaintRun(Painter& painter, const GlyphRun& run, int penX, int baseline, COLORREF color) {
  for (const PlacedGlyph& placed : run.glyphs) {
    const GlyphBitmap& glyph = placed.source->Glyph(placed.id);
    // A glyph's top counts upwards from the baseline while y grows downwards, hence the
    // subtraction: baseline 12 and top 9 put the first row at 3.
    painter.Glyph(glyph, penX + placed.x + glyph.left, baseline + placed.y - glyph.top, color);
  }
}

}  // namespace

int PaintText(TextTarget& target, RealizedFont& font, int x, int y, std::u16string_view text, const TextPaint& paint,
              const int* advances) {
  const TEXTMETRICW& tm = font.Metrics();
  int width = 0;
  if (advances != nullptr) {
    for (std::size_t i = 0; i < text.size(); ++i) width += advances[i];
  } else {
    width = font.Width(text);
  }

  int left = 0;
  // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE contains the TA_BOTTOM bit, so the wider
  // value is compared whole and first; otherwise centred text would be taken for right-aligned.
  if ((paint.align & TA_CENTER) == TA_CENTER) {
    left = -width / 2;
  } else if ((paint.align & TA_RIGHT) != 0) {
    left = -width;
  }
  int top = 0;
  if ((paint.align & TA_BASELINE) == TA_BASELINE) {
    top = -tm.tmAscent;
  } else if ((paint.align & TA_BOTTOM) != 0) {
    top = -tm.tmHeight;
  }

  Painter painter(target, Frame{x, y, font.QuarterTurns()});
  if (paint.opaque) painter.Fill(RECT{left, top, left + width, top + tm.tmHeight}, paint.background);

  const int baseline = top + tm.tmAscent;
  if (advances == nullptr) {
    PaintRun(painter, font.Shape(text), left, baseline, paint.color);
  } else {
    // Each cluster is shaped alone so that the caller's advances, not the font's, decide where the
    // next one starts. The pen adds the advances of all units in the cluster: with {8, 0, 7} for a
    // letter, its mark and another letter, the second letter starts at left + 8.
    int pen = left;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t end = ClusterEnd(text, i);
      PaintRun(painter, font.Shape(text.substr(i, end - i)), pen, baseline, paint.color);
      for (; i < end; ++i) pen += advances[i];
    }
  }

  const FaceMetrics& face = font.Face();
  if (font.Underlined()) {
    const int lineTop = baseline + face.underlineOffset;
    painter.Fill(RECT{left, lineTop, left + width, lineTop + face.underlineThickness}, paint.color);
  }
  if (font.StruckOut()) {
    const int lineTop = baseline - face.strikeoutOffset;
    painter.Fill(RECT{left, lineTop, left + width, lineTop + face.strikeoutThickness}, paint.color);
  }
  return width;
}

void FillTextRect(TextTarget& target, const RECT& rect, COLORREF color) {
  if (rect.left >= rect.right || rect.top >= rect.bottom || target.view.Empty()) return;
  // A default Frame has no turn and its origin at (0, 0), so local and device coordinates are the
  // same.
  Painter painter(target, Frame{});
  painter.Fill(rect, color);
}

}  // namespace win
