#include "platform/gdi/Blend.h"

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
  if (!perPixelAlpha) {
    const std::uint32_t a = constantAlpha;
    for (int i = 0; i < count; ++i) {
      const Bgra s = src[i], d = dst[i];
      dst[i] = MixLanes(s & kLanes, d & kLanes, a) | (MixLanes((s >> 8) & kLanes, (d >> 8) & kLanes, a) << 8);
    }
    return;
  }
  if (constantAlpha == 255) {
    for (int i = 0; i < count; ++i) {
      const Bgra s = src[i];
      const std::uint32_t alpha = s >> 24;
      if (alpha == 255)
        dst[i] = s;
      else if (s != 0)
        dst[i] = Over(s, dst[i]);
    }
    return;
  }
  for (int i = 0; i < count; ++i) dst[i] = Over(Scale(src[i], constantAlpha), dst[i]);
}

}  // namespace win::gdi
