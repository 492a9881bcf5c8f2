/*
 * Draws anti-aliased shapes into a colour plane and a coverage plane and turns pictures into BMP
 * or PNG bytes. Each shape method hands Paint its bounds and a point-in-shape test, and Paint
 * samples that test and blends the result into both planes. VerticalGradient recolours only pixels
 * that already have coverage, so the shapes must be drawn before it. Layer colours stay
 * unmultiplied until PremultipliedPngFile scales them by coverage.
 */
#include "tools/skinforge/Raster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/pngwriter/PngWriter.h"

Rgb ParseRgb(const std::string& Text) {
  if (Text.size() != 7 || Text[0] != '#') throw std::invalid_argument("not a colour: " + Text);
  const auto v = std::stoul(Text.substr(1), nullptr, 16);
  // Each cast keeps the low eight bits: "#102030" gives v = 0x102030, v >> 8 = 0x1020 and so G =
  // 0x20.
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

std::uint32_t ToColorValue(Rgb C) { return C.R | (C.G << 8) | (static_cast<std::uint32_t>(C.B) << 16); }

Rgb Mix(Rgb A, Rgb B, int W) {
  // Adding 127 rounds to nearest, and W = 0 or 255 returns A or B exactly. Mixing 10 and 20 at W =
  // 128 gives 3957 / 255 = 15.
  auto m = [W](int a, int b) { return static_cast<std::uint8_t>((a * (255 - W) + b * W + 127) / 255); };
  return {m(A.R, B.R), m(A.G, B.G), m(A.B, B.B)};
}

Layer::Layer(int Width, int Height)
    : m_width(Width),
      m_height(Height),
      m_color(static_cast<std::size_t>(Width) * Height),
      m_cover(static_cast<std::size_t>(Width) * Height) {}

template <class Inside>
void Layer::Paint(FRect Bounds, Rgb C, Inside inside) {
  // Rounding outwards keeps the partly covered edge pixels, and clipping to the layer keeps Index
  // in range for shapes that stick out.
  const int x0 = std::max(0, static_cast<int>(std::floor(Bounds.Left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(Bounds.Top)));
  const int x1 = std::min(m_width, static_cast<int>(std::ceil(Bounds.Right)));
  const int y1 = std::min(m_height, static_cast<int>(std::ceil(Bounds.Bottom)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
      if (hits == 0) continue;
      // All 16 hits give 255 and 8 give 127; a single hit still gives 15, so a touched pixel never
      // ends with zero coverage.
      const int a = hits * 255 / 16;
      const auto i = Index(x, y);
      // Over what is already covered the colours mix; over nothing the shape's colour stands alone.
      m_color[i] = m_cover[i] == 0 ? C : Mix(m_color[i], C, a);
      // The shape covers its share of what is still open, so the sum cannot pass 255: 127 over 127
      // gives 127 + 63 = 190.
      m_cover[i] = static_cast<std::uint8_t>(m_cover[i] + (255 - m_cover[i]) * a / 255);
    }
}

namespace {

bool InRoundRect(double x, double y, FRect r, double rad, bool bottomToo) {
  if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) return false;
  // (cx, cy) is the nearest point of the rectangle inset by the radius, so the distance test only
  // cuts the corners. The radius must not exceed half the width, because std::clamp needs ordered
  // limits.
  const double cx = std::clamp(x, r.Left + rad, r.Right - rad);
  // Without the bottom inset, cy follows y down to the lower edge, which leaves the bottom corners
  // square.
  const double top = r.Top + rad, bottom = bottomToo ? r.Bottom - rad : r.Bottom;
  const double cy = std::clamp(y, top, std::max(top, bottom));
  const double dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= rad * rad;
}

}  // namespace

void Layer::RoundRect(FRect R, double Radius, Rgb C) {
  Paint(R, C, [&](double x, double y) { return InRoundRect(x, y, R, Radius, true); });
}

void Layer::RoundTopRect(FRect R, double Radius, Rgb C) {
  Paint(R, C, [&](double x, double y) { return InRoundRect(x, y, R, Radius, false); });
}

void Layer::Ellipse(FRect R, Rgb C) {
  const double cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  const double rx = (R.Right - R.Left) / 2, ry = (R.Bottom - R.Top) / 2;
  Paint(R, C, [&](double x, double y) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
  });
}

void Layer::Line(double X1, double Y1, double X2, double Y2, double Width, Rgb C) {
  const double h = Width / 2;
  const FRect bounds{std::min(X1, X2) - h, std::min(Y1, Y2) - h, std::max(X1, X2) + h, std::max(Y1, Y2) + h};
  const double dx = X2 - X1, dy = Y2 - Y1, len2 = dx * dx + dy * dy;
  Paint(bounds, C, [&](double x, double y) {
    // t is the nearest point's position along the stroke; clamping it to 0..1 makes the round
    // ends, and a zero-length stroke becomes a dot.
    const double t = len2 == 0 ? 0 : std::clamp(((x - X1) * dx + (y - Y1) * dy) / len2, 0.0, 1.0);
    const double px = X1 + t * dx - x, py = Y1 + t * dy - y;
    return px * px + py * py <= h * h;
  });
}

void Layer::VerticalGradient(int Top, int Bottom, Rgb From, Rgb To) {
  for (int y = std::max(0, Top); y < std::min(m_height, Bottom); ++y) {
    // The weight counts from the unclipped Top, so clipping does not shift the gradient. With Top
    // 0 and Bottom 5, rows 0, 2 and 4 get 0, 127 and 255; a single row gets From.
    const int w = Bottom - Top > 1 ? (y - Top) * 255 / (Bottom - Top - 1) : 0;
    for (int x = 0; x < m_width; ++x)
      if (m_cover[Index(x, y)] != 0) m_color[Index(x, y)] = Mix(From, To, w);
  }
}

Layer Layer::FlippedVertically() const {
  Layer out(m_width, m_height);
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      out.m_color[out.Index(x, m_height - 1 - y)] = m_color[Index(x, y)];
      out.m_cover[out.Index(x, m_height - 1 - y)] = m_cover[Index(x, y)];
    }
  return out;
}

Layer Layer::Transposed() const {
  // Width and height swap because pixel (x, y) moves to (y, x), a mirror across the diagonal; a
  // quarter turn also needs a flip.
  Layer out(m_height, m_width);
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      out.m_color[out.Index(y, x)] = m_color[Index(x, y)];
      out.m_cover[out.Index(y, x)] = m_cover[Index(x, y)];
    }
  return out;
}

Raster::Raster(int Width, int Height, Rgb Fill)
    : m_width(Width), m_height(Height), m_pixels(static_cast<std::size_t>(Width) * Height, Fill) {}

std::vector<std::uint8_t> Raster::BmpFile() const {
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
  const int stride = (m_width * 3 + 3) & ~3;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(stride) * m_height;
  std::vector<std::uint8_t> out;
  auto put16 = [&](std::uint32_t v) { out.push_back(v & 0xFF), out.push_back((v >> 8) & 0xFF); };
  auto put32 = [&](std::uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
  out.push_back('B'), out.push_back('M');
  put32(14 + 40 + imageSize), put32(0), put32(14 + 40);
  put32(40), put32(m_width), put32(m_height), put16(1), put16(24), put32(0), put32(imageSize);
  put32(2835), put32(2835), put32(0), put32(0);
  // A positive height in the header means the rows are stored bottom-up.
  for (int y = m_height - 1; y >= 0; --y) {
    for (int x = 0; x < m_width; ++x) {
      const Rgb p = At(x, y);
      out.push_back(p.B), out.push_back(p.G), out.push_back(p.R);
    }
    out.resize(out.size() + (stride - m_width * 3), 0);
  }
  return out;
}

std::vector<std::uint8_t> Layer::PremultipliedPngFile() const {
  vesp::png::Pixels pixels{m_width, m_height, 4, {}, {}};
  pixels.Bytes.reserve(static_cast<std::size_t>(m_width) * m_height * 4);
  for (std::size_t i = 0; i < m_color.size(); ++i) {
    const Rgb c = m_color[i];
    const int a = m_cover[i];
    // The unary plus promotes the channels to int for the list. Value 200 at coverage 128 becomes
    // 100, and uncovered pixels become all zero.
    for (int v : {+c.R, +c.G, +c.B}) pixels.Bytes.push_back(static_cast<std::uint8_t>((v * a + 127) / 255));
    pixels.Bytes.push_back(static_cast<std::uint8_t>(a));
  }
  return vesp::png::Encode(pixels);
}
