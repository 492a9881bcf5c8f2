#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/gdi/PixelVectors.h"
#include "platform/gdi/Stretch.h"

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
    // The sampled pixel itself is in the window with a positive weight, so the total is too.
    Wide total = 0;
    for (Wide w : raw) total += w;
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

// Skin pictures stretch the same pieces to the same places on every paint, so the taps of an axis
// are kept by everything they are made from.
struct TapsKey {
  StretchAxis axis;
  int d0, d1, a0, a1;
  bool operator==(const TapsKey&) const = default;
};

struct TapsKeyHash {
  std::size_t operator()(const TapsKey& k) const {
    std::size_t h = 0;
    for (const std::int64_t v :
         {k.axis.dst, k.axis.dstLength, k.axis.src, k.axis.srcLength, std::int64_t{k.axis.mirror}, std::int64_t{k.d0},
          std::int64_t{k.d1}, std::int64_t{k.a0}, std::int64_t{k.a1}})
      h = (h ^ static_cast<std::size_t>(v)) * 0x100000001B3ull;
    return h;
  }
};

struct CachedTaps {
  std::vector<int> first;
  std::vector<std::uint16_t> weights;
  int count = 0;
};

void TentTaps(const StretchAxis& axis, int d0, int d1, int a0, int a1, std::vector<int>& first,
              std::vector<std::uint16_t>& weights, int& count) {
  constexpr std::size_t kMaxEntries = 512;  // far more than one skin's pieces; dropped whole when full
  thread_local std::unordered_map<TapsKey, CachedTaps, TapsKeyHash> cache;
  const TapsKey key{axis, d0, d1, a0, a1};
  auto found = cache.find(key);
  if (found == cache.end()) {
    if (cache.size() >= kMaxEntries) cache.clear();
    CachedTaps taps;
    BuildTentTaps(axis, d0, d1, a0, a1, taps.first, taps.weights, taps.count);
    found = cache.emplace(key, std::move(taps)).first;
  }
  first = found->second.first;
  weights = found->second.weights;
  count = found->second.count;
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
  TentTaps(x, part.left, part.right, area.left, area.right, m_xTaps.first, m_xTaps.weights, m_xTaps.count);
  TentTaps(y, part.top, part.bottom, area.top, area.bottom, m_yTaps.first, m_yTaps.weights, m_yTaps.count);
  // Horizontal weights two taps at a time: four lanes of one tap's weight, four of the next one's
  // (none after an odd last tap).
  const int pairs = (m_xTaps.count + 1) / 2;
  m_pairWeights.assign(static_cast<std::size_t>(m_width) * pairs * 8, 0);
  for (int i = 0; i < m_width; ++i)
    for (int k = 0; k < m_xTaps.count; ++k)
      for (int lane = 0; lane < 4; ++lane)
        m_pairWeights[(static_cast<std::size_t>(i) * pairs + k / 2) * 8 + (k & 1) * 4 + lane] =
            m_xTaps.weights[static_cast<std::size_t>(i) * m_xTaps.count + k];
  // Rows are padded to whole groups of four pixels for the vertical pass.
  m_paddedWidth = (m_width + 3) & ~3;
  m_filtered.assign(static_cast<std::size_t>(m_yTaps.count) * m_paddedWidth * 4, 0);
  m_filteredRow.assign(m_yTaps.count, -1);
  m_rows.resize(m_yTaps.count);
  m_rowWeights.resize(static_cast<std::size_t>(m_yTaps.count) * 8);
}

const Bgra* Resampler::SourceRow(int sy) {
  if (m_direct) return reinterpret_cast<const Bgra*>(m_src.Row(sy)) + m_area.left;
  if (sy != m_lineRow) {
    LoadRow(m_src, m_area.left, sy, m_area.right - m_area.left, m_line.data(), m_mono);
    m_lineRow = sy;
  }
  return m_line.data();
}

// Each destination pixel's channels: the sum of weight * source channel over its window, at most
// 256 * 255, in 16-bit lanes (blue, green, red, alpha).
void Resampler::FilterRow(int sy, std::uint16_t* out) {
  const Bgra* line = SourceRow(sy);
  const int count = m_xTaps.count;
  const std::uint16_t* weights = m_pairWeights.data();
  for (int i = 0; i < m_width; ++i) {
    const Bgra* s = line + m_xTaps.first[i];
    __m128i sum = _mm_setzero_si128();
    int k = 0;
    for (; k + 2 <= count; k += 2, weights += 8)
      sum = _mm_add_epi16(sum, _mm_mullo_epi16(LowLanes(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + k))),
                                               LoadPixels(weights)));
    if (count & 1) {
      sum =
          _mm_add_epi16(sum, _mm_mullo_epi16(LowLanes(_mm_cvtsi32_si128(static_cast<int>(s[k]))), LoadPixels(weights)));
      weights += 8;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * i), _mm_add_epi16(sum, _mm_srli_si128(sum, 8)));
  }
}

const Bgra* Resampler::Row(int y) {
  if (!m_smooth) return Nearest(y, m_out.data());
  Smooth(y, m_out.data());
  return m_out.data();
}

void Resampler::RowInto(int y, Bgra* out) {
  if (m_smooth) {
    Smooth(y, out);
    return;
  }
  const Bgra* pixels = Nearest(y, out);
  if (pixels != out) std::memcpy(out, pixels, static_cast<std::size_t>(m_width) * sizeof(Bgra));
}

const Bgra* Resampler::Nearest(int y, Bgra* out) {
  const Bgra* line = SourceRow(m_y.Sample(y));
  if (m_identity) return line + m_columns[0];
  for (int i = 0; i < m_width; ++i) out[i] = line[m_columns[i]];
  return out;
}

// Stores groups of four pixels made by combine(first lane); a last, partial group goes through a
// scratch group so that nothing is written past the row.
template <typename Combine>
void Resampler::StoreGroups(Bgra* out, const Combine& combine) {
  const int whole = m_width & ~3;
  for (int p = 0; p < whole; p += 4) {
    const std::size_t lane = static_cast<std::size_t>(p) * 4;
    StorePixels(out + p, PackLanes(combine(lane), combine(lane + 8)));
  }
  if (whole == m_width) return;
  Bgra group[4];
  const std::size_t lane = static_cast<std::size_t>(whole) * 4;
  StorePixels(group, PackLanes(combine(lane), combine(lane + 8)));
  std::memcpy(out + whole, group, static_cast<std::size_t>(m_width - whole) * sizeof(Bgra));
}

void Resampler::Smooth(int y, Bgra* out) {
  const int i = y - m_part.top, count = m_yTaps.count;
  for (int k = 0; k < count; ++k) {
    // Rows of one window are consecutive, so they never share a slot.
    const int row = m_yTaps.first[i] + k, slot = row % count;
    std::uint16_t* filtered = &m_filtered[static_cast<std::size_t>(slot) * m_paddedWidth * 4];
    if (m_filteredRow[slot] != row) {
      FilterRow(m_area.top + row, filtered);
      m_filteredRow[slot] = row;
    }
    m_rows[k] = filtered;
    std::fill_n(&m_rowWeights[static_cast<std::size_t>(k) * 8], 8,
                m_yTaps.weights[static_cast<std::size_t>(i) * count + k]);
  }
  // With h = 256 * high + low per lane, (sum of w * h + 32768) >> 16 equals
  // (sum of w * high + (sum of w * low) >> 8 + 128) >> 8, and every term fits in 16 bits.
  const __m128i lowByte = _mm_set1_epi16(0xFF), half = _mm_set1_epi16(128);
  const auto finish = [&](__m128i high, __m128i low) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(high, _mm_srli_epi16(low, 8)), half), 8);
  };
  if (count == 2) {  // every enlargement: two rows, weights kept in registers
    const __m128i w0 = LoadPixels(&m_rowWeights[0]), w1 = LoadPixels(&m_rowWeights[8]);
    const auto combine = [&](std::size_t lane) {
      const __m128i h0 = LoadPixels(m_rows[0] + lane), h1 = LoadPixels(m_rows[1] + lane);
      const __m128i high =
          _mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(h0, 8), w0), _mm_mullo_epi16(_mm_srli_epi16(h1, 8), w1));
      const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(h0, lowByte), w0),
                                        _mm_mullo_epi16(_mm_and_si128(h1, lowByte), w1));
      return finish(high, low);
    };
    StoreGroups(out, combine);
    return;
  }
  const auto combine = [&](std::size_t lane) {
    __m128i high = _mm_setzero_si128(), low = _mm_setzero_si128();
    for (int k = 0; k < count; ++k) {
      const __m128i h = LoadPixels(m_rows[k] + lane), w = LoadPixels(&m_rowWeights[static_cast<std::size_t>(k) * 8]);
      high = _mm_add_epi16(high, _mm_mullo_epi16(_mm_srli_epi16(h, 8), w));
      low = _mm_add_epi16(low, _mm_mullo_epi16(_mm_and_si128(h, lowByte), w));
    }
    return finish(high, low);
  };
  StoreGroups(out, combine);
}

}  // namespace win::gdi
