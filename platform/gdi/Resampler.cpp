#include "platform/gdi/Stretch.h"

#include <algorithm>

namespace win::gdi {
namespace {

using Wide = __int128;

Wide FloorDiv(Wide a, Wide b) {  // b > 0
  const Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Tent filter weights along one axis, in units where destination pixel u's centre lies at
// c = (2u + 1) * L and source pixel j's at (2j + 1) * D (both measured from the axis' source start),
// with radius R = 2 * max(D, L): weight(j) = R - |(2j + 1) * D - c| where that is positive.
struct Tent {
  Wide c, r, d;

  Wide Weight(Wide j) const {
    const Wide distance = (2 * j + 1) * d - c;
    return r - (distance < 0 ? -distance : distance);
  }
  // The sum of the weights of pixels [p, q), all inside the tent's support.
  Wide Mass(Wide p, Wide q) const {
    if (q <= p) return 0;
    const Wide peak = FloorDiv(c - d, 2 * d);  // the last pixel whose centre is at or left of c
    const auto linear = [](Wide alpha, Wide beta, Wide from, Wide to) {
      if (to <= from) return Wide{0};
      const Wide n = to - from;
      return n * alpha + beta * ((from + to - 1) * n / 2);
    };
    const Wide split = std::clamp<Wide>(peak + 1, p, q);
    return linear(r - c + d, 2 * d, p, split) + linear(r + c - d, -2 * d, split, q);
  }
};

// Taps for destination pixels [d0, d1) of an axis, confined to source pixels [a0, a1).
void BuildTentTaps(const StretchAxis& axis, int d0, int d1, int a0, int a1, std::vector<int>& first,
                          std::vector<std::uint16_t>& weights, int& count) {
  const Wide dl = axis.dstLength, sl = axis.srcLength;
  const Wide lo = Wide{a0} - axis.src, hi = Wide{a1} - axis.src;  // the area, relative to the axis
  const int n = d1 - d0;
  std::vector<int> start(n);
  std::vector<std::vector<std::uint16_t>> quantised(n);
  count = 0;
  for (int i = 0; i < n; ++i) {
    Wide u = Wide{d0} + i - axis.dst;
    if (axis.mirror) u = dl - 1 - u;
    const Tent tent{(2 * u + 1) * sl, 2 * std::max(dl, sl), dl};
    const Wide jlo = FloorDiv(tent.c - tent.r - dl, 2 * dl) + 1;
    const Wide jhi = -FloorDiv(-(tent.c + tent.r - dl), 2 * dl);
    const Wide e0 = std::max(jlo, lo), e1 = std::max(std::min(jhi, hi), e0 + 1);
    std::vector<Wide> raw(static_cast<std::size_t>(e1 - e0));
    for (Wide j = e0; j < e1; ++j) raw[static_cast<std::size_t>(j - e0)] = std::max<Wide>(tent.Weight(j), 0);
    // Pixels beyond the area lend their weight to its edge pixels.
    raw.front() += tent.Mass(jlo, std::min(lo, jhi));
    raw.back() += tent.Mass(std::max(hi, jlo), jhi);
    Wide total = 0;
    for (Wide w : raw) total += w;
    if (total <= 0) {  // cannot happen for sampled pixels; keep the sample itself
      raw.assign(raw.size(), 0);
      raw.front() = total = 1;
    }
    std::vector<std::uint16_t>& q = quantised[i];
    q.resize(raw.size());
    Wide running = 0, previous = 0;
    for (std::size_t k = 0; k < raw.size(); ++k) {
      running += raw[k];
      const Wide rounded = (256 * running + total / 2) / total;
      q[k] = static_cast<std::uint16_t>(rounded - previous);
      previous = rounded;
    }
    start[i] = static_cast<int>(e0 - lo);
    count = std::max(count, static_cast<int>(raw.size()));
  }
  first.resize(n);
  weights.assign(static_cast<std::size_t>(n) * count, 0);
  const int areaWidth = a1 - a0;
  for (int i = 0; i < n; ++i) {
    first[i] = std::min(start[i], areaWidth - count);
    std::copy(quantised[i].begin(), quantised[i].end(),
              weights.begin() + static_cast<std::ptrdiff_t>(i) * count + (start[i] - first[i]));
  }
}

}  // namespace

Resampler::Resampler(const PixelView& src, const MonoColours* mono, const StretchAxis& x, const StretchAxis& y,
                     const RECT& part, const RECT& area, bool smooth)
    : m_src(src),
      m_mono(mono),
      m_y(y),
      m_part(part),
      m_area(area),
      // Same size on both axes: the tent puts all weight on one pixel, which nearest finds faster.
      m_smooth(smooth && !(x.dstLength == x.srcLength && y.dstLength == y.srcLength)),
      m_direct(src.bitsPerPixel == 32),
      m_width(part.right - part.left) {
  if (!m_direct) m_line.resize(area.right - area.left);
  m_out.resize(m_width);
  if (!m_smooth) {
    m_columns.resize(m_width);
    for (int i = 0; i < m_width; ++i) m_columns[i] = x.Sample(part.left + i) - area.left;
    m_identity = x.dstLength == x.srcLength && !x.mirror;
    return;
  }
  BuildTentTaps(x, part.left, part.right, area.left, area.right, m_xTaps.first, m_xTaps.weights, m_xTaps.count);
  BuildTentTaps(y, part.top, part.bottom, area.top, area.bottom, m_yTaps.first, m_yTaps.weights, m_yTaps.count);
  m_filtered.resize(static_cast<std::size_t>(m_yTaps.count) * m_width * 2);
  m_filteredRow.assign(m_yTaps.count, -1);
  m_rows.resize(m_yTaps.count);
}

const Bgra* Resampler::SourceRow(int sy) {
  if (m_direct) return reinterpret_cast<const Bgra*>(m_src.Row(sy)) + m_area.left;
  if (sy != m_lineRow) {
    LoadRow(m_src, m_area.left, sy, m_area.right - m_area.left, m_line.data(), m_mono);
    m_lineRow = sy;
  }
  return m_line.data();
}

// Two channels ride in one word as 16-bit lanes (blue and red, green and alpha); with weights adding
// up to 256 a lane never exceeds 255 * 256. The lanes are then spread to 32 bits for the vertical pass.
void Resampler::FilterRow(int sy, std::uint64_t* out) {
  const Bgra* line = SourceRow(sy);
  const int count = m_xTaps.count;
  const int* first = m_xTaps.first.data();
  const std::uint16_t* weights = m_xTaps.weights.data();
  const auto spread = [](std::uint32_t lanes) {
    return (lanes & 0xFFFFu) | (static_cast<std::uint64_t>(lanes >> 16) << 32);
  };
  for (int i = 0; i < m_width; ++i, weights += count) {
    const Bgra* s = line + first[i];
    std::uint32_t rb = 0, ga = 0;
    for (int k = 0; k < count; ++k) {
      rb += weights[k] * (s[k] & 0x00FF00FFu);
      ga += weights[k] * ((s[k] >> 8) & 0x00FF00FFu);
    }
    out[2 * i] = spread(rb);
    out[2 * i + 1] = spread(ga);
  }
}

const Bgra* Resampler::Row(int y) {
  if (!m_smooth) {
    const Bgra* line = SourceRow(m_y.Sample(y));
    if (m_identity) return line + m_columns[0];
    for (int i = 0; i < m_width; ++i) m_out[i] = line[m_columns[i]];
    return m_out.data();
  }
  const int i = y - m_part.top, count = m_yTaps.count;
  const std::uint16_t* weights = &m_yTaps.weights[static_cast<std::size_t>(i) * count];
  for (int k = 0; k < count; ++k) {
    // Rows of one window are consecutive, so they never share a slot.
    const int row = m_yTaps.first[i] + k, slot = row % count;
    std::uint64_t* filtered = &m_filtered[static_cast<std::size_t>(slot) * m_width * 2];
    if (m_filteredRow[slot] != row) {
      FilterRow(m_area.top + row, filtered);
      m_filteredRow[slot] = row;
    }
    m_rows[k] = filtered;
  }
  constexpr std::uint64_t kHalf = 0x0000800000008000u;
  for (int p = 0; p < m_width; ++p) {
    std::uint64_t rb = kHalf, ga = kHalf;
    for (int k = 0; k < count; ++k) {
      rb += weights[k] * m_rows[k][2 * p];
      ga += weights[k] * m_rows[k][2 * p + 1];
    }
    rb >>= 16;
    ga >>= 16;
    m_out[p] = static_cast<Bgra>((rb & 0xFF) | ((ga & 0xFF) << 8) | (((rb >> 32) & 0xFF) << 16) |
                                 (((ga >> 32) & 0xFF) << 24));
  }
  return m_out.data();
}

}  // namespace win::gdi
