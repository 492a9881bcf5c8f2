#pragma once
// The rules every row converter of the colour manager shares: where a source pixel's samples lie,
// which target pixels a mask selects, how 16-bit samples are read and scaled and how bit fields of
// indexed rows are packed. Only the colour manager's own files include this.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "skin/data/ColorManager.h"

namespace skin::color_rules {

// Sample k of source pixel s lies at Sample[k] + s * Step: one interleaved row puts the samples
// side by side, planes put each sample in its own row.
struct SourcePixels {
  std::array<const std::uint8_t*, 4> Sample{};
  std::size_t Step = 0;
  bool Planar = false;

  static SourcePixels Interleaved(const std::uint8_t* row, int samplesPerPixel, int sampleBytes) {
    SourcePixels pixels;
    for (int k = 0; k < samplesPerPixel && k < 4; ++k) pixels.Sample[k] = row + std::size_t(k) * sampleBytes;
    pixels.Step = std::size_t(samplesPerPixel) * sampleBytes;
    return pixels;
  }
  static SourcePixels Planes(SourceRows rows, int sampleBytes) {
    SourcePixels pixels;
    for (std::size_t k = 0; k < rows.size() && k < 4; ++k) pixels.Sample[k] = rows[k];
    pixels.Step = std::size_t(sampleBytes);
    pixels.Planar = true;
    return pixels;
  }
  const std::uint8_t* At(int sample, int pixel) const { return Sample[sample] + std::size_t(pixel) * Step; }
};

// Calls op(sourcePixel, targetPixel) for every target pixel that Mask selects. The unmasked case
// is its own loop so that the compiler can vectorise it.
template <class Op>
inline void ForMaskedPixels(int count, std::uint8_t mask, Op op) {
  if (mask == 0xFF) {
    for (int i = 0; i < count; ++i) op(i, i);
    return;
  }
  int s = 0;
  std::uint8_t bit = 0x80;
  for (int t = 0; t < count; ++t) {
    if (mask & bit) op(s++, t);
    bit = bit == 1 ? 0x80 : bit >> 1;
  }
}

// Big-endian when Swap (as the source option SwapBytes16 says), else the machine's little-endian.
inline std::uint16_t Read16(const std::uint8_t* p, bool swap) {
  return swap ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[0] | p[1] << 8);
}
inline void Write16(std::uint8_t* p, std::uint16_t v, bool swap) {
  if (swap)
    p[0] = std::uint8_t(v >> 8), p[1] = std::uint8_t(v);
  else
    p[0] = std::uint8_t(v), p[1] = std::uint8_t(v >> 8);
}
inline std::uint8_t Scale16To8(std::uint32_t v) { return std::uint8_t(v * 255u / 65535u); }
inline std::uint16_t Scale8To16(std::uint32_t v) { return std::uint16_t(v * 65535u / 255u); }
// A computed colour, rounded half to even and clamped to a byte.
inline std::uint8_t RoundComponent(double v) {
  const double rounded = std::nearbyint(v);
  return rounded <= 0 ? 0 : rounded >= 255 ? 255 : std::uint8_t(rounded);
}

// A source sample of kBytes bytes as its raw value, or brought to 8 bits.
template <int kBytes>
inline std::uint32_t ReadSample(const std::uint8_t* p, bool swap) {
  if constexpr (kBytes == 2)
    return Read16(p, swap);
  else
    return *p;
}
template <int kBytes>
inline std::uint8_t ReadSample8(const std::uint8_t* p, bool swap) {
  if constexpr (kBytes == 2)
    return Scale16To8(Read16(p, swap));
  else
    return *p;
}

// A field of Bits bits at bit position Bit, most significant bit first.
inline std::uint32_t ReadField(const std::uint8_t* p, std::size_t bit, int bits) {
  const std::size_t first = bit >> 3, last = (bit + bits - 1) >> 3;
  std::uint32_t v = 0;
  for (std::size_t i = first; i <= last; ++i) v = v << 8 | p[i];
  const int tail = int((last + 1) * 8 - (bit + bits));
  return (v >> tail) & ((1u << bits) - 1);
}
// Writes a field and keeps the other bits of the bytes it touches.
inline void WriteField(std::uint8_t* p, std::size_t bit, int bits, std::uint32_t value) {
  const std::size_t first = bit >> 3, last = (bit + bits - 1) >> 3;
  const int tail = int((last + 1) * 8 - (bit + bits));
  std::uint32_t mask = ((1u << bits) - 1) << tail;
  value = (value << tail) & mask;
  for (std::size_t i = last + 1; i-- > first; mask >>= 8, value >>= 8) p[i] = std::uint8_t((p[i] & ~mask) | value);
}

// Calls body with the flag as a compile-time constant, so that each combination gets its own loop.
template <class Body>
inline void WithConstant(bool flag, Body&& body) {
  if (flag)
    body(std::true_type{});
  else
    body(std::false_type{});
}

}  // namespace skin::color_rules
