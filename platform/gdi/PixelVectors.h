#pragma once
// SSE2 helpers (part of every x86-64 processor) for the hot loops of the pixel kernels: four Bgra
// pixels are one 128-bit load, widened to two vectors of eight 16-bit channel lanes.
#include <emmintrin.h>

namespace win::gdi {

inline __m128i LoadPixels(const void* fourPixels) { return _mm_loadu_si128(static_cast<const __m128i*>(fourPixels)); }
inline void StorePixels(void* fourPixels, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(fourPixels), v); }

inline __m128i LowLanes(__m128i pixels) { return _mm_unpacklo_epi8(pixels, _mm_setzero_si128()); }
inline __m128i HighLanes(__m128i pixels) { return _mm_unpackhi_epi8(pixels, _mm_setzero_si128()); }
// Back to bytes; lanes above 255 become 255.
inline __m128i PackLanes(__m128i low, __m128i high) { return _mm_packus_epi16(low, high); }

// t / 255 rounded to the nearest for t = (a sum of byte products) + 128, up to 65280 + 128:
// (t + (t >> 8)) >> 8, which is the high half of t * 257.
inline __m128i Divide255(__m128i t) { return _mm_mulhi_epu16(t, _mm_set1_epi16(0x0101)); }

// v * f / 255 rounded to the nearest, for lanes of at most 255.
inline __m128i Scale255(__m128i v, __m128i f) {
  return Divide255(_mm_add_epi16(_mm_mullo_epi16(v, f), _mm_set1_epi16(128)));
}

// Each pixel's alpha in all four of its lanes.
inline __m128i AlphaLanes(__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF); }

}  // namespace win::gdi
