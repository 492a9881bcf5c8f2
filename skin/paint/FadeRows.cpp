#include "skin/paint/FadeRows.h"

#include <immintrin.h>

namespace skin {

namespace {

// Nearest integer to N / 100, halves to the even neighbour.
int NearestHundredth(int N) {
  const int q = N / 100, r = N % 100;
  return q + (r > 50 || (r == 50 && (q & 1)));
}

// The byte of a 32-byte vector that 16-bit lane L of its low (Half 0) or high (Half 1) unpacked part
// holds: unpacking works within each 128-bit half.
int ByteOfLane(int Half, int L) { return (L < 8 ? 0 : 16) + Half * 8 + L % 8; }

__attribute__((target("avx2"))) __m256i FadeLanes(__m256i C, __m256i Percent, const std::int16_t* Addends) {
  const __m256i n =
      _mm256_add_epi16(_mm256_mullo_epi16(C, Percent), _mm256_load_si256(reinterpret_cast<const __m256i*>(Addends)));
  // n is at most 25500: n * 20972 shr 21 is n div 100 exactly there.
  const __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(n, _mm256_set1_epi16(20972)), 5);
  const __m256i r = _mm256_sub_epi16(n, _mm256_mullo_epi16(q, _mm256_set1_epi16(100)));
  const __m256i fifty = _mm256_set1_epi16(50);
  const __m256i odd = _mm256_cmpeq_epi16(_mm256_and_si256(q, _mm256_set1_epi16(1)), _mm256_set1_epi16(1));
  const __m256i up = _mm256_or_si256(_mm256_cmpgt_epi16(r, fifty), _mm256_and_si256(_mm256_cmpeq_epi16(r, fifty), odd));
  return _mm256_sub_epi16(q, up);  // up is -1 where the result rounds up
}

__attribute__((target("avx2"))) int FadeBlocks(std::uint8_t* P, int Bytes, int Percent,
                                               const std::int16_t (*Addends)[2][16]) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i percent = _mm256_set1_epi16(static_cast<short>(Percent));
  int i = 0;
  for (; i + 96 <= Bytes; i += 96)
    for (int v = 0; v < 3; ++v) {
      auto* at = reinterpret_cast<__m256i*>(P + i + 32 * v);
      const __m256i c = _mm256_loadu_si256(at);
      _mm256_storeu_si256(at, _mm256_packus_epi16(FadeLanes(_mm256_unpacklo_epi8(c, zero), percent, Addends[v][0]),
                                                  FadeLanes(_mm256_unpackhi_epi8(c, zero), percent, Addends[v][1])));
    }
  // Clean upper register halves, or the SSE code that runs next (ours or a library's) pays for them.
  _mm256_zeroupper();
  return i;
}

}  // namespace

FadeRows::FadeRows(const FadeTables& Tables, int Percent, const std::array<int, 3>& Colour)
    : m_tables(Tables), m_percent(Percent) {
  if (Percent > 100 || !__builtin_cpu_supports("avx2")) return;
  for (int ch = 0; ch < 3; ++ch)
    for (int c = 0; c < 256; ++c)
      if (Tables[ch][c] != NearestHundredth(c * Percent + Colour[ch] * (100 - Percent))) return;
  for (int v = 0; v < 3; ++v)
    for (int half = 0; half < 2; ++half)
      for (int l = 0; l < 16; ++l)
        m_addends[v][half][l] = static_cast<std::int16_t>(Colour[(32 * v + ByteOfLane(half, l)) % 3] * (100 - Percent));
  m_vectored = true;
}

void FadeRows::Fade(std::uint8_t* P, int Count) const {
  const int bytes = Count * 3;
  int i = m_vectored ? FadeBlocks(P, bytes, m_percent, m_addends) : 0;
  for (; i < bytes; ++i) P[i] = m_tables[i % 3][P[i]];
}

}  // namespace skin
