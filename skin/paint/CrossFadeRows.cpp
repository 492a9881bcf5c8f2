#include "skin/paint/CrossFadeRows.h"

#include <emmintrin.h>
#include <tmmintrin.h>

namespace skin {

namespace {

// Both kernels take four pixels a step: 16 bytes of each row are loaded at the step's first pixel
// (12 of them used), so the vector steps stop where such a load would pass the row's end.
bool VectorStepFits(int X, int Width) { return X * 3 + 16 <= Width * 3; }

__m128i Load(const std::uint8_t* P) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P)); }

// The mix of 16 bytes; the 16-bit lanes wrap as the formula's products do.
inline __m128i Mix16(const std::uint8_t* A, const std::uint8_t* B, const std::uint8_t* Mask, __m128i Weight) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i a = Load(A), b = Load(B);
  __m128i wlo = Weight, whi = Weight;
  if (Mask) {
    const __m128i m = Load(Mask);
    wlo = _mm_unpacklo_epi8(m, zero);
    whi = _mm_unpackhi_epi8(m, zero);
  }
  // b * 256 is b unpacked into the high byte of each lane.
  const __m128i lo =
      _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)), wlo),
                    _mm_unpacklo_epi8(zero, b));
  const __m128i hi =
      _mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)), whi),
                    _mm_unpackhi_epi8(zero, b));
  return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

// Four spread pixels (fourth bytes 0) into Out, keeping Out's fourth bytes.
inline void StoreKeepingFourthBytes(std::uint8_t* Out, __m128i Spread) {
  const __m128i fourth = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i old = Load(Out);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(Out), _mm_or_si128(_mm_and_si128(old, fourth), Spread));
}

void MixTail(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B, const std::uint8_t* Mask,
             std::uint16_t Weight, int X, int Width) {
  for (; X < Width; ++X)
    for (int ch = 0; ch < 3; ++ch) {
      const int i = X * 3 + ch;
      const int w = Mask ? Mask[i] : Weight;
      const auto t = static_cast<std::uint16_t>(static_cast<std::uint16_t>((A[i] - B[i]) * w) + (B[i] << 8));
      Out[X * 4 + ch] = static_cast<std::uint8_t>(t >> 8);
    }
}

}  // namespace

void CrossFadeRowSse2(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B, const std::uint8_t* Mask,
                      std::uint16_t Weight, int Width) {
  const __m128i weight = _mm_set1_epi16(static_cast<short>(Weight));
  int x = 0;
  for (; VectorStepFits(x, Width); x += 4) {
    const __m128i m = Mix16(A + x * 3, B + x * 3, Mask ? Mask + x * 3 : nullptr, weight);
    // Pixel k's three bytes move from 3k to 4k.
    const __m128i spread =
        _mm_or_si128(_mm_or_si128(_mm_and_si128(m, _mm_set_epi32(0, 0, 0, 0x00FFFFFF)),
                                  _mm_and_si128(_mm_slli_si128(m, 1), _mm_set_epi32(0, 0, 0x00FFFFFF, 0))),
                     _mm_or_si128(_mm_and_si128(_mm_slli_si128(m, 2), _mm_set_epi32(0, 0x00FFFFFF, 0, 0)),
                                  _mm_and_si128(_mm_slli_si128(m, 3), _mm_set_epi32(0x00FFFFFF, 0, 0, 0))));
    StoreKeepingFourthBytes(Out + x * 4, spread);
  }
  MixTail(Out, A, B, Mask, Weight, x, Width);
}

__attribute__((target("ssse3"))) void CrossFadeRowSsse3(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B,
                                                        const std::uint8_t* Mask, std::uint16_t Weight, int Width) {
  const __m128i weight = _mm_set1_epi16(static_cast<short>(Weight));
  const __m128i spreadOrder = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  int x = 0;
  for (; VectorStepFits(x, Width); x += 4) {
    const __m128i m = Mix16(A + x * 3, B + x * 3, Mask ? Mask + x * 3 : nullptr, weight);
    StoreKeepingFourthBytes(Out + x * 4, _mm_shuffle_epi8(m, spreadOrder));
  }
  MixTail(Out, A, B, Mask, Weight, x, Width);
}

CrossFadeRowFn CrossFadeRowForThisProcessor() {
  static const CrossFadeRowFn best = __builtin_cpu_supports("ssse3") ? CrossFadeRowSsse3 : CrossFadeRowSse2;
  return best;
}

}  // namespace skin
