#include "skin/paint/AlphaRows.h"

#include <cstring>

#include <immintrin.h>

namespace skin {

namespace {

__m128i Load(const std::uint8_t* P) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P)); }

// ((s - d) * a + d * 256) shr 8 on 16-bit lanes: the sum is s * a + d * (256 - a), below 65536, so
// the lanes may wrap on the way.
inline __m128i Mix(__m128i S, __m128i D, __m128i A) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_sub_epi16(S, D), A), _mm_slli_epi16(D, 8)), 8);
}

// The alpha of each pixel in the lanes of its four channels.
inline __m128i SpreadAlpha(__m128i S) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(S, 0xFF), 0xFF); }

void MixTail(std::uint8_t* Dst, const std::uint8_t* Src, int X, int Count) {
  for (; X < Count; ++X) {
    const std::uint8_t* s = Src + X * 4;
    std::uint8_t* d = Dst + X * 3;
    for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<std::uint8_t>(((s[ch] - d[ch]) * s[3] + d[ch] * 256) >> 8);
  }
}

int Word(const std::uint8_t* P) {
  int v;
  std::memcpy(&v, P, 4);
  return v;
}

}  // namespace

void AlphaRowSse2(std::uint8_t* Dst, const std::uint8_t* Src, int Count) {
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  // The destination's 3-byte pixels are read and written as 4-byte words, each word's spare byte
  // being the next pixel's first, still unchanged when read and rewritten right after; so the last
  // pixel of the row is never taken this way.
  for (; x + 4 < Count; x += 4) {
    std::uint8_t* d = Dst + x * 3;
    const __m128i s = Load(Src + x * 4);
    const __m128i dv = _mm_set_epi32(Word(d + 9), Word(d + 6), Word(d + 3), Word(d));
    const __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    const __m128i r = _mm_packus_epi16(Mix(lo, _mm_unpacklo_epi8(dv, zero), SpreadAlpha(lo)),
                                       Mix(hi, _mm_unpackhi_epi8(dv, zero), SpreadAlpha(hi)));
    const auto p0 = static_cast<std::uint32_t>(_mm_cvtsi128_si32(r));
    const auto p1 = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(r, 4)));
    const auto p2 = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(r, 8)));
    const auto p3 = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(r, 12)));
    std::memcpy(d, &p0, 4);
    std::memcpy(d + 3, &p1, 4);
    std::memcpy(d + 6, &p2, 4);
    std::memcpy(d + 9, &p3, 2);
    d[11] = static_cast<std::uint8_t>(p3 >> 16);
  }
  MixTail(Dst, Src, x, Count);
}

__attribute__((target("ssse3"))) void AlphaRowSsse3(std::uint8_t* Dst, const std::uint8_t* Src, int Count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i gather = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  int x = 0;
  // Four pixels a step, their twelve destination bytes read and written as eight and four, so no
  // step touches bytes of the next (a store that a later load overlaps in part stalls the load).
  for (; x + 4 <= Count; x += 4) {
    std::uint8_t* d = Dst + x * 3;
    const __m128i s = Load(Src + x * 4);
    const __m128i raw =
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d)), _mm_cvtsi32_si128(Word(d + 8)));
    const __m128i dv = _mm_shuffle_epi8(raw, spread);
    const __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
    const __m128i r = _mm_shuffle_epi8(_mm_packus_epi16(Mix(lo, _mm_unpacklo_epi8(dv, zero), SpreadAlpha(lo)),
                                                        Mix(hi, _mm_unpackhi_epi8(dv, zero), SpreadAlpha(hi))),
                                       gather);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), r);
    const int last = _mm_cvtsi128_si32(_mm_srli_si128(r, 8));
    std::memcpy(d + 8, &last, 4);
  }
  MixTail(Dst, Src, x, Count);
}

namespace {

__attribute__((target("avx2"))) inline __m256i Mix(__m256i S, __m256i D, __m256i A) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(S, D), A), _mm256_slli_epi16(D, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i SpreadAlpha(__m256i S) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(S, 0xFF), 0xFF);
}

}  // namespace

__attribute__((target("avx2"))) void AlphaRowAvx2(std::uint8_t* Dst, const std::uint8_t* Src, int Count) {
  const __m256i zero = _mm256_setzero_si256();
  // Eight pixels a step. Their 24 destination bytes are read as 16 and 8 and written the same way,
  // so no step touches bytes of the next; in between, each 128-bit half holds four of them.
  const __m256i toHalves = _mm256_setr_epi32(0, 1, 2, 0, 3, 4, 5, 0);
  const __m256i fromHalves = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 0, 0);
  const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                          0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m256i gather = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,  //
                                          0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  int x = 0;
  for (; x + 8 <= Count; x += 8) {
    std::uint8_t* d = Dst + x * 3;
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Src + x * 4));
    const __m256i raw = _mm256_inserti128_si256(_mm256_castsi128_si256(Load(d)),
                                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + 16)), 1);
    const __m256i dv = _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(raw, toHalves), spread);
    const __m256i lo = _mm256_unpacklo_epi8(s, zero), hi = _mm256_unpackhi_epi8(s, zero);
    const __m256i r = _mm256_packus_epi16(Mix(lo, _mm256_unpacklo_epi8(dv, zero), SpreadAlpha(lo)),
                                          Mix(hi, _mm256_unpackhi_epi8(dv, zero), SpreadAlpha(hi)));
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(r, gather), fromHalves);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(packed));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), _mm256_extracti128_si256(packed, 1));
  }
  // Clean upper register halves, or the SSE code that runs next (ours or a library's) pays for them.
  _mm256_zeroupper();
  MixTail(Dst, Src, x, Count);
}

AlphaRowFn AlphaRowForThisProcessor() {
  static const AlphaRowFn best = __builtin_cpu_supports("avx2")    ? AlphaRowAvx2
                                 : __builtin_cpu_supports("ssse3") ? AlphaRowSsse3
                                                                   : AlphaRowSse2;
  return best;
}

}  // namespace skin
