#include "platform/gdi/Blend.h"

#include "platform/gdi/PixelVectors.h"

namespace win::gdi {
namespace {

// Two channels ride in one word as 16-bit lanes (0x00FF00FF); a lane never outgrows 16 bits.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

// Each lane times a, divided by 255 and rounded: (t + (t >> 8)) >> 8 with t = v * a + 128.
inline std::uint32_t ScaleLanes(std::uint32_t lanes, std::uint32_t a) {
  std::uint32_t t = lanes * a + 0x00800080u;
  return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

inline std::uint32_t Scale(Bgra p, std::uint32_t a) {
  return ScaleLanes(p & kLanes, a) | (ScaleLanes((p >> 8) & kLanes, a) << 8);
}

// Lane sums of at most 510, capped at 255.
inline std::uint32_t Saturate(std::uint32_t lanes) {
  lanes |= 0x01000100u - ((lanes >> 8) & 0x00010001u);
  return lanes & kLanes;
}

inline Bgra Over(Bgra s, Bgra d) {
  const std::uint32_t keep = 255 - (s >> 24);
  return Saturate((s & kLanes) + ScaleLanes(d & kLanes, keep)) |
         (Saturate(((s >> 8) & kLanes) + ScaleLanes((d >> 8) & kLanes, keep)) << 8);
}

// (s * a + d * (255 - a)) / 255 per lane, rounded once.
inline std::uint32_t MixLanes(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
  std::uint32_t t = s * a + d * (255 - a) + 0x00800080u;
  return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

}  // namespace

void BlendRow(Bgra* dst, const Bgra* src, int count, std::uint8_t constantAlpha, bool perPixelAlpha) {
  const __m128i a = _mm_set1_epi16(constantAlpha), rest = _mm_set1_epi16(static_cast<short>(255 - constantAlpha));
  const __m128i half = _mm_set1_epi16(128), bytes = _mm_set1_epi16(0xFF);
  int i = 0;
  if (!perPixelAlpha) {
    const auto mix = [&](__m128i s, __m128i d) {
      return Divide255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, rest)), half));
    };
    for (; i + 4 <= count; i += 4) {
      const __m128i s = LoadPixels(src + i), d = LoadPixels(dst + i);
      StorePixels(dst + i, PackLanes(mix(LowLanes(s), LowLanes(d)), mix(HighLanes(s), HighLanes(d))));
    }
    for (; i < count; ++i)
      dst[i] = MixLanes(src[i] & kLanes, dst[i] & kLanes, constantAlpha) |
               (MixLanes((src[i] >> 8) & kLanes, (dst[i] >> 8) & kLanes, constantAlpha) << 8);
    return;
  }
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= count; i += 4) {
    __m128i s = LoadPixels(src + i);
    __m128i low = LowLanes(s), high = HighLanes(s);
    if (constantAlpha == 255) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, _mm_setzero_si128())) == 0xFFFF) continue;  // all transparent
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), alphaMask)) == 0xFFFF) {
        StorePixels(dst + i, s);  // all opaque
        continue;
      }
    } else {
      low = Scale255(low, a);
      high = Scale255(high, a);
      s = PackLanes(low, high);
    }
    // What the destination keeps: d * (255 - alpha) / 255; the sum saturates at 255.
    const __m128i d = LoadPixels(dst + i);
    const __m128i kept = PackLanes(Scale255(LowLanes(d), _mm_xor_si128(AlphaLanes(low), bytes)),
                                   Scale255(HighLanes(d), _mm_xor_si128(AlphaLanes(high), bytes)));
    StorePixels(dst + i, _mm_adds_epu8(s, kept));
  }
  for (; i < count; ++i) dst[i] = Over(constantAlpha == 255 ? src[i] : Scale(src[i], constantAlpha), dst[i]);
}

}  // namespace win::gdi
