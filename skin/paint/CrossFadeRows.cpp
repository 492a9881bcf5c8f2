#include "skin/paint/CrossFadeRows.h"

#include <immintrin.h>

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

namespace {

// Eight pixels' 24 bytes, read as 16 and 8, with four pixels' 12 bytes in each 128-bit half.
__attribute__((target("avx2"))) inline __m256i LoadEightPixels(const std::uint8_t* P) {
  const __m256i raw = _mm256_inserti128_si256(_mm256_castsi128_si256(Load(P)),
                                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(P + 16)), 1);
  return _mm256_permutevar8x32_epi32(raw, _mm256_setr_epi32(0, 1, 2, 0, 3, 4, 5, 0));
}

}  // namespace

__attribute__((target("avx2"))) void CrossFadeRowAvx2(std::uint8_t* Out, const std::uint8_t* A, const std::uint8_t* B,
                                                      const std::uint8_t* Mask, std::uint16_t Weight, int Width) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(Weight));
  const __m256i fourth = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i spreadOrder = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                               0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  int x = 0;
  // Eight pixels a step: 24 bytes of each row in, 32 bytes out; the output's fourth bytes are read
  // back and kept.
  for (; x + 8 <= Width; x += 8) {
    const __m256i a = LoadEightPixels(A + x * 3), b = LoadEightPixels(B + x * 3);
    __m256i wlo = weight, whi = weight;
    if (Mask) {
      const __m256i m = LoadEightPixels(Mask + x * 3);
      wlo = _mm256_unpacklo_epi8(m, zero);
      whi = _mm256_unpackhi_epi8(m, zero);
    }
    // b * 256 is b unpacked into the high byte of each lane; the 16-bit lanes wrap as the formula's
    // products do.
    const __m256i lo = _mm256_add_epi16(
        _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero)), wlo),
        _mm256_unpacklo_epi8(zero, b));
    const __m256i hi = _mm256_add_epi16(
        _mm256_mullo_epi16(_mm256_sub_epi16(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero)), whi),
        _mm256_unpackhi_epi8(zero, b));
    const __m256i mixed = _mm256_packus_epi16(_mm256_srli_epi16(lo, 8), _mm256_srli_epi16(hi, 8));
    __m256i* out = reinterpret_cast<__m256i*>(Out + x * 4);
    const __m256i old = _mm256_loadu_si256(out);
    _mm256_storeu_si256(out, _mm256_or_si256(_mm256_and_si256(old, fourth), _mm256_shuffle_epi8(mixed, spreadOrder)));
  }
  // Clean upper register halves, or the SSE code that runs next (ours or a library's) pays for them.
  _mm256_zeroupper();
  MixTail(Out, A, B, Mask, Weight, x, Width);
}

CrossFadeRowFn CrossFadeRowForThisProcessor() {
  static const CrossFadeRowFn best = __builtin_cpu_supports("avx2")    ? CrossFadeRowAvx2
                                     : __builtin_cpu_supports("ssse3") ? CrossFadeRowSsse3
                                                                       : CrossFadeRowSse2;
  return best;
}

}  // namespace skin
